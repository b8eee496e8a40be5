#pragma once
// The desktop command line: what to open, how (window, headless, screenshot), the run's seed
// and data directory, and whether the development keys work and the log shows on the terminal.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "economy/core/ShopData.h"
#include "platform/Input.h"
#include "platform/Math.h"

struct LaunchOptions {
    std::string level;               // --level NAME: straight into a battle
    std::string scene;               // --scene NAME
    bool headless = false;
    bool autopilot = false;
    bool campaign = false;  // --campaign: the whole campaign through the menus (headless, autopilot)
    std::optional<std::uint64_t> seed;
    std::optional<double> maxSeconds;
    std::string screenshot;          // --screenshot FILE
    std::string control;             // --control KIND
    std::optional<int> difficulty;   // --difficulty NAME: the --level battle's difficulty
    double screenshotSeconds = 1.0;  // --seconds S
    // --size WxH: the window's size, or the screenshot's in pixels (default 1280 x 720)
    std::optional<engine::ScreenSize> size;
    std::string dataDir;             // --data-dir DIR
    std::string contentDir;
    bool printSaves = false;  // --print-saves
    bool dev = false;      // --dev: the development keys and cheats work
    // --items NAME=N,...: the run's store owns these items (with --dev only)
    std::map<ShopData::Item, int> items;
    // --press PATH: the button at PATH is pressed once the scene is up (with --dev only), so a
    // screenshot can show what a button opens
    std::string press;
    // --key K: the key K (a letter or a digit) is pressed for one frame after --press (with
    // --dev only), so a screenshot can show what a development key sets off
    std::optional<engine::Key> key;
    bool verbose = false;  // --verbose: the log is copied to the terminal
    bool showHelp = false;
    bool showVersion = false;
};

class CommandLine {
public:
    static constexpr int MIN_SIDE = 120;
    static constexpr int MAX_SIDE = 7680;
    // --max-seconds and --seconds: a day of game time is more than any run needs.
    static constexpr double MAX_SECONDS = 86400;
    static constexpr int MAX_ITEMS = 999;

    // Throws std::invalid_argument with a message for the user on a bad flag or value.
    static LaunchOptions Parse(const std::vector<std::string>& arguments);
    static std::string Usage();
};
