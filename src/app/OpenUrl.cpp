/*
 * Passes a web address to the opener set with UseOpener, or to the system's browser when none is
 * set.
 */
#include "app/OpenUrl.h"

#include "platform/SystemBrowser.h"

namespace {
OpenUrl::Opener& Current() {
    static OpenUrl::Opener opener;
    return opener;
}
}  // namespace

void OpenUrl::OpenURL(std::string_view url) {
    if (Current()) Current()(url);
    else engine::SystemBrowser::Open(url);
}

void OpenUrl::UseOpener(Opener opener) { Current() = std::move(opener); }
