#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

// A vertex of the UI's one shader. Positions are screen pixels, origin bottom-left; uv origin is
// bottom-left as for every texture of the engine. `local` is the pixel position relative to the
// shape's centre and `shape` is (half width, half height, corner radius, ring width): the fragment
// shader turns them into an anti-aliased rounded rectangle, or a ring when the ring width is above 0.
// A negative radius switches the shape off (text, and the immediate-mode GUI's own triangles);
// a radius of -2 marks a glyph of a distance field, with shape (alpha on the edge, alpha per screen
// pixel of distance, -2, 0).
struct UiVertex {
    Vec2 position;
    Vec2 uv;
    std::uint32_t color;  // RGBA, 8 bits each, red in the lowest byte
    Vec2 local;
    Vec4 shape;
};

// A run of indices drawn with one texture (none: plain colour) and one clip rectangle.
struct UiDrawCommand {
    TextureRef texture;
    std::optional<Rect> clip;  // screen pixels, origin bottom-left
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// The triangles of one UI frame, built on the CPU and handed to the GL drawer. Consecutive shapes
// with the same texture and clip share one command. Clearing keeps the storage, so a steady frame
// allocates nothing.
class UiDrawList {
public:
    void clear();

    // A filled rounded rectangle (radius 0: square corners, edges still anti-aliased), optionally
    // textured over the rectangle with the given uv region.
    void addRoundedRect(const Rect& rect, Color color, float radius, const TextureRef& texture = {},
                        const Rect& uv = {0, 0, 1, 1});
    // The outline of a rounded rectangle, `width` pixels wide, inside the rectangle.
    void addRing(const Rect& rect, Color color, float radius, float width);
    // A textured quad without a shape (a glyph).
    void addQuad(const Rect& rect, const Rect& uv, Color color, const TextureRef& texture);
    // A glyph drawn from a distance field: its alpha is `onEdge` on the outline and changes by
    // `perPixel` for each screen pixel across it.
    void addDistanceFieldGlyph(const Rect& rect, const Rect& uv, Color color, const TextureRef& field, float onEdge,
                               float perPixel);
    // Ready-made triangles (the immediate-mode GUI's): the vertices first, then runs of indices
    // that count from the base addVertices returned.
    std::uint32_t addVertices(std::span<const UiVertex> vertices);
    void addIndices(std::span<const std::uint32_t> indices, std::uint32_t base, const TextureRef& texture);

    // The clip rectangle for what is added next (none: the whole screen).
    void setClip(std::optional<Rect> clip) { clip_ = clip; }

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<UiDrawCommand>& commands() const { return commands_; }

    static std::uint32_t pack(Color color);

private:
    void addShape(const Rect& rect, Color color, Vec4 shape, float margin, const TextureRef& texture, const Rect& uv);
    UiDrawCommand& commandFor(const TextureRef& texture);

    std::vector<UiVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<UiDrawCommand> commands_;
    std::optional<Rect> clip_;
};

}  // namespace engine
