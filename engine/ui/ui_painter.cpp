/*
 * Walks the layout's elements once and appends their shapes to the draw list, so the layout's
 * order decides what covers what. An element's rectangle is used as it stands, while lengths in
 * reference pixels, such as font size, corner radius and ring width, are first multiplied by its
 * scale factor and local scale. Images and labels look up their button at paint time, so a changed
 * tint or interactable flag shows at the next paint.
 */
#include "engine/ui/ui_painter.h"

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_theme.h"

namespace engine {

void UiPainter::paint(const UiLayout& layout, UiDrawList& out) {
    for (const UiElement& element : layout.elements()) {
        const SceneObject& object = *element.object;
        if (const Image* image = object.component<Image>(); image && image->enabled()) paintImage(element, *image, out);
        if (const Label* label = object.component<Label>(); label && label->enabled()) paintLabel(element, *label, out);
        if (const Button* button = object.component<Button>(); button && button->enabled() && button->focusedLook())
            paintFocusRing(element, out);
        if (const Slider* slider = object.component<Slider>(); slider && slider->enabled() && slider->focusedLook())
            paintFocusRing(element, out);
    }
}

// Only the image that the button names as its tinted one takes the tint; another image under the
// same button keeps its own colour.
void UiPainter::paintImage(const UiElement& element, const Image& image, UiDrawList& out) const {
    Color color = image.color();
    // The button whose look this image shows: usually on the same object, else above it.
    if (const Button* button = image.object().componentInParent<Button>(); button && button->tintedImage() == &image)
        color *= button->tint();
    const float radius = image.cornerRadius * element.scaleFactor * element.localScale;
    out.addRoundedRect(element.rect, color, radius, image.texture(), image.uvRect());
}

void UiPainter::paintLabel(const UiElement& element, const Label& label, UiDrawList& out) {
    if (label.text().empty()) return;
    const float pixelSize = label.fontSize * element.scaleFactor * element.localScale;
    const FontLibrary::Face face = fonts_.face(label.bold, pixelSize);
    // The layout and the texture below dereference the atlas, so a label without one draws
    // nothing.
    if (!face.atlas) return;
    Color color = label.color();
    // Under a disabled button the text keeps its hue and loses only opacity: a label alpha of 0.8
    // with a disabled alpha of 0.5 is drawn at 0.4.
    if (const Button* button = label.object().componentInParent<Button>(); button && !button->interactable)
        color.w *= button->tints.disabled.w;
    const TextLayout text(*face.atlas, label.text(), element.rect,
                          {face.scale, label.alignment, label.verticalAlignment, label.wrap});
    const TextureRef& texture = face.atlas->texture();
    if (const auto& field = face.atlas->distanceField()) {
        text.forEachGlyph([&](const Rect& rect, const Rect& uv) {
            // The field's change per pixel shrinks as the glyph grows: at a face scale of 2 the
            // same edge spreads over twice the pixels, so half of perPixel is passed.
            out.addDistanceFieldGlyph(rect, uv, color, texture, field->onEdge, field->perPixel / face.scale);
        });
    } else {
        text.forEachGlyph([&](const Rect& rect, const Rect& uv) { out.addQuad(rect, uv, color, texture); });
    }
}

void UiPainter::paintFocusRing(const UiElement& element, UiDrawList& out) const {
    const float scale = element.scaleFactor * element.localScale;
    // At scale 1 a 200 x 76 button gets a 212 x 88 ring rectangle. The corner radius grows by the
    // same 6, from 18 to 24, which keeps the ring parallel to the button's corners; change both
    // numbers together.
    const float gap = 6 * scale;
    const Rect& r = element.rect;
    const Rect around{r.x - gap, r.y - gap, r.width + 2 * gap, r.height + 2 * gap};
    out.addRing(around, UiTheme::kFocusRing, (UiTheme::kButtonRadius + 6) * scale, UiTheme::kFocusRingWidth * scale);
}

}  // namespace engine
