/*
 * Describes a material's fields and gives access to its values by name. Two colour names lead to
 * members of their own and other names to the map of their kind; getters and setters choose alike,
 * so a value is found where it was put.
 */
#include "engine/render/material.h"

#include "base/reflection.h"
#include "engine/render/texture.h"
#include "engine/scene/runtime.h"

REGISTER_TYPE(Engine::Material);

namespace Engine {
namespace {

constexpr std::string_view mainColourName = "_Color";
constexpr std::string_view emissionName = "_EmissionColor";

// `Default` and `DefaultUi` return references to these, so a change to one shows on everything
// that uses it.
struct DefaultMaterials {
    Shared<Material> lit = CreateAsset<Material>(Shader::Lit);
    Shared<Material> ui = CreateAsset<Material>(Shader::Ui);
};

}

void Material::Describe(Reflect<Material>& type) {
    type.Field("shader", &Material::shader);
    type.Field("colour", &Material::colour);
    type.Field("emission", &Material::emission);
    type.Field("texture", &Material::texture);
    type.Field("colours", &Material::colours);
    type.Field("floats", &Material::floats);
    type.Field("vectors", &Material::vectors);
    // A bare text such as "#ff0000" becomes an object with that colour, and the other fields keep
    // their defaults.
    type.Shorthand([](const Json& json) { return json.IsText() ? Json::Object({{"colour", json}}) : json; });
}

const Shared<Material>& Material::Default() { return Slot<DefaultMaterials>().lit; }

const Shared<Material>& Material::DefaultUi() { return Slot<DefaultMaterials>().ui; }

// The two built-in colours count as present even if they were never set.
bool Material::HasProperty(const std::string& name) const {
    return name == mainColourName || name == emissionName || colours.Contains(name) || floats.Contains(name) ||
           vectors.Contains(name);
}

Colour Material::GetColour(const std::string& name) const {
    return name == mainColourName ? colour : name == emissionName ? emission : colours.GetOr(name);
}

// The choice yields a reference to assign through; a new name first gets an entry in the map.
void Material::SetColour(const std::string& name, Colour value) {
    (name == mainColourName ? colour : name == emissionName ? emission : colours.GetOrAdd(name)) = value;
}

float Material::GetFloat(const std::string& name) const { return floats.GetOr(name); }

void Material::SetFloat(const std::string& name, float value) { floats.Set(name, value); }

Vector4 Material::GetVector(const std::string& name) const { return vectors.GetOr(name); }

void Material::SetVector(const std::string& name, Vector4 value) { vectors.Set(name, value); }

}
