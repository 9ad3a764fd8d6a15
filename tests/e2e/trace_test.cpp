#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <numeric>
#include <set>

#include "support/child_process.h"
#include "support/picture_size.h"
#include "support/temporary_folder.h"

namespace {

// The real game headless with a trace: the file must be JSON that trace viewers read, its frames
// one after another, each frame's phases inside it and every span of the engine's own work
// nested inside whatever it overlaps.
class TraceTest : public ::testing::Test {
protected:
    int run(const std::vector<std::string>& more) const {
        std::vector<std::string> arguments{"--headless", "--frames", "40", "--dt", "0.0166667", "--seed", "3",
                                           "--size", PictureSize::choose({320, 180}, {64, 36}).argument(),
                                           "--data-dir", (folder / "data").string()};
        arguments.insert(arguments.end(), more.begin(), more.end());
        ChildProcess program(GYRORUN_PROGRAM, arguments, folder / "output.txt");
        EXPECT_TRUE(program.started());
        return program.wait();
    }

    TemporaryFolder folder;
};

struct Span {
    std::string name, category;
    double begin, end;
};

// Within the rounding of the printed microseconds.
constexpr double kSlack = 0.01;
bool inside(const Span& inner, const Span& outer) {
    return inner.begin >= outer.begin - kSlack && inner.end <= outer.end + kSlack;
}
bool apart(const Span& a, const Span& b) { return a.end <= b.begin + kSlack || b.end <= a.begin + kSlack; }

TEST_F(TraceTest, TheTraceIsJsonWhoseEventsNestAndCoverTheFramesRun) {
    const auto file = folder / "run.json";
    ASSERT_EQ(run({"--trace", file.string()}), 0) << TemporaryFolder::read(folder / "output.txt");
    const nlohmann::json trace = nlohmann::json::parse(TemporaryFolder::read(file));
    ASSERT_TRUE(trace.is_array());

    std::vector<Span> spans;
    std::vector<std::int64_t> frames;
    std::set<std::string> names;
    for (const auto& event : trace) {
        ASSERT_EQ(event.at("ph"), "X");
        ASSERT_GE(event.at("dur").get<double>(), 0.0);
        const double begin = event.at("ts").get<double>();
        spans.push_back({event.at("name"), event.at("cat"), begin, begin + event.at("dur").get<double>()});
        names.insert(spans.back().name);
        if (spans.back().category == "frame") frames.push_back(event.at("args").at("frame").get<std::int64_t>());
    }
    std::vector<std::int64_t> expected(40);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(frames, expected);

    for (const char* name : {"input", "starts", "fixed steps", "frame callbacks", "waiting routines", "drawing", "UI",
                             "end of frame", "pacing", "scene load", "shader build", "store commit"})
        EXPECT_TRUE(names.contains(name)) << name;

    for (std::size_t i = 0; i < spans.size(); ++i) {
        for (std::size_t j = i + 1; j < spans.size(); ++j) {
            const Span& a = spans[i];
            const Span& b = spans[j];
            EXPECT_TRUE(apart(a, b) || inside(a, b) || inside(b, a))
                << a.name << " [" << a.begin << ", " << a.end << "] overlaps " << b.name << " [" << b.begin << ", "
                << b.end << "]";
        }
        if (spans[i].category != "phase") continue;
        const bool inAFrame = std::any_of(spans.begin(), spans.end(), [&](const Span& frame) {
            return frame.category == "frame" && inside(spans[i], frame);
        });
        EXPECT_TRUE(inAFrame) << spans[i].name << " at " << spans[i].begin;
    }
}

TEST_F(TraceTest, ATraceFileThatCannotBeWrittenEndsTheStartWithStatusOne) {
    const auto file = folder / "no-such-folder" / "run.json";
    EXPECT_EQ(run({"--trace", file.string()}), 1);
    EXPECT_NE(TemporaryFolder::read(folder / "output.txt").find("cannot open the trace file"), std::string::npos);
}

}  // namespace
