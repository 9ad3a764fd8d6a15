#pragma once
#include <unordered_map>

#include "engine/core/ref.h"
#include "engine/render/font_atlas.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/text_mesh.h"

namespace engine {

// The glyph mesh and material of every 3D text that was drawn. A text's mesh is rebuilt only when
// that text changes (its version, alignment or face); its colour lives in its own material.
class TextMeshCache {
public:
    struct Entry {
        Ref<TextMesh> owner;
        MeshRef mesh = std::make_shared<Mesh>();
        MaterialRef material = std::make_shared<Material>("text");
        std::uint64_t version = 0;
        TextMesh::Alignment alignment = TextMesh::Alignment::Left;
        bool bold = false;
        bool built = false;
        std::uint64_t lastUsedFrame = 0;
    };

    // The entry for the text, brought up to date; the atlas is the one of the text's face.
    const Entry& update(TextMesh& text, const FontAtlasRef& atlas, std::uint64_t frame);
    // Forgets texts that were not drawn in the given frame (destroyed or hidden).
    void forgetUnusedSince(std::uint64_t frame);
    std::size_t size() const { return entries_.size(); }

private:
    std::unordered_map<const TextMesh*, Entry> entries_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine
