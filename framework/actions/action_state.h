#pragma once

namespace framework {

// Where an action stands. A completed action stays attached and may be run again.
enum class ActionState : int {
    ActionNotRunning = 0,  // never started
    ActionRun = 1,         // advances each frame
    ActionPause = 2,       // keeps its progress, does not advance
    ActionComplete = 3,
};

// The state's word, for the inspector.
inline const char* actionStateName(ActionState state) {
    switch (state) {
        case ActionState::ActionNotRunning: return "not running";
        case ActionState::ActionRun: return "running";
        case ActionState::ActionPause: return "paused";
        case ActionState::ActionComplete: return "complete";
    }
    return "unknown";
}

}  // namespace framework
