#pragma once
#include "engine/platform/platform_services.h"

namespace engine {

class Log;

// The platform services of a desktop run. A headless run opens no browser: it only says in the
// log what it would have opened, so that tests and scripted runs never start other programs.
class DesktopPlatform : public PlatformServices {
public:
    DesktopPlatform(Log& log, StoreListing listing, bool headless);

    bool openUrl(std::string_view address) override;
    // Copies the text to the clipboard and says so in the log.
    bool shareText(std::string_view subject, std::string_view text, std::string_view chooserTitle) override;
    const StoreListing& storeListing() const override { return listing_; }

private:
    Log& log_;
    StoreListing listing_;
    bool headless_;
};

}  // namespace engine
