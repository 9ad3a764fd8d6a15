/*
 * Checks how the two stored switches, ZQ_Un_Sound and ZQ_Un_Music, decide what the handler plays
 * and whether its music source is muted. Around a built HandlerScene the tests set the switches,
 * call the handler or run frames, and read the outcome back from the two audio sources. Order
 * matters, since the handler applies the music switch at its creation and the game state manager
 * may apply it again at its start.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "game/game_fixture.h"
#include "game/managers/game_handler.h"
#include "game/managers/game_manager.h"

namespace game_tests {
namespace {

engine::AudioClipRef clip(const char* name) { return std::make_shared<engine::AudioClip>(name, 8000, 1, std::vector<std::int16_t>(8)); }

// A scene holding a handler with a sound and a music source, as the game's scenes do.
struct HandlerScene {
    // The sources are assigned inside the build scope because the handler's creation, which
    // already uses the music source, takes effect when the scope closes.
    explicit HandlerScene(GameFixture& game) {
        const engine::World::BuildScope build(game.world());
        engine::SceneObject& owner = game.world().create("Audio");
        sound = owner.add<engine::AudioSource>();
        music = owner.add<engine::AudioSource>();
        handler = owner.add<game::GameHandler>();
        handler->_SoundAudioSource = sound;
        handler->_MusicAudioSource = music;
        handler->_ButtonClickSound = clip("click");
    }
    engine::Ref<engine::AudioSource> sound;
    engine::Ref<engine::AudioSource> music;
    engine::Ref<game::GameHandler> handler;
};

struct SwitchCase {
    int sound;
    int music;
    bool clickPlays;
    bool crashAndCountdownPlay;
};

class GameHandlerSwitches : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(GameHandlerSwitches, ClickFollowsTheSoundSwitchCrashAndCountdownTheMusicSwitch) {
    const SwitchCase& c = GetParam();
    GameFixture game;
    game.settings().setInt("ZQ_Un_Sound", c.sound);
    game.settings().setInt("ZQ_Un_Music", c.music);
    HandlerScene scene(game);

    scene.handler->ButtonClickSound();
    EXPECT_EQ(scene.sound->oneShotCount(), c.clickPlays ? 1u : 0u);
    EXPECT_EQ(game.logged("_ButtonClickSound"), c.clickPlays);

    // The click may have counted on this same source, so only the difference is checked: with
    // sound 1 and music 0 the count is 1 here and still 1 after both calls.
    const std::uint64_t before = scene.sound->oneShotCount();
    scene.handler->CountDownSounds(clip("countdown"));
    // Read before the crash sound, which would replace the last one-shot.
    if (c.crashAndCountdownPlay) {
        EXPECT_FLOAT_EQ(scene.sound->lastOneShot().volumeScale, 0.7f);
    }
    scene.handler->PlayCrashSound(clip("crash"));
    EXPECT_EQ(scene.sound->oneShotCount() - before, c.crashAndCountdownPlay ? 2u : 0u);
    if (c.crashAndCountdownPlay) {
        EXPECT_FLOAT_EQ(scene.sound->lastOneShot().volumeScale, 1.0f);
    }
}

// The last case stores 2 in both switches and expects silence, so a nonzero value alone does not
// switch a sound on.
INSTANTIATE_TEST_SUITE_P(Switches, GameHandlerSwitches,
                         ::testing::Values(SwitchCase{1, 1, true, true}, SwitchCase{0, 1, false, true},
                                           SwitchCase{1, 0, true, false}, SwitchCase{2, 2, false, false}),
                         [](const ::testing::TestParamInfo<SwitchCase>& info) {
                             return "Sound" + std::to_string(info.param.sound) + "Music" + std::to_string(info.param.music);
                         });

TEST(GameHandlerMusic, CreationAppliesTheStoredMusicSwitchAndOtherValuesLeaveTheSource) {
    struct Case {
        int stored;
        bool mutedBefore;
        bool mutedAfter;
    };
    for (const Case c : {Case{0, false, true}, Case{1, true, false}, Case{2, true, true}, Case{2, false, false}}) {
        GameFixture game;
        game.settings().setInt("ZQ_Un_Music", c.stored);
        engine::Ref<engine::AudioSource> music;
        {
            // This outer scope keeps the one inside HandlerScene from finishing the creation, so
            // the mute set below is the state the handler finds when it applies the switch.
            const engine::World::BuildScope build(game.world());
            HandlerScene scene(game);
            scene.music->setMute(c.mutedBefore);
            music = scene.music;
        }
        EXPECT_EQ(music->mute(), c.mutedAfter) << "stored " << c.stored;
    }
}

// The game state manager re-applies the music switch from the second scene start on: a fresh
// install leaves the source as the handler's creation set it (muted, the switch reading 0).
TEST(GameHandlerMusic, GameManagerReappliesTheSwitchOnlyAfterTheFirstStart) {
    GameFixture game;
    auto build = [&] {
        const engine::World::BuildScope build(game.world());
        HandlerScene scene(game);
        game.world().create("Manager").add<game::GameManager>();
        return scene;
    };
    HandlerScene first = build();
    EXPECT_TRUE(first.music->mute());
    game.settings().setInt("ZQ_Un_Music", 1);  // the first-run defaults, written later in the frame
    game.frames(1);
    EXPECT_TRUE(first.music->mute());
    EXPECT_EQ(game.settings().getInt("FirstTimeLoad"), 1);

    // The stored settings outlive the world, so FirstTimeLoad still reads 1 for the second
    // manager.
    game.world().clearAll();
    HandlerScene second = build();
    // The handler's creation has already unmuted the source, as the switch now reads 1. Muting it
    // by hand leaves the manager's start as what unmutes it.
    second.music->setMute(true);
    game.frames(1);
    EXPECT_FALSE(second.music->mute());
}

}  // namespace
}  // namespace game_tests
