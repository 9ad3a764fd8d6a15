#include "engine/ui/ui_draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// Shapes are drawn one pixel larger on every side so that the anti-aliased edge has room.
constexpr float kEdgeMargin = 1;
constexpr Vec4 kNoShape{0, 0, -1, 0};
constexpr std::array<std::uint32_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
constexpr Rect kOnePixel{0, 0, 1, 1};

bool onPixelEdges(const Rect& rect) {
    const auto whole = [](float value) { return value == std::floor(value); };
    return whole(rect.x) && whole(rect.y) && whole(rect.x + rect.width) && whole(rect.y + rect.height);
}

// Rectangles that only touch share no pixel: a pixel belongs to the side its centre lies on.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool contains(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.width >= inner.x + inner.width &&
           outer.y + outer.height >= inner.y + inner.height;
}

Rect unite(const Rect& a, const Rect& b) {
    const float left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
    const float right = std::max(a.x + a.width, b.x + b.width), top = std::max(a.y + a.height, b.y + b.height);
    return {left, bottom, right - left, top - bottom};
}

}  // namespace

// Room for a busy screen from the start: a list that grows mid-run allocates in that frame.
UiDrawList::UiDrawList() {
    constexpr std::size_t kQuads = 2048;
    vertices_.reserve(kQuads * 4);
    indices_.reserve(kQuads * kQuadIndices.size());
    pieces_.reserve(kQuads);
    commands_.reserve(64);
}

void UiDrawList::clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    pieces_.clear();
    clip_.reset();
    screen_.reset();
    cover_ = {};
}

void UiDrawList::watchCover(const Rect& screen) { screen_ = screen; }

std::uint32_t UiDrawList::pack(Color color) {
    const auto channel = [](float value) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    return channel(color.x) | channel(color.y) << 8 | channel(color.z) << 16 | channel(color.w) << 24;
}

void UiDrawList::addRoundedRect(const Rect& rect, Color color, float radius, const TextureRef& texture,
                                const Rect& uv) {
    const float largest = std::min(rect.width, rect.height) * 0.5f;
    const float corner = std::clamp(radius, 0.0f, largest);
    if (!texture && corner == 0 && layCover(rect, color)) return;
    // Square corners on pixel edges cover every pixel inside wholly and none outside: such a
    // rectangle is drawn as it stands, without the margin and the edge's anti-aliasing.
    if (!texture && corner == 0 && onPixelEdges(rect)) return addShape(rect, color, kNoShape, 0, {}, uv, false);
    addShape(rect, color, {rect.width * 0.5f, rect.height * 0.5f, corner, 0}, kEdgeMargin, texture, uv);
}

// What lies under an opaque layer is still drawn, into one pixel the layer then covers: its
// drawing states stay made in the driver (the splash covers the menu's first frames so that they
// are), while its pixels are left out.
bool UiDrawList::layCover(const Rect& rect, Color color) {
    if (color.w <= 0 || !screen_ || !contains(rect, *screen_) || (clip_ && !contains(*clip_, *screen_))) return false;
    if (color.w >= 1) {
        for (UiDrawCommand& command : commands_) command.clip = kOnePixel;
        cover_.hidesWorld = true;
        cover_.veil = {};
        return false;
    }
    if (!veilable()) return false;
    const Veil veil{color.w, Vec3(color)};
    veilWhatLiesUnder(veil);
    cover_.veil = cover_.veil.under(veil);
    return true;
}

// Plain colours and glyphs (white, or a distance field's colour) are veiled through their vertex
// colours alone; a texture's own colours are not.
bool UiDrawList::veilable() const {
    return std::ranges::none_of(commands_, [](const UiDrawCommand& command) {
        return command.texture && command.texture->format() != Texture::Format::Coverage;
    });
}

void UiDrawList::veilWhatLiesUnder(const Veil& veil) {
    for (UiVertex& vertex : vertices_) {
        const Color color = unpack(vertex.color);
        vertex.color = pack({veil.over(Vec3(color)), color.w});
    }
}

Color UiDrawList::unpack(std::uint32_t packed) {
    const auto channel = [packed](int shift) { return static_cast<float>(packed >> shift & 0xFFu) / 255.0f; };
    return {channel(0), channel(8), channel(16), channel(24)};
}

void UiDrawList::addRing(const Rect& rect, Color color, float radius, float width) {
    const float largest = std::min(rect.width, rect.height) * 0.5f;
    addShape(rect, color, {rect.width * 0.5f, rect.height * 0.5f, std::clamp(radius, 0.0f, largest), width},
             kEdgeMargin, {}, {0, 0, 1, 1});
}

void UiDrawList::addQuad(const Rect& rect, const Rect& uv, Color color, const TextureRef& texture) {
    addShape(rect, color, kNoShape, 0, texture, uv);
}

