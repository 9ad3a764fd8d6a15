/*
 * Walks every object and component of the world and draws the totals as text. Nothing is cached:
 * drawGui recounts on each call, so the numbers are current and the cost grows with the scene.
 * Assets are counted through the components that use them, not from a list of loaded assets.
 */
#include "framework/display/detect_leaks.h"

#include <set>

#include <fmt/format.h>
#include <imgui.h>

#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"

namespace framework {

DetectLeaks::Counts DetectLeaks::count() const {
    // Sets of addresses count a shared asset once: two renderers with the same material add two
    // components but one material.
    std::set<const void*> textures, clips, meshes, materials;
    Counts counts;
    for (const auto& sceneObject : world().objects()) {
        ++counts.sceneObjects;
        for (const auto& component : sceneObject->allComponents()) {
            ++counts.components;
            if (const auto* renderer = dynamic_cast<const engine::MeshRenderer*>(component.get())) {
                if (renderer->mesh()) meshes.insert(renderer->mesh().get());
                if (const auto& material = renderer->material()) {
                    materials.insert(material.get());
                    // Only the main texture of a mesh renderer's material is counted.
                    if (material->mainTexture()) textures.insert(material->mainTexture().get());
                }
            }
            if (const auto* source = dynamic_cast<const engine::AudioSource*>(component.get()); source && source->clip())
                clips.insert(source->clip().get());
        }
    }
    counts.textures = static_cast<int>(textures.size());
    counts.audioClips = static_cast<int>(clips.size());
    counts.meshes = static_cast<int>(meshes.size());
    counts.materials = static_cast<int>(materials.size());
    // A sum over the kinds: 3 objects, 5 components, 1 mesh and 1 material give 10.
    counts.all = counts.sceneObjects + counts.components + counts.textures + counts.audioClips + counts.meshes +
                 counts.materials;
    return counts;
}

void DetectLeaks::drawGui() {
    const Counts counts = count();
    const std::pair<const char*, int> lines[] = {
        {"All ", counts.all},           {"Textures ", counts.textures},
        {"AudioClips ", counts.audioClips}, {"Meshes ", counts.meshes},
        {"Materials ", counts.materials}, {"SceneObjects ", counts.sceneObjects},
        {"Components ", counts.components}};
    // Starts below the frame-rate text that FpsScr draws at height 12.
    float y = 40;
    for (const auto& [word, number] : lines) {
        ImGui::GetForegroundDrawList()->AddText(ImVec2(12, y), IM_COL32(255, 255, 255, 230),
                                                fmt::format("{}{}", word, number).c_str());
        y += 18;
    }
}

}  // namespace framework
