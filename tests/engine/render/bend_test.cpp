#include "engine/render/mesh_factory.h"
#include "engine/render/mesh_renderer.h"
#include "tests/engine/render/fixture.h"

namespace engine {
namespace {

class RenderBend : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        if (IsSkipped()) return;
        lighting_.ambientColor = {1, 1, 1, 1};
        lighting_.lightColor = {0, 0, 0, 1};
        engine().provide<SceneLighting>(lighting_);
        Camera& camera = addCamera("Camera", {0, 2, 0});
        camera.clearColor = {0, 0, 0, 1};
        camera.farClip = 1000;
        // A thin straight rod along the track's axis, 300 units long, with rings to bend.
        TrackShape rod;
        rod.sides = 6;
        rod.radius = 3;  // wide enough to stay more than a pixel wide 300 units away
        rod.length = 300;
        rod.ringSpacing = 2;
        rod.inside = false;
        rod.stripe = rod.otherStripe = Color(1);
        material_ = std::make_shared<Material>("bend");
        SceneObject& object = world().create("Track");
        object.transform().setPosition({0, -4, 4});
        object.add<MeshRenderer>(MeshFactory::track(rod), material_);
    }

    // The mean column of the lit pixels in a row, or -1 when the row has none.
    static double centreOfRow(const Picture& picture, int y) {
        double sum = 0;
        int count = 0;
        for (int x = 0; x < picture.width; ++x)
            if (picture.at(x, y).x > 100) sum += x, ++count;
        return count ? sum / count : -1;
    }
    // The lowest row that shows the rod: its near end.
    static int nearRow(const Picture& picture) {
        for (int y = 0; y < picture.height; ++y)
            if (centreOfRow(picture, y) >= 0) return y;
        return -1;
    }
    // The highest row that shows the rod: its far end.
    static int farRow(const Picture& picture) {
        for (int y = picture.height - 1; y >= 0; --y)
            if (centreOfRow(picture, y) >= 0) return y;
        return -1;
    }

    // The mean column of the pure green pixels, which only a green effect leaves.
    static double centreOfGreen(const Picture& picture) {
        double sum = 0;
        int count = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                if (picture.at(x, y).y > 100 && picture.at(x, y).x < 60) sum += x, ++count;
        return count ? sum / count : -1;
    }

    SceneLighting lighting_;
    MaterialRef material_;
};

TEST_F(RenderBend, OffsetMovesTheFarEndSidewaysAndKeepsTheNearEnd) {
    const Picture straight = frame();
    const int near = nearRow(straight);
    const int far = farRow(straight);
    ASSERT_GT(far, kHeight / 3) << "the rod reaches towards the horizon";
    EXPECT_NEAR(centreOfRow(straight, near), kWidth / 2.0, 2);
    EXPECT_NEAR(centreOfRow(straight, far), kWidth / 2.0, 2);

    const struct {
        Vec2 offset;
        double shift;  // of the far end, in columns; the sign gives the side
    } cases[] = {{{10, 0}, 15}, {{-10, 0}, -15}};
    for (const auto& bend : cases) {
        material_->setVector("_QOffset", {bend.offset, 0, 0});
        const Picture bent = frame();
        EXPECT_NEAR(centreOfRow(bent, near), centreOfRow(straight, near), 1.5) << "the near end stays";
        const double shift = centreOfRow(bent, farRow(bent)) - kWidth / 2.0;
        if (bend.shift > 0)
            EXPECT_GT(shift, bend.shift) << "offset " << bend.offset.x;
        else
            EXPECT_LT(shift, bend.shift) << "offset " << bend.offset.x;
    }
    material_->setVector("_QOffset", {0, 10, 0, 0});
    EXPECT_GT(farRow(frame()), far + 10) << "a positive y lifts the far end";
    material_->setVector("_QOffset", {0, -10, 0, 0});
    EXPECT_LT(farRow(frame()), far - 5) << "a negative y lowers it";
}

TEST_F(RenderBend, AMaterialWithoutTheOffsetIsNotBentByAnothersValue) {
    // Same shader, two materials: the second has no "_QOffset" and must draw straight.
    material_->setVector("_QOffset", {10, 0, 0, 0});
    const Picture bent = frame();
    auto plain = std::make_shared<Material>("bend");
    world().find("Track")->component<MeshRenderer>()->setMaterial(plain);
    SceneObject& other = world().create("Bent Far Away");
    other.transform().setPosition({0, 0, -500});  // behind the camera, but drawn first in its batch order
    other.add<MeshRenderer>(MeshFactory::box({1, 1, 1}), material_);
    const Picture straight = frame();
    EXPECT_NEAR(centreOfRow(straight, farRow(straight)), kWidth / 2.0, 2);
    EXPECT_GT(std::abs(centreOfRow(bent, farRow(bent)) - kWidth / 2.0), 15);
}

TEST_F(RenderBend, AnEffectWithTheTracksOffsetBendsWithTheTrack) {
    // High above the rod's far end, 200 ahead: an offset of 10 moves that depth by
    // 0.0001 × 200² × 10 = 40 units, which the camera shows as 40 / (200 tan 30° × 16/9) of
    // half the width.
    ParticleEmitter& glow = addGlow("Fire", {0, 42, 200}, 20, {0, 1, 0, 1});
    const double straight = centreOfGreen(frame());
    ASSERT_GE(straight, 0);
    EXPECT_NEAR(straight, kWidth / 2.0, 1.5);

    const double expectedShift = 40 / (200 * std::tan(30 * Math::kDegToRad) * 16 / 9) * kWidth / 2;
    for (const MaterialRef& material : {material_, glow.material()}) material->setVector("_QOffset", {10, 0, 0, 0});
    EXPECT_NEAR(centreOfGreen(frame()) - straight, expectedShift, 2);
}

}  // namespace
}  // namespace engine
