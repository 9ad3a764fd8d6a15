/*
 * Checks the music and effects players and the manager that passes play, pause and slow-down calls
 * on to them. Volume and mute state travel through in-memory settings, which must be provided and
 * filled before buildScene runs the first frame, as the players take them up there. Names are
 * looked up among a player's own clips first and then in a clip library, here a small table.
 * Results are read from the AudioSource beside each player, since that is what would be heard.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_library.h"
#include "engine/store/settings.h"
#include "framework/sound/sound_manager.h"
#include "support/engine_fixture.h"

namespace {

using framework::MusicPlayer;
using framework::SoundManager;
using framework::SoundPlayer;

// Returns a new object on each call, so two clips of the same name can still be told apart by
// pointer.
engine::AudioClipRef clipNamed(const std::string& name) {
    return std::make_shared<engine::AudioClip>(name, 8000, 1, std::vector<std::int16_t>(80, 1000));
}

// Named assets from a table: a name it does not hold is not sound.
class TableClipLibrary : public engine::ClipLibrary {
public:
    // The transparent std::less<> lets find take a string_view directly, without building a
    // std::string.
    std::map<std::string, engine::AudioClipRef, std::less<>> clips;
    engine::AudioClipRef clipNamed(std::string_view name) override {
        const auto found = clips.find(name);
        return found == clips.end() ? nullptr : found->second;
    }
};

class SoundManagerTest : public ::testing::Test {
protected:
    SoundManagerTest() {
        settings.openInMemory();
        fixture.engine().provide<engine::Settings>(settings);
        fixture.engine().provide<engine::ClipLibrary>(library);
        // Known to the library but held by neither player, so playing it has to go through the
        // library.
        library.clips["jingle"] = clipNamed("jingle");
    }

    // A scene with the two players; the music player holds "theme" twice (the second one wins).
    void buildScene(bool withMusic = true, bool withEffects = true) {
        // A player that is left out keeps its null pointer, so a test must not use it. Clip arrays
        // are filled before the frame at the end, which also derives the players' lists of names
        // from them.
        if (withMusic) {
            engine::SceneObject& box = fixture.world().create("MusicBox");
            box.add<engine::AudioSource>();
            music = &box.add<MusicPlayer>();
            music->_BGMusicArray = {clipNamed("theme"), clipNamed("menu"), clipNamed("theme")};
        }
        if (withEffects) {
            engine::SceneObject& box = fixture.world().create("SoundFXBox");
            box.add<engine::AudioSource>();
            effects = &box.add<SoundPlayer>();
            effects->_ArrayClips = {clipNamed("click")};
        }
        fixture.frames(1);
    }
    static engine::AudioSource& sourceOf(engine::Component& player) {
        // Expects an AudioSource on the same object as the player; the pointer is not checked.
        return *player.object().component<engine::AudioSource>();
    }

    testing_support::EngineFixture fixture;
    engine::Settings settings{fixture.engine().log()};
    TableClipLibrary library;
    MusicPlayer* music = nullptr;
    SoundPlayer* effects = nullptr;
};

TEST_F(SoundManagerTest, AFreshInstallStoresFullVolumeUnmutedAndTheScenesValuesAreReplaced) {
    buildScene();
    // The fallbacks of -1 prove that the values were really written and are not just defaults of
    // the reading call.
    EXPECT_FLOAT_EQ(settings.getFloat("BGVolume", -1), 1.0f);
    EXPECT_EQ(settings.getInt("BGVolumeMute", -1), 0);
    EXPECT_FLOAT_EQ(settings.getFloat("SFXVolume", -1), 1.0f);
    EXPECT_EQ(settings.getInt("SFXVolumeMute", -1), 0);
    EXPECT_EQ(music->_ClipNames, (std::vector<std::string>{"theme", "menu", "theme"}));
    EXPECT_EQ(effects->_ClipNames, std::vector<std::string>{"click"});
}

TEST_F(SoundManagerTest, StoredValuesApplyAndOnlyOneMeansMuted) {
    settings.setFloat("BGVolume", 0.25f);
    // 2 is neither of the values the players write, and it must count as not muted.
    settings.setInt("BGVolumeMute", 2);
    settings.setFloat("SFXVolume", 0.5f);
    settings.setInt("SFXVolumeMute", 1);
    buildScene();
    EXPECT_FALSE(music->_Mute);
    EXPECT_FLOAT_EQ(sourceOf(*music).volume(), 0.25f);
    EXPECT_TRUE(effects->_Mute);
    // The player still reports the stored 0.5 while its source is silent, so muting does not lose
    // the volume.
    EXPECT_FLOAT_EQ(effects->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(sourceOf(*effects).volume(), 0.0f);
}

TEST_F(SoundManagerTest, MutingKeepsTheVolumeAndAVolumeSetWhileMutedIsStoredButSilent) {
    buildScene();
    music->Volume(0.6f);
    music->SetMute(true);
    EXPECT_FLOAT_EQ(sourceOf(*music).volume(), 0.0f);
    // Set while muted: the new volume goes to the settings at once but reaches the source when the
    // mute is lifted, and then as 0.3, not the earlier 0.6.
    music->Volume(0.3f);
    EXPECT_FLOAT_EQ(sourceOf(*music).volume(), 0.0f);
    EXPECT_FLOAT_EQ(settings.getFloat("BGVolume"), 0.3f);
    EXPECT_EQ(settings.getInt("BGVolumeMute"), 1);
    music->SetMute(false);
    EXPECT_FLOAT_EQ(sourceOf(*music).volume(), 0.3f);
    EXPECT_EQ(settings.getInt("BGVolumeMute"), 0);
}

TEST_F(SoundManagerTest, MusicReplacesTheClipAndEffectsPlayOverIt) {
    buildScene();
    auto& manager = SoundManager::Instance(fixture.world());
    manager.PlayBGMusic("theme");
    // Both theme clips have equal content, so the pointer comparison is what shows that index 2
    // was chosen over index 0.
    EXPECT_EQ(sourceOf(*music).clip(), music->_BGMusicArray[2]) << "the later of two equal names wins";
    EXPECT_TRUE(sourceOf(*music).isPlaying());

    manager.PlaySFX("click");
    manager.PlaySFX("click");
    EXPECT_EQ(sourceOf(*effects).oneShotCount(), 2u);
    EXPECT_EQ(sourceOf(*effects).clip(), nullptr) << "effects never replace the source's clip";
}

TEST_F(SoundManagerTest, AnUnknownNameIsLoadedKeptAndFoundByNameAfterwards) {
    buildScene();
    auto& manager = SoundManager::Instance(fixture.world());
    manager.PlayBGMusic("jingle");
    EXPECT_EQ(sourceOf(*music).clip(), library.clips["jingle"]);
    EXPECT_EQ(music->_ClipNames.back(), "jingle");
    // The three clips of the scene plus the loaded one. The second call must find it there and not
    // add a fifth.
    EXPECT_EQ(music->_BGMusicArray.size(), 4u);

    manager.PlayBGMusic("jingle");
    EXPECT_EQ(music->_BGMusicArray.size(), 4u) << "found by name the second time";

    // The library returns null for this name, so nothing is played and the name is not added to
    // the list.
    manager.PlaySFX("no such sound");
    EXPECT_EQ(sourceOf(*effects).oneShotCount(), 0u);
    EXPECT_EQ(effects->_ClipNames.size(), 1u);
}

TEST_F(SoundManagerTest, SlowDownPitchStepsBackForAPauseAndReturnsOnResume) {
    buildScene();
    auto& manager = SoundManager::Instance(fixture.world());
    struct Step {
        void (*act)(framework::SoundManagerImplementation&);
        float pitch;
    };
    // The steps share one manager, so their order matters. A pause lifts the slow-down for a while
    // and resume brings back 0.5; once the slow-down has ended, the last resume must stay at 1.
    // The lambdas capture nothing, which lets them convert to function pointers.
    const Step steps[] = {
        {[](auto& m) { m.OnSlowDown(true); }, 0.5f}, {[](auto& m) { m.GamePaused(); }, 1.0f},
        {[](auto& m) { m.GameResumed(); }, 0.5f},    {[](auto& m) { m.OnSlowDown(false); }, 1.0f},
        {[](auto& m) { m.GameResumed(); }, 1.0f},
    };
    for (const Step& step : steps) {
        step.act(manager);
        EXPECT_FLOAT_EQ(sourceOf(*music).pitch(), step.pitch);
        EXPECT_FLOAT_EQ(sourceOf(*effects).pitch(), step.pitch);
    }
}

TEST_F(SoundManagerTest, AMissingPlayerIsSkippedAndASceneLoadMakesAFreshManager) {
    fixture.engine().registerScene(0, "First", [](engine::World&) {});
    fixture.engine().registerScene(1, "Second", [](engine::World& world) {
        world.create("MusicBox").add<engine::AudioSource>();
        world.find("MusicBox")->add<MusicPlayer>();
    });
    // Loads the scene before building, so the effects player belongs to the world that the next
    // load replaces.
    fixture.engine().loadSceneNow(0);
    buildScene(/*withMusic=*/false);
    auto& first = SoundManager::Instance(fixture.world());
    EXPECT_FALSE(first.mBGMusicPlayer);
    first.OnStop();
    first.PlayBGMusic("theme");  // only the effects player is there: nothing to do, nothing fails
    // Within one scene, asking again gives the same manager.
    EXPECT_EQ(&SoundManager::Instance(fixture.world()), &first);

    fixture.engine().loadScene(1);
    // The load was only requested above and takes effect while frames run. From here on the
    // reference to the first manager must not be used.
    fixture.frames(2);
    auto& second = SoundManager::Instance(fixture.world());
    // The new manager is recognised by its players, the reverse of the first one's. Comparing
    // addresses would prove little, since freed memory can be used again.
    EXPECT_TRUE(second.mBGMusicPlayer);
    EXPECT_FALSE(second.mSoundFXPlayer);
}

}  // namespace
