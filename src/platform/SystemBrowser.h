#pragma once
// Opens a web address in the desktop's browser. The address goes to xdg-open as its one
// argument, never through a shell, so no character of it is ever run as a command; only
// http and https addresses are opened. The browser is started by a child that is left at
// once, so the game neither waits for it nor leaves a zombie.
#include <string_view>

namespace engine {

class SystemBrowser {
public:
    static constexpr const char* OPENER = "xdg-open";

    static bool IsWebAddress(std::string_view url);
    // False when the address is refused or no process could be started.
    static bool Open(std::string_view url);
};

}  // namespace engine
