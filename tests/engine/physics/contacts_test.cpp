/*
 * Checks which contact callbacks physics delivers, in which frame and in what order. A table case
 * builds a scene, the fixture runs a number of frames, and the ContactLog components write lines
 * that must equal the expected list exactly, order included. Scenes are put together from flyer()
 * and gate(), with MoveAtFrame for jumps made by code. The frame numbers in the expected lines
 * follow from the flyer's speed and the gates' near faces, so a change to either shifts them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/engine/physics/fixture.h"

namespace {

using engine::BoxCollider;
using engine::Collider;
using engine::RigidBody;
using engine::SceneObject;
using engine::Vec3;
using engine::World;
using testing_support::ContactLog;
using testing_support::PhysicsFixture;
using testing_support::SteadyFlight;

// A unit box flying along +z at 10 units per second from the origin: it moves 0.2 per step from
// the second frame on, so its front stands at z = 0.5 + 0.2 (f - 1) after frame f. Gates stand
// 0.1 off that grid, so that every entry falls clearly inside one step.
SceneObject& flyer(World& world, bool trigger = true) {
    SceneObject& player = world.create("Player");
    player.add<RigidBody>().setUseGravity(false);
    player.add<BoxCollider>().setTrigger(trigger);
    player.add<SteadyFlight>();
    player.add<ContactLog>();
    return player;
}

// A unit box without a body, so its near face lies 0.5 before its centre. At z = 3.1 that face is
// at 2.6: the flyer's front is at 2.5 after frame 11 and at 2.7 after frame 12, so the entry is
// logged in frame 12.
SceneObject& gate(World& world, const std::string& name, Vec3 position, bool trigger = true) {
    SceneObject& gate = world.create(name);
    gate.transform().setPosition(position);
    gate.add<BoxCollider>().setTrigger(trigger);
    gate.add<ContactLog>();
    return gate;
}

// Moves its object to a place at a given frame, as the game moves track segments and obstacle sets.
class MoveAtFrame : public engine::Component {
public:
    std::int64_t frame = 0;
    Vec3 position{0, 0, 0};

protected:
    void update() override {
        // The expected frames rest on this move coming after the frame's physics step: the next
        // frame's step is the first to see it.
        if (engine().time().frameCount() == frame) transform().setPosition(position);
    }
};

// build runs before the first frame. name becomes part of the test's name, so it must be unique
// and free of spaces and punctuation.
struct ContactCase {
    const char* name;
    std::function<void(World&)> build;
    int frames;
    std::vector<std::string> expected;
};

class PhysicsContacts : public testing::TestWithParam<ContactCase> {};

TEST_P(PhysicsContacts, DeliversWhatBegan) {
    PhysicsFixture fixture;
    GetParam().build(fixture.world());
    fixture.frames(GetParam().frames);
    EXPECT_EQ(fixture.log(), GetParam().expected);
}

const ContactCase kCases[] = {
    {"TriggerEnteredOnce",
     [](World& world) {
         flyer(world);
         gate(world, "Gate", {0, 0, 3.1f});
     },
     60,
     {"12: Player trigger Gate", "12: Gate trigger Player"}},

    {"TriggerReenteredAfterLeaving",
     [](World& world) {
         SceneObject& player = flyer(world);
         // The move in frame 40 leaves the front at 0.5. It gains 0.2 per frame from frame 41 on
         // and so reaches 2.7, past the gate's face at 2.6, in frame 51.
         auto& back = player.add<MoveAtFrame>();
         back.frame = 40;  // back to the start, well past the gate
         gate(world, "Gate", {0, 0, 3.1f});
     },
     60,
     {"12: Player trigger Gate", "12: Gate trigger Player", "51: Player trigger Gate", "51: Gate trigger Player"}},

    {"FlightThroughAnEntryPointAndIntoAnObstacle",
     [](World& world) {
         SceneObject& player = flyer(world);
         // What the game's contact dispatch reads of the other collider: its tag and its root.
         player.component<ContactLog>()->react = [&world](Collider& other) {
             world.engine().log().write("  tag " + other.object().tag() + ", root " +
                                        other.transform().root().object().name());
         };
         SceneObject& track = world.create("Track 2");
         SceneObject& entry = gate(world, "EntryPoint", {0, 0, 3.1f});
         entry.setTag("Entry");
         entry.transform().setParent(&track.transform());
         SceneObject& set = world.create("Easy Gates");
         // The block's centre comes to 5 + 0.1 = 5.1 and its near face to 4.6, which the front
         // passes in frame 22 at 4.7.
         set.transform().setPosition({0, 0, 5});
         SceneObject& block = world.create("Block", &set);
         block.setTag("Obstacle");
         block.transform().setLocalPosition({0, 0, 0.1f});
         block.add<BoxCollider>();  // solid: the player's trigger makes it a trigger contact
         block.add<ContactLog>();
     },
     40,
     {"12: Player trigger EntryPoint", "  tag Entry, root Track 2", "12: EntryPoint trigger Player",
      "22: Player trigger Block", "  tag Obstacle, root Easy Gates", "22: Block trigger Player"}},

    {"TwoTriggersInOneStepArriveInCreationOrder",
     [](World& world) {
         // Three units wide, the flyer spans x from -1.5 to 1.5 and so meets both gates in one
         // step. Right is created first, so its contacts come first.
         flyer(world).transform().setLocalScale({3, 1, 1});
         gate(world, "Right", {1, 0, 3.1f});
         gate(world, "Left", {-1, 0, 3.1f});
     },
     30,
     {"12: Player trigger Right", "12: Right trigger Player", "12: Player trigger Left", "12: Left trigger Player"}},

    {"ChildColliderReportsToItsObjectAndTheBodysObject",
     [](World& world) {
         SceneObject& player = world.create("Player");
         player.add<RigidBody>().setUseGravity(false);
         player.add<SteadyFlight>();
         player.add<ContactLog>();
         SceneObject& nose = world.create("Nose", &player);
         // One unit ahead of the body, the nose has its front at 1.5 + 0.2 (f - 1), which is 2.7
         // in frame 7. The gate's callback names the nose, whose collider touched, not the body's
         // object.
         nose.transform().setLocalPosition({0, 0, 1});
         nose.add<BoxCollider>().setTrigger(true);
         nose.add<ContactLog>();
         gate(world, "Gate", {0, 0, 3.1f});
     },
     30,
     {"7: Nose trigger Gate", "7: Player trigger Gate", "7: Gate trigger Nose"}},

    {"SolidHitOnceWhileTouching",
     [](World& world) {
         flyer(world, false);
         gate(world, "Wall", {0, 0, 3.1f}, false);
     },
     40,
     {"12: Player solid Wall", "12: Wall solid Player"}},

    {"SolidHitNamesTheChildThatTouched",
     [](World& world) {
         SceneObject& player = world.create("Player");
         auto& body = player.add<RigidBody>();
         body.setUseGravity(false);
         body.setConstraints(engine::FreezeRotation);  // an off-centre hit would turn it away
         player.add<SteadyFlight>();
         for (const auto& [name, x] : {std::pair{"LeftWing", -2.0f}, std::pair{"RightWing", 2.0f}}) {
             SceneObject& wing = world.create(name, &player);
             wing.transform().setLocalPosition({x, 0, 0});
             wing.add<BoxCollider>();
         }
         // At x = 2 the wall spans 1.5 to 2.5, in the path of the right wing alone. Neither the
         // wings nor the player carry a ContactLog, so the wall's line is the whole log.
         gate(world, "Wall", {2, 0, 3.1f}, false);
     },
     20,
     {"12: Wall solid RightWing"}},

    {"NothingForAnInactiveCollider",
     [](World& world) {
         flyer(world);
         gate(world, "Gate", {0, 0, 3.1f}).setActive(false);
     },
     30,
     {}},

    {"NothingBetweenStatics",
     [](World& world) {
         // Both boxes fill the same space, but neither object has a RigidBody.
         gate(world, "Floor", {0, 0, 0}, false);
         gate(world, "Gate", {0, 0, 0});
     },
     5,
     {}},

    {"StaticTriggerMovedByCodeIntoThePath",
     [](World& world) {
         flyer(world);
         // Starts far behind the flyer, so nothing touches before the move. From frame 20 the near
         // face is at 5.6, and the front passes it at 5.7 in frame 27.
         auto& shift = gate(world, "Gate", {0, 0, -1000}).add<MoveAtFrame>();
         shift.frame = 20;
         shift.position = {0, 0, 6.1f};
     },
     40,
     {"27: Player trigger Gate", "27: Gate trigger Player"}},

    {"KinematicBodyMovedByCodeEntersATrigger",
     [](World& world) {
         SceneObject& player = flyer(world);
         player.component<RigidBody>()->setKinematic(true);
         auto& jump = player.add<MoveAtFrame>();
         jump.frame = 5;
         // The jump in frame 5 puts the front at 3.3, beyond the gate's near face at 2.6; the step
         // of frame 6 finds the overlap.
         jump.position = {0, 0, 2.8f};
         gate(world, "Gate", {0, 0, 3.1f});
     },
     10,
     {"6: Player trigger Gate", "6: Gate trigger Player"}},

    {"DestroyedObjectStopsAtOnce",
     [](World& world) {
         SceneObject& player = flyer(world);
         player.transform().setLocalScale({3, 1, 1});
         gate(world, "Right", {1, 0, 3.1f});
         SceneObject& left = gate(world, "Left", {-1, 0, 3.1f});
         // The first contact of the step destroys the other gate: its contact is not delivered.
         player.component<ContactLog>()->react = [&left](Collider&) { left.destroy(); };
     },
     30,
     {"12: Player trigger Right", "12: Right trigger Player"}},

    {"DeactivatedInACallbackStopsAtOnce",
     [](World& world) {
         SceneObject& player = flyer(world);
         SceneObject& gateObject = gate(world, "Gate", {0, 0, 3.1f});
         // The player's callback deactivates the gate: the gate's own callback does not come.
         player.component<ContactLog>()->react = [&gateObject](Collider&) { gateObject.setActive(false); };
     },
     30,
     {"12: Player trigger Gate"}},
};

// More pairs touch at once than Bullet's pools were sized for: every one is still delivered.
TEST(PhysicsContactsAtScale, DeliversEveryPairBeyondThePool) {
    PhysicsFixture fixture;
    constexpr int kGates = 300;
    // 600 units wide, the flyer covers x from -300 to 300. The gates stand one apart from -150 to
    // 149, so it enters them all in frame 12.
    flyer(fixture.world()).transform().setLocalScale({2.0f * kGates, 1, 1});
    for (int i = 0; i < kGates; ++i)
        gate(fixture.world(), "Gate" + std::to_string(i), {static_cast<float>(i - kGates / 2), 0, 3.1f});
    fixture.frames(13);
    int entries = 0;
    // The prefix holds the frame and the player's side, so the gates' own callbacks are not
    // counted; a pair reported twice would make the count too high.
    for (const std::string& line : fixture.log()) entries += line.starts_with("12: Player trigger Gate") ? 1 : 0;
    EXPECT_EQ(entries, kGates);
}

INSTANTIATE_TEST_SUITE_P(Table, PhysicsContacts, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ContactCase>& info) { return info.param.name; });

}  // namespace
