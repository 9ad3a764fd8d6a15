#pragma once
#include "engine/core/core.h"

namespace framework {

// Values shared across the whole run, and the rating counter carried in stored settings.
class CommonClass : public engine::Component {
public:
    static inline int _LevelSelectedButton = 0;
    static inline int _OpenGUIScreenMagInt = 0;
    static inline int _CurrentLevelScore = 0;
    static inline int _CurrentLevelStars = 0;
    static inline int _CountForRateGame = 0;
    static inline int _StarsInlevel = 0;
    static inline bool _backFromPause = false;
    static inline bool twentyLevelUnlock = false;
    static inline bool dontChangeCamPos = false;
    static inline bool _AppQuit = false;

protected:
    void start() override;
    void applicationQuitting() override;
};

}  // namespace framework
