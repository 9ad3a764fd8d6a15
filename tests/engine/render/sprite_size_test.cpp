#include "tests/engine/render/fixture.h"

namespace engine {
namespace {

// How far a sprite's glow reaches on screen, however near it comes to the lens.
class RenderSpriteSize : public RenderTest {
protected:
    // Pixels up from the middle row at column x until the glow falls under a twentieth of its
    // brightness there; 0 when the middle is dark.
    static int reachUp(const Picture& picture, int x) {
        const int middle = picture.height / 2;
        const int peak = picture.at(x, middle).x;
        if (peak < 40) return 0;
        int reach = 0;
        while (middle + reach + 1 < picture.height && picture.at(x, middle + reach + 1).x * 20 >= peak) ++reach;
        return reach;
    }
};

// The bound is 15% of the shorter side, here the height of 90 pixels: a half-size of 6.75 pixels
// at most, of which the dot's glow shows about 0.7. A sprite under it keeps its size.
TEST_F(RenderSpriteSize, ASpriteSpansAtMostAShareOfThePictureHoweverNearItComes) {
    addCamera("Camera").clearColor = {0, 0, 0, 1};
    struct Case {
        float size;
        float distance;
        int least, most;  // reach in pixels
    };
    const Case cases[] = {
        {20, 5, 3, 6},     // as large as the view
        {200, 4, 3, 6},    // many times larger
        {4, 8, 3, 6},      // twice the bound
        {0.8f, 10, 1, 3},  // half-size 0.4 / (10 tan 30°) of 45 pixels, 3.1 pixels: under the bound
    };
    int index = 0;
    for (const Case& c : cases) {
        ParticleEmitter& glow = addGlow("Glow" + std::to_string(index++), {0, 0, c.distance - 10}, c.size, {1, 1, 1, 1});
        const int reach = reachUp(frame(), kWidth / 2);
        EXPECT_GE(reach, c.least) << "size " << c.size << " at " << c.distance;
        EXPECT_LE(reach, c.most) << "size " << c.size << " at " << c.distance;
        glow.object().setActive(false);
    }
}

// In portrait the shorter side is the width: the bound in pixels stays what it is in landscape.
TEST_F(RenderSpriteSize, TheBoundFollowsTheShorterSideInPortrait) {
    Camera& landscape = addCamera("Landscape");
    landscape.clearColor = {0, 0, 0, 1};
    landscape.viewport = {0, 0, 0.75f, 1};  // 120 × 90 pixels
    Camera& portrait = addCamera("Portrait");
    portrait.clearColor = {0, 0, 0, 1};
    portrait.viewport = {0.75f, 0, 0.25f, 1};  // 40 × 90 pixels
    addGlow("Glow", {0, 0, -5}, 20, {1, 1, 1, 1});
    const Picture picture = frame();
    const int wide = reachUp(picture, kWidth * 3 / 8), narrow = reachUp(picture, kWidth * 7 / 8);
    EXPECT_GE(narrow, 1);
    EXPECT_LE(narrow * 2, wide + 1) << "landscape " << wide << ", portrait " << narrow;
}

}  // namespace
}  // namespace engine
