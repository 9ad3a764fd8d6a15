#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/platform/asset_folder.h"
#include "engine/platform/assets.h"
#include "game/game_fixture.h"
#include "game/managers/game_handler.h"
#include "game/managers/game_sound_manager.h"
#include "game/scenes/scene_index.h"
#include "game/screens/pause_screen.h"

namespace game_tests {
namespace {

std::string nameOf(const engine::AudioClipRef& clip) { return clip ? clip->name() : "none"; }

// The scenes find their sounds by name in the build's assets, through the clip library.
TEST(GameAudio, TheScenesTakeTheirSoundsFromTheClipLibrary) {
    GameFixture game;
    engine::Assets assets(game.engine().log(), engine::AssetFolder::locate());
    game.engine().provide<engine::ClipLibrary>(assets);

    game.engine().loadSceneNow(game::SceneIndex::kMenu);
    EXPECT_EQ(nameOf(game::GameHandler::instance->_ButtonClickSound), "click");
    EXPECT_EQ(nameOf(game::GameHandler::instance->_MusicAudioSource->clip()), "music_menu");

    game.engine().loadSceneNow(game::SceneIndex::kPlay);
    game.frames(1);
    EXPECT_EQ(nameOf(game::GameHandler::instance->_MusicAudioSource->clip()), "music_run");
    EXPECT_EQ(nameOf(game::GameSoundManager::instance->_CrashSoud), "crash");
    EXPECT_EQ(nameOf(game.component<game::PauseScreen>("PauseScreen")._buttonPressClip), "button_press");
    game.engine().shutdown();  // while the assets still exist
}

}  // namespace
}  // namespace game_tests
