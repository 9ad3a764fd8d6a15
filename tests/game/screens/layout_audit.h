#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/render/camera.h"
#include "engine/render/font_atlas.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/text_layout_inline.h"
#include "engine/ui/ui_module.h"

namespace game_tests {

// What a player sees of the laid-out screen, as rectangles in pixels (origin bottom-left): every
// control (buttons with their captions, sliders) and every text by the extent of its glyphs, the
// UI's as laid out this frame and the HUD's 3D text as its orthographic camera shows it.
// `problems()` names each piece that leaves the screen and each pair that lie over one another;
// a piece may lie inside its own ancestors (a caption in its button), and a control as large as the
// screen is a backdrop that the rest lies on. What an opaque full-screen image hides is left out.
class LayoutAudit {
public:
    struct Piece {
        std::string name;
        const engine::SceneObject* owner;
        engine::Rect rect;
    };

    LayoutAudit(engine::Engine& engine, engine::UiModule& ui) : screen_(engine.screen()) {
        // What an opaque full-screen image (the splash) covers is not seen: only what lies on it counts.
        const auto& elements = ui.layout().elements();
        std::size_t firstSeen = 0;
        for (std::size_t i = 0; i < elements.size(); ++i) {
            const engine::Image* image = elements[i].object->component<engine::Image>();
            if (image && image->enabled() && image->color().w >= 0.99f && coversScreen(elements[i].rect)) firstSeen = i;
        }
        for (std::size_t i = firstSeen; i < elements.size(); ++i) addUi(elements[i], ui.fonts());
        if (firstSeen == 0) addHud(engine.world(), ui.fonts());
    }

    const std::vector<Piece>& pieces() const { return pieces_; }
    const Piece* find(std::string_view name) const {
        for (const Piece& piece : pieces_)
            if (piece.name == name) return &piece;
        return nullptr;
    }

    std::vector<std::string> problems() const {
        std::vector<std::string> found;
        const float w = static_cast<float>(screen_.width()), h = static_cast<float>(screen_.height());
        for (const Piece& piece : pieces_) {
            const engine::Rect& r = piece.rect;
            if (r.x < -kSlack || r.y < -kSlack || r.x + r.width > w + kSlack || r.y + r.height > h + kSlack)
                found.push_back(piece.name + " leaves the screen: " + describe(r));
        }
        for (std::size_t i = 0; i < pieces_.size(); ++i)
            for (std::size_t j = i + 1; j < pieces_.size(); ++j) {
                const Piece& a = pieces_[i];
                const Piece& b = pieces_[j];
                if (related(*a.owner, *b.owner) || !overlap(a.rect, b.rect)) continue;
                found.push_back(a.name + " " + describe(a.rect) + " lies over " + b.name + " " + describe(b.rect));
            }
        return found;
    }

private:
    static constexpr float kSlack = 1;

    void addUi(const engine::UiElement& element, engine::FontLibrary& fonts) {
        const engine::SceneObject& object = *element.object;
        const engine::Button* button = object.componentInParent<engine::Button>();
        if (object.component<engine::Button>() || object.component<engine::Slider>()) {
            // A control over the whole screen is a screen's backdrop: what lies on it is not crowded.
            if (coversScreen(element.rect)) return;
            pieces_.push_back({object.name(), &object, element.rect});
            return;
        }
        const engine::Label* label = object.component<engine::Label>();
        if (!label || !label->enabled() || label->text().empty()) return;
        const float pixelSize = label->fontSize * element.scaleFactor * element.localScale;
        const engine::FontLibrary::Face face = fonts.face(label->bold, pixelSize);
        if (!face.atlas) return;
        const engine::TextLayout text(*face.atlas, label->text(), element.rect,
                                      {face.scale, label->alignment, label->verticalAlignment, label->wrap});
        Bounds ink;
        text.forEachGlyph([&](const engine::Rect& glyph, const engine::Rect&) { ink.add(glyph); });
        if (!ink.any) return;
        // A caption is part of its control: it may not leave the screen, but it lies in its button.
        const engine::SceneObject& owner = button ? button->object() : object;
        pieces_.push_back({object.name(), &owner, ink.rect()});
    }

    void addHud(engine::World& world, engine::FontLibrary& fonts) {
        const engine::SceneObject* cameraObject = world.find("Camera Scoring");
        if (!cameraObject) return;
        const engine::Camera& camera = *cameraObject->component<engine::Camera>();
        const engine::FontLibrary::Face face = fonts.face(false, 64);
        if (!face.atlas) return;
        const float halfHeight = camera.orthographicSize, halfWidth = halfHeight * screen_.aspect();
        const float pixelsPerUnit = static_cast<float>(screen_.height()) / (2 * halfHeight);
        for (const engine::Transform* child : cameraObject->transform().children()) {
            const engine::TextMesh* text = child->object().component<engine::TextMesh>();
            if (!text || !text->enabled() || !child->object().activeInHierarchy() || text->text().empty()) continue;
            const engine::Vec3 at = child->localPosition();
            const float width = face.atlas->measure(text->text()) / face.atlas->lineHeight() * text->characterSize;
            pieces_.push_back({child->object().name(), &child->object(),
                               {(at.x + halfWidth) * pixelsPerUnit, (at.y - text->characterSize + halfHeight) * pixelsPerUnit,
                                width * pixelsPerUnit, text->characterSize * pixelsPerUnit}});
        }
    }

    struct Bounds {
        bool any = false;
        float minX = 0, minY = 0, maxX = 0, maxY = 0;
        void add(const engine::Rect& r) {
            if (!any) {
                minX = r.x, minY = r.y, maxX = r.x + r.width, maxY = r.y + r.height;
                any = true;
                return;
            }
            minX = std::min(minX, r.x), minY = std::min(minY, r.y);
            maxX = std::max(maxX, r.x + r.width), maxY = std::max(maxY, r.y + r.height);
        }
        engine::Rect rect() const { return {minX, minY, maxX - minX, maxY - minY}; }
    };

    bool coversScreen(const engine::Rect& r) const {
        return r.x <= kSlack && r.y <= kSlack && r.x + r.width >= static_cast<float>(screen_.width()) - kSlack &&
               r.y + r.height >= static_cast<float>(screen_.height()) - kSlack;
    }
    static bool isAncestor(const engine::SceneObject& ancestor, const engine::SceneObject& object) {
        for (const engine::SceneObject* at = &object; at; at = at->parent())
            if (at == &ancestor) return true;
        return false;
    }
    static bool related(const engine::SceneObject& a, const engine::SceneObject& b) {
        return isAncestor(a, b) || isAncestor(b, a);
    }
    static bool overlap(const engine::Rect& a, const engine::Rect& b) {
        const float x = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
        const float y = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
        return x > kSlack && y > kSlack;
    }
    static std::string describe(const engine::Rect& r) {
        return "[" + std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) + " " +
               std::to_string(static_cast<int>(r.width)) + "x" + std::to_string(static_cast<int>(r.height)) + "]";
    }

    const engine::Screen& screen_;
    std::vector<Piece> pieces_;
};

}  // namespace game_tests
