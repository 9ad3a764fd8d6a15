#pragma once
#include <cstdint>
#include <limits>

namespace game {

// Counters the game keeps between runs only ever grow; one that reaches the largest stored int
// stays there. A plain `+ 1` would be signed overflow and turn a long-kept balance negative.
class StoredCounter {
public:
    static constexpr int add(int value, int amount) {
        const std::int64_t sum = std::int64_t{value} + amount;
        if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
        if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
        return static_cast<int>(sum);
    }
};

}  // namespace game
