#include "engine/ui/inspector_overlay.h"

#include <imgui.h>

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/inspector.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"

namespace engine {
namespace {

// Fields as rows of text: the name, then the live value.
class TextInspector final : public Inspector {
public:
    void field(std::string_view name, bool value) override { row(name, "%s", value ? "true" : "false"); }
    void field(std::string_view name, int value) override { row(name, "%d", value); }
    void field(std::string_view name, float value) override { row(name, "%.3f", value); }
    void field(std::string_view name, Vec2 value) override { row(name, "(%.3f, %.3f)", value.x, value.y); }
    void field(std::string_view name, Vec3 value) override {
        row(name, "(%.3f, %.3f, %.3f)", value.x, value.y, value.z);
    }
    void field(std::string_view name, Color value) override {
        ImGui::ColorButton("##colour", ImVec4(value.x, value.y, value.z, value.w), ImGuiColorEditFlags_NoTooltip,
                           ImVec2(12, 12));
        ImGui::SameLine();
        row(name, "(%.2f, %.2f, %.2f, %.2f)", value.x, value.y, value.z, value.w);
    }
    void field(std::string_view name, std::string_view value) override {
        row(name, "\"%.*s\"", static_cast<int>(value.size()), value.data());
    }
    void reference(std::string_view name, const SceneObject* target) override {
        if (!target) return row(name, "%s", "absent");
        const std::string path = target->path();
        row(name, "%s", path.c_str());
    }

private:
    template <class... Values>
    static void row(std::string_view name, const char* format, Values... values) {
        ImGui::Text("%.*s:", static_cast<int>(name.size()), name.data());
        ImGui::SameLine();
        ImGui::Text(format, values...);
    }
};

}  // namespace

void InspectorOverlay::handleInput(Engine& engine) {
    const Input* input = engine.findService<Input>();
    if (input && input->keyPressed("F1")) open_ = !open_;
    if (open_) recordFrame(engine.phases());
}

void InspectorOverlay::recordFrame(const FramePhases& phases) {
    graph_[next_] = phases.lastFrameSeconds();
    next_ = (next_ + 1) % kGraphFrames;
    recorded_ = std::min(recorded_ + 1, kGraphFrames);
}

// A bar per frame, oldest on the left, stacked by phase; the scale follows the slowest frame.
void InspectorOverlay::drawFrameGraph() const {
    static constexpr std::array<ImU32, FramePhases::kPhaseCount> kColours{
        IM_COL32(120, 120, 140, 255), IM_COL32(230, 200, 80, 255), IM_COL32(90, 200, 120, 255),
        IM_COL32(80, 160, 240, 255),  IM_COL32(170, 110, 230, 255), IM_COL32(240, 120, 80, 255),
        IM_COL32(240, 90, 170, 255),  IM_COL32(90, 220, 220, 255),  IM_COL32(70, 70, 80, 255)};
    float slowest = 1e-3f;
    for (std::size_t i = 0; i < recorded_; ++i) {
        float total = 0;
        for (const float seconds : graph_[i]) total += seconds;
        slowest = std::max(slowest, total);
    }
    const ImVec2 size(ImGui::GetContentRegionAvail().x, 90);
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    draw.AddRectFilled(origin, ImVec2(origin.x + size.x, origin.y + size.y), IM_COL32(20, 20, 26, 255));
    const float barWidth = size.x / static_cast<float>(kGraphFrames);
    for (std::size_t age = 0; age < recorded_; ++age) {
        const PhaseSeconds& frame = graph_[(next_ + kGraphFrames - recorded_ + age) % kGraphFrames];
        const float x = origin.x + barWidth * static_cast<float>(kGraphFrames - recorded_ + age);
        float bottom = origin.y + size.y;
        for (std::size_t phase = 0; phase < frame.size(); ++phase) {
            const float height = frame[phase] / slowest * size.y;
            draw.AddRectFilled(ImVec2(x, bottom - height), ImVec2(x + std::max(barWidth, 1.0f), bottom), kColours[phase]);
            bottom -= height;
        }
    }
    ImGui::Dummy(size);
    const PhaseSeconds& newest = graph_[(next_ + kGraphFrames - 1) % kGraphFrames];
    for (std::size_t phase = 0; phase < newest.size(); ++phase) {
        if (phase % 3 != 0) ImGui::SameLine();
        ImGui::TextColored(ImGui::ColorConvertU32ToFloat4(kColours[phase]), "%s %.2f ms",
                           FramePhases::name(static_cast<FramePhases::Phase>(phase)), newest[phase] * 1000);
    }
    ImGui::Text("slowest of the last %zu frames: %.2f ms", recorded_, slowest * 1000);
}

void InspectorOverlay::draw(Engine& engine) {
    World& world = engine.world();
    if (!selectionExists(world)) selected_ = nullptr;
    const ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_Always);
    ImGui::SetNextWindowSize(ImVec2(io.DisplaySize.x * 0.45f, io.DisplaySize.y - 16), ImGuiCond_Always);
    ImGui::SetNextWindowBgAlpha(0.88f);
    ImGui::Begin("Inspector", nullptr, ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings);
    ImGui::Text("frame %lld   %zu objects", static_cast<long long>(engine.time().frameCount()), world.objects().size());
    ImGui::Separator();
    drawFrameGraph();
    ImGui::Separator();
    if (ImGui::BeginChild("tree", ImVec2(0, ImGui::GetContentRegionAvail().y * 0.45f), true)) {
        for (const auto& object : world.objects())
            if (!object->parent()) drawTree(*object);
    }
    ImGui::EndChild();
    if (ImGui::BeginChild("selection", ImVec2(0, 0), true)) drawSelection(world);
    ImGui::EndChild();
    ImGui::End();
}

