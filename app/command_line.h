#pragma once
#include <optional>
#include <string>

#include "engine/app/program_options.h"

namespace app {

// The program's command line, read into ProgramOptions. Bad arguments and a bad input script end
// the program with status 2 and a message that names the argument or the script's line.
class CommandLine {
public:
    struct Outcome {
        std::optional<engine::ProgramOptions> options;  // unset: exit at once
        int exitStatus = 0;
    };

    static constexpr int kBadArguments = 2;

    // Prints help, the version and errors itself.
    static Outcome parse(int argc, char** argv);

private:
    static Outcome fail(const std::string& message);
    // Each answers an error message, or nothing.
    static std::optional<std::string> readFrames(const std::string& text, engine::ProgramOptions& options);
    static std::optional<std::string> readFrameTime(const std::string& text, engine::ProgramOptions& options);
    static std::optional<std::string> readSize(const std::string& text, engine::ProgramOptions& options);
    static std::optional<std::string> readScreenshot(const std::string& text, engine::ProgramOptions& options);
    static std::optional<std::string> readInput(const std::string& file, engine::ProgramOptions& options);
    static bool displayAvailable();
};

}  // namespace app
