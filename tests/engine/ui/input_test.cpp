/*
 * Drives the UI the way a player or a script would, through the pointer, key and click calls of
 * Input, and checks what reaches the buttons, the slider, the focus and the log. The helpers of
 * the base fixture feed Input and then run a frame, so expectations read the state after that
 * frame has handled the input. Positions come from the laid-out rectangles, not from constants,
 * which is why a frame has to run before a rectangle is asked for. Handlers added to the controls
 * count clicks or keep the last value heard.
 */
#include <gtest/gtest.h>

#include "engine/ui/back_action.h"
#include "tests/engine/ui/fixture.h"
#include "tests/engine/ui/settings_screen.h"

namespace engine {
namespace {

class UiInputTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        screen_ = SettingsScreenFixture::build(world());
        screen_.sound->onClick.add([this] { ++soundClicks_; });
        screen_.back->onClick.add([this] { ++backClicks_; });
        // Lays the new screen out, since rectOf reports a failure for an element that has no
        // layout yet.
        frame();
    }

    SettingsScreenFixture screen_;
    int soundClicks_ = 0;
    int backClicks_ = 0;
};

// Input reaches the controls through the layout the last frame drew; it is laid out once a frame,
// and again at the start of one only when objects came, went, showed or hid in between.
TEST_F(UiInputTest, TheLayoutIsBuiltOnceAFrameAndAgainOnlyAfterAChange) {
    // Counts the layouts made by the change together with the one frame after it. The frame's own
    // layout accounts for 1, so a result of 2 means that another was made before the input was
    // routed.
    const auto rebuildsOver = [this](auto&& between) {
        const std::uint64_t before = ui().layout().rebuilds();
        between();
        frame();
        return ui().layout().rebuilds() - before;
    };
    EXPECT_EQ(rebuildsOver([] {}), 1u);
    // Moving a control neither adds, removes, shows nor hides an object, so the frame's one layout
    // is enough.
    EXPECT_EQ(rebuildsOver([this] { screen_.back->transform().setLocalPosition({3, 0, 0}); }), 1u);
    EXPECT_EQ(rebuildsOver([this] { screen_.sound->object().setActive(false); }), 2u);
    EXPECT_EQ(rebuildsOver([this] { world().create("Newcomer"); }), 2u);
    // The extra layout is paid once per change: with nothing new in between, the count falls back
    // to 1.
    EXPECT_EQ(rebuildsOver([] {}), 1u);
}

TEST_F(UiInputTest, ScriptedClickRunsTheHandlersOnce) {
    input_.requestClick("SoundButton");
    frame();
    EXPECT_EQ(soundClicks_, 1);
    // A request is used up by the frame that serves it, so a second frame must leave the count at
    // 1.
    frame();
    EXPECT_EQ(soundClicks_, 1);

    // A control can also be named by a path through its parents.
    input_.requestClick("Card/SoundRow/SoundButton");
    frame();
    EXPECT_EQ(soundClicks_, 2);
}

TEST_F(UiInputTest, ScriptedClickOnAMissingOrInactiveControlIsReportedAndTheRunGoesOn) {
    input_.requestClick("NoSuchButton");
    frame();
    screen_.screen->setActive(false);
    input_.requestClick("SoundButton");
    frame();
    // Requested while the screen is still hidden, but the screen is shown again before the frame
    // runs. The state at the frame decides, so the complaint is about the kind of control and not
    // about its being inactive.
    input_.requestClick("Title");
    screen_.screen->setActive(true);
    frame();

    EXPECT_EQ(soundClicks_, 0);
    ASSERT_EQ(log_.size(), 3u);
    EXPECT_EQ(log_[0], "[engine] click NoSuchButton: no such control");
    EXPECT_EQ(log_[1], "[engine] click SoundButton: the control is inactive");
    EXPECT_EQ(log_[2], "[engine] click Title: /Canvas/Settings/Card/Title is not a button");
}

