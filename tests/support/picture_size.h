#pragma once
#include <cstdlib>
#include <string>
#include <string_view>

// The size of the picture a whole-game test has the game draw. Under the user-mode emulator the
// GL driver's interpreted rasteriser costs about a second a frame at 320×180 and far more above
// it, so a run of a thousand frames would take hours. There (GYRO_EMULATED=1, set by the arm64
// test preset) each test draws the small picture it names instead: the runs check the game's log,
// its stored records or pictures compared with each other, none of which depends on the size.
// Native runs draw the size they ask for.
struct PictureSize {
    int width;
    int height;

    static bool emulated() {
        const char* flag = std::getenv("GYRO_EMULATED");
        return flag && std::string_view(flag) == "1";
    }
    static PictureSize choose(PictureSize native, PictureSize underEmulator) {
        return emulated() ? underEmulator : native;
    }

    std::string argument() const { return std::to_string(width) + "x" + std::to_string(height); }
};
