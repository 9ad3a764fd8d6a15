#include "tests/engine/core/engine_fixture.h"

namespace {

struct Stored {
    int value = 7;
};

// Reaches a service and a component by path in every callback it has, as a game component does.
class Needy : public engine::Component {
public:
    engine::ServiceRef<Stored> stored{*this};
    engine::PathRef<Recorder> counter{*this, "/Managers/Counter"};
    int seen = 0;
    int counted = 0;

protected:
    void start() override { reach(); }
    void update() override { reach(); }
    void applicationPaused(bool) override { reach(); }

private:
    void reach() {
        seen += stored->value;
        counted += counter->value;
    }
};

class CollaboratorTest : public EngineTest {
protected:
    Needy& needy() {
        engine::SceneObject& screen = engine.world().create("Screen");
        return engine.world().create("Offer", &screen).add<Needy>();
    }
};

TEST_F(CollaboratorTest, AMissingServiceIsReportedOnceWithTheObjectsPathAndEveryLaterReachIsQuiet) {
    Needy& offer = needy();
    frames(3);
    engine.setApplicationPaused(true);
    frames(1);

    EXPECT_EQ(log.count("[engine] "), 1) << log.joined();
    EXPECT_EQ(log.count("missing reference in Needy on /Screen/Offer during start: the service Stored is absent"), 1)
        << log.joined();
    EXPECT_EQ(offer.seen, 0);
    EXPECT_EQ(offer.stored.get(), nullptr);  // asking whether it is there says nothing
    EXPECT_EQ(log.count("[engine] "), 1);
}

TEST_F(CollaboratorTest, AComponentByPathIsFoundOnceAndItsAbsenceNamesThePath) {
    Stored stored;
    engine.provide(stored);
    Recorder& counter = engine.world().create("Counter", &engine.world().create("Managers")).add<Recorder>();
    counter.value = 2;
    Needy& offer = needy();
    frames(2);  // start, and two frame callbacks
    EXPECT_EQ(offer.seen, 21);
    EXPECT_EQ(offer.counted, 6);

    // Found once: a newer object at the same path is not the one the component holds, and once
    // the one it holds is gone, the reach is reported once.
    counter.object().destroy();
    frames(1);  // the destroy takes effect at the end of this frame
    engine.world().create("Counter", &engine.world().create("Managers")).add<Recorder>().value = 5;
    frames(3);
    EXPECT_EQ(offer.counted, 8);
    EXPECT_EQ(log.count("[engine] "), 1) << log.joined();
    EXPECT_TRUE(log.contains("on /Screen/Offer during frame: no Recorder is at /Managers/Counter")) << log.joined();
}

TEST_F(CollaboratorTest, ARenamedChildIsAnAbsentReferenceNamingTheParentAndTheName) {
    engine::SceneObject& panel = engine.world().create("Panel", &engine.world().create("Canvas"));
    engine::SceneObject& caption = engine.world().create("Caption", &panel);
    engine.world().create("Caption", &engine.world().create("Deeper", &panel));
    EXPECT_EQ(&panel.transform().findChild("Caption"), &caption.transform());

    caption.setName("Title");
    try {
        panel.transform().findChild("Caption");
        ADD_FAILURE() << "an absent child was answered";
    } catch (const engine::MissingReference& absent) {
        EXPECT_STREQ(absent.what(), "/Canvas/Panel has no child named \"Caption\"");
    }
}

}  // namespace
