#pragma once
// Turns the launch options into a run: sets up the engine's services, registers the scenes,
// then runs in a window, headless or for a screenshot.
#include <nlohmann/json.hpp>

#include "app/CommandLine.h"

class Application {
public:
    // The scene a bare headless run uses: a few objects on the loop, nothing of the game.
    static constexpr const char* EMPTY_SCENE = "Empty";
    static constexpr double DEFAULT_HEADLESS_SECONDS = 10.0;

    explicit Application(LaunchOptions options);
    // Returns the process exit status.
    int Run();

private:
    int RunHeadless();
    nlohmann::json Summary(double wallSeconds) const;

    LaunchOptions options;
    std::uint64_t seed;
};
