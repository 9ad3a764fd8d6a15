/*
 * Counts physicsStep calls against the real-time clock and draws the latest rate, which stays at 0
 * until the first interval has passed.
 */
#include "framework/display/fps_scr.h"

#include <fmt/format.h>
#include <imgui.h>

namespace framework {

void FpsScr::onCreate() { engine().time().setTargetFrameRate(60); }

void FpsScr::start() {
    mdLastInterval = engine().time().realTimeSinceStartup();
    miFrames = 0;
}

void FpsScr::physicsStep() {
    ++miFrames;
    const double now = engine().time().realTimeSinceStartup();
    if (mdLastInterval + _updateInterval < now) {
        // Divides by the time really elapsed, not by _updateInterval: 26 steps in 0.52 seconds
        // show 50.00.
        mfFps = static_cast<float>(miFrames / (now - mdLastInterval));
        miFrames = 0;
        mdLastInterval = now;
    }
}

void FpsScr::drawGui() {
    ImGui::GetForegroundDrawList()->AddText(ImVec2(12, 12), IM_COL32(255, 255, 255, 230),
                                            fmt::format("{:.2f}", mfFps).c_str());
}

}  // namespace framework
