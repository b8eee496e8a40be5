/*
 * Turns the command line into launch options and hands them to the application, whose result
 * becomes the exit code; a rejected argument ends with 2, help and version with 0, before an
 * Application is made.
 */
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    LaunchOptions options;
    try {
        options = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "statuefall: %s\n", e.what());
        return 2;
    }
    // Tested before the version, so with both set only the usage is printed.
    if (options.showHelp) {
        std::fputs(CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    if (options.showVersion) {
        std::printf("statuefall %s\n", STATUEFALL_VERSION);
        return 0;
    }
    return Application(std::move(options)).Run();
}
