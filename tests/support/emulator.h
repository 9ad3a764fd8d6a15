#pragma once
#include <cstdlib>
#include <string_view>

// Whether the tests run under the user-mode emulator (GYRO_EMULATED=1, set by the arm64 test
// preset). There the program runs some twenty times slower and draws in an interpreted software
// rasteriser, so whole-game runs draw small pictures and waits on the wall clock are longer.
inline bool underEmulator() {
    const char* flag = std::getenv("GYRO_EMULATED");
    return flag && std::string_view(flag) == "1";
}
