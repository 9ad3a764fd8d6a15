/*
 * Hands out the GL twins of meshes and textures, making each on first request in a map keyed by
 * the source's address. Requests pass through twinOf, which lets the twin refresh itself from its
 * source before returning it. collect() and clear() destroy twins, so a mesh reference obtained
 * earlier may not outlive them.
 */
#include "engine/render/gpu_resources.h"

namespace engine {

template <class Source, class Twin>
Twin& GpuResources::twinOf(std::unordered_map<const Source*, Entry<Source, Twin>>& map,
                           const std::shared_ptr<Source>& source) {
    auto& entry = map[source.get()];
    if (!entry.twin || entry.source.lock() != source) {
        entry.source = source;
        entry.twin = std::make_unique<Twin>();
    }
    // The source is dereferenced, so mesh() needs a non-null one; texture() sends null to white()
    // instead.
    entry.twin->update(*source);
    return *entry.twin;
}

GpuMesh& GpuResources::mesh(const MeshRef& mesh) { return twinOf(meshes_, mesh); }

GLuint GpuResources::texture(const TextureRef& texture) {
    return texture ? twinOf(textures_, texture).name() : white();
}

GLuint GpuResources::white() {
    if (!white_) {
        // Held in white_, the source cannot expire, so collect() keeps its twin.
        white_ = std::make_shared<Texture>("white", 1, 1, std::vector<std::uint8_t>{255, 255, 255, 255});
        white_->mipmaps = false;
    }
    return twinOf(textures_, white_).name();
}

void GpuResources::collect() {
    std::erase_if(meshes_, [](const auto& entry) { return entry.second.source.expired(); });
    std::erase_if(textures_, [](const auto& entry) { return entry.second.source.expired(); });
}

void GpuResources::clear() {
    meshes_.clear();
    textures_.clear();
    white_.reset();
}

}  // namespace engine
