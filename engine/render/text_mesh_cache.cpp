/*
 * Keeps one mesh and material per text, keyed by its address, and rebuilds the mesh through two
 * scratch vectors shared by all entries.
 */
#include "engine/render/text_mesh_cache.h"

#include "engine/render/text_mesh_builder.h"

namespace engine {

const TextMeshCache::Entry& TextMeshCache::update(TextMesh& text, const FontAtlasRef& atlas, std::uint64_t frame) {
    Entry& entry = entries_[&text];
    if (entry.owner.get() != &text) entry = Entry{Ref<TextMesh>(text)};  // a new text at a reused address
    entry.lastUsedFrame = frame;
    // `built` is needed because a fresh entry's version 0 equals that of a text never changed.
    const bool stale = !entry.built || entry.version != text.version() || entry.alignment != text.alignment ||
                       entry.bold != text.bold;
    if (stale) {
        TextMeshBuilder::build(*atlas, text.text(), text.alignment, vertices_, indices_);
        entry.mesh->swapContents(vertices_, indices_);
        entry.version = text.version();
        entry.alignment = text.alignment;
        entry.bold = text.bold;
        entry.built = true;
        entry.material->setMainTexture(atlas->texture());
        entry.material->blend = Material::Blend::Transparent;
    }
    // Set on every call, since a colour change does not make the mesh stale.
    entry.material->setColor(text.color);
    return entry;
}

// Call it after the frame's update() calls: given 10, entries last used in frame 9 or earlier go,
// along with references to them.
void TextMeshCache::forgetUnusedSince(std::uint64_t frame) {
    std::erase_if(entries_, [frame](const auto& item) { return item.second.lastUsedFrame < frame; });
}

}  // namespace engine
