#include "engine/ui/inspector_overlay_settings.h"

#include <imgui.h>

#include <algorithm>
#include <variant>

#include "engine/store/settings.h"

namespace engine {

namespace {
// A field shows its whole value picked, so that typing replaces it; the edit is taken with Return,
// and a field left without it keeps the stored value.
constexpr ImGuiInputTextFlags kEditFlags = ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_AutoSelectAll;

const char* kindOf(const Settings::Value& value) {
    if (std::holds_alternative<int>(value)) return "int";
    if (std::holds_alternative<float>(value)) return "float";
    return "string";
}
}  // namespace

void InspectorOverlaySettings::draw(Settings& settings) {
    valueRects_.clear();
    if (settings.values().empty()) {
        ImGui::TextUnformatted("Nothing is stored yet.");
        return;
    }
    constexpr ImGuiTableFlags kTable = ImGuiTableFlags_Borders | ImGuiTableFlags_RowBg | ImGuiTableFlags_ScrollY |
                                       ImGuiTableFlags_SizingStretchProp;
    if (!ImGui::BeginTable("settings", 3, kTable)) return;
    ImGui::TableSetupScrollFreeze(0, 1);
    ImGui::TableSetupColumn("key", ImGuiTableColumnFlags_WidthStretch, 3);
    ImGui::TableSetupColumn("kind", ImGuiTableColumnFlags_WidthStretch, 1);
    ImGui::TableSetupColumn("value", ImGuiTableColumnFlags_WidthStretch, 3);
    ImGui::TableHeadersRow();
    // An edit changes a value, never the keys: the rows stay valid while they are drawn.
    for (const auto& row : settings.values()) {
        const std::string& key = row.first;  // named, not a structured binding: lambdas capture it
        const auto& value = row.second;
        ImGui::TableNextRow();
        ImGui::TableNextColumn();
        ImGui::TextUnformatted(key.c_str());
        ImGui::TableNextColumn();
        ImGui::TextUnformatted(kindOf(value));
        ImGui::TableNextColumn();
        ImGui::PushID(key.c_str());
        ImGui::SetNextItemWidth(-1);
        std::visit([&](const auto& held) { drawValue(settings, key, held); }, value);
        ImGui::PopID();
    }
    ImGui::EndTable();
}

void InspectorOverlaySettings::drawValue(Settings& settings, const std::string& key, int value) {
    const bool returned = ImGui::InputInt("##value", &value, 0, 0, kEditFlags);
    noteValueRect(key);
    if (returned) settings.setInt(key, value);
}

void InspectorOverlaySettings::drawValue(Settings& settings, const std::string& key, float value) {
    const bool returned = ImGui::InputFloat("##value", &value, 0, 0, "%g", kEditFlags);
    noteValueRect(key);
    if (returned) settings.setFloat(key, value);
}

// While a field is being edited ImGui keeps the text itself; the buffer only brings the stored
// value in and the edited one out.
void InspectorOverlaySettings::drawValue(Settings& settings, const std::string& key, const std::string& value) {
    const std::size_t length = std::min(value.size(), text_.size() - 1);
    std::copy_n(value.data(), length, text_.data());
    text_[length] = '\0';
    const bool returned = ImGui::InputText("##value", text_.data(), text_.size(), kEditFlags);
    noteValueRect(key);
    if (returned) settings.setString(key, text_.data());
}

void InspectorOverlaySettings::noteValueRect(const std::string& key) {
    const ImVec2 low = ImGui::GetItemRectMin(), high = ImGui::GetItemRectMax();
    const float screenHeight = ImGui::GetIO().DisplaySize.y;
    valueRects_.emplace_back(key, Rect{low.x, screenHeight - high.y, high.x - low.x, high.y - low.y});
}

std::optional<Rect> InspectorOverlaySettings::valueRect(std::string_view key) const {
    const auto found = std::find_if(valueRects_.begin(), valueRects_.end(), [&](const auto& row) { return row.first == key; });
    if (found == valueRects_.end()) return std::nullopt;
    return found->second;
}

}  // namespace engine
