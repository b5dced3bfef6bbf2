#pragma once

#include <span>
#include <unordered_map>

#include "base/handles.h"
#include "engine/render/gl_objects.h"

namespace Engine {

class DrawList;
class Mesh;
struct MeshInstance;
class RenderTexture;
class Texture;

namespace Gl {

/// The graphics card's copies of meshes, lists and textures. Binding one uploads it if it has changed.
class Cache {
public:
    explicit Cache(int samples) : samples(samples) {}

    void Bind(const Mesh& mesh, std::span<const MeshInstance> instances);
    void Bind(const DrawList& list);
    void Bind(Texture& texture);
    /// As it was last drawn into, or else a new one with the renderer's samples.
    const Target& TargetOf(const RenderTexture& texture);
    /// Made anew when the camera that draws into it asks for other samples or colours.
    const Target& TargetOf(const RenderTexture& texture, bool multisampled, bool floatingPoint);
    int Samples() const { return samples; }

    /// Frees the copies of what no longer exists.
    void Sweep();
    /// Since the last call.
    int TakeUploadCount() { return std::exchange(uploads, 0); }

private:
    struct Geometry {
        Name layout{Kind::VertexArray};
        Name vertices{Kind::Buffer};
        Name indices{Kind::Buffer};
        Name instances{Kind::Buffer};
        uint32_t version = 0;
    };
    struct Image {
        Name name{Kind::Texture};
        uint32_t version = 0;
    };
    template <class Copy>
    using Copies = std::unordered_map<Ref<const Tracked>, Copy>;

    /// Notes the version, and answers whether the copy is behind.
    bool NeedsUpload(uint32_t& copied, uint32_t version);

    int samples;
    int uploads = 0;
    Copies<Geometry> geometries;
    Copies<Image> images;
    Copies<Target> targets;
};

}
}
