#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/vector.h"
#include "engine/render/picture.h"

/// Owners of OpenGL's objects, for the renderer alone.
namespace Engine::Gl {

enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

/// A new object of a kind, which is deleted with this.
class Name {
public:
    explicit Name(Kind kind);
    ~Name();
    Name(const Name&) = delete;

    operator unsigned() const { return id; }

private:
    Kind kind;
    unsigned id = 0;
};

class Program {
public:
    /// Both sources follow `definitions`. Throws `NotSupportedError` with the compiler's complaint.
    Program(std::string_view vertexSource, std::string_view fragmentSource, const std::string& definitions);

    void Use() const;
    /// On the program in use. A uniform that it lacks is ignored.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, Vector4 value) const;
    void Set(const char* uniform, Colour value) const { Set(uniform, Vector4(value.r, value.g, value.b, value.a)); }
    void Set(const char* uniform, const Matrix4& value) const;

private:
    Name name{Kind::Program};
};

/// A picture to draw into. Cameras draw into its scene, which has depth and samples and is then resolved into the
/// flat picture. Colours are multiplied by alpha.
class Target {
public:
    /// A floating-point picture keeps colours above 1; it is made only where the graphics card can draw into one,
    /// and is otherwise an ordinary one.
    Target(Vector2Int size, int samples, bool floatingPoint = false);

    /// Whether the card can draw into a floating-point picture, which OpenGL ES 3 leaves to an extension.
    static bool CanDrawFloatingPoint();

    Vector2Int Size() const { return size; }
    int Samples() const { return samples; }
    bool IsFloatingPoint() const { return isFloatingPoint; }
    unsigned Texture() const { return texture; }
    void BindScene() const;
    void BindFlat() const;
    void Resolve() const;
    /// Fitted into the context's own framebuffer, which is left bound.
    void Present(Vector2Int windowSize) const;
    Picture Read() const;

private:
    Vector2Int size;
    int samples;
    bool isMultisampled;
    bool isFloatingPoint;
    Name texture{Kind::Texture};
    Name colour{Kind::Renderbuffer};
    Name depth{Kind::Renderbuffer};
    Name flat{Kind::Framebuffer};
    Name scene{Kind::Framebuffer};
};

class ShadowMap {
public:
    explicit ShadowMap(int side);

    unsigned Texture() const { return texture; }
    void BindAndClear() const;

private:
    int side;
    Name texture{Kind::Texture};
    Name framebuffer{Kind::Framebuffer};
};

}
