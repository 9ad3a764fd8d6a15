#include <stdexcept>
#include <thread>
#include <vector>

#include "tests/engine/core/engine_fixture.h"

namespace {

class Counter : public engine::Component {
public:
    int frames = 0;

protected:
    void update() override { ++frames; }
};

// An SDK's thread posts steps, one of which throws: the fault is reported once for its poster, the
// steps after it run, and the frames go on.
TEST_F(EngineTest, AThrowingQueuedStepIsReportedOnceAndTheFrameGoesOn) {
    const Counter& counter = engine.world().create("Counter").add<Counter>();
    std::vector<int> ran;
    const auto postAll = [&] {
        std::thread sdk([&] {
            engine.mainThread().post([&] { ran.push_back(1); }, "the ads SDK");
            engine.mainThread().post([] { throw std::out_of_range("vector::_M_range_check"); }, "the ads SDK");
            engine.mainThread().post([&] { ran.push_back(3); }, "the ads SDK");
        });
        sdk.join();
    };
    postAll();
    frames(1);
    postAll();
    frames(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 1, 3}));
    EXPECT_EQ(counter.frames, 2);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"[engine] exception in work posted to the main thread by the "
                                                    "ads SDK: vector::_M_range_check"});

    engine.mainThread().post([] { throw engine::MissingReference("a reference to Ad is absent"); }, "the analytics service");
    frames(1);
    EXPECT_EQ(log.count("missing reference in work posted to the main thread by the analytics service"), 1);
}

}  // namespace
