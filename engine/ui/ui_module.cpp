#include "engine/ui/ui_module.h"

#include <SDL.h>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/input/control_path.h"
#include "engine/input/input.h"
#include "engine/platform/gl_context_events.h"
#include "engine/platform/platform_events.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_gl_renderer.h"

namespace engine {
namespace {

std::optional<UiNavigation::Command> commandFor(std::uint8_t controllerButton) {
    switch (controllerButton) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return UiNavigation::Command::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return UiNavigation::Command::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return UiNavigation::Command::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return UiNavigation::Command::Right;
        case SDL_CONTROLLER_BUTTON_A: return UiNavigation::Command::Submit;
        case SDL_CONTROLLER_BUTTON_B: return UiNavigation::Command::Back;
        default: return std::nullopt;
    }
}

}  // namespace

UiModule::UiModule(Engine& engine)
    : engine_(engine),
      fonts_(fontsFor(engine, ownFonts_)),
      painter_(fonts_),
      gui_(fonts_.fontFile(false)) {
    if (!fonts_.face(false, 32).atlas)
        engine.log().engine("ui: the font " + fonts_.fontFile(false).string() + " cannot be read; labels stay blank");
    listenToControllers();
    listenToGlContext();
}

FontLibrary& UiModule::fontsFor(Engine& engine, std::unique_ptr<FontLibrary>& own) {
    if (FontLibrary* provided = engine.findService<FontLibrary>()) return *provided;
    own = std::make_unique<FontLibrary>("fonts");
    return *own;
}

UiModule::~UiModule() {
    if (!detached_) detach();
}

void UiModule::shutdown(Engine&) { detach(); }

void UiModule::detach() {
    detached_ = true;
    if (Input* input = engine_.findService<Input>(); input && input == attachedInput_)
        input->setPointerOverUiQuery(nullptr);
    attachedInput_ = nullptr;
    if (PlatformEvents* events = engine_.findService<PlatformEvents>(); events && controllerListener_)
        events->removeListener(*controllerListener_);
    controllerListener_.reset();
    if (GlContextEvents* gl = engine_.findService<GlContextEvents>(); gl && contextLostListener_)
        gl->lost.remove(*contextLostListener_);
    contextLostListener_.reset();
    gl_.reset();  // while the GL context still exists
}

// The drawer holds all the UI has in the GL (shader, triangle buffers, textures); it goes with
// the context and is made again, with everything in it, when the UI is next drawn.
void UiModule::listenToGlContext() {
    if (GlContextEvents* gl = engine_.findService<GlContextEvents>())
        contextLostListener_ = gl->lost.add([this] { gl_.reset(); });
}

void UiModule::listenToControllers() {
    PlatformEvents* events = engine_.findService<PlatformEvents>();
    if (!events) return;
    controllerListener_ = events->addListener([this](const SDL_Event& event) {
        if (event.type != SDL_CONTROLLERBUTTONDOWN) return;
        if (const auto command = commandFor(event.cbutton.button)) navigation_.queue(*command);
    });
}

void UiModule::attachToInput(Input* input) {
    if (!input || input == attachedInput_) return;
    input->setPointerOverUiQuery([this](Vec2 position) { return pointerOverUi(position); });
    attachedInput_ = input;
}

bool UiModule::pointerOverUi(Vec2 position) const {
    return layout_.topmostAt(position) != nullptr || gui_.controlAt(position) || inspector_.covers(position);
}

void UiModule::deliverInput(Engine& engine) {
    if (detached_) return;
    Input* input = engine.findService<Input>();
    attachToInput(input);
    inspector_.handleInput(engine);
    // Input goes to the controls as the last frame drew them; only when that layout no longer
    // holds (objects came, went, showed or hid since, the window changed size) is it redone.
    if (!layout_.current(engine.world(), engine.screen())) layout_.rebuild(engine.world(), engine.screen());
    if (!input) return;
    // The inspector holds the game: its controls take nothing until it goes on.
    if (!engine.gameAdvancing()) return refuseClickRequests(*input);
    if (input->pointerPressed(0)) navigation_.clearFocus();
    // A pointer the inspector withholds does not even show a hover on the controls under it.
    if (!input->pointerWithheld()) pointer_.route(*input, layout_, engine.world());
    navigation_.route(*input, layout_, engine.world());
    carryOutClickRequests(*input);
}

void UiModule::refuseClickRequests(const Input& input) {
    for (const std::string& name : input.clickRequests())
        engine_.log().engine("click " + name + ": the game is paused in the inspector");
}

void UiModule::carryOutClickRequests(const Input& input) {
    World& world = engine_.world();
    for (const std::string& name : input.clickRequests()) {
        const ControlPath path(name);
        SceneObject* object = path.find(world, false);
        if (!object) {
            const bool inactive = path.find(world, true) != nullptr;
            engine_.log().engine("click " + name + ": " + (inactive ? "the control is inactive" : "no such control"));
            continue;
        }
        Button* button = object->component<Button>();
        if (!button || !button->enabled()) {
            engine_.log().engine("click " + name + ": " + object->path() + " is not a button");
            continue;
        }
        if (!button->interactable) {
            engine_.log().engine("click " + name + ": the button is not interactable");
            continue;
        }
        world.runStarts();  // an earlier click of this frame may have shown this button's screen
        world.guard(*button, "click", [button] { button->click(); });
    }
}

void UiModule::render(Engine& engine) {
    if (!detached_) prepareFrame(engine);
}

void UiModule::prepareFrame(Engine& engine) {
    const std::int64_t frame = engine.time().frameCount();
    if (frame == preparedFrame_) return;
    preparedFrame_ = frame;
    layout_.rebuild(engine.world(), engine.screen());
    drawList_.clear();
    const Rect screen{0, 0, static_cast<float>(engine.screen().width()), static_cast<float>(engine.screen().height())};
    drawList_.watchCover(screen);
    painter_.paint(layout_, drawList_);
    gui_.beginFrame(engine.findService<Input>(), engine.screen().width(), engine.screen().height(),
                    engine.time().unpausedDeltaTime());
    engine.world().runGuiDraws();
    if (inspector_.open()) inspector_.draw(engine);
    gui_.endFrame(drawList_);
}

// Painted before the cameras draw, so that they know what the UI lays over them.
ScreenCover UiModule::cover(Engine& engine, int, int) {
    if (detached_) return {};
    prepareFrame(engine);
    return drawList_.cover();
}

int UiModule::drawOverlay(Engine& engine, int screenWidth, int screenHeight) {
    if (detached_) return 0;
    prepareFrame(engine);
    // The drawer's programs are made when there is first something to draw: the first frame,
    // which shows as soon as it can, usually has no UI.
    if (!gl_ && drawList_.commands().empty()) return 0;
    if (!gl_) gl_ = std::make_unique<UiGlRenderer>();
    if (!gl_->ready()) {
        if (!reportedGlFailure_) engine.log().engine("ui: " + gl_->failure());
        reportedGlFailure_ = true;
        return 0;
    }
    return gl_->draw(drawList_, screenWidth, screenHeight);
}

}  // namespace engine
