#pragma once
#include <functional>
#include <vector>

#include "engine/core/core.h"

namespace game {

class SettingsScreen;

// The settings screen ("Settings") of the menu and the play scene: steering, sound, music,
// sensitivity and the privacy page, with the scene's own way out below them.
class SettingsBuilder {
public:
    struct Exit {
        const char* name;
        const char* caption;
        std::function<void(SettingsScreen&)> onClick;
    };

    // Builds the screen, inactive, under the canvas; the exits sit in a row under the settings, the
    // last of them the way back.
    static SettingsScreen& build(engine::SceneObject& canvas, const std::vector<Exit>& exits);

private:
    static void addSensitivity(engine::SceneObject& card, SettingsScreen& settings);
};

}  // namespace game
