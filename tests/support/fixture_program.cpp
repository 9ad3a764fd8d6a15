// The program with three small fixture scenes in place of the game: the end-to-end tests run it to
// check what the engine and the command line do (exit statuses, deterministic logs, scripted input,
// the stored settings file) without depending on the game's content.
#include "app/command_line.h"
#include "engine/app/application.h"
#include "support/fixture_scenes.h"

namespace {

class FixtureGame final : public engine::GameRuntime {};

}  // namespace

int main(int argc, char** argv) {
    auto outcome = app::CommandLine::parse(argc, argv);
    if (!outcome.options) return outcome.exitStatus;
    engine::Application application(std::move(*outcome.options), [](engine::Engine& engine, const engine::GameStart&) {
        testing_support::FixtureScenes::registerAll(engine);
        return std::make_unique<FixtureGame>();
    });
    return application.run();
}
