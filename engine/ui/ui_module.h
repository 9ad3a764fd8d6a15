#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/engine_module.h"
#include "engine/core/math.h"
#include "engine/render/render_overlay.h"
#include "engine/ui/font_library.h"
#include "engine/ui/immediate_gui_context.h"
#include "engine/ui/inspector_overlay.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_navigation.h"
#include "engine/ui/ui_painter.h"

namespace engine {

class Engine;
class Input;
class UiGlRenderer;

// The UI in the frame. At the start of the frame (after the input module) it hands this frame's
// pointer, keys and scripted clicks to the controls as the last frame laid them out; in the render
// phase it lays the canvases out once (the frame's callbacks may have moved or hidden things),
// paints them, runs the components' immediate-mode GUI draws, and draws all of it over the 3D
// picture as an overlay. It answers Input's "is the pointer over the UI" from that layout. It
// draws text with the font library the engine provides, if one was made ahead, else its own.
class UiModule : public EngineModule, public RenderOverlay {
public:
    explicit UiModule(Engine& engine);
    ~UiModule() override;
    UiModule(const UiModule&) = delete;
    UiModule& operator=(const UiModule&) = delete;

    void deliverInput(Engine& engine) override;
    void render(Engine& engine) override;
    void shutdown(Engine& engine) override;
    int drawOverlay(Engine& engine, int screenWidth, int screenHeight) override;
    ScreenCover cover(Engine& engine, int screenWidth, int screenHeight) override;

    // Builds this frame's picture of the UI once, whichever of cover(), render() and drawOverlay()
    // comes first.
    void prepareFrame(Engine& engine);

    // The latest layout (its element pointers hold until the end of the frame) and triangles.
    const UiLayout& layout() const { return layout_; }
    const UiDrawList& drawList() const { return drawList_; }
    bool pointerOverUi(Vec2 position) const;
    UiNavigation& navigation() { return navigation_; }
    FontLibrary& fonts() { return fonts_; }
    InspectorOverlay& inspector() { return inspector_; }

private:
    // The engine's font library, or one of its own made now.
    static FontLibrary& fontsFor(Engine& engine, std::unique_ptr<FontLibrary>& own);
    void attachToInput(Input* input);
    void listenToControllers();
    void listenToGlContext();
    void carryOutClickRequests(const Input& input);
    void refuseClickRequests(const Input& input);
    void detach();

    Engine& engine_;
    std::unique_ptr<FontLibrary> ownFonts_;
    FontLibrary& fonts_;
    UiLayout layout_;
    UiPainter painter_;
    UiDrawList drawList_;
    PointerRouter pointer_;
    UiNavigation navigation_;
    ImmediateGuiContext gui_;
    InspectorOverlay inspector_;
    std::unique_ptr<UiGlRenderer> gl_;
    Input* attachedInput_ = nullptr;
    std::optional<int> controllerListener_;
    std::optional<int> contextLostListener_;
    std::int64_t preparedFrame_ = -1;
    bool reportedGlFailure_ = false;
    bool detached_ = false;
};

}  // namespace engine
