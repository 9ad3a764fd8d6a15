#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Settings;

// The inspector's table of stored settings: each key, its kind and its value, which can be edited
// in place. An edit, taken with Return, is written through the store,
// like any write of the game, and so reaches the file with the commit at the end of the frame.
class InspectorOverlaySettings {
public:
    void draw(Settings& settings);
    // Where the value of a key was drawn in the last frame (screen pixels, origin bottom-left).
    std::optional<Rect> valueRect(std::string_view key) const;

private:
    void drawValue(Settings& settings, const std::string& key, int value);
    void drawValue(Settings& settings, const std::string& key, float value);
    void drawValue(Settings& settings, const std::string& key, const std::string& value);
    void noteValueRect(const std::string& key);

    std::array<char, 1024> text_{};  // a string value as its field edits it
    std::vector<std::pair<std::string, Rect>> valueRects_;
};

}  // namespace engine
