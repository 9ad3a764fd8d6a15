#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "game/game_fixture.h"
#include "game/managers/game_handler.h"
#include "game/managers/game_sound_manager.h"
#include "game/scene_index.h"
#include "game/screens/pause_screen.h"

namespace game_tests {
namespace {

std::string nameOf(const engine::AudioClipRef& clip) { return clip ? clip->name() : "none"; }

// The scenes find their sounds by name in the build's assets, through the clip library (which the
// fixture provides as the program does).
TEST(GameAudio, TheScenesTakeTheirSoundsFromTheClipLibrary) {
    GameFixture game;
    game.engine().loadSceneNow(game::SceneIndex::kMenu);
    EXPECT_EQ(nameOf(game::GameHandler::instance->_ButtonClickSound), "click");
    EXPECT_EQ(nameOf(game::GameHandler::instance->_MusicAudioSource->clip()), "music_menu");

    game.engine().loadSceneNow(game::SceneIndex::kPlay);
    game.frames(1);
    EXPECT_EQ(nameOf(game::GameHandler::instance->_MusicAudioSource->clip()), "music_run");
    EXPECT_EQ(nameOf(game::GameSoundManager::instance->_CrashSoud), "crash");
    EXPECT_EQ(nameOf(game.component<game::PauseScreen>("PauseScreen")._buttonPressClip), "button_press");
}

}  // namespace
}  // namespace game_tests