void UiDrawList::addDistanceFieldGlyph(const Rect& rect, const Rect& uv, Color color, const TextureRef& field,
                                       float onEdge, float perPixel) {
    addShape(rect, color, {onEdge, perPixel, -2, 0}, 0, field, uv);
}

void UiDrawList::addShape(const Rect& rect, Color color, Vec4 shape, float margin, const TextureRef& texture,
                          const Rect& uv, bool shaped) {
    if (rect.width <= 0 || rect.height <= 0 || color.w <= 0) return;
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    const std::uint32_t packed = pack(color);
    const Vec2 centre{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
    const Vec2 half{rect.width * 0.5f + margin, rect.height * 0.5f + margin};
    // The uv region spans the rectangle itself; the margin extends it proportionally.
    const Vec2 uvPerPixel{uv.width / rect.width, uv.height / rect.height};
    const Vec2 uvCentre{uv.x + uv.width * 0.5f, uv.y + uv.height * 0.5f};
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
        const Vec2 local = corner * half;
        vertices_.push_back({centre + local, uvCentre + local * uvPerPixel, packed, local, shape});
    }
    addPiece({centre.x - half.x, centre.y - half.y, half.x * 2, half.y * 2}, texture, shaped, kQuadIndices, first);
}

std::uint32_t UiDrawList::addVertices(std::span<const UiVertex> vertices) {
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    return base;
}

void UiDrawList::addIndices(std::span<const std::uint32_t> indices, std::uint32_t base, const TextureRef& texture) {
    if (indices.empty()) return;
    Vec2 low = vertices_[base + indices[0]].position, high = low;
    for (const std::uint32_t index : indices) {
        low = glm::min(low, vertices_[base + index].position);
        high = glm::max(high, vertices_[base + index].position);
    }
    addPiece({low.x, low.y, high.x - low.x, high.y - low.y}, texture, true, indices, base);
}

void UiDrawList::addPiece(const Rect& bounds, const TextureRef& texture, bool shaped,
                          std::span<const std::uint32_t> indices, std::uint32_t base) {
    const std::uint32_t command = commandFor(bounds, texture, shaped);
    UiDrawCommand& joined = commands_[command];
    const auto at = indices_.begin() + joined.firstIndex + joined.indexCount;
    const auto inserted = indices_.insert(at, indices.begin(), indices.end());
    std::for_each(inserted, inserted + static_cast<std::ptrdiff_t>(indices.size()),
                  [base](std::uint32_t& index) { index += base; });
    const auto count = static_cast<std::uint32_t>(indices.size());
    joined.indexCount += count;
    joined.bounds = unite(joined.bounds, bounds);
    for (std::uint32_t c = command + 1; c < commands_.size(); ++c) commands_[c].firstIndex += count;
    pieces_.push_back({bounds, command});
}

// The last command is always free to take more (what it draws comes after everything), and it is
// what consecutive glyphs of a label or shapes of a panel join: they need no search.
//
// A new command goes as early as it may rather than last: a panel that comes after the title's
// text then still goes before it, and the text drawn on that panel can join the title's.
std::uint32_t UiDrawList::commandFor(const Rect& bounds, const TextureRef& texture, bool shaped) {
    const auto count = static_cast<std::uint32_t>(commands_.size());
    if (count > 0 && draws(commands_.back(), texture, shaped)) return count - 1;
    const std::optional<std::uint32_t> after = lastOverlapping(bounds);
    for (std::uint32_t c = after.value_or(0); c < count; ++c)
        if (draws(commands_[c], texture, shaped)) return c;
    return insertCommand(after ? *after + 1 : 0, bounds, texture, shaped);
}

std::uint32_t UiDrawList::insertCommand(std::uint32_t at, const Rect& bounds, const TextureRef& texture,
                                        bool shaped) {
    UiDrawCommand fresh;
    fresh.texture = texture;
    fresh.clip = clip_;
    fresh.shaped = shaped;
    fresh.firstIndex = at < commands_.size() ? commands_[at].firstIndex : static_cast<std::uint32_t>(indices_.size());
    fresh.bounds = bounds;
    commands_.insert(commands_.begin() + at, std::move(fresh));
    for (Piece& piece : pieces_)
        if (piece.command >= at) ++piece.command;
    return at;
}

bool UiDrawList::draws(const UiDrawCommand& command, const TextureRef& texture, bool shaped) const {
    return command.texture == texture && command.shaped == shaped && command.clip == clip_;
}

std::optional<std::uint32_t> UiDrawList::lastOverlapping(const Rect& bounds) const {
    for (auto c = static_cast<std::uint32_t>(commands_.size()); c-- > 0;) {
        if (!overlap(commands_[c].bounds, bounds)) continue;
        for (const Piece& piece : pieces_)
            if (piece.command == c && overlap(piece.bounds, bounds)) return c;
    }
    return std::nullopt;
}

}  // namespace engine
