/*
 * Draws the log lines that pass a text filter into a scrolling child window that stays at the
 * bottom while new lines arrive.
 */
#include "engine/ui/inspector_overlay_log.h"

#include <imgui.h>

#include <string_view>

#include "engine/core/log.h"

namespace engine {

namespace {
constexpr std::string_view kEnginePrefix = "[engine] ";
const ImVec4 kEngineColour(0.55f, 0.8f, 1.0f, 1.0f);
}  // namespace

InspectorOverlayLog::InspectorOverlayLog() : filter_(std::make_unique<ImGuiTextFilter>()) {}
// Defined here, where ImGuiTextFilter is a complete type: the header only declares it, and
// unique_ptr needs the whole type to delete it.
InspectorOverlayLog::~InspectorOverlayLog() = default;

void InspectorOverlayLog::draw(Log& log) {
    filter_->Draw("filter");
    if (!ImGui::BeginChild("lines", ImVec2(0, 0), true, ImGuiWindowFlags_HorizontalScrollbar)) {
        // ImGui wants EndChild even when BeginChild returned false.
        ImGui::EndChild();
        return;
    }
    // Follows the newest line unless the reader scrolled up.
    const bool following = ImGui::GetScrollY() >= ImGui::GetScrollMaxY();
    log.visitRecentLines([&](std::string_view line) {
        const char* begin = line.data();
        const char* end = begin + line.size();
        if (!filter_->PassFilter(begin, end)) return;
        const bool diagnostic = line.starts_with(kEnginePrefix);
        if (diagnostic) ImGui::PushStyleColor(ImGuiCol_Text, kEngineColour);
        ImGui::TextUnformatted(begin, end);
        if (diagnostic) ImGui::PopStyleColor();
    });
    // Comes after the last line, so that the position scrolled to is the new end.
    if (following) ImGui::SetScrollHereY(1.0f);
    ImGui::EndChild();
}

}  // namespace engine
