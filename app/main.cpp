/*
 * Applies the heap settings before anything else, then runs the game if parsing gave options, or
 * exits with parse's status.
 */
#include "app/command_line.h"
#include "engine/app/application.h"
#include "engine/platform/heap_settings.h"
#include "game/gyro_run.h"

int main(int argc, char** argv) {
    engine::HeapSettings::applyAtStart();
    auto outcome = app::CommandLine::parse(argc, argv);
    if (!outcome.options) return outcome.exitStatus;
    engine::Application application(std::move(*outcome.options), &game::GyroRun::start);
    return application.run();
}
