#include <gtest/gtest.h>

#include <optional>

#include "engine/core/core.h"

namespace {

class Manager : public engine::Component {
public:
    static inline engine::Instance<Manager> instance;

protected:
    void onCreate() override { instance = this; }
};

struct Counter {
    int value = 0;
};

// The newest wins; a destroyed one reads as absent from the end of its frame; a world that ends
// takes its instances and class-wide values with it, and the next world starts fresh.
TEST(ClassWide, InstancesAndValuesBeginAndEndWithTheirWorld) {
    std::optional<engine::Engine> first{engine::EngineOptions{.fixedFrameTime = 0.02f}};
    first->log().setEchoToStandardError(false);
    Manager& older = first->world().create("Older").add<Manager>();
    Manager& newer = first->world().create("Newer").add<Manager>();
    EXPECT_EQ(Manager::instance.get(), &newer);
    EXPECT_TRUE(Manager::instance == &newer);
    newer.object().destroy();
    EXPECT_EQ(Manager::instance.get(), &newer) << "until the end of the frame";
    first->runFrame();
    EXPECT_FALSE(Manager::instance);
    EXPECT_THROW(Manager::instance->started(), engine::MissingReference);
    Manager::instance = &older;
    first->world().classWide().slot<Counter>()->value = 3;
    first.reset();
    EXPECT_EQ(Manager::instance.get(), nullptr) << "the world has ended";

    engine::Engine second{engine::EngineOptions{.fixedFrameTime = 0.02f}};
    EXPECT_EQ(Manager::instance.get(), nullptr);
    EXPECT_EQ(second.world().classWide().slot<Counter>()->value, 0);
    Manager& fresh = second.world().create("Fresh").add<Manager>();
    EXPECT_EQ(Manager::instance.get(), &fresh);
}

}  // namespace
