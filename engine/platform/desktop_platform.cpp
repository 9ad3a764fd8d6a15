#include "engine/platform/desktop_platform.h"

#include <SDL.h>

#include <string>
#include <utility>

#include "engine/core/log.h"

namespace engine {

DesktopPlatform::DesktopPlatform(Log& log, StoreListing listing, bool headless)
    : log_(log), listing_(std::move(listing)), headless_(headless) {}

bool DesktopPlatform::openUrl(std::string_view address) {
    const std::string text(address);
    if (headless_) {
        log_.engine("a headless run opens no browser: " + text);
        return false;
    }
    if (SDL_OpenURL(text.c_str()) != 0) {
        log_.engine("could not open " + text + ": " + SDL_GetError());
        return false;
    }
    // The desktop's opener is started apart from us: that it started is all that is known here,
    // not that a browser showed the page.
    log_.engine("asked the desktop to open " + text);
    return true;
}

bool DesktopPlatform::shareText(std::string_view subject, std::string_view text, std::string_view chooserTitle) {
    const std::string shared(text);
    (void)subject;  // the clipboard holds one text; on the desktop the subject adds nothing to it
    if (SDL_SetClipboardText(shared.c_str()) != 0) {
        log_.engine(std::string(chooserTitle) + ": could not copy to the clipboard (" + SDL_GetError() + "): " + shared);
        return false;
    }
    log_.engine(std::string(chooserTitle) + ": copied to the clipboard: " + shared);
    return true;
}

}  // namespace engine
