#include <gtest/gtest.h>

#include <memory>

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/store/settings.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/display/common_class.h"
#include "framework/display/id.h"
#include "framework/display/resizing_gui_text.h"
#include "framework/display/resizing_gui_texture.h"
#include "framework/display/resizing_viewport.h"
#include "framework/display/table_view_ajust_size.h"
#include "support/engine_fixture.h"

namespace {

using testing_support::EngineFixture;

// The rating counter is read from the stored settings at start and written back at quit; the
// per-level values are cleared at start.
TEST(CommonClassTest, CarriesTheRatingCounterThroughStoredSettings) {
    EngineFixture fixture;
    engine::Settings settings(fixture.engine().log());
    settings.openInMemory();
    fixture.engine().provide(settings);
    settings.setInt("RateCount", 3);
    framework::CommonClass::Shared& shared = framework::CommonClass::shared(fixture.world());
    shared._CurrentLevelScore = 40;
    shared._LevelSelectedButton = 2;
    fixture.world().create("Common").add<framework::CommonClass>();
    fixture.frames(1);
    EXPECT_EQ(shared._CountForRateGame, 3);
    EXPECT_EQ(shared._CurrentLevelScore, 0);
    EXPECT_EQ(shared._LevelSelectedButton, 0);

    shared._CountForRateGame = 4;
    fixture.engine().shutdown();
    EXPECT_EQ(settings.getInt("RateCount"), 4);
}

TEST(IdTest, AnswersItsIdentifier) {
    EngineFixture fixture;
    auto& id = fixture.world().create("Tagged").add<framework::ID>();
    id._ID = "level-7";
    EXPECT_EQ(fixture.world().find("Tagged")->component<framework::ID>()->GetID(), "level-7");
}

// The text's reference position follows the viewport's ratio every frame, so a rotation rescales it.
TEST(ResizingGuiTextTest, ScalesItsPositionByTheViewportsRatioEachFrame) {
    EngineFixture fixture(0.02f, 1470, 1100);
    fixture.world().create("Camera").add<engine::Camera>().object().add<framework::ResizingViewport>();
    auto& object = fixture.world().create("Score");
    object.add<engine::Label>();
    auto& text = object.add<framework::ResizingGUIText>();
    text.pi_X = 10;
    text.pi_Y = -4;
    fixture.frames(2);
    const float ratio = framework::ResizingViewport::instance->ratio;
    EXPECT_FLOAT_EQ(ratio, 2.0f);
    EXPECT_EQ(text.scaledPosition(), engine::Vec2(20, -8));
    fixture.engine().screen().resize(735, 550);
    fixture.frames(2);
    EXPECT_EQ(text.scaledPosition(), engine::Vec2(10, -4));
}

// A size below 1 is derived from the picture (100 pixels a unit) and the default resolution; a
// size the scene gives is kept.
TEST(ResizingGuiTextureTest, DerivesAMissingSizeFromThePicture) {
    EngineFixture fixture(0.02f, 1470, 1100);
    const auto picture = std::make_shared<engine::Texture>("badge", 200, 100, std::vector<std::uint8_t>(200 * 100 * 4));
    auto& object = fixture.world().create("Badge");
    object.add<engine::Image>().setTexture(picture);
    auto& sized = object.add<framework::ResizingGUITexture>();
    sized.pi_Height = 3;
    fixture.frames(1);
    EXPECT_FLOAT_EQ(sized.pi_Width, 2.0f * (735.0f / 1470.0f));
    EXPECT_FLOAT_EQ(sized.pi_Height, 3);
}

struct OrthographicCase {
    int width, height;
    float expectedSize;
};

// At creation the camera's orthographic size shrinks by (W/H) / 0.75, and stays so afterwards.
TEST(TableViewAjustSizeTest, ScalesTheOrthographicSizeByTheAspectOnce) {
    for (const OrthographicCase c : {OrthographicCase{600, 800, 5}, OrthographicCase{1200, 800, 2.5f},
                                     OrthographicCase{450, 1200, 10}}) {
        SCOPED_TRACE(c.width);
        EngineFixture fixture(0.02f, c.width, c.height);
        auto& object = fixture.world().create("Table");
        auto& camera = object.add<engine::Camera>();
        camera.orthographicSize = 5;
        object.add<framework::tableViewAjustSize>();
        EXPECT_FLOAT_EQ(camera.orthographicSize, c.expectedSize);
        fixture.engine().screen().resize(800, 800);
        fixture.frames(2);
        EXPECT_FLOAT_EQ(camera.orthographicSize, c.expectedSize);
    }
}

}  // namespace
