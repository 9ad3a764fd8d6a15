// What a frame costs that writes 100 stored values (committed at its end in one transaction).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/core.h"
#include "engine/store/settings.h"
#include "engine/store/store_module.h"

namespace {

constexpr int kValues = 100;

class ValueWriter : public engine::Component {
public:
    std::vector<std::string> keys;

protected:
    void update() override {
        auto& settings = service<engine::Settings>();
        const auto frame = static_cast<int>(engine().time().frameCount());
        for (const std::string& key : keys) settings.setInt(key, frame);
    }
};

// The same frame with `values` writes: 0 is the baseline the 100-write frame is compared with.
void FrameWritingStoredValues(benchmark::State& state) {
    const int values = static_cast<int>(state.range(0));
    std::string folder = (std::filesystem::temp_directory_path() / "gyrorun-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    {
        engine::Engine engine(engine::EngineOptions{.fixedFrameTime = 1.0f / 60});
        engine::Settings settings(engine.log());
        settings.open(folder);
        engine.provide<engine::Settings>(settings);
        engine::StoreModule store(settings);
        engine.addModule(store);
        auto& writer = engine.world().create("Writer").add<ValueWriter>();
        for (int i = 0; i < values; ++i) writer.keys.push_back("Key" + std::to_string(i));
        engine.runFrame();
        for (auto _ : state) {
            engine.runFrame();
            // Frames come 1/60 s apart in the game; the store's work between frames (folding its
            // journal into the file) is not part of a frame's cost, and back-to-back frames would
            // never leave it room.
            state.PauseTiming();
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
            state.ResumeTiming();
        }
        state.SetItemsProcessed(state.iterations() * values);
        engine.shutdown();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(FrameWritingStoredValues)
    ->Arg(0)
    ->Arg(kValues)
    ->Iterations(300)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
