#include "engine/core/log_ring.h"

#include <algorithm>

namespace engine {

namespace {
bool continuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

void LogRing::push(std::string_view line) {
    std::size_t length = std::min(line.size(), kLineBytes);
    // A cut in the middle of a UTF-8 sequence would leave a broken character at the end.
    if (length < line.size())
        while (length > 0 && continuationByte(line[length])) --length;
    Line& kept = lines_[next_];
    std::copy_n(line.data(), length, kept.text.data());
    kept.length = static_cast<std::uint8_t>(length);
    next_ = (next_ + 1) % kLines;
    size_ = std::min(size_ + 1, kLines);
}

std::string_view LogRing::line(std::size_t index) const {
    const Line& kept = lines_[(next_ + kLines - size_ + index) % kLines];
    return {kept.text.data(), kept.length};
}

}  // namespace engine
