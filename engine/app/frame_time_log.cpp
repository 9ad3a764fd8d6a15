/*
 * Writes one line per frame to a file that opening empties; lines may sit in the stdio buffer
 * until shutdown flushes them.
 */
#include "engine/app/frame_time_log.h"

#include <cinttypes>

#include "engine/core/engine.h"

namespace engine {

std::unique_ptr<FrameTimeLog> FrameTimeLog::open(const std::filesystem::path& file) {
    File handle(std::fopen(file.string().c_str(), "w"));
    if (!handle) return nullptr;
    return std::unique_ptr<FrameTimeLog>(new FrameTimeLog(std::move(handle)));
}

void FrameTimeLog::pace(Engine& engine) {
    const auto now = std::chrono::steady_clock::now();
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now - lastFrameEnd_).count();
    // The clock is read once, before the line is written, so the time spent writing counts towards
    // the next frame.
    lastFrameEnd_ = now;
    std::fprintf(file_.get(), "%" PRId64 " %" PRId64 "\n", static_cast<std::int64_t>(engine.time().frameCount()),
                 static_cast<std::int64_t>(micros));
}

void FrameTimeLog::shutdown(Engine&) { std::fflush(file_.get()); }

}  // namespace engine
