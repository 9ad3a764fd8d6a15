#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/core.h"
#include "engine/core/inspector.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace engine {
namespace {

// Writes down what a component shows the inspector, as text by field name.
class RecordingInspector final : public Inspector {
public:
    std::map<std::string, std::string, std::less<>> fields;

    void field(std::string_view name, bool value) override { put(name, value ? "true" : "false"); }
    void field(std::string_view name, int value) override { put(name, std::to_string(value)); }
    void field(std::string_view name, float value) override { put(name, std::to_string(value)); }
    void field(std::string_view name, Vec2) override { put(name, "vec2"); }
    void field(std::string_view name, Vec3) override { put(name, "vec3"); }
    void field(std::string_view name, Color value) override { put(name, "colour " + std::to_string(value.w)); }
    void field(std::string_view name, std::string_view value) override { put(name, std::string(value)); }
    void reference(std::string_view name, const SceneObject* target) override {
        put(name, target ? target->path() : "absent");
    }

private:
    void put(std::string_view name, std::string value) { fields[std::string(name)] = std::move(value); }
};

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

    icon.destroy();
    button.interactable = false;
    engine.runFrame();
    button.describe(seen);
    EXPECT_EQ(seen.fields["target image"], "absent");
    EXPECT_EQ(seen.fields["interactable"], "false");

    // A component that says nothing about itself shows no fields.
    struct Quiet : Component {};
    RecordingInspector quiet;
    object.add<Quiet>().describe(quiet);
    EXPECT_TRUE(quiet.fields.empty());
}

}  // namespace
}  // namespace engine
