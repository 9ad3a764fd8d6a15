/*
 * Pushes lines into the ring and reads them back by index, where 0 is the oldest line held.
 * Filling it past kLines shows which lines fall out, and lines around kLineBytes long show where
 * the cut lands. The last test goes through the engine's log and collects what visitRecentLines
 * hands over.
 */
#include "engine/core/log_ring.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace {

using engine::LogRing;

std::vector<std::string> linesOf(const LogRing& ring) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < ring.size(); ++i) lines.emplace_back(ring.line(i));
    return lines;
}

TEST(LogRing, KeepsTheLastLinesOldestFirst) {
    LogRing ring;
    EXPECT_TRUE(linesOf(ring).empty());
    for (std::size_t i = 0; i < LogRing::kLines + 3; ++i) ring.push("line " + std::to_string(i));
    const auto lines = linesOf(ring);
    ASSERT_EQ(lines.size(), LogRing::kLines);
    EXPECT_EQ(lines.front(), "line 3");
    EXPECT_EQ(lines.back(), "line " + std::to_string(LogRing::kLines + 2));
}

// A long line is cut to the room a line has, never inside a character.
TEST(LogRing, CutsALongLineAtACharactersBoundary) {
    struct Case {
        std::string line;
        std::size_t kept;
    };
    // One byte stays free, so a two-byte character starts inside the room and ends outside it;
    // room.substr(1) leaves two free for the three bytes of the euro sign.
    const std::string room(LogRing::kLineBytes - 1, 'a');
    const std::vector<Case> cases{
        {"", 0},
        {std::string(LogRing::kLineBytes, 'b'), LogRing::kLineBytes},
        {std::string(LogRing::kLineBytes + 50, 'c'), LogRing::kLineBytes},
        {room + "\u00e9", LogRing::kLineBytes - 1},    // two bytes, the second beyond the room
        {room + "x\u00e9", LogRing::kLineBytes},        // fits up to the x
        {room.substr(1) + "\u20ac", LogRing::kLineBytes - 2},  // three bytes across the end
    };
    for (const Case& c : cases) {
        // A new ring for each case keeps index 0 the line just pushed.
        LogRing ring;
        ring.push(c.line);
        EXPECT_EQ(ring.line(0), std::string_view(c.line).substr(0, c.kept)) << c.line.size() << " bytes";
    }
}

TEST(LogRing, TheLogKeepsWhatItWrites) {
    engine::Log log;
    log.setEchoToStandardError(false);
    log.write("a line of the game");
    log.engine("a diagnostic");
    std::vector<std::string> seen;
    log.visitRecentLines([&](std::string_view line) { seen.emplace_back(line); });
    EXPECT_EQ(seen, (std::vector<std::string>{"a line of the game", "[engine] a diagnostic"}));
}

}  // namespace
