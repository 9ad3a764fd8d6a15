#pragma once
#include <string_view>

#include "engine/platform/store_listing.h"

namespace engine {

// What the game asks of the operating system beyond its window: the browser, the share sheet and
// the store listing. On Android the share goes through a chooser intent; on the desktop it goes to
// the clipboard (DesktopPlatform).
class PlatformServices {
public:
    virtual ~PlatformServices() = default;

    // Opens the address in the browser; false when that could not be done.
    virtual bool openUrl(std::string_view address) = 0;
    // Offers a text to the other applications (subject and text, under a chooser's title); false
    // when it could not be handed on.
    virtual bool shareText(std::string_view subject, std::string_view text, std::string_view chooserTitle) = 0;
    virtual const StoreListing& storeListing() const = 0;
};

}  // namespace engine
