#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/ui/immediate_skin.h"
#include "engine/ui/ui_draw_list.h"

struct ImGuiContext;

namespace engine {

class Input;

// Owns one Dear ImGui context and runs its frames: input from the engine's Input, the GUI-draw
// callbacks in between, and the result turned into the UI's own triangles (ImGui's OpenGL
// back-end is not used: ours draws everything in one GLES 3 pass).
class ImmediateGuiContext {
public:
    explicit ImmediateGuiContext(const std::filesystem::path& fontFile);
    ~ImmediateGuiContext();
    ImmediateGuiContext(const ImmediateGuiContext&) = delete;
    ImmediateGuiContext& operator=(const ImmediateGuiContext&) = delete;

    // Opens a frame; `input` may be absent (no pointer then).
    void beginFrame(const Input* input, int width, int height, float deltaTime);
    // Closes the frame and appends its triangles (origin moved to the bottom-left).
    void endFrame(UiDrawList& out);
    bool frameOpen() const { return frameOpen_; }
    bool fontLoaded() const { return fontLoaded_; }

    // Whether one of the last frame's sliders lies under a position (pixels, origin bottom-left).
    bool controlAt(Vec2 position) const;

    // For ImmediateGui: the context whose frame is open, or null.
    static ImmediateGuiContext* current();
    ImmediateSkin skin;
    int nextControlId() { return controlCount_++; }
    void noteControl(const Rect& topLeftRect) { controls_.push_back(topLeftRect); }

private:
    void appendDrawData(UiDrawList& out);

    ImGuiContext* context_ = nullptr;
    TextureRef fontTexture_;
    bool fontLoaded_ = false;
    bool frameOpen_ = false;
    int height_ = 0;
    int controlCount_ = 0;
    std::vector<Rect> controls_;
    std::vector<Rect> previousControls_;
    std::vector<UiVertex> vertexScratch_;
    std::vector<std::uint32_t> indexScratch_;
};

}  // namespace engine