TEST_F(UiInputTest, AClickFiresOnReleaseOverTheButtonOnly) {
    const Rect button = rectOf("SoundButton");
    press(centre(button));
    // The press has already had its frame, so the look can change here while the click still waits
    // for the release.
    EXPECT_EQ(screen_.sound->look(), Button::Look::Pressed);
    EXPECT_EQ(soundClicks_, 0) << "nothing happens before the release";
    release(centre(button));
    EXPECT_EQ(soundClicks_, 1);
    EXPECT_EQ(screen_.sound->look(), Button::Look::Normal);

    // Pressed on the button, dragged off and released there: no click.
    press(centre(button));
    move({button.x - 50, button.y - 50});
    EXPECT_EQ(screen_.sound->look(), Button::Look::Normal) << "the look follows the pointer";
    release({button.x - 50, button.y - 50});
    EXPECT_EQ(soundClicks_, 1);

    // Pressed elsewhere and released over the button: no click either.
    press({button.x - 50, button.y - 50});
    // The release alone lands on the button. A click needs both ends of the gesture there, so the
    // count stays at 1.
    release(centre(button));
    EXPECT_EQ(soundClicks_, 1);
}

TEST_F(UiInputTest, DraggingTheSliderAcrossHalfItsTrackMovesHalfItsRange) {
    float heard = -1;
    screen_.sensitivity->onValueChanged.add([&](float value) { heard = value; });
    // Starts from a known end of the range without calling the handler, so that the value in heard
    // can come from nothing but the drag.
    screen_.sensitivity->setValueWithoutNotify(0);
    frame();
    const Rect track = rectOf("Sensitivity");
    const float y = centre(track).y;

    press({track.x, y});
    move({track.x + track.width * 0.25f, y});
    // The range runs from 0 to 10, so half the track's width stands for 5; the tolerance of 0.05
    // is half a percent of the range.
    move({track.x + track.width * 0.5f, y});
    release({track.x + track.width * 0.5f, y});
    EXPECT_NEAR(screen_.sensitivity->value(), 5.0f, 0.05f);
    EXPECT_NEAR(heard, 5.0f, 0.05f);

    // The handle follows the value, and a click on the track jumps there.
    EXPECT_NEAR(centre(rectOf("Sensitivity/Handle")).x, track.x + track.width * 0.5f, 1.0f);
    // No drag is needed: at 0.9 of the width the press itself sets 9.
    tap({track.x + track.width * 0.9f, y});
    EXPECT_NEAR(screen_.sensitivity->value(), 9.0f, 0.05f);

    // Dragged beyond the ends, it stops at them.
    press({track.x + track.width * 0.5f, y});
    move({track.x - 400, y});
    // Exact equality holds because the value is clamped to the end, not computed from the
    // pointer's distance.
    EXPECT_EQ(screen_.sensitivity->value(), 0.0f);
    release({track.x - 400, y});
}

TEST_F(UiInputTest, AControlUnderAnotherDoesNotTakeThePress) {
    const Rect button = rectOf("BackButton");
    // A pop-up card over the back button (created later, so drawn on top).
    Image& cover = UiBuilder::image(*world().find("Card"), "Popup", {600, 200}, UiTheme::kPanel, 24);
    UiBuilder::rectOf(cover).pin({0.5f, 0}, {600, 200});
    frame();
    // Guards the premise: if the popup missed the button's centre, the missing click below would
    // prove nothing.
    ASSERT_TRUE(UiLayout::contains(rectOf("Popup"), centre(button)));

    tap(centre(button));
    EXPECT_EQ(backClicks_, 0);
    EXPECT_TRUE(ui().pointerOverUi(centre(button)));

    // An image that lets the pointer through does not cover the button.
    cover.catchesPointer = false;
    frame();
    tap(centre(button));
    EXPECT_EQ(backClicks_, 1);
}

TEST_F(UiInputTest, AnInactiveScreenTakesNoInput) {
    // Taken while the screen still shows, because a hidden control may have no rectangle to ask
    // for.
    const Rect button = rectOf("SoundButton");
    screen_.screen->setActive(false);
    frame();
    tap(centre(button));
    // Tab followed by Return would focus and click a button on a visible screen, so this tries the
    // keyboard route as well as the pointer.
    key("Tab");
    key("Return");
    EXPECT_EQ(soundClicks_, 0);
    EXPECT_EQ(backClicks_, 0);
    EXPECT_FALSE(input_.pointerOverUi()) << "nothing of the hidden screen is under the pointer";

    screen_.screen->setActive(true);
    frame();
    tap(centre(button));
    EXPECT_EQ(soundClicks_, 1);
}

