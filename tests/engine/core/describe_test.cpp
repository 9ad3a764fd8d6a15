/*
 * Checks that a component's describe call reports its fields as they stand at that moment, read
 * back by field name from a recording inspector. The test describes a button and a label, destroys
 * the image the button points at, and describes the button again.
 */
#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "engine/core/inspector.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "support/recording_inspector.h"

namespace engine {
namespace {

TEST(ComponentDescription, FieldsShowTheirLiveValuesAndAReferenceReadsAbsentOnceItsTargetIsGone) {
    Engine engine(EngineOptions{0.02f, 1});
    World& world = engine.world();
    SceneObject& canvas = world.create("Canvas");
    SceneObject& icon = world.create("Icon", &canvas);
    SceneObject& object = world.create("Play", &canvas);
    Button& button = object.add<Button>();
    button.targetImage = Ref<Image>(icon.add<Image>());
    Label& label = object.add<Label>();
    label.setText("PLAY");
    engine.runFrame();

    RecordingInspector seen;
    button.describe(seen);
    label.describe(seen);
    EXPECT_EQ(seen.fields["target image"], "/Canvas/Icon");
    EXPECT_EQ(seen.fields["interactable"], "true");
    EXPECT_EQ(seen.fields["text"], "PLAY");

    // The destroy is carried out only at the end of the frame run below, so the second describe
    // has to follow it to read absent.
    icon.destroy();
    button.interactable = false;
    engine.runFrame();
    button.describe(seen);
    EXPECT_EQ(seen.fields["target image"], "absent");
    EXPECT_EQ(seen.fields["interactable"], "false");

    // A component that says nothing about itself shows no fields.
    struct Quiet : Component {};
    // A fresh recorder is needed, since the earlier one still holds the button's and label's
    // entries.
    RecordingInspector quiet;
    object.add<Quiet>().describe(quiet);
    EXPECT_TRUE(quiet.fields.empty());
}

}  // namespace
}  // namespace engine
