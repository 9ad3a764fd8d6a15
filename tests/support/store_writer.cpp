// A test program that writes stored settings every frame until it is killed: each frame sets the
// keys "frame" and "k0" ... "k199" to the frame's number, "half" to half of it and "text" to it in
// decimal, so that any complete frame leaves every key agreeing with "frame".
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/store/settings.h"
#include "engine/store/store_module.h"

namespace {

class FrameWriter : public engine::Component {
public:
    std::vector<std::string> keys;

protected:
    void update() override {
        auto& settings = service<engine::Settings>();
        const auto frame = static_cast<int>(engine().time().frameCount());
        settings.setInt("frame", frame);
        for (const std::string& key : keys) settings.setInt(key, frame);
        settings.setFloat("half", static_cast<float>(frame) / 2);
        settings.setString("text", std::to_string(frame));
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    engine::Engine engine(engine::EngineOptions{.fixedFrameTime = 0.02f});
    engine::Settings settings(engine.log());
    if (!settings.open(argv[1])) return 1;
    engine.provide<engine::Settings>(settings);
    engine::StoreModule store(settings);
    engine.addModule(store);
    auto& writer = engine.world().create("Writer").add<FrameWriter>();
    for (int i = 0; i < 200; ++i) writer.keys.push_back("k" + std::to_string(i));
    engine.run();
    return 0;
}
