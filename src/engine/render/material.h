#pragma once

#include <string>
#include <string_view>

#include "base/colour.h"
#include "base/enumeration.h"
#include "base/ordered_map.h"
#include "base/vector.h"
#include "engine/scene/asset.h"

namespace Engine {

class Texture;

/// How a surface is coloured. Meshes tell `Lit` from the rest; draw lists are never lit.
enum class Shader { Lit, Unlit, Ui, Greyscale, Gradient, Additive };
DESCRIBE_ENUM(Shader, Lit, Unlit, Ui, Greyscale, Gradient, Additive)

/// A shader with its named values; docs/drawing.md lists those that the shaders read. Copy one with `Instantiate`.
class Material : public Asset {
public:
    static void Describe(Reflect<Material>& type);

    Material() = default;
    explicit Material(Shader shader, Colour colour = Colour::White()) : shader(shader), colour(colour) {}

    /// Shared: white and lit, and white for the UI.
    static const Shared<Material>& Default();
    static const Shared<Material>& DefaultUi();

    Shader GetShader() const { return shader; }
    /// The colour "_Color".
    Colour MainColour() const { return colour; }
    void SetMainColour(Colour value) { colour = value; }
    /// The colour "_EmissionColor", which a lit surface shows whatever the light.
    Colour Emission() const { return emission; }
    const Shared<Texture>& MainTexture() const { return texture; }
    void SetMainTexture(Shared<Texture> value) { texture = std::move(value); }

    /// A value that was never set reads as zero.
    bool HasProperty(const std::string& name) const;
    Colour GetColour(const std::string& name) const;
    void SetColour(const std::string& name, Colour value);
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    Vector4 GetVector(const std::string& name) const;
    void SetVector(const std::string& name, Vector4 value);

private:
    Shader shader = Shader::Lit;
    Colour colour = Colour::White();
    Colour emission;
    Shared<Texture> texture;
    OrderedMap<std::string, Colour> colours;
    OrderedMap<std::string, float> floats;
    OrderedMap<std::string, Vector4> vectors;
};

}