TEST_F(UiInputTest, ADisabledButtonShowsItAndDoesNotClick) {
    screen_.sound->interactable = false;
    frame();
    EXPECT_EQ(screen_.sound->look(), Button::Look::Disabled);
    tap(centre(rectOf("SoundButton")));
    // The tap and the scripted click are both refused, but the scripted one also leaves a line in
    // the log.
    input_.requestClick("SoundButton");
    frame();
    EXPECT_EQ(soundClicks_, 0);
    EXPECT_EQ(log_.back(), "[engine] click SoundButton: the button is not interactable");
}

// A mouse moving over a button lifts it; leaving or pressing ends that. A finger, which moves only
// while it touches, leaves no hover behind when it lifts.
TEST_F(UiInputTest, AMouseOverAButtonGivesItTheHoverLook) {
    const Rect button = rectOf("SoundButton");
    move(centre(button));
    EXPECT_EQ(screen_.sound->look(), Button::Look::Hovered);
    frame();
    EXPECT_EQ(screen_.sound->look(), Button::Look::Hovered) << "a mouse at rest keeps it";
    move({button.x - 50, button.y - 50});
    EXPECT_EQ(screen_.sound->look(), Button::Look::Normal);

    // Pressed and released without a move in between, as a finger does, although the pointer was
    // last seen over this very button's surroundings.
    press(centre(button));
    EXPECT_EQ(screen_.sound->look(), Button::Look::Pressed);
    release(centre(button));
    frame();
    EXPECT_EQ(screen_.sound->look(), Button::Look::Normal) << "a tap leaves no hover";
    // Compares the colour as well as the look, so a button that reports Normal but keeps its hover
    // tint is caught.
    EXPECT_NE(screen_.sound->tint().x, screen_.sound->tints.hovered.x);
}

TEST_F(UiInputTest, PointerOverUiFollowsTheControlsAndPanels) {
    EXPECT_TRUE(ui().pointerOverUi(centre(rectOf("Card"))));
    EXPECT_TRUE(ui().pointerOverUi({5, 5})) << "the dimmed backdrop covers the screen";
    // The backdrop is the Image on the screen object itself; once it lets the pointer through, the
    // corner is free.
    screen_.screen->component<Image>()->catchesPointer = false;
    frame();
    EXPECT_FALSE(ui().pointerOverUi({5, 5}));
    input_.movePointer(centre(rectOf("BackButton")));
    // No frame runs after the move: the question is answered for the pointer's new position
    // against the layout already there.
    EXPECT_TRUE(input_.pointerOverUi());
}

TEST_F(UiInputTest, KeysMoveTheFocusAndClick) {
    key("Tab");
    EXPECT_EQ(ui().navigation().focused(), screen_.sound);
    EXPECT_EQ(screen_.sound->look(), Button::Look::Focused);
    key("Down");
    // A focused slider is reported by focusedSlider, while focused answers for buttons and is null
    // at that time.
    EXPECT_EQ(ui().navigation().focusedSlider(), screen_.sensitivity) << "the slider is on the way down";
    key("Down");
    EXPECT_EQ(ui().navigation().focused(), screen_.back);
    key("Return");
    EXPECT_EQ(backClicks_, 1);
    key("Up");
    key("Up");
    EXPECT_EQ(ui().navigation().focused(), screen_.sound);
    // The ring has three stops, the sound button, the slider and the back button, so three Tabs
    // come back to the start.
    key("Tab");
    key("Tab");
    key("Tab");
    EXPECT_EQ(ui().navigation().focused(), screen_.sound) << "Tab wraps around";

    // A hidden button loses the focus; a pointer press clears it.
    screen_.sound->object().setActive(false);
    frame();
    EXPECT_EQ(ui().navigation().focused(), nullptr);
    EXPECT_EQ(screen_.sound->look(), Button::Look::Normal);
    screen_.sound->object().setActive(true);
    key("Tab");
    // This point lies on the backdrop, away from the buttons, so the press clears the focus
    // without clicking anything.
    tap({5, 5});
    EXPECT_EQ(ui().navigation().focused(), nullptr);
}

