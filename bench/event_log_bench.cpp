// What a frame costs that reports `calls` service calls to the event log, committed at its end in
// one transaction; 0 is the bare frame it is compared with.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/core.h"
#include "game/services/event_log.h"
#include "game/services/event_log_module.h"

namespace {

class CallReporter : public engine::Component {
public:
    game::EventLog* events = nullptr;
    int calls = 0;

protected:
    void update() override {
        for (int call = 0; call < calls; ++call) events->record("Firebase Analytics", "logEvent", {"session_1"});
    }
};

void FrameReportingServiceCalls(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "gyrorun-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    {
        engine::Engine engine(engine::EngineOptions{.fixedFrameTime = 1.0f / 60});
        game::EventLog events(engine.log());
        events.keepIn(folder);
        game::EventLogModule module(events);
        engine.addModule(module);
        auto& reporter = engine.world().create("Reporter").add<CallReporter>();
        reporter.events = &events;
        reporter.calls = static_cast<int>(state.range(0));
        events.record("Bench", "open", nlohmann::json::array());
        engine.runFrame();  // starts opening the file
        events.flush();     // and waits for it
        for (auto _ : state) engine.runFrame();
        state.SetItemsProcessed(state.iterations() * state.range(0));
        engine.shutdown();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(FrameReportingServiceCalls)->Arg(0)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
