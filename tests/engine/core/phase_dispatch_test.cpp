#include <string>
#include <vector>

#include "tests/engine/core/engine_fixture.h"

namespace {

// Components with some of the per-frame callbacks and not others: each is called for exactly the
// callbacks its class has, in creation order, also once those without a callback have been
// dropped from its phase and while objects come and go.
class Plain : public engine::Component {
public:
    std::vector<std::string>* calls = nullptr;
    std::string label;
};

class StepOnly : public Plain {
protected:
    void physicsStep() override { calls->push_back(label + ":step"); }
};

class FrameOnly : public StepOnly {
protected:
    void update() override { calls->push_back(label + ":frame"); }
    void physicsStep() override {}
};

class Both : public FrameOnly {
protected:
    void physicsStep() override { calls->push_back(label + ":step"); }
};

template <class T>
T& add(engine::World& world, std::vector<std::string>& calls, const std::string& label) {
    T& component = world.create(label).add<T>();
    component.calls = &calls;
    component.label = label;
    return component;
}

TEST_F(EngineTest, EachPhaseCallsTheComponentsThatHaveItsCallbackInCreationOrder) {
    std::vector<std::string> calls;
    add<StepOnly>(engine.world(), calls, "a");
    FrameOnly& b = add<FrameOnly>(engine.world(), calls, "b");
    add<Both>(engine.world(), calls, "c");
    add<Plain>(engine.world(), calls, "plain");
    frames(2);
    calls.clear();
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:step", "c:step", "b:frame", "c:frame"}));

    b.object().destroy();
    add<Both>(engine.world(), calls, "d");
    frames(1);
    calls.clear();
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:step", "c:step", "d:step", "c:frame", "d:frame"}));
}

}  // namespace