void InspectorOverlay::drawTree(SceneObject& object) {
    const auto& children = object.transform().children();
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
    if (children.empty()) flags |= ImGuiTreeNodeFlags_Leaf;
    if (&object == selected_) flags |= ImGuiTreeNodeFlags_Selected;
    if (!object.activeSelf()) ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.55f, 0.55f, 0.6f, 1));
    const bool expanded = ImGui::TreeNodeEx(&object, flags, "%s%s  [%s]  layer %d", object.name().c_str(),
                                            object.activeSelf() ? "" : " (inactive)", object.tag().c_str(),
                                            object.layer());
    if (!object.activeSelf()) ImGui::PopStyleColor();
    if (ImGui::IsItemClicked()) selected_ = &object;
    if (!expanded) return;
    for (const Transform* child : children) drawTree(child->object());
    ImGui::TreePop();
}

void InspectorOverlay::drawSelection(World&) {
    if (!selected_) {
        ImGui::TextUnformatted("Pick an object in the tree.");
        return;
    }
    const SceneObject& object = *selected_;
    TextInspector fields;
    const std::string path = object.path();
    ImGui::TextUnformatted(path.c_str());
    fields.field("active", object.activeSelf());
    fields.field("tag", std::string_view(object.tag()));
    fields.field("layer", object.layer());
    const Transform& transform = object.transform();
    fields.field("local position", transform.localPosition());
    fields.field("local rotation", transform.localEulerAngles());
    fields.field("local scale", transform.localScale());
    for (const auto& component : object.allComponents()) {
        ImGui::Separator();
        const std::string type = TypeName::of(typeid(*component));
        ImGui::Text("%s%s", type.c_str(), component->enabled() ? "" : " (disabled)");
        ImGui::PushID(component.get());
        ImGui::Indent();
        component->describe(fields);
        ImGui::Unindent();
        ImGui::PopID();
    }
}

// The selection is a plain pointer: it must be looked up before use, as the object may be gone.
bool InspectorOverlay::selectionExists(const World& world) const {
    if (!selected_) return false;
    for (const auto& object : world.objects())
        if (object.get() == selected_) return true;
    return false;
}

}  // namespace engine
