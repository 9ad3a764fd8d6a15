#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "support/log_capture.h"

// A real engine with a fixed frame time of 0.02 s, its log captured.
class EngineTest : public ::testing::Test {
protected:
    void frames(int count) {
        for (int i = 0; i < count; ++i) engine.runFrame();
    }

    // Before the engine: destroy callbacks still write to it while the engine goes.
    std::vector<std::string> journal;
    engine::Engine engine{engine::EngineOptions{.fixedFrameTime = 0.02f}};
    LogCapture log{engine.log()};
};

// Writes "label:callback" (and "@frame" for frame callbacks) into a journal for each callback.
class Recorder : public engine::Component {
public:
    std::vector<std::string>* journal = nullptr;
    std::string label;
    int value = 0;  // set by builders; the creation callback records what it sees

protected:
    void note(const std::string& what) const {
        if (journal) journal->push_back(label + ":" + what);
    }
    void onCreate() override { note("create " + std::to_string(value)); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void start() override { note("start"); }
    void update() override { note("frame@" + std::to_string(engine().time().frameCount())); }
    void onDestroy() override { note("destroy"); }
};
