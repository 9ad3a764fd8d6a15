#include "game/managers/sound_read_ahead.h"

#include "engine/core/inspector.h"
#include "game/scenes/game_audio.h"

namespace game {

engine::Routine SoundReadAhead::readAll() {
    for (const std::string& name : _names) {
        co_await engine::nextFrame();
        GameAudio::clip(world(), name);
        ++miRead;
    }
}

void SoundReadAhead::describe(engine::Inspector& inspector) const {
    inspector.field("sounds", static_cast<int>(_names.size()));
    inspector.field("read", miRead);
}

}  // namespace game
