#pragma once
#include <functional>
#include <string>

#include "engine/core/core.h"

namespace engine {
class PlatformServices;
}

namespace game {

struct APIData;

// The share and rate buttons' handlers: shares the configured text (subject and body alike) and
// opens the game's store page.
class share : public engine::Component {
public:
    std::string subject;  // not used: the configured text serves as both
    std::string body;     // not used
    APIData* apiData = nullptr;
    // Told whether the text was handed on, once it has been shared.
    std::function<void(bool)> onShared;

    void OnAndroidTextSharingClick();
    void OniOSTextSharingClick() {}
    void RateUs();

private:
    engine::Routine shareAtEndOfFrame();

    engine::ServiceRef<engine::PlatformServices> platform_{*this};
};

}  // namespace game
