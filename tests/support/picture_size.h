#pragma once
#include <string>

#include "support/emulator.h"

// The size of the picture a whole-game test has the game draw. Under the user-mode emulator the
// GL driver's interpreted rasteriser costs about a second a frame at 320×180 and far more above
// it, so a run of a thousand frames would take hours. There each test draws the small picture it
// names instead: the runs check the game's log, its stored records or pictures compared with each
// other, none of which depends on the size. Native runs draw the size they ask for.
struct PictureSize {
    int width;
    int height;

    static PictureSize choose(PictureSize native, PictureSize emulated) {
        return underEmulator() ? emulated : native;
    }

    std::string argument() const { return std::to_string(width) + "x" + std::to_string(height); }
};
