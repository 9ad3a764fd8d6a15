#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/frame_phases.h"

namespace engine {

// Writes a run's frames, their phases and the engine's own spans (scene loads, shader builds,
// store commits, asset loads) as trace events in the JSON array format that trace viewers open;
// work that spans frames (an HTTP request) as a pair of async events under one id. Events are
// written as they end, so the file holds everything up to a crash; the closing bracket, which
// the viewers do not need, comes when the trace is closed. Any thread may write: each shows as a
// thread of its own, the one that opened the trace first.
class FrameTrace : public FramePhases::Observer {
public:
    using Clock = FramePhases::Clock;

    FrameTrace() = default;
    ~FrameTrace() override;
    FrameTrace(const FrameTrace&) = delete;
    FrameTrace& operator=(const FrameTrace&) = delete;

    bool open(const std::filesystem::path& file);
    void frameFinished(const FramePhases& phases) override;
    // A span of the engine's own work; the detail (a file, a shader's name) goes into its args.
    void span(std::string_view name, Clock::time_point begin, Clock::time_point end, std::string_view detail = {});
    // The two ends of work that goes on across frames; both carry the same name and id.
    void asyncBegin(std::string_view name, std::uint64_t id, std::string_view detail = {});
    void asyncEnd(std::string_view name, std::uint64_t id, std::string_view detail = {});

private:
    void event(std::string_view name, std::string_view category, Clock::time_point begin, Clock::time_point end);
    void asyncEvent(char phase, std::string_view name, std::uint64_t id, std::string_view detail);
    void open(std::string_view name, std::string_view category, char phase, Clock::time_point at);
    void writeDetail(std::string_view detail);
    void writeString(std::string_view text);
    double micros(Clock::time_point at) const;
    int threadNumber();

    std::mutex mutex_;
    std::FILE* file_ = nullptr;
    Clock::time_point origin_ = Clock::now();
    bool first_ = true;
    std::vector<std::pair<std::thread::id, int>> threads_;  // the viewer's thread number of each writer
};

// Times the scope it lives in as a span of the trace; without a trace it does nothing.
class TraceSpan {
public:
    TraceSpan(FrameTrace* trace, std::string_view name, std::string_view detail = {})
        : trace_(trace), name_(name), detail_(detail) {
        if (trace_) begin_ = FrameTrace::Clock::now();
    }
    ~TraceSpan() {
        if (trace_) trace_->span(name_, begin_, FrameTrace::Clock::now(), detail_);
    }
    TraceSpan(const TraceSpan&) = delete;
    TraceSpan& operator=(const TraceSpan&) = delete;

private:
    FrameTrace* trace_;
    std::string_view name_;
    std::string_view detail_;  // must outlive the span
    FrameTrace::Clock::time_point begin_{};
};

}  // namespace engine
