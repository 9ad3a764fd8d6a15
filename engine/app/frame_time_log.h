#pragma once
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/core/engine_module.h"

namespace engine {

// Writes a line per frame: the frame's number and the wall time it took in microseconds, from the
// end of the frame before (or from the moment the log was made) to the end of its own pacing. The
// last module of the engine, so that it measures everything the frame did.
class FrameTimeLog : public EngineModule {
public:
    // Answers nothing when the file cannot be made.
    static std::unique_ptr<FrameTimeLog> open(const std::filesystem::path& file);

    void pace(Engine& engine) override;
    void shutdown(Engine& engine) override;

private:
    struct CloseFile {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    using File = std::unique_ptr<std::FILE, CloseFile>;

    explicit FrameTimeLog(File file) : file_(std::move(file)), lastFrameEnd_(std::chrono::steady_clock::now()) {}

    File file_;
    std::chrono::steady_clock::time_point lastFrameEnd_;
};

}  // namespace engine
