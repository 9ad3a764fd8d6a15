#pragma once
#include <string>
#include <vector>

#include "engine/core/core.h"

namespace testing_support {

// An engine with a fixed frame time whose log is captured, for tests that run real frames.
class EngineFixture {
public:
    explicit EngineFixture(float frameTime = 0.02f, int width = 1280, int height = 720)
        : engine_(engine::EngineOptions{.fixedFrameTime = frameTime, .seed = 7}) {
        engine_.log().setEchoToStandardError(false);
        engine_.log().addSink([this](std::string_view line) { lines_.emplace_back(line); });
        engine_.screen().resize(width, height);
    }
    ~EngineFixture() { engine_.shutdown(); }

    engine::Engine& engine() { return engine_; }
    engine::World& world() { return engine_.world(); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) engine_.runFrame();
    }
    const std::vector<std::string>& log() const { return lines_; }

private:
    engine::Engine engine_;
    std::vector<std::string> lines_;
};

}  // namespace testing_support
