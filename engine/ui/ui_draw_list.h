#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/screen_cover.h"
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
    // False for a command of plain colour whose shapes all fill whole pixels (square corners on
    // pixel edges, like a screen's backdrop): its pixels need no edge worked out.
    bool shaped = true;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    Rect bounds;  // what its triangles may touch, screen pixels
};

// The triangles of one UI frame, built on the CPU and handed to the GL drawer, grouped into as few
// commands as the picture allows. Shapes are added in painting order; a shape joins an earlier
// command with its texture and clip when nothing drawn after that command overlaps it, so it
// still shows over everything it overlaps and under everything added later that overlaps it. (Shapes
// that do not overlap blend the same in either order.) Panels and the text on them thus take a
// command each rather than one per label. Clearing keeps the storage, so a steady frame allocates
// nothing.
class UiDrawList {
public:
    UiDrawList();

    void clear();
    // From now until the next clear, an opaque plain rectangle over the whole `screen` is a
    // cover: it hides the world and everything added before it, which is then drawn into one
    // pixel only. A see-through one is a veil: it is not drawn, the colours of everything added
    // before it are veiled instead, and the cover tells the world to draw itself veiled. (Under
    // a picture of a texture's own colours a veil is drawn as the layer it is: a vertex colour
    // cannot veil those.)
    void watchCover(const Rect& screen);
    const ScreenCover& cover() const { return cover_; }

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
    static Color unpack(std::uint32_t packed);

private:
    // A run of triangles as it was added: where it lies and in which command it is drawn.
    struct Piece {
        Rect bounds;
        std::uint32_t command;
    };

    // Takes a plain rectangle over the whole screen as a cover or a veil; true when it is a veil,
    // which is not drawn.
    bool layCover(const Rect& rect, Color color);
    bool veilable() const;
    void veilWhatLiesUnder(const Veil& veil);
    void addShape(const Rect& rect, Color color, Vec4 shape, float margin, const TextureRef& texture, const Rect& uv,
                  bool shaped = true);
    // Puts the indices into a command with their texture and clip that may draw them.
    void addPiece(const Rect& bounds, const TextureRef& texture, bool shaped, std::span<const std::uint32_t> indices,
                  std::uint32_t base);
    // The first command with the texture and clip that may draw a piece with these bounds, or a
    // new one right after the last command the piece must follow.
    std::uint32_t commandFor(const Rect& bounds, const TextureRef& texture, bool shaped);
    std::uint32_t insertCommand(std::uint32_t at, const Rect& bounds, const TextureRef& texture, bool shaped);
    bool draws(const UiDrawCommand& command, const TextureRef& texture, bool shaped) const;
    // The last command that holds a piece these bounds overlap: a piece with them is drawn in it,
    // after that piece, or in a later one.
    std::optional<std::uint32_t> lastOverlapping(const Rect& bounds) const;

    std::vector<UiVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<UiDrawCommand> commands_;
    std::vector<Piece> pieces_;
    std::optional<Rect> clip_;
    std::optional<Rect> screen_;  // watched for a cover
    ScreenCover cover_;
};

}  // namespace engine
