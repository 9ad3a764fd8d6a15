/*
 * Pins down how the world looks up objects by name or path, against one small scene whose objects
 * SetUp numbers 1 to 5. A table sends its queries through both find and findIncludingInactive, and
 * two more tests cover an object awaiting destruction and the lookup of a component. The creation
 * order in SetUp matters, because the first match wins.
 */
#include "tests/engine/core/engine_fixture.h"

namespace {

using engine::SceneObject;

// /GameManager/LevelManager             (1)
// /Level/GameManager/LevelManager       (2, not at a root)
// /Player (inactive)                    (3)
// /Holder/Player                        (4)
// /Inactive (inactive)/Deep             (5, inactive through its parent)
class FindTest : public EngineTest {
protected:
    void SetUp() override {
        auto& world = engine.world();
        SceneObject& manager = world.create("GameManager");
        byNumber[1] = &world.create("LevelManager", &manager);
        SceneObject& level = world.create("Level");
        byNumber[2] = &world.create("LevelManager", &world.create("GameManager", &level));
        byNumber[3] = &world.create("Player");
        byNumber[3]->setActive(false);
        byNumber[4] = &world.create("Player", &world.create("Holder"));
        SceneObject& inactive = world.create("Inactive");
        byNumber[5] = &world.create("Deep", &inactive);
        inactive.setActive(false);
    }
    // Slot 0 stays null; the table writes 0 for no match.
    SceneObject* byNumber[6] = {};
};

// Player shows the difference: object 3 was created first but is inactive, so find answers 4 and
// findIncludingInactive answers 3. A leading slash ties the path to a root, so /LevelManager finds
// nothing.
TEST_F(FindTest, ByNameAndByPathTheFirstActiveMatchInCreationOrder) {
    const struct {
        const char* query;
        int active;     // the object find answers (0: none)
        int inactive;   // the object findIncludingInactive answers
    } cases[] = {
        {"LevelManager", 1, 1},
        {"GameManager/LevelManager", 1, 1},
        {"/GameManager/LevelManager", 1, 1},
        {"Level/GameManager/LevelManager", 2, 2},
        {"/Level/GameManager/LevelManager", 2, 2},
        {"/LevelManager", 0, 0},
        {"Player", 4, 3},
        {"/Player", 0, 3},
        {"Holder/Player", 4, 4},
        {"Deep", 0, 5},
        {"/Inactive/Deep", 0, 5},
        {"Nobody", 0, 0},
        {"", 0, 0},
        {"/", 0, 0},
        {"GameManager//LevelManager", 0, 0},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(engine.world().find(test.query), test.active ? byNumber[test.active] : nullptr) << test.query;
        EXPECT_EQ(engine.world().findIncludingInactive(test.query), test.inactive ? byNumber[test.inactive] : nullptr)
            << test.query;
    }
}

TEST_F(FindTest, AnObjectWhoseDestroyWasRequestedIsNotFound) {
    // No frame runs after this, so the lookup already skips the object while its destroy is
    // pending.
    byNumber[1]->destroy();
    EXPECT_EQ(engine.world().find("LevelManager"), byNumber[2]);
    EXPECT_EQ(byNumber[2]->path(), "/Level/GameManager/LevelManager");
}

// Objects 3 and 5 carry a Recorder too, so their null answers come from being inactive, while
// LevelManager is found but has none.
TEST_F(FindTest, FindComponentAnswersTheComponentOfTheObjectFindAnswers) {
    Recorder& active = byNumber[4]->add<Recorder>();
    byNumber[3]->add<Recorder>();
    byNumber[5]->add<Recorder>();
    EXPECT_EQ(engine.world().findComponent<Recorder>("Player"), &active);
    EXPECT_EQ(engine.world().findComponent<Recorder>("/Player"), nullptr);
    EXPECT_EQ(engine.world().findComponent<Recorder>("Deep"), nullptr);
    EXPECT_EQ(engine.world().findComponent<Recorder>("LevelManager"), nullptr);
}

}  // namespace
