/*
 * Draws labels and horizontal sliders through Dear ImGui into the window of the currently open GUI
 * frame. Each call first looks up the current context, which holds the skin, the fonts and the
 * control counter, and falls back to a harmless result when there is none. A slider keeps no value
 * of its own: the caller passes the value in and stores the answer for the next frame.
 */
#include "engine/ui/immediate_gui.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/immediate_gui_context.h"

namespace engine {
namespace {

ImU32 toImGui(Color color) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(color.x, color.y, color.z, color.w));
}

}  // namespace

void ImmediateGui::setSkin(const ImmediateSkin& skin) {
    if (ImmediateGuiContext* context = ImmediateGuiContext::current()) context->skin = skin;
}

ImmediateSkin ImmediateGui::skin() {
    const ImmediateGuiContext* context = ImmediateGuiContext::current();
    return context ? context->skin : ImmediateSkin{};
}

void ImmediateGui::label(const Rect& rect, std::string_view text) {
    ImmediateGuiContext* context = ImmediateGuiContext::current();
    if (!context || text.empty()) return;
    const ImmediateSkin::TextStyle& style = context->skin.label;
    const ImmediateGuiContext::SizedFont font = context->fontFor(style.fontSize);
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // ImGui takes a wrap width of 0 as no wrapping, so a wrapped label in an empty rectangle gets
    // at least 1.
    const float wrapWidth = style.wrap ? std::max(rect.width, 1.0f) : 0.0f;
    const ImVec2 size = font.font->CalcTextSizeA(font.size, FLT_MAX, wrapWidth, begin, end);
    float x = rect.x;
    // The text moves as one block, measured by its widest line: in a rectangle at x 100 and 200
    // wide, text 80 wide starts at 160 when centred and at 220 when right-aligned.
    if (style.alignment == Label::Alignment::Center) x += (rect.width - size.x) * 0.5f;
    if (style.alignment == Label::Alignment::Right) x += rect.width - size.x;
    // Whole pixels keep the glyphs of a one-to-one bake sharp.
    const ImVec2 at(std::round(x), std::round(rect.y));
    const ImVec4 clip(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height);
    ImGui::GetWindowDrawList()->AddText(font.font, font.size, at, toImGui(style.color), begin, end, wrapWidth, &clip);
}

float ImmediateGui::horizontalSlider(const Rect& rect, float value, float minValue, float maxValue) {
    ImmediateGuiContext* context = ImmediateGuiContext::current();
    if (!context) return value;
    // The limits may come reversed. std::clamp needs them in order, while the mapping below keeps
    // the caller's order, so the left end stands for minValue either way.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    value = std::clamp(value, low, high);

    const ImmediateSkin& skin = context->skin;
    const float thumbWidth = skin.horizontalSliderThumb.fixedWidth > 0 ? skin.horizontalSliderThumb.fixedWidth
                                                                       : std::min(rect.height, rect.width * 0.25f);
    const float thumbHeight = skin.horizontalSliderThumb.fixedHeight > 0 ? skin.horizontalSliderThumb.fixedHeight
                                                                         : rect.height;
    // At least 1, as the pointer mapping divides by it and the thumb may be as wide as the
    // rectangle.
    const float travel = std::max(rect.width - thumbWidth, 1.0f);

    // Input: the slider follows the pointer while a press that began on it is held.
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    // The id comes from the order of slider calls in the frame. A held press stays with its slider
    // only while the sliders before it keep their number.
    const ImGuiID id = window->GetID(context->nextControlId());
    const ImRect box(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height);
    context->noteControl(rect);
    bool hovered = false, held = false;
    if (ImGui::ItemAdd(box, id)) ImGui::ButtonBehavior(box, id, &hovered, &held);
    if (held && high > low) {
        // Taking off half a thumb centres the thumb on the pointer. With the rectangle at x 100,
        // 220 wide, and a thumb of 20, travel is 200 and a pointer at 160 gives (160 - 100 - 10) /
        // 200 = 0.25, which is 2.5 in a range of 0 to 10.
        const float t = std::clamp((ImGui::GetIO().MousePos.x - rect.x - thumbWidth * 0.5f) / travel, 0.0f, 1.0f);
        value = minValue + t * (maxValue - minValue);
    }

    // Drawing: the track across the rectangle's middle, filled up to the thumb.
    const float t = maxValue != minValue ? (value - minValue) / (maxValue - minValue) : 0.0f;
    const float middle = rect.y + rect.height * 0.5f;
    const float trackHeight = skin.horizontalSlider.height > 0 ? skin.horizontalSlider.height : rect.height;
    // Uses the value already updated by the drag, so the thumb follows the pointer in the same
    // frame.
    const float thumbLeft = rect.x + t * travel;
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    const ImVec2 trackMin(rect.x, middle - trackHeight * 0.5f);
    const ImVec2 trackMax(rect.x + rect.width, middle + trackHeight * 0.5f);
    draw.AddRectFilled(trackMin, trackMax, toImGui(skin.horizontalSlider.color), skin.horizontalSlider.cornerRadius);
    // The fill ends under the thumb's centre, and the thumb, drawn last, covers that edge.
    draw.AddRectFilled(trackMin, ImVec2(thumbLeft + thumbWidth * 0.5f, trackMax.y), toImGui(skin.horizontalSlider.fill),
                       skin.horizontalSlider.cornerRadius);
    const ImmediateSkin::ThumbStyle& thumb = skin.horizontalSliderThumb;
    draw.AddRectFilled(ImVec2(thumbLeft, middle - thumbHeight * 0.5f),
                       ImVec2(thumbLeft + thumbWidth, middle + thumbHeight * 0.5f),
                       toImGui(held ? thumb.heldColor : thumb.color), thumb.cornerRadius);
    return value;
}

}  // namespace engine
