#pragma once
#include <functional>

#include "engine/core/core.h"

namespace engine {
class Button;
}

namespace game {

class LookWarmUp;
class MainMenuScreen;

// What the main menu's builder hands on: the screen, and its settings button, which the settings
// screen built after it binds to.
struct MainMenuParts {
    MainMenuScreen& menu;
    engine::Button& settingsButton;
};

// Scene 1: the splash, then the main menu and its settings, over the leapfrogging track and a
// camera flying through.
class MenuScene {
public:
    static void build(engine::World& world);

private:
    static MainMenuParts buildMainMenu(engine::SceneObject& canvas);
    static void buildModeCard(engine::SceneObject& screen, MainMenuScreen& menu);
    static void buildGiftBadges(engine::SceneObject& screen, MainMenuScreen& menu);
    static void buildShareAndRate(engine::SceneObject& screen);
    static std::function<void(bool)> shareToast(engine::SceneObject& screen);
    static void buildSettings(engine::SceneObject& canvas, const MainMenuParts& mainMenu);
    static void buildSplash(engine::World& world, engine::SceneObject& canvas, engine::SceneObject& mainMenu);
    static void buildMenuCamera(engine::World& world, engine::SceneObject& levelObject);
    static void buildLookWarmUp(engine::World& world);
    static void buildFontWarmUp(engine::World& world, LookWarmUp& warmUp);
};

}  // namespace game
