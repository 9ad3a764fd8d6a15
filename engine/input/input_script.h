#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// One line of a scripted-input file.
struct ScriptedEvent {
    enum class Kind {
        PointerDown, PointerMove, PointerUp, SecondaryDown, SecondaryUp, Key, Tilt, Click, GlLose, GlRestore, App,
        Orientation, Quit
    };

    std::int64_t frame = 0;  // the frame it applies to, counted like Time::frameCount() (the first frame is 1)
    Kind kind = Kind::Quit;
    Vec3 values{0, 0, 0};    // pointer x, y in pixels with the origin at the bottom-left; tilt in g
    std::string name;        // a key's name, the name or path of the control to click, the app event or orientation
    bool keyDown = false;
    int line = 0;            // line number in the script, for messages
};

// Scripted input for headless runs, one event a line, '#' starts a comment:
//   FRAME down X Y | FRAME move X Y | FRAME up X Y    primary pointer
//   FRAME down1 X Y | FRAME up1 X Y                    pointer button 1
//   FRAME key NAME down|up
//   FRAME tilt AX AY AZ
//   FRAME click NAME-OR-PATH
//   FRAME gl lose|restore                              destroy the GL context / make a new one
//   FRAME app background|foreground|lowmemory|terminate   the phone's life-cycle events
//   FRAME orientation portrait|landscape-left|landscape-right
//   FRAME quit
class InputScript {
public:
    // Far beyond any script a test writes; bounds what a wrong --input can cost.
    static constexpr std::size_t kLargestFile = 4 * 1024 * 1024;
    static constexpr std::size_t kLongestLine = 4096;

    // On a bad line (or one longer than kLongestLine) answers nothing and sets error to a message that names the line.
    static std::optional<InputScript> parse(std::string_view text, std::string& error);
    // Refuses anything but a regular file of at most kLargestFile bytes.
    static std::optional<InputScript> load(const std::filesystem::path& file, std::string& error);

    // The events of one frame, in script order.
    std::span<const ScriptedEvent> eventsAt(std::int64_t frame) const;
    const std::vector<ScriptedEvent>& events() const { return events_; }

private:
    std::vector<ScriptedEvent> events_;  // sorted by frame, script order within a frame
};

}  // namespace engine
