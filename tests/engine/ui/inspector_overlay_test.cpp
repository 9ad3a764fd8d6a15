/*
 * Exercises the inspector overlay from opening it to what it does with input, stored settings and
 * frame records. One fixture feeds Input directly and adds a store on a temporary folder, so an
 * edit can be followed from the typed text through Settings into the file. The other starts lower,
 * with SDL finger events passed through the input module, to time the gesture that toggles the
 * overlay. Both count on the fixed step of 0.02 s a frame, which turns frame counts into exact
 * durations.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/input_module.h"
#include "engine/platform/platform_events.h"
#include "engine/store/settings.h"
#include "engine/store/store_module.h"
#include "support/sqlite_probe.h"
#include "support/temporary_folder.h"
#include "tests/engine/ui/fixture.h"
#include "tests/engine/ui/settings_screen.h"

namespace engine {
namespace {

// The inspector over a settings screen, with stored settings in a real file committed at the end
// of every frame.
class InspectorOverlayTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        settingsStore_ = std::make_unique<Settings>(engine_->log());
        settingsStore_->open(data_.path());
        store_ = std::make_unique<StoreModule>(*settingsStore_);
        engine_->provide<Settings>(*settingsStore_);
        // Added before any frame runs, so the store takes part from the first one on.
        engine_->addModule(*store_);
        screen_ = SettingsScreenFixture::build(world());
        screen_.back->onClick.add([this] { ++backClicks_; });
        frame();
    }
    // The last commit, then the settings before the engine whose log they write to.
    void TearDown() override {
        engine_->shutdown();
        ui_.reset();
        settingsStore_.reset();
        // Resets ui_ a second time, which does nothing on an empty pointer, and then destroys the
        // engine.
        UiTest::TearDown();
    }
    Settings& settings() { return *settingsStore_; }

    InspectorOverlay& inspector() { return ui().inspector(); }
    void openInspector() {
        key("F1");
        frame();  // drawn once, so that it knows where it lies
        // A failed ASSERT leaves this helper but not the test that called it, which goes on with
        // the failure recorded.
        ASSERT_TRUE(inspector().open());
    }
    // A point over the left part of the back button, which the open inspector covers.
    Vec2 underTheOverlay() const {
        const Rect back = rectOf("BackButton");
        return {back.x + 20, back.y + back.height / 2};
    }

    TemporaryFolder data_;
    std::unique_ptr<Settings> settingsStore_;
    std::unique_ptr<StoreModule> store_;
    SettingsScreenFixture screen_;
    int backClicks_ = 0;
};

TEST_F(InspectorOverlayTest, AClickOnTheOverlayDoesNotPressTheGameButtonUnderIt) {
    // A control run with the overlay closed: it shows that the point really hits the button, so
    // the unchanged count later on is the overlay's doing.
    tap(underTheOverlay());
    ASSERT_EQ(backClicks_, 1) << "the point lies on the back button";

    openInspector();
    ASSERT_TRUE(inspector().covers(underTheOverlay()));
    press(underTheOverlay());
    // Asked between press and release, while the pointer is down: the overlay holds the press back
    // from the game, yet the raw state still shows it.
    EXPECT_FALSE(input_.pointerHeld(0)) << "the game does not see the press";
    EXPECT_TRUE(input_.rawPointerHeld(0));
    release(underTheOverlay());
    EXPECT_EQ(backClicks_, 1);

    key("F1");
    tap(underTheOverlay());
    EXPECT_EQ(backClicks_, 2) << "closed, the overlay takes nothing";
}

TEST_F(InspectorOverlayTest, AnEditInTheSettingsTableLandsInTheStoreFile) {
    settings().setInt("bestScore", 7);
    settings().setString("playerName", "Ada");
    openInspector();
    inspector().showPanel(InspectorOverlay::Panel::Settings);
    frame();
    frame();  // the tab bar brings a tab to the front in the frame after it is asked
    // Asked after the table has been drawn, since the result is empty when there is no rectangle
    // for the key.
    const auto field = inspector().settingsTable().valueRect("bestScore");
    ASSERT_TRUE(field);

    tap(centre(*field));
    input_.typeText("42");
    frame();
    EXPECT_TRUE(input_.keysWithheld()) << "while a field takes text the game sees no keys";
    EXPECT_EQ(settings().getInt("bestScore"), 7) << "nothing is written before Return";
    // Set by hand instead of through key(), which would run the frame at once; the check below has
    // to come while Return is down and its frame is still to run.
    input_.setKey("Return", true);
    EXPECT_FALSE(input_.keyPressed("Return"));
    frame();
    input_.setKey("Return", false);

    EXPECT_EQ(settings().getInt("bestScore"), 42);
    // Reads the database file and not the Settings object, so it sees what was committed. The kind
    // is still int, so the typed text was stored as a number.
    const SqliteProbe file(data_ / "settings.db");
    EXPECT_EQ(file.value("SELECT kind, value FROM settings WHERE key = 'bestScore'"), "int|42")
        << "committed at the end of the frame of the edit";
    EXPECT_EQ(file.value("SELECT value FROM settings WHERE key = 'playerName'"), "Ada");
}

// Allocates on the heap in every frame callback.
class Allocator : public Component {
protected:
    void update() override {
        // Each assignment makes a new int and frees the one before, which gives five allocations
        // an update although a single int is kept.
        for (int i = 0; i < 5; ++i) kept_ = std::make_unique<int>(i);
    }

private:
    std::unique_ptr<int> kept_;
};

TEST_F(InspectorOverlayTest, FramesAreRecordedWhileItIsClosed) {
    world().create("Allocator").add<Allocator>();
    // Twenty frames more than the graph holds, so its oldest entries have been overwritten and the
    // count must stop at 300.
    for (int i = 0; i < 320; ++i) frame();
    ASSERT_FALSE(inspector().open());
    const InspectorOverlayGraph& graph = inspector().graph();
    EXPECT_EQ(graph.recorded(), InspectorOverlayGraph::kFrames) << "the last 300 frames, at once";
    const InspectorOverlayGraph::Frame& newest = graph.framesAgo(0);
    float seconds = 0;
    // Phases are summed because a single one may be too short to measure.
    for (const float phase : newest.phaseSeconds) seconds += phase;
    EXPECT_GT(seconds, 0.0f);
    // A lower bound, as other code in the frame may allocate too.
    EXPECT_GE(newest.allocations, 5) << "the frame callback's allocations are counted";
}

// The whole input path: SDL's touch events, as the window hands them on, through the input module.
class InspectorTouchTest : public ::testing::Test {
protected:
    InspectorTouchTest() {
        engine_.log().setEchoToStandardError(false);
        engine_.screen().resize(1280, 720);
        engine_.provide<PlatformEvents>(events_);
        input_ = std::make_unique<InputModule>(engine_, std::nullopt);
        engine_.addModule(*input_);
        ui_ = std::make_unique<UiSetup>(engine_, nullptr);
    }
    ~InspectorTouchTest() override {
        engine_.shutdown();
        // The UI goes before the input module, in the reverse of the order they were made, and
        // both go before the engine they were given.
        ui_.reset();
        input_.reset();
    }

    void finger(std::uint32_t type, SDL_FingerID id) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = id;
        // SDL gives touch positions as fractions of the window, so fingers 0, 1 and 2 land at 0.8,
        // 0.85 and 0.9 of its width, apart from one another.
        event.tfinger.x = 0.8f + 0.05f * static_cast<float>(id);
        event.tfinger.y = 0.5f;
        events_.dispatch(event);
    }
    void fingers(std::uint32_t type, int count) {
        for (int id = 0; id < count; ++id) finger(type, id);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) engine_.runFrame();
    }
    bool open() { return ui_->module().inspector().open(); }

    Engine engine_{EngineOptions{.fixedFrameTime = 0.02f, .seed = 1}};
    PlatformEvents events_;
    std::unique_ptr<InputModule> input_;
    std::unique_ptr<UiSetup> ui_;
};

TEST_F(InspectorTouchTest, ThreeFingersHeldForHalfASecondOpenAndCloseIt) {
    fingers(SDL_FINGERDOWN, 3);
    frames(20);
    EXPECT_FALSE(open()) << "0.4 s is not yet a hold";
    // 20 frames make 0.4 s and these six bring it to 0.52 s, just past the half second.
    frames(6);
    EXPECT_TRUE(open());
    frames(60);
    EXPECT_TRUE(open()) << "one hold toggles once";

    fingers(SDL_FINGERUP, 3);
    // Lets a frame see the fingers lifted, so that the next touch counts as a new hold.
    frames(1);
    fingers(SDL_FINGERDOWN, 3);
    frames(26);
    EXPECT_FALSE(open()) << "the next hold closes it";
    fingers(SDL_FINGERUP, 3);

    fingers(SDL_FINGERDOWN, 2);
    frames(60);
    EXPECT_FALSE(open()) << "two fingers are no gesture";
    finger(SDL_FINGERUP, 1);
    frames(1);
    // Finger 0 has stayed down throughout, so these two bring the number to three.
    finger(SDL_FINGERDOWN, 1);
    finger(SDL_FINGERDOWN, 2);
    frames(10);
    finger(SDL_FINGERUP, 2);
    frames(1);
    finger(SDL_FINGERDOWN, 2);
    // Three fingers were down for 0.2 s before the gap and are down for 0.4 s after it. Added up,
    // that would be 0.6 s and open the overlay; counted afresh, 0.4 s is too short.
    frames(20);
    EXPECT_FALSE(open()) << "a hold that a finger leaves starts again";
}

}  // namespace
}  // namespace engine
