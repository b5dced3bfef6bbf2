/*
 * Wraps OpenGL ES objects in owners that create them on construction and delete them on
 * destruction, so a context must be current at both times. `Program` compiles and links a pair of
 * shaders, while `Target` and `ShadowMap` join textures to framebuffers. A target is used in
 * steps: `BindScene`, the draws, `Resolve` into the flat texture, then flat draws, `Present` or
 * `Read`. These calls change global bindings and the scissor, so whoever draws next must set its
 * own framebuffer and viewport.
 */
#include "engine/render/gl_objects.h"

#include <GLES3/gl3.h>

#include <string_view>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "base/errors.h"

namespace Engine::Gl {
namespace {

// `glDeleteShader` only marks the shader, which lives on while it is attached to the program. When
// this throws inside `Program`'s constructor, the finished `name` member is destroyed, and program
// and shader go with it. A long complaint is cut to 1023 characters.
void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    glDeleteShader(shader);
    if (!isCompiled) throw NotSupportedError(std::string("A shader does not compile: ") + log);
}

// Leaves the texture bound, which `ShadowMap` relies on to set one more parameter. The storage is
// fixed, so another size needs another texture.
void Allocate(GLuint texture, GLenum format, Vector2Int size) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void RequireCompleteFramebuffer() {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw NotSupportedError("The graphics driver cannot draw into a picture of this size");
    }
}

}

Name::Name(Kind kind) : kind(kind) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &id); break;
        case Kind::VertexArray: glGenVertexArrays(1, &id); break;
        case Kind::Texture: glGenTextures(1, &id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &id); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &id); break;
        case Kind::Program: id = glCreateProgram(); break;
    }
}

Name::~Name() {
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &id); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
        case Kind::Texture: glDeleteTextures(1, &id); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
        case Kind::Program: glDeleteProgram(id); break;
    }
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, const std::string& definitions) {
    // `#version` must come first in the source, so the definitions follow it. Fragment shaders in
    // ES have no default precision for floats, hence the second line.
    const std::string head = "#version 300 es\nprecision highp float;\n" + definitions;
    Attach(name, GL_VERTEX_SHADER, head + std::string(vertexSource));
    Attach(name, GL_FRAGMENT_SHADER, head + std::string(fragmentSource));
    glLinkProgram(name);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &isLinked);
    if (!isLinked) throw NotSupportedError("A shader does not link");
}

void Program::Use() const { glUseProgram(name); }

void Program::Set(const char* uniform, int value) const { glUniform1i(glGetUniformLocation(name, uniform), value); }

void Program::Set(const char* uniform, Vector4 value) const {
    glUniform4fv(glGetUniformLocation(name, uniform), 1, glm::value_ptr(value));
}

void Program::Set(const char* uniform, const Matrix4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(name, uniform), 1, GL_FALSE, glm::value_ptr(value));
}

bool Target::CanDrawFloatingPoint() {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint index = 0; index < count; ++index) {
        const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, index));
        if (name && std::string_view(name) == "GL_EXT_color_buffer_float") return true;
    }
    return false;
}

Target::Target(Vector2Int size, int samples, bool floatingPoint)
    : size(size), samples(samples), isFloatingPoint(floatingPoint && CanDrawFloatingPoint()) {
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    // `samples` keeps what was asked for, not what the driver grants, so that a caller who
    // compares `Samples()` with its wish does not remake the target each time. Asked for 8 where 4
    // is the most, it reports 8 but requests 4. With 0 or 1 there is no multisampling.
    isMultisampled = std::min(samples, mostSamples) > 1;
    const GLenum format = isFloatingPoint ? GL_RGBA16F : GL_RGBA8;
    const auto attachBuffer = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, isMultisampled ? std::min(samples, mostSamples) : 0, format,
                                         size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };

    Allocate(texture, format, size);
    BindScene();
    attachBuffer(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (isMultisampled) {
        // The buffer shares the texture's format because a multisampled blit works only between
        // equal formats.
        attachBuffer(colour, format, GL_COLOR_ATTACHMENT0);
    } else {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    }
    RequireCompleteFramebuffer();

    BindFlat();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // New storage has undefined contents; cleared, a target that is read or shown before its first
    // draw is transparent.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Target::BindScene() const {
    glBindFramebuffer(GL_FRAMEBUFFER, scene);
    glDisable(GL_SCISSOR_TEST);
}

void Target::BindFlat() const {
    glBindFramebuffer(GL_FRAMEBUFFER, flat);
    glDisable(GL_SCISSOR_TEST);
}

void Target::Resolve() const {
    BindFlat();
    // Without samples, scene and flat share one texture and there is nothing to copy. Otherwise
    // the blit needs the scissor off, which `BindFlat` sees to, and equal rectangles, as a
    // multisampled blit cannot scale.
    if (!isMultisampled) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scene);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Keeps the picture's shape and centres it. For 800x600 in a window of 1920x1080 the factors are
// 2.4 and 1.8; the lesser gives 1440x1080 with its corner at 240, 0 and black bars at the sides.
void Target::Present(Vector2Int windowSize) const {
    const Vector2 room = Vector2(windowSize) / Vector2(size);
    const Vector2Int fitted(glm::round(Vector2(size) * std::min(room.x, room.y)));
    const Vector2Int corner = (windowSize - fitted) / 2;
    BindFlat();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    if (fitted != windowSize) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, corner.x + fitted.x, corner.y + fitted.y,
                      GL_COLOR_BUFFER_BIT, fitted == size ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowSize.x, windowSize.y);
}

Picture Target::Read() const {
    Picture picture(size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, flat);
    if (isFloatingPoint) {
        // A floating-point picture reads only as floats, which a picture cuts to 0..1.
        std::vector<float> channels(picture.pixels.size() * 4);
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_FLOAT, channels.data());
        for (size_t index = 0; index < picture.pixels.size(); ++index) {
            const float* pixel = &channels[index * 4];
            picture.pixels[index] = Colour32(Colour(pixel[0], pixel[1], pixel[2], pixel[3]));
        }
    } else {
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    }
    // Stored colours are multiplied by alpha, and this undoes it: red 64 at alpha 128 becomes
    // about 128. Alpha 255 needs no change, and alpha 0 would divide by zero.
    for (Colour32& pixel : picture.pixels) {
        if (pixel.a != 0 && pixel.a != 255) pixel = (pixel.ToColour() * (255.0f / pixel.a)).WithAlpha(pixel.a / 255.0f);
    }
    return picture;
}

ShadowMap::ShadowMap(int side) : side(side) {
    Allocate(texture, GL_DEPTH_COMPONENT16, {side, side});
    // With comparison on, a `sampler2DShadow` lookup gives 1 where the point is no farther than
    // the stored depth and 0 behind it; the linear filter may blend the two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    RequireCompleteFramebuffer();
}

void ShadowMap::BindAndClear() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glDisable(GL_SCISSOR_TEST);
    // Comes before the scissor is set, or the rim would keep old depths. It also needs depth
    // writing on, which `PaintView` has seen to by then.
    glClear(GL_DEPTH_BUFFER_BIT);
    glViewport(0, 0, side, side);
    // The rim stays clear, so that whatever lies beyond the map is lit.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, side - 2, side - 2);
}

}
