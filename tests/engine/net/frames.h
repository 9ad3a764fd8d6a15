#pragma once
#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/engine.h"

// Runs frames until the condition holds, for work that finishes on other threads or sockets.
// The bound only keeps a broken test from hanging; it measures nothing.
inline bool runFramesUntil(engine::Engine& engine, const std::function<bool()>& condition, int maxFrames = 20000) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (condition()) return true;
        engine.runFrame();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return condition();
}
