#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/ui/ui_setup.h"

namespace engine {

// A headless engine with an Input fed by the test and the UI module, stepping 0.02 s a frame.
// No renderer: the UI lays out, routes input and runs its GUI draws all the same.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override { start(1280, 720); }
    void TearDown() override {
        ui_.reset();
        engine_.reset();
    }

    void start(int width, int height) {
        ui_.reset();
        engine_ = std::make_unique<Engine>(EngineOptions{0.02f, 7});
        engine_->log().setEchoToStandardError(false);
        engine_->log().addSink([this](std::string_view line) { log_.emplace_back(line); });
        engine_->screen().resize(width, height);
        engine_->provide<Input>(input_);
        ui_ = std::make_unique<UiSetup>(*engine_, nullptr);
    }

    // One frame with whatever the test fed Input before it; "this frame" input clears after it.
    void frame() {
        engine_->runFrame();
        input_.beginFrame();
    }
    void press(Vec2 at) {
        input_.pressPointer(0, at);
        frame();
    }
    void move(Vec2 to) {
        input_.movePointer(to);
        frame();
    }
    void release(Vec2 at) {
        input_.releasePointer(0, at);
        frame();
    }
    void tap(Vec2 at) {
        press(at);
        release(at);
    }
    void key(const std::string& name) {
        input_.setKey(name, true);
        frame();
        input_.setKey(name, false);
    }

    Rect rectOf(const std::string& name) const {
        const SceneObject* object = engine_->world().find(name);
        const UiElement* element = object ? ui().layout().find(*object) : nullptr;
        if (!element) ADD_FAILURE() << name << " is not laid out";
        return element ? element->rect : Rect{};
    }
    static Vec2 centre(const Rect& r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }

    World& world() { return engine_->world(); }
    UiModule& ui() const { return ui_->module(); }

    Input input_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<UiSetup> ui_;
    std::vector<std::string> log_;
};

}  // namespace engine
