#pragma once
// A button's web link: OpenURL asks the system to open the address. Tests put their own
// opener in place so no browser starts.
#include <functional>
#include <string>
#include <string_view>

class OpenUrl {
public:
    using Opener = std::function<bool(std::string_view)>;

    static void OpenURL(std::string_view url);
    // Replaces the system's browser; an empty opener puts it back.
    static void UseOpener(Opener opener);
};
