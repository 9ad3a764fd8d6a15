#pragma once
#include <cstddef>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log_ring.h"

namespace engine {

// Plain log lines: the game's own texts exactly as written, and engine diagnostics that begin
// with "[engine] " so the two can be told apart. Lines go to standard error, to an optional file,
// to any sinks (tests capture the log through one) and to a ring of the last lines. Safe to call from any thread.
class Log {
public:
    using Sink = std::function<void(std::string_view line)>;

    void write(std::string_view line);
    void engine(std::string_view diagnostic);

    // Text that came from outside the program (a downloaded document, a stored value, a line of a
    // script), made fit to stand inside one log line: control characters, line separators and
    // bytes that are not UTF-8 are written as escapes, so that the text can neither end the line
    // nor forge the next one, and it is cut at kMaxOutsideText bytes with a note of how much was
    // left out. A backslash stays as it is, so that a JSON text reads as it came.
    static constexpr std::size_t kMaxOutsideText = 4096;
    static std::string outsideText(std::string_view text);

    bool openFile(const std::string& path);
    void setEchoToStandardError(bool echo) { echo_ = echo; }
    int addSink(Sink sink);
    void removeSink(int id);

    // Visits the last lines (LogRing::kLines at most, each cut at LogRing::kLineBytes), oldest
    // first. The log is locked meanwhile: the visitor must not write to it.
    template <class Visitor>
    void visitRecentLines(Visitor&& visit) {
        const std::lock_guard lock(mutex_);
        for (std::size_t i = 0; i < recent_.size(); ++i) visit(recent_.line(i));
    }

private:
    std::mutex mutex_;
    std::ofstream file_;
    bool echo_ = true;
    int nextSinkId_ = 0;
    std::vector<std::pair<int, Sink>> sinks_;
    LogRing recent_;
};

}  // namespace engine
