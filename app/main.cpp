#include "app/command_line.h"
#include "app/placeholder_scenes.h"
#include "engine/platform/application.h"

int main(int argc, char** argv) {
    auto outcome = app::CommandLine::parse(argc, argv);
    if (!outcome.options) return outcome.exitStatus;
    engine::Application application(std::move(*outcome.options), app::PlaceholderScenes::registerAll);
    return application.run();
}
