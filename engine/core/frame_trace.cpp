#include "engine/core/frame_trace.h"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {
// One process in the viewer; the thread that opened the trace (the main one) is its first thread.
constexpr int kProcess = 1;
// Async events of one kind share a category, which the viewers match them by as well as the id.
constexpr std::string_view kAsyncCategory = "async";
}  // namespace

FrameTrace::~FrameTrace() {
    if (!file_) return;
    std::fputs("\n]\n", file_);
    std::fclose(file_);
}

bool FrameTrace::open(const std::filesystem::path& file) {
    const std::lock_guard lock(mutex_);
    file_ = std::fopen(file.string().c_str(), "w");
    if (!file_) return false;
    threads_.emplace_back(std::this_thread::get_id(), 1);
    std::fputs("[", file_);
    return true;
}

void FrameTrace::frameFinished(const FramePhases& phases) {
    const std::lock_guard lock(mutex_);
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
    const std::lock_guard lock(mutex_);
    if (!file_) return;
    event(name, "engine", begin, end);
    writeDetail(detail);
    std::fputc('}', file_);
}

void FrameTrace::asyncBegin(std::string_view name, std::uint64_t id, std::string_view detail) {
    asyncEvent('b', name, id, detail);
}

void FrameTrace::asyncEnd(std::string_view name, std::uint64_t id, std::string_view detail) {
    asyncEvent('e', name, id, detail);
}

void FrameTrace::asyncEvent(char phase, std::string_view name, std::uint64_t id, std::string_view detail) {
    const std::lock_guard lock(mutex_);
    if (!file_) return;
    open(name, kAsyncCategory, phase, Clock::now());
    std::fprintf(file_, ",\"id\":\"0x%llx\"", static_cast<unsigned long long>(id));
    writeDetail(detail);
    std::fputc('}', file_);
}

// A complete event up to its last field; the caller adds args if any and closes it.
void FrameTrace::event(std::string_view name, std::string_view category, Clock::time_point begin,
                       Clock::time_point end) {
    open(name, category, 'X', begin);
    std::fprintf(file_, ",\"dur\":%.3f", micros(end) - micros(begin));
}

// Any event up to its time and thread; the caller goes on with its own fields.
void FrameTrace::open(std::string_view name, std::string_view category, char phase, Clock::time_point at) {
    std::fputs(first_ ? "\n{\"name\":" : ",\n{\"name\":", file_);
    first_ = false;
    writeString(name);
    std::fputs(",\"cat\":", file_);
    writeString(category);
    std::fprintf(file_, ",\"ph\":\"%c\",\"ts\":%.3f,\"pid\":%d,\"tid\":%d", phase, micros(at), kProcess,
                 threadNumber());
}

void FrameTrace::writeDetail(std::string_view detail) {
    if (detail.empty()) return;
    std::fputs(",\"args\":{\"detail\":", file_);
    writeString(detail);
    std::fputc('}', file_);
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

// The writers are few (the main thread, a font bake or two): a short list does.
int FrameTrace::threadNumber() {
    const std::thread::id self = std::this_thread::get_id();
    const auto known = std::find_if(threads_.begin(), threads_.end(), [&](const auto& entry) { return entry.first == self; });
    if (known != threads_.end()) return known->second;
    threads_.emplace_back(self, static_cast<int>(threads_.size()) + 1);
    return threads_.back().second;
}

}  // namespace engine
