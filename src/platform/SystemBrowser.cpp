#include "platform/SystemBrowser.h"

#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Log.h"

namespace engine {

bool SystemBrowser::IsWebAddress(std::string_view url) {
    const bool web = url.starts_with("https://") || url.starts_with("http://");
    // Control characters have no place in an address; a leading '-' cannot reach the opener
    // as an option since the scheme comes first.
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return web;
}

bool SystemBrowser::Open(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Write("[OpenUrl] Not a web address: " + std::string(url));
        return false;
    }
    const std::string address(url);
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        // The grandchild runs the opener; the child leaves at once, so init adopts it.
        if (fork() == 0) {
            char* const argv[] = {const_cast<char*>(OPENER), const_cast<char*>(address.c_str()), nullptr};
            execvp(OPENER, argv);
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return true;
}

}  // namespace engine
