/*
 * Keeps copies of meshes, draw lists and textures on the graphics card, along with the targets of
 * render textures, keyed by the object they belong to. A Bind uploads contents only when the
 * object's version differs from the one last copied, and leaves the copy bound for drawing. The
 * instances of a mesh are the exception and go up at each Bind. Sweep drops the entries whose
 * object is gone. A current GL context is needed throughout.
 */
#include "engine/render/gl_cache.h"

#include <GLES3/gl3.h>

#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/render/view_queue.h"

namespace Engine::Gl {
namespace {

// The flat part must stay first: DrawVertexAttributes uses offsets within DrawVertex for this type
// as well.
struct MeshVertex {
    DrawVertex flat;
    Vector3 normal;
};

constexpr GLuint normalLocation = 3;
constexpr GLuint firstInstanceLocation = 4;

// An index buffer's binding is stored in the bound vertex array, so the layout must be bound
// before this is called.
template <class Items>
void Upload(GLenum kind, GLuint buffer, const Items& items, GLenum usage = GL_STATIC_DRAW) {
    glBindBuffer(kind, buffer);
    glBufferData(kind, std::span(items).size_bytes(), items.data(), usage);
}

// Reads from the buffer bound to GL_ARRAY_BUFFER at the time of the call. Types other than float
// are normalised, so a colour byte of 255 reaches the shader as 1.
void Attribute(GLuint location, int count, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

void DrawVertexAttributes(size_t stride) {
    Attribute(0, 3, GL_FLOAT, stride, offsetof(DrawVertex, position));
    Attribute(1, 4, GL_UNSIGNED_BYTE, stride, offsetof(DrawVertex, colour));
    Attribute(2, 2, GL_FLOAT, stride, offsetof(DrawVertex, uv));
}

/// Filtering straight colours would drag those of invisible pixels into the edges.
Picture Premultiplied(Picture picture) {
    for (Colour32& pixel : std::span(picture.pixels)) {
        if (pixel.a == 255) continue;
        // Adding 127 rounds to the nearest value: 201 at alpha 128 gives 101, where plain division
        // would give 100.
        pixel.r = static_cast<uint8_t>((pixel.r * pixel.a + 127) / 255);
        pixel.g = static_cast<uint8_t>((pixel.g * pixel.a + 127) / 255);
        pixel.b = static_cast<uint8_t>((pixel.b * pixel.a + 127) / 255);
    }
    return picture;
}

void UploadPixels(const Picture& picture) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels.data());
}

}

void Cache::Bind(const Mesh& mesh, std::span<const MeshInstance> instances) {
    Geometry& geometry = geometries[&mesh];
    glBindVertexArray(geometry.layout);
    if (NeedsUpload(geometry.version, mesh.Version())) {
        // Missing colours become white and missing coordinates zero. Normals have no such
        // fallback, so the mesh must hold one for each vertex.
        const MeshData& data = mesh.Data();
        std::vector<MeshVertex> vertices;
        for (size_t i = 0; i < data.vertices.size(); ++i) {
            vertices.push_back({{data.vertices[i], data.colours.empty() ? Colour32(255, 255, 255) : data.colours[i],
                                 data.uvs.empty() ? Vector2() : data.uvs[i]},
                                data.normals[i]});
        }
        Upload(GL_ELEMENT_ARRAY_BUFFER, geometry.indices, data.triangles);
        Upload(GL_ARRAY_BUFFER, geometry.vertices, vertices);
        // Only after both uploads, as `data` refers to what the mesh handed out.
        mesh.ReleaseData();
        DrawVertexAttributes(sizeof(MeshVertex));
        Attribute(normalLocation, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));

        glBindBuffer(GL_ARRAY_BUFFER, geometry.instances);
        // An attribute holds at most four floats, so an instance is split into vectors: five of
        // them would take locations 4 to 8. The divisor moves them on once per instance instead of
        // once per vertex.
        for (GLuint i = 0; i < sizeof(MeshInstance) / sizeof(Vector4); ++i) {
            Attribute(firstInstanceLocation + i, 4, GL_FLOAT, sizeof(MeshInstance), i * sizeof(Vector4));
            glVertexAttribDivisor(firstInstanceLocation + i, 1);
        }
    }
    Upload(GL_ARRAY_BUFFER, geometry.instances, instances, GL_STREAM_DRAW);
}

void Cache::Bind(const DrawList& list) {
    Geometry& geometry = geometries[&list];
    glBindVertexArray(geometry.layout);
    if (!NeedsUpload(geometry.version, list.Version())) return;
    Upload(GL_ELEMENT_ARRAY_BUFFER, geometry.indices, list.Indices(), GL_DYNAMIC_DRAW);
    Upload(GL_ARRAY_BUFFER, geometry.vertices, list.Vertices(), GL_DYNAMIC_DRAW);
    DrawVertexAttributes(sizeof(DrawVertex));
}

void Cache::Bind(Texture& texture) {
    // A render texture without a target yet is bound like an ordinary picture; no target is made
    // here.
    if (dynamic_cast<RenderTexture*>(&texture)) {
        const auto target = targets.find(&texture);
        if (target != targets.end()) return glBindTexture(GL_TEXTURE_2D, target->second.Texture());
    }

    Image& image = images[&texture];
    glBindTexture(GL_TEXTURE_2D, image.name);
    if (NeedsUpload(image.version, texture.Version())) {
        const Picture& pixels = texture.Pixels();
        // A glyph atlas goes up as it is, without premultiplying. An empty picture is replaced by
        // a single pixel.
        if (texture.IsGlyphAtlas()) {
            UploadPixels(pixels);
        } else {
            UploadPixels(pixels.IsEmpty() ? Picture(1, 1) : Premultiplied(pixels));
        }
        texture.ReleasePixels();
        // Mipmaps are made from the pixels just uploaded. The filter has to match, as a mipmap
        // filter on a texture without them leaves it incomplete.
        if (texture.hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        texture.hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    }
    // Set at each bind, so a new wrap mode takes effect without an upload.
    const GLint wrap = texture.wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// Takes an existing target whatever its samples and format, and makes a multisampled one only when
// there is none.
const Target& Cache::TargetOf(const RenderTexture& texture) {
    return targets.try_emplace(&texture, Vector2Int(texture.Width(), texture.Height()), samples).first->second;
}

const Target& Cache::TargetOf(const RenderTexture& texture, bool multisampled, bool floatingPoint) {
    const int wanted = multisampled ? samples : 0;
    const auto found = targets.find(&texture);
    // Floating point is expected only where the card can draw it; otherwise a target without it
    // would never fit and be rebuilt at each call.
    const bool fits = found != targets.end() && found->second.Samples() == wanted &&
                      found->second.IsFloatingPoint() == (floatingPoint && Target::CanDrawFloatingPoint());
    if (fits) return found->second;
    // Ends references handed out earlier for this texture's target.
    if (found != targets.end()) targets.erase(found);
    return targets.try_emplace(&texture, Vector2Int(texture.Width(), texture.Height()), wanted, floatingPoint)
        .first->second;
}

void Cache::Sweep() {
    const auto isGone = [](const auto& entry) { return !entry.first; };
    std::erase_if(geometries, isGone);
    std::erase_if(images, isGone);
    std::erase_if(targets, isGone);
}

// Records the new version at once, so a caller that gets true must upload: the next call with that
// version returns false.
bool Cache::NeedsUpload(uint32_t& copied, uint32_t version) {
    if (std::exchange(copied, version) == version) return false;
    ++uploads;
    return true;
}

}
