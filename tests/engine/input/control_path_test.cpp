#include "engine/input/control_path.h"

#include "tests/engine/core/engine_fixture.h"

namespace {

using engine::ControlPath;
using engine::SceneObject;

// /Canvas/Continue/ContinueCard/NoButton              (1)
// /Canvas/GameOverScreen/GameOverCard/Row/HomeButton  (2)
// /Canvas/Old (inactive)/NoButton                     (3, inactive through its parent)
// /NoButton                                           (4, a root)
// /Canvas/Continue/Extra/NoButton                     (5, a later match)
class ControlPathTest : public EngineTest {
protected:
    void SetUp() override {
        auto& world = engine.world();
        SceneObject& canvas = world.create("Canvas");
        SceneObject& continueScreen = world.create("Continue", &canvas);
        byNumber[1] = &world.create("NoButton", &world.create("ContinueCard", &continueScreen));
        SceneObject& row = world.create("Row", &world.create("GameOverCard", &world.create("GameOverScreen", &canvas)));
        byNumber[2] = &world.create("HomeButton", &row);
        SceneObject& old = world.create("Old", &canvas);
        byNumber[3] = &world.create("NoButton", &old);
        old.setActive(false);
        byNumber[4] = &world.create("NoButton");
        byNumber[5] = &world.create("NoButton", &world.create("Extra", &continueScreen));
    }
    SceneObject* byNumber[6] = {};
};

TEST_F(ControlPathTest, EachPartLiesAnywhereBelowTheOneBefore) {
    const struct {
        const char* path;
        int active;    // the object answered (0: none)
        int inactive;  // the same with inactive objects included
    } cases[] = {
        {"NoButton", 1, 1},
        {"Continue/NoButton", 1, 1},
        {"Continue/ContinueCard/NoButton", 1, 1},  // the exact parent chain still names it
        {"/Canvas/Continue/ContinueCard/NoButton", 1, 1},
        {"Canvas/NoButton", 1, 1},
        {"Continue/Extra/NoButton", 5, 5},
        {"GameOverScreen/HomeButton", 2, 2},
        {"Canvas/GameOverCard/HomeButton", 2, 2},
        {"/Canvas/HomeButton", 2, 2},
        {"Old/NoButton", 0, 3},
        {"/NoButton", 4, 4},                        // anchored: only the root one
        {"/Continue/NoButton", 0, 0},               // Continue is not a root
        {"ContinueCard/Continue/NoButton", 0, 0},   // the parts keep their order
        {"GameOverScreen/NoButton", 0, 0},
        {"Continue/Continue/NoButton", 0, 0},       // one object serves one part
        {"Canvas//NoButton", 0, 0},
        {"", 0, 0},
    };
    for (const auto& test : cases) {
        const ControlPath path(test.path);
        EXPECT_EQ(path.find(engine.world(), false), test.active ? byNumber[test.active] : nullptr) << test.path;
        EXPECT_EQ(path.find(engine.world(), true), test.inactive ? byNumber[test.inactive] : nullptr) << test.path;
    }
    // The world's own find keeps the exact parent chain.
    EXPECT_EQ(engine.world().find("Continue/NoButton"), nullptr);
    EXPECT_EQ(engine.world().find("Continue/ContinueCard/NoButton"), byNumber[1]);
}

TEST_F(ControlPathTest, ADestroyedObjectIsNotNamed) {
    byNumber[1]->destroy();
    EXPECT_EQ(ControlPath("Continue/NoButton").find(engine.world(), false), byNumber[5]);
    frames(1);
    EXPECT_EQ(ControlPath("ContinueCard/NoButton").find(engine.world(), true), nullptr);
}

}  // namespace
