#include "engine/platform/asset_files.h"

#include <SDL_error.h>
#include <SDL_rwops.h>

#include <array>
#include <atomic>

#include "engine/core/frame_trace.h"
#include "engine/platform/asset_folder.h"

namespace engine {

namespace {
// The run's trace, if it has one. Assets are read through many AssetFiles and from more than one
// thread (fonts bake in the background), so the trace is known to the class, not to an object.
std::atomic<FrameTrace*> assetTrace{nullptr};
}  // namespace

void AssetFiles::traceLoadsInto(FrameTrace* trace) { assetTrace.store(trace); }

void AssetFiles::StreamCloser::operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }

const AssetFiles& AssetFiles::game() {
    static const AssetFiles located(AssetFolder::locate());
    return located;
}

AssetFiles::Stream AssetFiles::open(std::string_view name, std::string& failure) const {
    const TraceSpan span(assetTrace.load(), "asset load", name);
    return openUntraced(name, failure);
}

AssetFiles::Stream AssetFiles::openUntraced(std::string_view name, std::string& failure) const {
    const std::string file = (root_ / std::filesystem::path(name)).string();
    Stream stream(SDL_RWFromFile(file.c_str(), "rb"));
    if (!stream) failure = "cannot open " + std::string(name);
    return stream;
}

std::optional<std::vector<unsigned char>> AssetFiles::read(std::string_view name, std::string& failure) const {
    const TraceSpan span(assetTrace.load(), "asset load", name);
    const Stream stream = openUntraced(name, failure);
    if (!stream) return std::nullopt;
    std::vector<unsigned char> bytes;
    std::array<unsigned char, 64 * 1024> chunk;
    // A read of nothing is the end or a failure; only a failure leaves an error behind.
    SDL_ClearError();
    while (const std::size_t got = SDL_RWread(stream.get(), chunk.data(), 1, chunk.size()))
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(got));
    if (*SDL_GetError() != '\0') {
        failure = "cannot read " + std::string(name);
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> AssetFiles::readText(std::string_view name, std::string& failure) const {
    auto bytes = read(name, failure);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::vector<std::string> AssetFiles::fileNames(std::string_view folder) const {
    std::vector<std::string> names;
    std::error_code failed;
    for (const auto& entry : std::filesystem::directory_iterator(root_ / std::filesystem::path(folder), failed))
        if (entry.is_regular_file(failed)) names.push_back(entry.path().filename().string());
    return names;
}

}  // namespace engine
