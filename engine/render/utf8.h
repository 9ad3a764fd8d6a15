#pragma once
#include <string_view>

namespace engine {

// Walks UTF-8 text one code point at a time. Malformed bytes decode as U+FFFD and consume one
// byte, so a broken string still advances and never reads past its end.
class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    // Decodes the code point at `position` and moves `position` past it.
    static char32_t next(std::string_view text, std::size_t& position);
};

}  // namespace engine
