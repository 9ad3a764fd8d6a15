/*
 * Adds a sink to a log that copies each line into a list, which tests then search or print. The
 * log must outlive the capture, because the destructor uses it to take the sink away.
 */
#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

// Collects the lines written to a log (and keeps them off standard error) while it lives.
class LogCapture {
public:
    explicit LogCapture(engine::Log& log) : log_(log) {
        log_.setEchoToStandardError(false);
        // The sink holds `this`, which is why the class cannot be copied and the destructor must
        // remove it.
        sink_ = log_.addSink([this](std::string_view line) { lines_.emplace_back(line); });
    }
    ~LogCapture() {
        log_.removeSink(sink_);
        // Turns the echo on whatever it was before the capture.
        log_.setEchoToStandardError(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    // How many lines contain the text.
    int count(std::string_view text) const {
        // Counts lines, not occurrences: a line holding the text twice adds 1.
        return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }
    bool contains(std::string_view text) const { return count(text) > 0; }
    std::string joined() const {
        std::string all;
        for (const auto& line : lines_) all += line + '\n';
        return all;
    }

private:
    engine::Log& log_;
    int sink_ = 0;
    std::vector<std::string> lines_;
};
