#include "engine/core/frame_trace.h"

#include <chrono>

namespace engine {
namespace {
// Everything runs on the main thread: one process, one thread in the viewer.
constexpr int kProcess = 1;
constexpr int kMainThread = 1;
}  // namespace

FrameTrace::~FrameTrace() {
    if (!file_) return;
    std::fputs("\n]\n", file_);
    std::fclose(file_);
}

bool FrameTrace::open(const std::filesystem::path& file) {
    file_ = std::fopen(file.string().c_str(), "w");
    if (!file_) return false;
    std::fputs("[", file_);
    return true;
}

void FrameTrace::frameFinished(const FramePhases& phases) {
    if (!file_) return;
    event("frame", "frame", phases.frameBegin(), phases.frameEnd());
    std::fprintf(file_, ",\"args\":{\"frame\":%lld}}", static_cast<long long>(phases.frame()));
    for (std::size_t i = 0; i < FramePhases::kPhaseCount; ++i) {
        const auto phase = static_cast<FramePhases::Phase>(i);
        event(FramePhases::name(phase), "phase", phases.begin(phase), phases.end(phase));
        std::fputc('}', file_);
    }
}

void FrameTrace::span(std::string_view name, Clock::time_point begin, Clock::time_point end, std::string_view detail) {
    if (!file_) return;
    event(name, "engine", begin, end);
    if (!detail.empty()) {
        std::fputs(",\"args\":{\"detail\":", file_);
        writeString(detail);
        std::fputc('}', file_);
    }
    std::fputc('}', file_);
}

// Writes an event up to its last field; the caller adds args if any and closes it.
void FrameTrace::event(std::string_view name, std::string_view category, Clock::time_point begin,
                       Clock::time_point end) {
    std::fputs(first_ ? "\n{\"name\":" : ",\n{\"name\":", file_);
    first_ = false;
    writeString(name);
    std::fputs(",\"cat\":", file_);
    writeString(category);
    std::fprintf(file_, ",\"ph\":\"X\",\"ts\":%.3f,\"dur\":%.3f,\"pid\":%d,\"tid\":%d", micros(begin),
                 micros(end) - micros(begin), kProcess, kMainThread);
}

void FrameTrace::writeString(std::string_view text) {
    std::fputc('"', file_);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\')
            std::fprintf(file_, "\\%c", c);
        else if (byte < 0x20)
            std::fprintf(file_, "\\u%04x", byte);
        else
            std::fputc(c, file_);
    }
    std::fputc('"', file_);
}

double FrameTrace::micros(Clock::time_point at) const {
    return std::chrono::duration<double, std::micro>(at - origin_).count();
}

}  // namespace engine
