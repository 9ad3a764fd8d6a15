#pragma once
#include <memory>
#include <unordered_map>

#include "engine/render/gpu_mesh.h"
#include "engine/render/gpu_texture.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {

// The GL twins of the meshes and textures that were drawn. Entries follow their source through a
// weak pointer: when the source is gone (or its address is reused by a new one) the twin goes too.
class GpuResources {
public:
    GpuMesh& mesh(const MeshRef& mesh);
    GLuint texture(const TextureRef& texture);
    // A 1 × 1 white texture for materials without one, so every shader can sample.
    GLuint white();
    // Frees the twins of sources that no longer exist.
    void collect();
    void clear();

    std::size_t meshCount() const { return meshes_.size(); }
    std::size_t textureCount() const { return textures_.size(); }

private:
    template <class Source, class Twin>
    struct Entry {
        std::weak_ptr<const Source> source;
        std::unique_ptr<Twin> twin;
    };
    template <class Source, class Twin>
    static Twin& twinOf(std::unordered_map<const Source*, Entry<Source, Twin>>& map,
                        const std::shared_ptr<Source>& source);

    std::unordered_map<const Mesh*, Entry<Mesh, GpuMesh>> meshes_;
    std::unordered_map<const Texture*, Entry<Texture, GpuTexture>> textures_;
    TextureRef white_;
};

}  // namespace engine
