/*
 * Flattens the world's canvases into one list of screen rectangles, which painting, pointer hits
 * and focus movement can all read. rebuild() gathers the outermost canvases and visit() walks down
 * each of them, passing on the layout rectangle and the accumulated transform separately. The list
 * order carries meaning: later elements lie on top, so topmostAt() searches from the back. A
 * rebuild refills the list, so element pointers from before it must not be kept.
 */
#include "engine/ui/ui_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

// The search starts at the parent, so an object's own canvas does not count. A nested canvas is
// not a root: visit() reaches it as an ordinary child of the outer one, and starting from it too
// would list its elements twice.
bool underAnotherCanvas(const SceneObject& object) {
    for (const SceneObject* above = object.parent(); above; above = above->parent())
        if (above->component<Canvas>()) return true;
    return false;
}

}  // namespace

void UiLayout::rebuild(World& world, const Screen& screen) {
    built_ = true;
    ++rebuilds_;
    // These three values are what current() compares against later.
    builtForObjects_ = world.objectsVersion();
    builtForWidth_ = screen.width();
    builtForHeight_ = screen.height();
    elements_.clear();
    gatherCanvases(world);

    const float width = static_cast<float>(screen.width());
    const float height = static_cast<float>(screen.height());
    const Rect whole{0, 0, width, height};
    for (std::size_t i = 0; i < canvases_.size(); ++i) {
        const CanvasScaler* scaler = canvases_[i]->sibling<CanvasScaler>();
        // A missing or disabled scaler means one reference pixel per screen pixel.
        const float factor = scaler && scaler->enabled() ? scaler->scaleFactor(width, height) : 1.0f;
        visit(canvases_[i]->object(), whole, Placement{}, factor, static_cast<int>(i), true);
    }
}

bool UiLayout::current(const World& world, const Screen& screen) const {
    // built_ makes the first call fail even if the initial zeros happen to match the world and
    // screen.
    return built_ && builtForObjects_ == world.objectsVersion() && builtForWidth_ == screen.width() &&
           builtForHeight_ == screen.height();
}

// By sort order, equal orders in creation order. Sorted by insertion into the kept list: a frame
// has few canvases, and unlike std::stable_sort this needs no buffer from the heap.
void UiLayout::gatherCanvases(World& world) {
    canvases_.clear();
    for (const auto& object : world.objects()) {
        Canvas* canvas = object->component<Canvas>();
        if (!canvas || !canvas->isActiveAndEnabled() || underAnotherCanvas(*object)) continue;
        // upper_bound finds the place after all equal orders, which keeps creation order: adding a
        // second canvas of order 1 to orders 0, 1, 2 puts it between the 1 and the 2.
        const auto after = std::upper_bound(canvases_.begin(), canvases_.end(), canvas,
                                            [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
        canvases_.insert(after, canvas);
    }
}

// Appends the object before recursing, which gives parents-first order. Children get the
// untransformed rect as their parent rectangle, with the transform travelling in the placement;
// passing the transformed one would apply the scale twice.
void UiLayout::visit(SceneObject& object, const Rect& parentRect, const Placement& parentPlacement,
                     float scaleFactor, int canvasIndex, bool isRoot) {
    const UiRect* uiRect = isRoot ? nullptr : object.component<UiRect>();
    const Rect rect = uiRect ? uiRect->layout(parentRect, scaleFactor) : parentRect;
    // Runs before the children are visited, so that changes it makes to them count in this same
    // pass.
    if (const Slider* slider = object.component<Slider>(); slider && slider->enabled()) slider->arrange();

    // The transform scales about the pivot and moves by its local position (reference pixels).
    // A canvas itself stays on the screen as it is.
    Placement placement = parentPlacement;
    if (!isRoot) {
        const Transform& transform = object.transform();
        const Vec3 localScale = transform.localScale();
        const Vec3 localPosition = transform.localPosition();
        const Vec2 pivot = uiRect ? uiRect->pivot : Vec2{0.5f, 0.5f};
        const Vec2 pivotAt = Vec2{rect.x, rect.y} + pivot * Vec2{rect.width, rect.height};
        const Vec2 scale{localScale.x, localScale.y};
        // Chosen so that the pivot moves only by the local position. With the pivot at x = 100,
        // scale 2, position 5 and factor 2, local is 100 * -1 + 10 = -90; the pivot lands on 200 -
        // 90 = 110, and a point at 50 lands on 10, twice as far from it.
        const Vec2 local = pivotAt * (Vec2{1, 1} - scale) + Vec2{localPosition.x, localPosition.y} * scaleFactor;
        placement = {parentPlacement.scale * scale, parentPlacement.apply(local)};
    }

    const Vec2 a = placement.apply({rect.x, rect.y});
    const Vec2 b = placement.apply({rect.x + rect.width, rect.y + rect.height});
    UiElement element;
    element.object = &object;
    // A negative scale swaps the corners, so the minimum and absolute difference keep width and
    // height from going negative, as contains() needs.
    element.rect = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    element.scaleFactor = scaleFactor;
    element.localScale = std::abs(placement.scale.y);
    element.catchesPointer = !isRoot && catchesPointer(object);
    element.canvasIndex = canvasIndex;
    elements_.push_back(element);

    // Checking activeSelf() is enough here, because an inactive ancestor has already ended the
    // walk above.
    for (const Transform* child : object.transform().children())
        if (child->object().activeSelf())
            visit(child->object(), rect, placement, scaleFactor, canvasIndex, false);
}

bool UiLayout::catchesPointer(const SceneObject& object) {
    if (const Image* image = object.component<Image>(); image && image->enabled() && image->catchesPointer) return true;
    if (const Button* button = object.component<Button>(); button && button->enabled()) return true;
    if (const Slider* slider = object.component<Slider>(); slider && slider->enabled()) return true;
    return false;
}

// Elements that do not catch the pointer are passed over, so a label on a button lets the button
// beneath be found. Null means that nothing there catches it.
const UiElement* UiLayout::topmostAt(Vec2 position) const {
    for (auto element = elements_.rbegin(); element != elements_.rend(); ++element)
        if (element->catchesPointer && contains(element->rect, position)) return &*element;
    return nullptr;
}

const UiElement* UiLayout::find(const SceneObject& object) const {
    for (const UiElement& element : elements_)
        if (element.object == &object) return &element;
    return nullptr;
}

}  // namespace engine
