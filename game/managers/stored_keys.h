#pragma once
#include <string_view>

namespace game {

// The names under which the game keeps what it remembers between runs. One table, so that the
// writer and every reader of a key agree on its spelling; each key is always read with the kind
// it is written with (booleans as 0/1 ints).
class StoredKeys {
public:
    // Player settings (int 0/1, int 0/1, string "Touch"/"Tilt", float sensitivity).
    static constexpr std::string_view kMusic = "ZQ_Un_Music";
    static constexpr std::string_view kSound = "ZQ_Un_Sound";
    static constexpr std::string_view kControls = "ZQ_Controls";
    static constexpr std::string_view kSensitivity = "AcceSliderValue";

    // First-run markers (int 0/1).
    static constexpr std::string_view kFirstTimeSettingsLoad = "FirstTimeSettingsLoad";
    static constexpr std::string_view kFirstTimeLoad = "FirstTimeLoad";
    static constexpr std::string_view kFirstInstall = "FirstInstall";

    // Selected difficulty (int): 1 easy, 2 medium, 3 hard.
    static constexpr std::string_view kGameMode = "GameMode";

    // Records per mode (float seconds), indexed by mode - 1.
    static constexpr std::string_view kBestKeys[] = {"Un_Easy_Best", "Un_Medium_Best", "Un_Hard_Best"};
    static constexpr std::string_view kLastKeys[] = {"Un_Easy_Last", "Un_Medium_Last", "Un_Hard_Last"};

    // Coins and counters (int).
    static constexpr std::string_view kTotalCoins = "TotalCoins";
    static constexpr std::string_view kStartMission = "StartMission";
    static constexpr std::string_view kPlayMission = "PlayMission";
    static constexpr std::string_view kRatingCounter = "RattingPopUp";
    static constexpr std::string_view kSession = "session";

    static constexpr int kLowestMode = 1;
    static constexpr int kHighestMode = 3;
    static constexpr bool isMode(int mode) { return mode >= kLowestMode && mode <= kHighestMode; }
};

}  // namespace game
