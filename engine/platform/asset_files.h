#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// SDL's stream; only the engine's own sources see its definition.
struct SDL_RWops;

namespace engine {

class FrameTrace;

// The one way the engine reads an asset: by its name below the asset root ("shaders/lit.vert",
// "fonts/DejaVuSans.ttf"), through SDL's file interface, which reaches the assets folder on a
// desktop and the inside of the application package on a phone. Nothing else opens an asset.
// Reading reports nothing itself: the caller knows what a missing asset means and says so once.
class AssetFiles {
public:
    struct StreamCloser {
        void operator()(SDL_RWops* stream) const;
    };
    using Stream = std::unique_ptr<SDL_RWops, StreamCloser>;

    explicit AssetFiles(std::filesystem::path root) : root_(std::move(root)) {}

    // The game's own assets; their root is located once, at the first asset read of the run.
    static const AssetFiles& game();

    const std::filesystem::path& root() const { return root_; }

    // None, with the reason in failure, when the asset is missing or cannot be read.
    Stream open(std::string_view name, std::string& failure) const;
    std::optional<std::vector<unsigned char>> read(std::string_view name, std::string& failure) const;
    std::optional<std::string> readText(std::string_view name, std::string& failure) const;
    // The names of the files in a folder below the root, in no particular order; none when the
    // folder cannot be listed. SDL's file interface has no listing, so this reads the desktop's
    // folder; an application package needs its own index of the folder instead.
    std::vector<std::string> fileNames(std::string_view folder) const;

    // Every open and read from here on is a span ("asset load") of this trace; null stops it.
    // The trace must outlive the reads, those of background threads included.
    static void traceLoadsInto(FrameTrace* trace);

private:
    Stream openUntraced(std::string_view name, std::string& failure) const;

    std::filesystem::path root_;
};

}  // namespace engine