// The slider is reached like a button; focused, Left and Right step its value and keep the focus.
TEST_F(UiInputTest, AFocusedSliderTakesLeftAndRight) {
    float heard = -1;
    screen_.sensitivity->onValueChanged.add([&](float value) { heard = value; });
    key("Tab");
    key("Tab");
    ASSERT_EQ(ui().navigation().focusedSlider(), screen_.sensitivity);
    EXPECT_EQ(ui().navigation().focused(), nullptr);
    EXPECT_TRUE(screen_.sensitivity->focusedLook());
    key("Right");
    EXPECT_FLOAT_EQ(screen_.sensitivity->value(), 6);
    EXPECT_FLOAT_EQ(heard, 6);
    // With a step of 1, the first six presses bring the value from 6 to 0 and the other six push
    // against the end.
    for (int i = 0; i < 12; ++i) key("Left");
    EXPECT_FLOAT_EQ(screen_.sensitivity->value(), 0) << "held at the end of the range";
    EXPECT_EQ(ui().navigation().focusedSlider(), screen_.sensitivity);
    key("Tab");
    EXPECT_FALSE(screen_.sensitivity->focusedLook());
}

TEST_F(UiInputTest, TheFocusStaysOnAPopupOverTheScreen) {
    key("Tab");
    ASSERT_EQ(ui().navigation().focused(), screen_.sound);
    // Added to the same canvas after the settings screen, so it lies on top and takes over the
    // keyboard.
    SceneObject& popup = UiBuilder::screen(*screen_.canvas, "NoAdPopup");
    int okClicks = 0;
    UiBuilder::primaryButton(popup, "OkButton", "OK", {240, UiTheme::kButtonHeight}).onClick.add([&] { ++okClicks; });

    key("Tab");
    EXPECT_EQ(ui().navigation().focused()->object().name(), "OkButton");
    // OkButton is the one control in reach, so both a step in Tab order and a step by direction
    // end where they began.
    key("Tab");
    key("Down");
    EXPECT_EQ(ui().navigation().focused()->object().name(), "OkButton") << "the covered buttons are out of reach";
    key("Return");
    EXPECT_EQ(okClicks, 1);
    EXPECT_EQ(soundClicks_ + backClicks_, 0);

    popup.setActive(false);
    // The hidden popup's button has lost the focus, so Tab starts afresh at the first control of
    // the settings screen.
    key("Tab");
    EXPECT_EQ(ui().navigation().focused(), screen_.sound);
}

TEST_F(UiInputTest, EscapeRunsTheTopmostScreensBackAction) {
    int settingsBack = 0, popupBack = 0;
    screen_.screen->add<BackAction>().onBack.add([&] { ++settingsBack; });
    // Created second and therefore topmost; while it is active its action runs alone and Escape
    // does not fall through to the screen below.
    SceneObject& popup = UiBuilder::screen(*screen_.canvas, "Popup");
    popup.add<BackAction>().onBack.add([&] { ++popupBack; });

    key("Escape");
    EXPECT_EQ(popupBack, 1);
    EXPECT_EQ(settingsBack, 0);

    popup.setActive(false);
    key("Escape");
    EXPECT_EQ(settingsBack, 1);
    EXPECT_EQ(popupBack, 1);
}

TEST_F(UiInputTest, AFaultInAHandlerIsReportedAndTheFrameGoesOn) {
    // Joins the counting handler from SetUp, which was added first and so still counts the click
    // before this one throws.
    screen_.sound->onClick.add([] { throw MissingReference("a reference to Label is absent"); });
    input_.requestClick("SoundButton");
    // Both requests are served in the same frame, so a back click shows that the fault stopped
    // neither the later request nor the frame.
    input_.requestClick("BackButton");
    frame();
    EXPECT_EQ(soundClicks_, 1);
    EXPECT_EQ(backClicks_, 1);
    ASSERT_FALSE(log_.empty());
    EXPECT_NE(log_.front().find("missing reference"), std::string::npos);
}

}  // namespace
}  // namespace engine
