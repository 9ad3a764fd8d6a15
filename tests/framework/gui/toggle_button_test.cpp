/*
 * Checks a button that steps through named states, renames its object after the current state and
 * keeps the selection in stored settings. The fixture provides in-memory settings before a toggle
 * exists, and makeToggle fills in names and key before the first frame, when the stored selection
 * is read. A test that needs an earlier selection therefore writes it before calling makeToggle.
 */
#include <gtest/gtest.h>

#include "engine/store/settings.h"
#include "engine/ui/image.h"
#include "framework/gui/gui_toggle_button.h"
#include "support/engine_fixture.h"

namespace {

using framework::GUIToggleButton;

class ToggleButtonTest : public ::testing::Test {
protected:
    ToggleButtonTest() {
        settings.openInMemory();
        fixture.engine().provide<engine::Settings>(settings);
    }

    GUIToggleButton& makeToggle(std::vector<std::string> names, std::string key = "Difficulty") {
        engine::SceneObject& object = fixture.world().create("Toggle");
        auto& toggle = object.add<GUIToggleButton>();
        toggle._StateNames = std::move(names);
        toggle._settingForStorage = std::move(key);
        fixture.frames(1);
        return toggle;
    }

    testing_support::EngineFixture fixture;
    // Declared after the fixture because its initializer uses the fixture's log, and members are
    // built in order of declaration.
    engine::Settings settings{fixture.engine().log()};
};

TEST_F(ToggleButtonTest, StepsWrapAtBothEndsRenameTheObjectAndStoreTheSelection) {
    GUIToggleButton& toggle = makeToggle({"Easy", "Normal", "Hard"});
    // The fallback of -1 tells a stored 0 from a key that was not written.
    EXPECT_EQ(settings.getInt("Difficulty", -1), 0) << "an absent key is created with 0";
    EXPECT_EQ(toggle.object().name(), "Easy");

    struct Step {
        bool next;
        int selection;
        const char* name;
    };
    // The steps build on each other: 0, 1, 2, then forward to 0 again, and back from 0 to 2 and 1.
    for (const Step& step : {Step{true, 1, "Normal"}, Step{true, 2, "Hard"}, Step{true, 0, "Easy"},
                             Step{false, 2, "Hard"}, Step{false, 1, "Normal"}}) {
        step.next ? toggle.onNextButton() : toggle.onPreviousButton();
        EXPECT_EQ(toggle.currentSelection(), step.selection);
        EXPECT_EQ(toggle.object().name(), step.name);
        EXPECT_EQ(settings.getInt("Difficulty"), step.selection);
    }
}

TEST_F(ToggleButtonTest, ARestoredSelectionKeepsTheFirstNameUntilTheNextChange) {
    settings.setInt("Difficulty", 1);
    GUIToggleButton& toggle = makeToggle({"Easy", "Normal", "Hard"});
    EXPECT_EQ(toggle.currentSelection(), 1);
    EXPECT_EQ(toggle.object().name(), "Easy");
    // Reading the stored 1 sets the selection but not the name, so the object is called Easy until
    // this call applies the current state's name.
    toggle.toggleBackToNormalAction();
    EXPECT_EQ(toggle.object().name(), "Normal");
}

TEST_F(ToggleButtonTest, AStoredIndexOutOfRangeIsIgnoredAndLeftAsItWas) {
    settings.setInt("Difficulty", 7);
    GUIToggleButton& toggle = makeToggle({"Easy", "Normal", "Hard"});
    EXPECT_EQ(toggle.currentSelection(), 0);
    // Three names allow 0 to 2. The toggle falls back to 0 without writing it, so the stored 7
    // survives.
    EXPECT_EQ(settings.getInt("Difficulty"), 7);
}

TEST_F(ToggleButtonTest, WithAnImageAndNoPicturesThereIsOneStateNamedAfterTheObject) {
    engine::SceneObject& object = fixture.world().create("Sound On");
    object.add<engine::Image>();
    auto& toggle = object.add<GUIToggleButton>();
    // Given on purpose to be replaced: with an image and no pictures, the object's own name
    // becomes the single state, and stepping either way wraps to 0.
    toggle._StateNames = {"ignored", "names"};
    fixture.frames(1);
    EXPECT_EQ(toggle._StateNames, std::vector<std::string>{"Sound On"});
    toggle.onNextButton();
    toggle.onPreviousButton();
    EXPECT_EQ(toggle.currentSelection(), 0);
    EXPECT_EQ(object.name(), "Sound On");
}

}  // namespace
