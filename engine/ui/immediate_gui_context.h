#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/ui/immediate_skin.h"
#include "engine/ui/ui_draw_list.h"

struct ImFont;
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
    // The font to draw text of a pixel size with, and the size to give it. A size asked for the
    // first time is drawn scaled from another bake in this frame and baked for the next one, so
    // text that keeps its size is drawn one to one from its own bake.
    struct SizedFont {
        ImFont* font;
        float size;
    };
    SizedFont fontFor(float pixelSize);

    // Text sizes with a bake of their own, besides the default one.
    static constexpr std::size_t kMostTextSizes = 6;

private:
    void bakeFonts();
    void bakeWantedSizes();
    void noteWantedSize(int pixelSize);
    void appendDrawData(UiDrawList& out);

    ImGuiContext* context_ = nullptr;
    std::filesystem::path fontFile_;   // the font's name below the asset root
    std::vector<unsigned char> fontData_;  // read once: every bake adds its fonts from it
    std::vector<std::pair<int, ImFont*>> sizedFonts_;  // by pixel size
    std::vector<int> wantedSizes_;                     // sizes drawn in the last frame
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
