#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input_script.h"

namespace engine {

// What the command line asked for, checked and parsed; the application and its modules read it.
struct ProgramOptions {
    struct Screenshot {
        std::int64_t frame = 0;  // counted like Time::frameCount()
        std::filesystem::path file;
    };

    // No window (also when the machine has no display).
    bool headless = false;
    // Stop after this many frames; unset, run until quit.
    std::optional<std::int64_t> frames;
    // Every frame advances by exactly this many seconds; unset, by the real time that passed.
    std::optional<float> frameTime;
    // Unset, the generator is seeded from the system's entropy.
    std::optional<std::uint64_t> seed;
    // Where settings.db lives; unset, the user's data folder.
    std::optional<std::filesystem::path> dataFolder;
    // The scripted input, already parsed.
    std::optional<InputScript> input;
    std::vector<Screenshot> screenshots;
    std::optional<std::filesystem::path> logFile;
    // Each frame's number and wall time in microseconds, a line per frame.
    std::optional<std::filesystem::path> frameTimesFile;
    // Where to write the frame trace; unset, none is written.
    std::optional<std::filesystem::path> traceFile;
    int width = 1280;
    int height = 720;
    std::optional<std::string> configUrl;
    // The game plays itself.
    bool autopilot = false;
};

}  // namespace engine
