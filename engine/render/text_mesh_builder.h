#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/font_atlas.h"
#include "engine/render/mesh.h"
#include "engine/render/text_mesh.h"

namespace engine {

// Lays text out as glyph quads in the x-y plane, in the atlas' pixels: x to the right, y up, the
// top of the first line at y = 0, and each line placed left of, around or right of x = 0 by the
// alignment. The quads face -z, towards a reader who looks along +z.
class TextMeshBuilder {
public:
    static void build(const FontAtlas& atlas, std::string_view utf8, TextMesh::Alignment alignment,
                      std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices);
};

}  // namespace engine
