#pragma once
#include <string>
#include <vector>

#include "engine/core/core.h"

namespace game {

// Has the clip library read the sounds that a later scene plays, on threads of their own from the
// frame after its own start: the library keeps a clip once read, so the later scene's build finds
// it ready. Decoding the crash's sound alone took 2 ms of a frame of the run's build, and 2 ms of
// a splash frame when read on the main thread behind the splash.
class SoundReadAhead : public engine::Component {
public:
    std::vector<std::string> _names;

    void describe(engine::Inspector& inspector) const override;

protected:
    void start() override { startRoutine(readAll()); }

private:
    engine::Routine readAll();

    bool mbStarted = false;
};

}  // namespace game
