/*
 * Turns the program's arguments into engine::ProgramOptions, or into an exit status after a
 * printed message. CLI11 collects the values as plain text, then parse hands the ones that need
 * checking to the read functions, which write into the shared options only once their text has
 * passed. The first error stops the later checks and goes through fail, so a half-filled options
 * object never reaches the caller.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "engine/core/time.h"
#include "engine/render/render_options.h"

namespace app {

namespace {

// A number that fills the text completely.
template <class Number>
bool readNumber(std::string_view text, Number& number) {
    // from_chars stops at the first character that does not fit, so the end must be compared too:
    // "12abc" reads 12 but ends at "a" and is refused. Empty text, leading spaces, a plus sign and
    // values out of the type's range also fail.
    const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), number);
    return failed == std::errc() && end == text.data() + text.size();
}

}  // namespace

CommandLine::Outcome CommandLine::parse(int argc, char** argv) {
    engine::ProgramOptions options;
    CLI::App cli("Gyro Run: fly through the track, steer by touch or tilt, do not touch the obstacles.", "gyrorun");
    cli.set_version_flag("--version", std::string(GYRO_VERSION));
    bool headless = false;
    // Numbers are kept as text here, so that readNumber decides what counts as one and the
    // messages can quote what was typed.
    std::string frames, frameTime, seed, dataFolder, inputFile, logFile, traceFile, size, configUrl, frameTimesFile;
    std::vector<std::string> screenshots;
    cli.add_flag("--headless", headless, "run without a window (implied when there is no display)");
    auto* framesOption = cli.add_option("--frames", frames, "stop after N frames")->type_name("N");
    auto* dtOption = cli.add_option("--dt", frameTime, "advance every frame by exactly S seconds")->type_name("S");
    auto* seedOption =
        cli.add_option("--seed", seed, "seed of the random generator (unset, one from the system's entropy)")
            ->type_name("N");
    auto* dataOption = cli.add_option("--data-dir", dataFolder, "folder of the stored settings")->type_name("DIR");
    auto* inputOption = cli.add_option("--input", inputFile, "scripted input, one event a line")->type_name("FILE");
    cli.add_option("--screenshot", screenshots, "save a PNG of frame FRAME to FILE (repeatable)")
        ->type_name("FRAME:FILE");
    auto* logOption = cli.add_option("--log", logFile, "also write the log to FILE")->type_name("FILE");
    auto* traceOption = cli.add_option("--trace", traceFile, "write the frames' phases and the engine's spans to FILE")
                            ->type_name("FILE");
    auto* sizeOption = cli.add_option("--size", size, "picture size in pixels")->type_name("WxH");
    auto* urlOption = cli.add_option("--config-url", configUrl, "address of the remote configuration document")
                        ->type_name("URL");
    cli.add_flag("--autopilot", options.autopilot, "let the game play itself");
    auto* frameTimesOption =
        cli.add_option("--frame-times", frameTimesFile, "write each frame's number and wall time in microseconds to FILE")
            ->type_name("FILE");

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and version requests arrive as exceptions too, with exit code 0. exit prints the
        // text for either kind; CLI11's own nonzero codes are all replaced by kBadArguments.
        const int printed = cli.exit(error);
        return {std::nullopt, error.get_exit_code() == 0 ? printed : kBadArguments};
    }

    options.headless = headless || !displayAvailable();
    std::optional<std::string> error;
    // An option tests true when it was given on the command line, so one left out keeps the
    // default in ProgramOptions.
    if (*framesOption) error = readFrames(frames, options);
    if (!error && *dtOption) error = readFrameTime(frameTime, options);
    if (!error && *seedOption) {
        std::uint64_t value = 0;
        if (readNumber(seed, value))
            options.seed = value;
        else
            error = "--seed: '" + seed + "' is not a whole number from 0 up";
    }
    if (*dataOption) options.dataFolder = dataFolder;
    if (*logOption) options.logFile = logFile;
    if (*frameTimesOption) options.frameTimesFile = frameTimesFile;
    if (*traceOption) options.traceFile = traceFile;
    if (*urlOption) options.configUrl = configUrl;
    if (!error && *sizeOption) error = readSize(size, options);
    // Screenshots are added in the order given; after an error the loop runs on but reads no more
    // of them.
    for (const std::string& screenshot : screenshots)
        if (!error) error = readScreenshot(screenshot, options);
    // The script is loaded last, so its file is not opened when an earlier argument is already
    // bad.
    if (!error && *inputOption) error = readInput(inputFile, options);
    if (error) return fail(*error);
    return {std::move(options), 0};
}

CommandLine::Outcome CommandLine::fail(const std::string& message) {
    std::cerr << "gyrorun: " << message << "\nRun with --help for more information.\n";
    return {std::nullopt, kBadArguments};
}

std::optional<std::string> CommandLine::readFrames(const std::string& text, engine::ProgramOptions& options) {
    std::int64_t frames = 0;
    // Zero is accepted. A number too large for 64 bits fails in readNumber and gets the same
    // message.
    if (!readNumber(text, frames) || frames < 0) return "--frames: '" + text + "' is not a whole number from 0 up";
    options.frames = frames;
    return std::nullopt;
}

std::optional<std::string> CommandLine::readFrameTime(const std::string& text, engine::ProgramOptions& options) {
    float seconds = 0;
    // from_chars accepts "inf" and "nan", and a NaN would pass the comparison with zero, hence the
    // separate finiteness test.
    if (!readNumber(text, seconds) || !std::isfinite(seconds) || seconds <= 0)
        return "--dt: '" + text + "' is not a positive number of seconds";
    // A longer frame would owe the physics more steps than any measured frame may (a huge one never
    // pays them off), and shortening it silently would break the promise of exactly S a frame.
    if (seconds > engine::Time::kLongestFrame)
        return fmt::format("--dt: '{}' is longer than the longest frame, {} s", text, engine::Time::kLongestFrame);
    options.frameTime = seconds;
    return std::nullopt;
}

std::optional<std::string> CommandLine::readSize(const std::string& text, engine::ProgramOptions& options) {
    const auto cross = text.find('x');
    int width = 0, height = 0;
    // The text splits at the first "x": "1280x720" gives 1280 and 720, while "1280x720x2" fails
    // because "720x2" is not wholly a number. A capital X does not separate.
    if (cross == std::string::npos || !readNumber(std::string_view(text).substr(0, cross), width) ||
        !readNumber(std::string_view(text).substr(cross + 1), height) || width <= 0 || height <= 0)
        return "--size: '" + text + "' is not WxH with a positive width and height in pixels";
    if (width > engine::RenderOptions::kLargestSide || height > engine::RenderOptions::kLargestSide)
        return fmt::format("--size: '{}' is larger than {} pixels a side", text, engine::RenderOptions::kLargestSide);
    options.width = width;
    options.height = height;
    return std::nullopt;
}

std::optional<std::string> CommandLine::readScreenshot(const std::string& text, engine::ProgramOptions& options) {
    const auto colon = text.find(':');
    engine::ProgramOptions::Screenshot screenshot;
    // Only the first colon separates, so the file name may hold more: "30:a:b.png" is frame 30 and
    // file "a:b.png". "30:" is refused for its empty name.
    if (colon == std::string::npos || !readNumber(std::string_view(text).substr(0, colon), screenshot.frame) ||
        screenshot.frame < 1 || colon + 1 == text.size())
        return "--screenshot: '" + text + "' is not FRAME:FILE with a frame from 1 up";
    screenshot.file = text.substr(colon + 1);
    options.screenshots.push_back(std::move(screenshot));
    return std::nullopt;
}

std::optional<std::string> CommandLine::readInput(const std::string& file, engine::ProgramOptions& options) {
    std::string error;
    options.input = engine::InputScript::load(file, error);
    // load fills error when it yields no script, and only the option's name is put before it.
    if (!options.input) return "--input: " + error;
    return std::nullopt;
}

bool CommandLine::displayAvailable() {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        // A variable set to an empty string counts as unset.
        return value && *value;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

}  // namespace app
