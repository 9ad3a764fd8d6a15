#include "engine/core/log.h"

#include <filesystem>
#include <iostream>

namespace engine {

void Log::write(std::string_view line) {
    const std::lock_guard lock(mutex_);
    if (echo_) std::cerr << line << '\n';
    if (file_.is_open()) {
        file_ << line << '\n';
        file_.flush();
    }
    for (const auto& [id, sink] : sinks_) sink(line);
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
