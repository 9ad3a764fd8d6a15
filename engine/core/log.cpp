#include "engine/core/log.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

#include <fmt/format.h>

namespace engine {

namespace {

// The length of the well-formed UTF-8 sequence that starts at `at`, or 0 when there is none
// (a stray continuation byte, an overlong form, a surrogate, a cut-off sequence).
std::size_t utf8SequenceAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t offset) { return static_cast<unsigned char>(text[at + offset]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t offset = 2; offset < length; ++offset)
        if (byte(offset) < 0x80 || byte(offset) > 0xBF) return 0;
    return length;
}

// What the text at `at` becomes in a log line; `consumed` tells how many bytes it stood for.
std::string escapedAt(std::string_view text, std::size_t at, std::size_t& consumed) {
    const auto lead = static_cast<unsigned char>(text[at]);
    consumed = 1;
    if (lead == '\n') return "\\n";
    if (lead == '\r') return "\\r";
    if (lead == '\t') return "\\t";
    if (lead < 0x20 || lead == 0x7F) return fmt::format("\\x{:02x}", lead);
    const std::size_t length = utf8SequenceAt(text, at);
    if (length == 0) return fmt::format("\\x{:02x}", lead);
    consumed = length;
    const std::string_view sequence = text.substr(at, length);
    const auto second = length > 1 ? static_cast<unsigned char>(sequence[1]) : 0;
    if (lead == 0xC2 && second < 0xA0) return fmt::format("\\u{:04x}", second);  // C1 controls
    if (sequence == "\u2028" || sequence == "\u2029")                              // line separators
        return fmt::format("\\u{:04x}", 0x2000 + (static_cast<unsigned char>(sequence[2]) - 0x80));
    return std::string(sequence);
}

}  // namespace

std::string Log::outsideText(std::string_view text) {
    std::string line;
    line.reserve(std::min(text.size(), kMaxOutsideText));
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t consumed = 0;
        const std::string piece = escapedAt(text, at, consumed);
        if (line.size() + piece.size() > kMaxOutsideText) {
            line += fmt::format("... [{} more bytes cut]", text.size() - at);
            break;
        }
        line += piece;
        at += consumed;
    }
    return line;
}

void Log::write(std::string_view line) {
    const std::lock_guard lock(mutex_);
    if (echo_) std::cerr << line << '\n';
    if (file_.is_open()) {
        file_ << line << '\n';
        file_.flush();
    }
    for (const auto& [id, sink] : sinks_) sink(line);
    recent_.push(line);
}

void Log::engine(std::string_view diagnostic) {
    std::string line = "[engine] ";
    line += diagnostic;
    write(line);
}

bool Log::openFile(const std::string& path) {
    const std::lock_guard lock(mutex_);
    // A log asked for in a folder that does not exist yet gets the folder, as the data folder does.
    std::error_code ignored;
    if (const auto folder = std::filesystem::path(path).parent_path(); !folder.empty())
        std::filesystem::create_directories(folder, ignored);
    file_.open(path, std::ios::out | std::ios::trunc);
    return file_.is_open();
}

int Log::addSink(Sink sink) {
    const std::lock_guard lock(mutex_);
    sinks_.emplace_back(nextSinkId_, std::move(sink));
    return nextSinkId_++;
}

void Log::removeSink(int id) {
    const std::lock_guard lock(mutex_);
    std::erase_if(sinks_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine
