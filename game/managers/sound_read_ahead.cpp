/*
 * Waits one frame after start, then hands the listed names to the clip library.
 */
#include "game/managers/sound_read_ahead.h"

#include "engine/audio/clip_library.h"
#include "engine/core/inspector.h"

namespace game {

engine::Routine SoundReadAhead::readAll() {
    co_await engine::nextFrame();
    // Without a clip library nothing is read and `mbStarted` stays false.
    if (engine::ClipLibrary* library = world().engine().findService<engine::ClipLibrary>()) {
        library->readAhead(_names);
        mbStarted = true;
    }
}

void SoundReadAhead::describe(engine::Inspector& inspector) const {
    inspector.field("sounds", static_cast<int>(_names.size()));
    inspector.field("started", mbStarted);
}

}  // namespace game
