#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <thread>

#include "engine/net/local_http_server.h"
#include "support/child_process.h"
#include "support/picture_size.h"
#include "support/temporary_folder.h"

namespace {

// The real game headless with a trace: the file must be JSON that trace viewers read, its frames
// one after another, each frame's phases inside it, every span of the engine's own work nested
// inside whatever it overlaps on its thread, and work that spans frames (HTTP requests) as async
// pairs that begin and end once each.
class TraceTest : public ::testing::Test {
protected:
    int run(const std::vector<std::string>& more, int frames = 40) const {
        std::vector<std::string> arguments{"--headless", "--frames", std::to_string(frames), "--dt", "0.0166667", "--seed", "3",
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
    int thread;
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
    std::map<std::string, std::pair<const nlohmann::json*, const nlohmann::json*>> async;  // by id: begin, end
    for (const auto& event : trace) {
        const std::string phase = event.at("ph");
        names.insert(event.at("name").get<std::string>());
        if (phase == "b" || phase == "e") {
            auto& ends = async[event.at("id").get<std::string>()];
            auto& end = phase == "b" ? ends.first : ends.second;
            EXPECT_EQ(end, nullptr) << "an async id " << phase << " twice: " << event;
            end = &event;
            continue;
        }
        ASSERT_EQ(phase, "X");
        ASSERT_GE(event.at("dur").get<double>(), 0.0);
        const double begin = event.at("ts").get<double>();
        spans.push_back({event.at("name"), event.at("cat"), begin, begin + event.at("dur").get<double>(),
                         event.at("tid").get<int>()});
        if (spans.back().category == "frame") frames.push_back(event.at("args").at("frame").get<std::int64_t>());
    }
    std::vector<std::int64_t> expected(40);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(frames, expected);

    for (const char* name : {"input", "starts", "fixed steps", "frame callbacks", "waiting routines", "drawing", "UI",
                             "end of frame", "pacing", "scene load", "shader build", "store commit", "asset load",
                             "http request"})
        EXPECT_TRUE(names.contains(name)) << name;

    EXPECT_FALSE(async.empty());
    for (const auto& [id, ends] : async) {
        const auto [begin, end] = ends;
        ASSERT_TRUE(begin && end) << "the async id " << id << " has both ends";
        EXPECT_EQ(begin->at("name"), end->at("name"));
        EXPECT_EQ(begin->at("cat"), end->at("cat"));
        EXPECT_LE(begin->at("ts").get<double>(), end->at("ts").get<double>());
    }

    for (std::size_t i = 0; i < spans.size(); ++i) {
        for (std::size_t j = i + 1; j < spans.size(); ++j) {
            const Span& a = spans[i];
            const Span& b = spans[j];
            if (a.thread != b.thread) continue;  // a background font bake overlaps anything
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

// The remote configuration from a real server that answers after a while: the request shows as
// one async pair that begins in one frame and ends in a later one, its address without the query.
TEST_F(TraceTest, AnHttpRequestIsAnAsyncPairThatSpansFrames) {
    LocalHttpServer server;
    server.server().Get("/config.json", [](const httplib::Request&, httplib::Response& response) {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        response.set_content("{}", "application/json");
    });
    const auto file = folder / "run.json";
    // The run must outlast the answer: small frames take well under a millisecond natively, and
    // about a tenth of a second each under the emulator.
    const int framesRun = underEmulator() ? 40 : 1500;
    ASSERT_EQ(run({"--trace", file.string(), "--config-url", server.url("/config.json?key=secret")}, framesRun), 0)
        << TemporaryFolder::read(folder / "output.txt");
    const nlohmann::json trace = nlohmann::json::parse(TemporaryFolder::read(file));

    std::vector<std::pair<double, double>> frames;
    for (const auto& event : trace)
        if (event.at("cat") == "frame")
            frames.emplace_back(event.at("ts").get<double>(), event.at("ts").get<double>() + event.at("dur").get<double>());
    const auto frameAt = [&](double at) {
        const auto found = std::find_if(frames.begin(), frames.end(), [&](const auto& f) { return at <= f.second; });
        return found - frames.begin();
    };
    const nlohmann::json* begin = nullptr;
    const nlohmann::json* end = nullptr;
    for (const auto& event : trace) {
        if (event.at("name") != "http request") continue;
        if (event.at("ph") == "b" && event.at("args").at("detail") == server.url("/config.json")) begin = &event;
        if (begin && event.at("ph") == "e" && event.at("id") == begin->at("id")) end = &event;
    }
    ASSERT_TRUE(begin && end) << "the configuration request, begun and ended";
    EXPECT_EQ(end->at("args").at("detail"), "completed");
    EXPECT_LT(frameAt(begin->at("ts").get<double>()), frameAt(end->at("ts").get<double>()));
}

// The run's sounds are read behind the menu's splash, never by the run's build: decoding a clip
// there held a frame of the build behind the loading card. Only the run's music, which streams,
// is opened once PLAY is pressed.
TEST_F(TraceTest, NoSoundButTheMusicIsReadOncePlayIsPressed) {
    constexpr int kPress = 130;
    TemporaryFolder::write(folder / "play.txt", std::to_string(kPress) + " click PlayButton\n");
    const auto file = folder / "run.json";
    ASSERT_EQ(run({"--trace", file.string(), "--input", (folder / "play.txt").string()}, 160), 0)
        << TemporaryFolder::read(folder / "output.txt");
    const nlohmann::json trace = nlohmann::json::parse(TemporaryFolder::read(file));
    double pressed = -1;
    for (const auto& event : trace)
        if (event.at("cat") == "frame" && event.at("args").at("frame") == kPress) pressed = event.at("ts").get<double>();
    ASSERT_GE(pressed, 0);
    std::set<std::string> before, after;
    for (const auto& event : trace) {
        if (event.at("name") != "asset load") continue;
        const std::string detail = event.at("args").at("detail");
        if (detail.rfind("sounds/", 0) != 0) continue;
        (event.at("ts").get<double>() < pressed ? before : after).insert(detail);
    }
    EXPECT_TRUE(before.contains("sounds/crash.ogg")) << "the crash's sound is read behind the splash";
    for (const std::string& sound : after) EXPECT_EQ(sound.rfind("sounds/music_", 0), 0U) << sound;
    EXPECT_TRUE(after.contains("sounds/music_run.ogg"));
}

TEST_F(TraceTest, ATraceFileThatCannotBeWrittenEndsTheStartWithStatusOne) {
    const auto file = folder / "no-such-folder" / "run.json";
    EXPECT_EQ(run({"--trace", file.string()}), 1);
    EXPECT_NE(TemporaryFolder::read(folder / "output.txt").find("cannot open the trace file"), std::string::npos);
}

}  // namespace
