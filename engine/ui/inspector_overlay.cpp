#include "engine/ui/inspector_overlay.h"

#include <imgui.h>

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/heap_allocations.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/store/settings.h"
#include "engine/ui/ui_layout.h"

namespace engine {

void InspectorOverlay::handleInput(Engine& engine) {
    recordFrame(engine);
    Input* input = engine.findService<Input>();
    if (!input) return;
    if (gesture_.toggles(*input, engine.time().unpausedDeltaTime())) setOpen(engine, !open_);
    withhold(*input);
}

// Closing lets the game go on: a game left paused with nothing on screen to resume it would seem hung.
void InspectorOverlay::setOpen(Engine& engine, bool open) {
    open_ = open;
    if (open_) return;
    engine.setGamePaused(false);
    window_ = {};
    editingText_ = false;
}

// The frame that just ended: its phases, its draw calls and the allocations since the last record.
void InspectorOverlay::recordFrame(Engine& engine) {
    const std::int64_t allocations = HeapAllocations::count();
    graph_.record({.phaseSeconds = engine.phases().lastFrameSeconds(),
                   .drawCalls = renderer_ ? renderer_->stats().drawCalls : 0,
                   .allocations = allocations - allocationsAtLastFrame_});
    allocationsAtLastFrame_ = allocations;
}

// A press belongs to where it began, and keeps its owner until it is released: a drag that starts
// on the overlay and leaves it is still the overlay's, and one that starts in the game is the game's.
void InspectorOverlay::withhold(Input& input) {
    const bool over = covers(input.pointerPosition());
    const bool pressed = input.rawPointerPressed(0) || input.rawPointerPressed(1);
    const bool busy = input.rawPointerHeld(0) || input.rawPointerHeld(1) || input.rawPointerReleased(0) ||
                      input.rawPointerReleased(1);
    if (pressed || !busy) pressOnOverlay_ = over;
    input.withhold(open_ && pressOnOverlay_, open_ && editingText_);
}

bool InspectorOverlay::covers(Vec2 position) const { return open_ && UiLayout::contains(window_, position); }

namespace {
// The overlay's text is smaller than the game's diagnostics: it has much more to show. The scale
// takes effect for whatever is drawn while the font is pushed again, child windows included.
constexpr float kTextScale = 0.8f;
}  // namespace

void InspectorOverlay::draw(Engine& engine) {
    ImGuiIO& io = ImGui::GetIO();
    io.FontGlobalScale = kTextScale;
    ImGui::PushFont(ImGui::GetFont());
    const float width = std::min(io.DisplaySize.x - 16, std::max(io.DisplaySize.x * 0.45f, 520.0f));
    ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_Always);
    ImGui::SetNextWindowSize(ImVec2(width, io.DisplaySize.y - 16), ImGuiCond_Always);
    ImGui::SetNextWindowBgAlpha(0.88f);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(6, 6));
    ImGui::Begin("Inspector", nullptr, ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings);
    const ImVec2 at = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
    window_ = Rect{at.x, io.DisplaySize.y - at.y - size.y, size.x, size.y};
    drawToolbar(engine);
    ImGui::Separator();
    graph_.draw();
    ImGui::Separator();
    drawPanels(engine);
    ImGui::End();
    ImGui::PopStyleVar();
    ImGui::PopFont();
    io.FontGlobalScale = 1;
    // ImGui says at the start of a frame whether the last one left a field taking text.
    editingText_ = io.WantTextInput;
}

void InspectorOverlay::drawToolbar(Engine& engine) {
    const bool paused = engine.gamePaused();
    if (ImGui::Button(paused ? "Resume" : "Pause")) engine.setGamePaused(!paused);
    ImGui::SameLine();
    if (!paused) ImGui::BeginDisabled();
    if (ImGui::Button("Step")) engine.stepGameFrame();
    if (!paused) ImGui::EndDisabled();
    ImGui::SameLine();
    ImGui::Text("frame %lld   %zu objects%s", static_cast<long long>(engine.time().frameCount()),
                engine.world().objects().size(), paused ? "   paused" : "");
}

void InspectorOverlay::drawPanels(Engine& engine) {
    if (!ImGui::BeginTabBar("panels")) return;
    if (beginPanel("Scene", Panel::Scene)) {
        scene_.draw(engine.world());
        ImGui::EndTabItem();
    }
    if (beginPanel("Settings", Panel::Settings)) {
        if (Settings* settings = engine.findService<Settings>())
            settings_.draw(*settings);
        else
            ImGui::TextUnformatted("This game has no stored settings.");
        ImGui::EndTabItem();
    }
    if (beginPanel("Log", Panel::Log)) {
        log_.draw(engine.log());
        ImGui::EndTabItem();
    }
    ImGui::EndTabBar();
    shownPanel_.reset();
}

bool InspectorOverlay::beginPanel(const char* name, Panel panel) {
    const ImGuiTabItemFlags flags = shownPanel_ == panel ? ImGuiTabItemFlags_SetSelected : 0;
    return ImGui::BeginTabItem(name, nullptr, flags);
}

}  // namespace engine
