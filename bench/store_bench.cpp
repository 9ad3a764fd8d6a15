// What a frame costs that writes 100 stored values (committed at its end in one transaction).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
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

void FrameWriting100StoredValues(benchmark::State& state) {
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
        for (int i = 0; i < kValues; ++i) writer.keys.push_back("Key" + std::to_string(i));
        engine.runFrame();
        for (auto _ : state) engine.runFrame();
        state.SetItemsProcessed(state.iterations() * kValues);
        engine.shutdown();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(FrameWriting100StoredValues)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
