#pragma once
#include <string>
#include <vector>

#include "engine/core/core.h"

namespace game {

// Reads sounds that a later scene plays, one a frame from the frame after its own start: the
// asset store reads a clip once and keeps it, so the later scene's build finds it ready. The
// menu reads the run's sounds this way behind its splash: decoding the crash's alone took 2 ms of
// a frame of the run's build, and read while the menu was built it held back the first picture.
class SoundReadAhead : public engine::Component {
public:
    std::vector<std::string> _names;

    void describe(engine::Inspector& inspector) const override;

protected:
    void start() override { startRoutine(readAll()); }

private:
    engine::Routine readAll();

    int miRead = 0;
};

}  // namespace game
