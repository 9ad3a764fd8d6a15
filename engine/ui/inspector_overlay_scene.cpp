/*
 * Draws the object tree in an upper child window and the picked object's fields in a lower one. A
 * click in the tree stores a plain pointer in selected_, which draw checks against the world's
 * objects before the rest of the panel uses it. The fields go through one Inspector that prints
 * rows of text: the panel feeds it the object's own fields, then hands it to each component.
 */
#include "engine/ui/inspector_overlay_scene.h"

#include <imgui.h>

#include <string>

#include "engine/core/inspector.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// Fields as rows of text: the name, then the live value.
class TextInspector final : public Inspector {
public:
    void field(std::string_view name, bool value) override { row(name, "%s", value ? "true" : "false"); }
    void field(std::string_view name, int value) override { row(name, "%d", value); }
    void field(std::string_view name, float value) override { row(name, "%.3f", static_cast<double>(value)); }
    void field(std::string_view name, Vec2 value) override {
        row(name, "(%.3f, %.3f)", static_cast<double>(value.x), static_cast<double>(value.y));
    }
    void field(std::string_view name, Vec3 value) override {
        row(name, "(%.3f, %.3f, %.3f)", static_cast<double>(value.x), static_cast<double>(value.y),
            static_cast<double>(value.z));
    }
    void field(std::string_view name, Color value) override {
        ImGui::ColorButton("##colour", ImVec4(value.x, value.y, value.z, value.w), ImGuiColorEditFlags_NoTooltip,
                           ImVec2(12, 12));
        ImGui::SameLine();
        row(name, "(%.2f, %.2f, %.2f, %.2f)", static_cast<double>(value.x), static_cast<double>(value.y),
            static_cast<double>(value.z), static_cast<double>(value.w));
    }
    void field(std::string_view name, std::string_view value) override {
        // A string_view need not end in a null byte, so its length goes along as the precision.
        row(name, "\"%.*s\"", static_cast<int>(value.size()), value.data());
    }
    void reference(std::string_view name, const SceneObject* target) override {
        if (!target) return row(name, "%s", "absent");
        const std::string path = target->path();
        row(name, "%s", path.c_str());
    }

private:
    // The formats are literals from the overrides above and names and texts go in as arguments, so
    // a % in scene data prints as it is. The values pass through C varargs and must be plain
    // types.
    template <class... Values>
    static void row(std::string_view name, const char* format, Values... values) {
        ImGui::Text("%.*s:", static_cast<int>(name.size()), name.data());
        ImGui::SameLine();
        ImGui::Text(format, values...);
    }
};

}  // namespace

void InspectorOverlayScene::draw(World& world) {
    // Must come before any drawing: an object destroyed since the last frame leaves a dangling
    // pointer here. The check compares addresses and does not follow the pointer.
    if (!selectionExists(world)) selected_ = nullptr;
    if (ImGui::BeginChild("tree", ImVec2(0, ImGui::GetContentRegionAvail().y * 0.55f), true)) {
        // Only objects without a parent start a tree; drawTree reaches the others through their
        // parents, so a child is not listed a second time at the top.
        for (const auto& object : world.objects())
            if (!object->parent()) drawTree(*object);
    }
    // Called whatever BeginChild returned, as ImGui requires.
    ImGui::EndChild();
    if (ImGui::BeginChild("selection", ImVec2(0, 0), true)) drawSelection();
    ImGui::EndChild();
}

void InspectorOverlayScene::drawTree(SceneObject& object) {
    const auto& children = object.transform().children();
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
    if (children.empty()) flags |= ImGuiTreeNodeFlags_Leaf;
    if (&object == selected_) flags |= ImGuiTreeNodeFlags_Selected;
    if (!object.activeSelf()) ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.55f, 0.55f, 0.6f, 1));
    // The object's address is the node's ID, so objects with the same name open and close
    // separately.
    const bool expanded = ImGui::TreeNodeEx(&object, flags, "%s%s  [%s]  layer %d", object.name().c_str(),
                                            object.activeSelf() ? "" : " (inactive)", object.tag().c_str(),
                                            object.layer());
    // Popped before the children are drawn: the dimming follows each object's own flag, and an
    // active child of an inactive parent keeps the normal colour.
    if (!object.activeSelf()) ImGui::PopStyleColor();
    // Asks about the item drawn last, so it must stay ahead of the children. As nodes open on the
    // arrow, a click on the name picks the object without expanding it.
    if (ImGui::IsItemClicked()) selected_ = &object;
    // A node that is not expanded pushed nothing, so it must not reach TreePop.
    if (!expanded) return;
    for (const Transform* child : children) drawTree(child->object());
    ImGui::TreePop();
}

void InspectorOverlayScene::drawSelection() const {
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
        // Component has virtual methods, so typeid on the dereferenced pointer names the derived
        // class.
        const std::string type = TypeName::of(typeid(*component));
        ImGui::Text("%s%s", type.c_str(), component->enabled() ? "" : " (disabled)");
        // Components can report fields under the same labels; the address as ID scope keeps their
        // ImGui items apart.
        ImGui::PushID(component.get());
        ImGui::Indent();
        component->describe(fields);
        ImGui::Unindent();
        ImGui::PopID();
    }
}

// The selection is a plain pointer: it must be looked up before use, as the object may be gone.
bool InspectorOverlayScene::selectionExists(const World& world) const {
    if (!selected_) return false;
    for (const auto& object : world.objects())
        if (object.get() == selected_) return true;
    return false;
}

}  // namespace engine
