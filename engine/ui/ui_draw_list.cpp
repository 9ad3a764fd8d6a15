#include "engine/ui/ui_draw_list.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Shapes are drawn one pixel larger on every side so that the anti-aliased edge has room.
constexpr float kEdgeMargin = 1;
constexpr Vec4 kNoShape{0, 0, -1, 0};

}  // namespace

void UiDrawList::clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    clip_.reset();
}

std::uint32_t UiDrawList::pack(Color color) {
    const auto channel = [](float value) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    return channel(color.x) | channel(color.y) << 8 | channel(color.z) << 16 | channel(color.w) << 24;
}

UiDrawCommand& UiDrawList::commandFor(const TextureRef& texture) {
    if (commands_.empty() || commands_.back().texture != texture || commands_.back().clip != clip_) {
        UiDrawCommand command;
        command.texture = texture;
        command.clip = clip_;
        command.firstIndex = static_cast<std::uint32_t>(indices_.size());
        commands_.push_back(std::move(command));
    }
    return commands_.back();
}

void UiDrawList::addRoundedRect(const Rect& rect, Color color, float radius, const TextureRef& texture,
                                const Rect& uv) {
    const float largest = std::min(rect.width, rect.height) * 0.5f;
    addShape(rect, color, {rect.width * 0.5f, rect.height * 0.5f, std::clamp(radius, 0.0f, largest), 0}, kEdgeMargin,
             texture, uv);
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
                          const Rect& uv) {
    if (rect.width <= 0 || rect.height <= 0 || color.w <= 0) return;
    UiDrawCommand& command = commandFor(texture);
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
    for (const std::uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(first + index);
    command.indexCount += 6;
}

std::uint32_t UiDrawList::addVertices(std::span<const UiVertex> vertices) {
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    return base;
}

void UiDrawList::addIndices(std::span<const std::uint32_t> indices, std::uint32_t base, const TextureRef& texture) {
    if (indices.empty()) return;
    UiDrawCommand& command = commandFor(texture);
    for (const std::uint32_t index : indices) indices_.push_back(base + index);
    command.indexCount += static_cast<std::uint32_t>(indices.size());
}

}  // namespace engine
