#pragma once
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "engine/core/frame_phases.h"

namespace engine {

// Writes a run's frames, their phases and the engine's own spans (scene loads, shader builds,
// store commits) as trace events in the JSON array format that trace viewers open. Events are
// written as they end, so the file holds everything up to a crash; the closing bracket, which
// the viewers do not need, comes when the trace is closed.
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

private:
    void event(std::string_view name, std::string_view category, Clock::time_point begin, Clock::time_point end);
    void writeString(std::string_view text);
    double micros(Clock::time_point at) const;

    std::FILE* file_ = nullptr;
    Clock::time_point origin_ = Clock::now();
    bool first_ = true;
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
