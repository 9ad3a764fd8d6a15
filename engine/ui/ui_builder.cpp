/*
 * Assembles screens from scene objects and UI components. Most pieces start in element, which
 * creates a child with a centred rectangle; the function that asked for it then adds the image,
 * label or control and, where needed, replaces that placement through rectOf. Larger pieces are
 * made of smaller ones: a slider row holds a label and a slider, and a slider holds three images.
 * No state is kept here, and what is returned is a reference to an object or component that lives
 * in the world.
 */
#include "engine/ui/ui_builder.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"

namespace engine {

// Adds the rectangle when the object has none, so asking for it can change the object.
UiRect& UiBuilder::rectOf(SceneObject& object) {
    if (UiRect* rect = object.component<UiRect>()) return *rect;
    return object.add<UiRect>();
}

UiRect& UiBuilder::rectOf(const Component& component) { return rectOf(component.object()); }

SceneObject& UiBuilder::element(SceneObject& parent, std::string name, Vec2 size) {
    SceneObject& object = parent.world().create(std::move(name), &parent);
    object.add<UiRect>().pin({0.5f, 0.5f}, size);
    return object;
}

SceneObject& UiBuilder::canvas(World& world, std::string name, int sortOrder, Vec2 reference,
                               float matchWidthOrHeight) {
    SceneObject& object = world.create(std::move(name));
    object.add<Canvas>().sortOrder = sortOrder;
    CanvasScaler& scaler = object.add<CanvasScaler>();
    scaler.referenceResolution = reference;
    scaler.setMatchWidthOrHeight(matchWidthOrHeight);
    return object;
}

SceneObject& UiBuilder::screen(SceneObject& canvas, std::string name, bool dimmed) {
    SceneObject& object = canvas.world().create(std::move(name), &canvas);
    object.add<UiRect>().stretch();
    // Without dimming the screen gets no image, so it has no backdrop to keep presses from what
    // lies under it.
    if (dimmed) object.add<Image>().setColor(UiTheme::kBackdrop);
    return object;
}

SceneObject& UiBuilder::panel(SceneObject& parent, std::string name, Vec2 size, Color color) {
    SceneObject& object = element(parent, std::move(name), size);
    Image& card = object.add<Image>();
    card.setColor(color);
    card.cornerRadius = UiTheme::kPanelRadius;
    return object;
}

Image& UiBuilder::image(SceneObject& parent, std::string name, Vec2 size, Color color, float cornerRadius) {
    Image& image = element(parent, std::move(name), size).add<Image>();
    image.setColor(color);
    image.cornerRadius = cornerRadius;
    return image;
}

Label& UiBuilder::label(SceneObject& parent, std::string name, std::string text, Vec2 size, float fontSize,
                        Color color) {
    Label& label = element(parent, std::move(name), size).add<Label>();
    label.setText(std::move(text));
    label.fontSize = fontSize;
    label.setColor(color);
    return label;
}

Label& UiBuilder::title(SceneObject& parent, std::string name, std::string text, float fromTop) {
    Label& heading = label(parent, std::move(name), std::move(text), {0, 0}, UiTheme::kTitleSize);
    heading.bold = true;
    // The row replaces the zero size given above; its height leaves room around the letters, 56
    // for a title size of 40.
    rectOf(heading).rowFromTop(fromTop, UiTheme::kTitleSize * 1.4f, UiTheme::kPadding);
    return heading;
}

Button& UiBuilder::button(SceneObject& parent, std::string name, std::string caption, Vec2 size, Color fill,
                          Color text) {
    SceneObject& object = element(parent, std::move(name), size);
    Image& face = object.add<Image>();
    face.setColor(fill);
    face.cornerRadius = UiTheme::kButtonRadius;
    Button& button = object.add<Button>();
    // The local variable hides the function of the same name, hence the qualified call. The
    // caption is a child of the button's object, so a press that lands on the text still finds the
    // button above it.
    Label& label = UiBuilder::label(object, "Label", std::move(caption), size, UiTheme::kBodySize, text);
    label.bold = true;
    rectOf(label).stretch({12, 0, 12, 0});
    return button;
}

Button& UiBuilder::primaryButton(SceneObject& parent, std::string name, std::string caption, Vec2 size) {
    return button(parent, std::move(name), std::move(caption), size, UiTheme::kAccent, UiTheme::kTextOnAccent);
}

Button& UiBuilder::secondaryButton(SceneObject& parent, std::string name, std::string caption, Vec2 size) {
    return button(parent, std::move(name), std::move(caption), size, UiTheme::kSecondary, UiTheme::kText);
}

Slider& UiBuilder::slider(SceneObject& parent, std::string name, Vec2 size, float minValue, float maxValue,
                          float value) {
    SceneObject& object = element(parent, std::move(name), size);
    Slider& slider = object.add<Slider>();
    // The range comes before the value, which is clamped into it: against the default range of 0
    // to 1, a value of 5 would be stored as 1.
    slider.setRange(minValue, maxValue);
    slider.setValueWithoutNotify(value);

    Image& track = image(object, "Track", {0, 0}, UiTheme::kTrack, UiTheme::kTrackHeight * 0.5f);
    rectOf(track).anchorMin = {0, 0.5f};
    rectOf(track).anchorMax = {1, 0.5f};
    rectOf(track).size = {0, UiTheme::kTrackHeight};
    // The fill is a child of the track because Slider::arrange sets its right anchor to the
    // value's fraction of the range, here measured along the track: 3 in a range of 0 to 12 fills
    // a quarter.
    Image& fill = image(track.object(), "Fill", {0, 0}, UiTheme::kAccent, UiTheme::kTrackHeight * 0.5f);
    rectOf(fill).stretch();
    Image& handle = image(object, "Handle", {UiTheme::kHandleSize, UiTheme::kHandleSize}, UiTheme::kHandle,
                          UiTheme::kHandleSize * 0.5f);
    for (Image* part : {&track, &fill}) part->catchesPointer = false;
    // Slider::arrange moves the parts through these two references and skips one that is not set.
    slider.fill = &rectOf(fill);
    slider.handle = &rectOf(handle);
    // Slider::arrange puts both horizontal anchors of the handle on the value, and the centred
    // pivot puts the handle's middle there.
    rectOf(handle).pivot = {0.5f, 0.5f};
    return slider;
}

Slider& UiBuilder::sliderRow(SceneObject& parent, std::string name, std::string caption, float fromTop,
                             float minValue, float maxValue, float value) {
    // The row and the caption get names derived from the given one; the slider itself takes the
    // plain name. The name is moved only in the slider call, after its last other use.
    SceneObject& row = parent.world().create(name + "Row", &parent);
    row.add<UiRect>().rowFromTop(fromTop, UiTheme::kButtonHeight, UiTheme::kPadding);
    Label& text = label(row, name + "Caption", std::move(caption), {0, 0});
    text.alignment = Label::Alignment::Left;
    rectOf(text).anchorMin = {0, 0};
    // The caption ends at 0.4 of the row and the slider begins at 0.45: in a row 400 wide, at 160
    // and 180.
    rectOf(text).anchorMax = {0.4f, 1};
    rectOf(text).size = {0, 0};
    Slider& bar = slider(row, std::move(name), {0, UiTheme::kHandleSize}, minValue, maxValue, value);
    UiRect& place = rectOf(bar);
    place.anchorMin = {0.45f, 0.5f};
    place.anchorMax = {1, 0.5f};
    // The width gives up half a handle and the offset shifts the bar left by a quarter, so about a
    // centred pivot the left edge stays while the right edge draws in by half a handle. At the
    // maximum value the handle then ends at the row's edge rather than beyond it.
    place.size = {-UiTheme::kHandleSize * 0.5f, UiTheme::kHandleSize};
    place.offset = {-UiTheme::kHandleSize * 0.25f, 0};
    return bar;
}

}  // namespace engine
