#pragma once
#include <functional>
#include <string>
#include <vector>

#include "framework/actions/c_action.h"
#include "support/engine_fixture.h"

namespace action_tests {

using testing_support::EngineFixture;

// Runs frames until `done` holds and answers the number of that frame, counted from 1; 0 if it
// did not hold within `limit` frames.
inline int framesUntil(EngineFixture& fixture, const std::function<bool()>& done, int limit = 1000) {
    for (int frame = 1; frame <= limit; ++frame) {
        fixture.frames(1);
        if (done()) return frame;
    }
    return 0;
}

inline int framesUntilComplete(EngineFixture& fixture, const framework::CAction& action, int limit = 1000) {
    return framesUntil(fixture, [&] { return action.state() == framework::ActionState::ActionComplete; }, limit);
}

// Stands in for the parent of an action: records the reports it receives.
class ReportLog {
public:
    framework::CAction::internalCallBack listener(std::string name) {
        return [this, name](framework::CAction&) { events.push_back(name); };
    }
    std::function<void()> note(std::string name) {
        return [this, name] { events.push_back(name); };
    }
    std::vector<std::string> events;
};

}  // namespace action_tests
