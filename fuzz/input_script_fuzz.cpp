// The scripted-input reader, fed with arbitrary text: it answers a script or an error naming a
// line, never crashes, and keeps its error short whatever the line holds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/input/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto script = engine::InputScript::parse(text, error);
    if (!script) {
        if (error.rfind("line ", 0) != 0 || error.size() > 256) __builtin_trap();
        return 0;
    }
    std::int64_t previous = 0;
    for (const auto& event : script->events()) {
        if (event.frame < previous || event.frame < 1) __builtin_trap();  // sorted, from frame 1 up
        previous = event.frame;
    }
    if (!script->events().empty() && script->eventsAt(script->events().front().frame).empty()) __builtin_trap();
    return 0;
}
