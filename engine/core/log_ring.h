#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

// The log's last lines, kept in fixed room for whoever looks inside a running game (the
// inspector): a line longer than kLineBytes is cut at a character's boundary, and once kLines
// are kept each new line takes the oldest one's place. Keeping a line never allocates.
class LogRing {
public:
    static constexpr std::size_t kLines = 256;
    static constexpr std::size_t kLineBytes = 200;

    void push(std::string_view line);
    std::size_t size() const { return size_; }
    // The kept lines, oldest first: 0 is the oldest.
    std::string_view line(std::size_t index) const;

private:
    struct Line {
        std::array<char, kLineBytes> text;
        std::uint8_t length;
    };
    static_assert(kLineBytes <= 255, "a line's length fits its byte");

    std::array<Line, kLines> lines_{};
    std::size_t next_ = 0;  // where the next line goes
    std::size_t size_ = 0;
};

}  // namespace engine
