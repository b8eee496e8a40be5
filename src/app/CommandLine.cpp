/*
 * Turns the argument list into LaunchOptions in two steps. A loop first reads each flag and hands
 * its value to a small parser; the combinations are checked only after that, so the order of the
 * flags doesn't matter. The parsers accept a text as a whole or throw std::invalid_argument with a
 * message that says what was expected, so Parse returns either complete options or none. A flag
 * given twice keeps its last value.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <utility>

#include "campaign/core/CampaignData.h"

namespace {

// An empty value names nothing: "--level ''" would open an empty scene.
std::string Value(const std::vector<std::string>& args, size_t& i) {
    const std::string& flag = args[i];
    // A following flag is not taken for the value: "--level --headless" fails here instead of
    // looking for a level named "--headless". A single dash gets through, so "--seed -5" is left
    // for the number parser to refuse.
    if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].rfind("--", 0) == 0)
        throw std::invalid_argument(flag + " needs a value");
    // Moves the caller's index onto the value, so the loop in Parse goes on with the argument
    // after it.
    return args[++i];
}

// Plain decimal digits with an optional fraction: strtod would also take "inf", "1e9" and
// "0x10", and a run told to last forever never ends.
bool IsDecimal(const std::string& text) {
    // Without a point the fraction is set to "1" just to pass the digit test, so "12" is accepted.
    // ".5" fails for its empty whole part, "5." for its empty fraction, and "1.2.3" because the
    // fraction "2.3" still holds a point.
    const size_t point = text.find('.');
    const std::string whole = text.substr(0, point);
    const std::string fraction = point == std::string::npos ? "1" : text.substr(point + 1);
    auto digits = [](const std::string& part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string::npos;
    };
    return digits(whole) && digits(fraction);
}

double Seconds(const std::string& flag, const std::string& text) {
    // Stays -1 when the text isn't a decimal or the number doesn't fit a double, so the range test
    // below catches these cases along with values that are too large.
    double value = -1;
    if (IsDecimal(text)) std::from_chars(text.data(), text.data() + text.size(), value);
    if (!(value >= 0 && value <= CommandLine::MAX_SECONDS))
        throw std::invalid_argument(flag + " needs a decimal number of seconds from 0 to " +
                                    std::to_string(static_cast<int>(CommandLine::MAX_SECONDS)) + ", not '" + text +
                                    "'");
    return value;
}

std::uint64_t Seed(const std::string& text) {
    std::uint64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: the error covers text without a leading digit, a minus sign and
    // numbers beyond 64 bits, while the end position catches trailing characters, as in "12abc",
    // where 12 alone was read.
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("--seed needs a whole number of zero or more, not '" + text + "'");
    return value;
}

// One side of a size. The whole text is passed along only so that the message can quote what was
// typed, not just the half that failed.
int Side(const std::string& text, const std::string& whole) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < CommandLine::MIN_SIDE ||
        value > CommandLine::MAX_SIDE)
        throw std::invalid_argument("--size needs WIDTHxHEIGHT, each " + std::to_string(CommandLine::MIN_SIDE) +
                                    " to " + std::to_string(CommandLine::MAX_SIDE) + " pixels, not '" + whole + "'");
    return value;
}

engine::ScreenSize Size(const std::string& text) {
    const size_t cross = text.find('x');
    // An empty side always throws, so a size without an "x" ends in the usual message and this
    // return never yields a value.
    if (cross == std::string::npos) return {Side("", text), 0};
    // Split at the first "x": "1280x720" gives 1280 and 720. In "1280x720x2" the second part is
    // "720x2", which Side refuses because digits are followed by something else.
    return {Side(text.substr(0, cross), text), Side(text.substr(cross + 1), text)};
}

// Any case: "hard", "Hard" and "HARD" are the same difficulty.
int Difficulty(const std::string& text) {
    static constexpr std::array<std::pair<const char*, int>, 3> NAMES = {
        {{"normal", CampaignData::NORMAL}, {"hard", CampaignData::HARD}, {"insane", CampaignData::INSANE}}};
    std::string name = text;
    // The characters go through unsigned char because std::tolower is undefined for negative
    // values, which a plain char can hold for bytes outside ASCII.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const auto& [known, difficulty] : NAMES)
        if (name == known) return difficulty;
    throw std::invalid_argument("--difficulty needs Normal, Hard or Insane, not '" + text + "'");
}

int ItemCount(const std::string& text, const std::string& entry) {
    int value = -1;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Zero is a valid count. The entry comes along for the message, so in a long list the user
    // sees which NAME=COUNT pair was wrong.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0 ||
        value > CommandLine::MAX_ITEMS)
        throw std::invalid_argument("--items needs a count from 0 to " + std::to_string(CommandLine::MAX_ITEMS) +
                                    " in '" + entry + "'");
    return value;
}

ShopData::Item ItemNamed(const std::string& name) {
    // Compares the name exactly, so unlike a difficulty an item has to be written in the same case
    // as ShopData::ItemName gives it.
    for (int i = 0; i < ShopData::ITEM_COUNT; ++i)
        if (ShopData::ItemName(static_cast<ShopData::Item>(i)) == name) return static_cast<ShopData::Item>(i);
    throw std::invalid_argument("--items: there is no item named '" + name + "' (\"VORLASH_RAGE\", \"OSSILAR_RAIN\", ...)");
}

// "OSSILAR_RAIN=2,STATUE_TURRET=1"
engine::Key KeyNamed(const std::string& text) {
    // Text that isn't exactly one character becomes 0, which lies in neither range below and so
    // reaches the throw. Lower case is raised first: "b" becomes 'B', one past 'A', and gives the
    // key one after Key::A. This relies on the letters, and likewise the digits, having
    // consecutive values in engine::Key.
    const auto c = static_cast<unsigned char>(text.size() == 1 ? std::toupper(static_cast<unsigned char>(text[0])) : 0);
    if (c >= 'A' && c <= 'Z') return static_cast<engine::Key>(static_cast<int>(engine::Key::A) + (c - 'A'));
    if (c >= '0' && c <= '9') return static_cast<engine::Key>(static_cast<int>(engine::Key::ALPHA0) + (c - '0'));
    throw std::invalid_argument("--key takes one letter or digit, not '" + text + "'");
}

std::map<ShopData::Item, int> Items(const std::string& text) {
    std::map<ShopData::Item, int> items;
    size_t start = 0;
    // The "<=" lets a trailing comma count as one more, empty entry, which is then refused for its
    // missing "=". "OSSILAR_RAIN=2" has 14 characters, so start becomes 15 and the loop ends; with
    // a comma at the end the size is 15 and one more pass throws.
    while (start <= text.size()) {
        // Without a further comma find returns npos, and the minimum turns that into the end of
        // the text.
        const size_t comma = std::min(text.find(',', start), text.size());
        const std::string entry = text.substr(start, comma - start);
        const size_t equals = entry.find('=');
        if (equals == std::string::npos) throw std::invalid_argument("--items needs NAME=COUNT, not '" + entry + "'");
        // Split at the first "=", so a second one lands in the count and is refused there. An item
        // named twice keeps its last count; the counts are not added up.
        items[ItemNamed(entry.substr(0, equals))] = ItemCount(entry.substr(equals + 1), entry);
        start = comma + 1;
    }
    return items;
}

}  // namespace

LaunchOptions CommandLine::Parse(const std::vector<std::string>& args) {
    LaunchOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        // Bound to the argument itself, not to the index, so it still names the flag in a message
        // after Value has moved i on.
        const std::string& a = args[i];
        if (a == "--level") o.level = Value(args, i);
        else if (a == "--scene") o.scene = Value(args, i);
        else if (a == "--headless") o.headless = true;
        else if (a == "--autopilot") o.autopilot = true;
        else if (a == "--campaign") o.campaign = true;
        else if (a == "--seed") o.seed = Seed(Value(args, i));
        else if (a == "--max-seconds") o.maxSeconds = Seconds(a, Value(args, i));
        else if (a == "--screenshot") o.screenshot = Value(args, i);
        else if (a == "--control") o.control = Value(args, i);
        else if (a == "--difficulty") o.difficulty = Difficulty(Value(args, i));
        else if (a == "--seconds") o.screenshotSeconds = Seconds(a, Value(args, i));
        else if (a == "--size") o.size = Size(Value(args, i));
        else if (a == "--data-dir") o.dataDir = Value(args, i);
        else if (a == "--content-dir") o.contentDir = Value(args, i);
        else if (a == "--print-saves") o.printSaves = true;
        else if (a == "--dev") o.dev = true;
        else if (a == "--items") o.items = Items(Value(args, i));
        else if (a == "--press") o.press = Value(args, i);
        else if (a == "--key") o.key = KeyNamed(Value(args, i));
        else if (a == "--verbose") o.verbose = true;
        else if (a == "--help" || a == "-h") o.showHelp = true;
        else if (a == "--version") o.showVersion = true;
        else throw std::invalid_argument("unknown option '" + a + "' (see --help)");
    }
    // An empty string can stand for "not given" in these checks because Value never lets an empty
    // one through.
    if (!o.level.empty() && !o.scene.empty())
        throw std::invalid_argument("--level and --scene can't be used together");
    if (o.difficulty && o.level.empty())
        throw std::invalid_argument("--difficulty is the difficulty of a --level battle; give --level too");
    if (o.headless && !o.screenshot.empty())
        throw std::invalid_argument("--screenshot renders offscreen by itself; leave out --headless");
    if (o.headless && o.size)
        throw std::invalid_argument("--size is for a window or a screenshot; headless runs keep a 1280x720 screen");
    if (o.headless && !o.control.empty())
        throw std::invalid_argument("--control gives a player a unit; a headless run has no player, leave out --headless");
    // Campaign mode demands both other flags instead of implying them, and rejects a level or
    // scene because the run picks its own way from the main menu.
    if (o.campaign && (!o.headless || !o.autopilot || !o.level.empty() || !o.scene.empty()))
        throw std::invalid_argument("--campaign plays the campaign from the main menu; it needs --headless --autopilot and no --level or --scene");
    // The development options are refused without --dev rather than ignored, so a forgotten flag
    // shows up at once.
    if (!o.items.empty() && !o.dev) throw std::invalid_argument("--items is a development cheat; it needs --dev");
    if (!o.press.empty() && !o.dev) throw std::invalid_argument("--press is a development aid; it needs --dev");
    if (!o.press.empty() && o.headless)
        throw std::invalid_argument("--press opens what a player would see; leave out --headless");
    if (o.key && !o.dev) throw std::invalid_argument("--key is a development aid; it needs --dev");
    if (o.key && o.headless) throw std::invalid_argument("--key shows what a player would see; leave out --headless");
    return o;
}

// One string, joined from adjacent literals. Nothing ties it to Parse, so a new option or a
// changed default has to be written here by hand as well.
std::string CommandLine::Usage() {
    return "Usage: statuefall [options]\n"
           "  --level NAME        open straight into a battle of level NAME (\"Level3\", \"Siege/Siege\",\n"
           "                      \"Siege/TestMode\" to try units against each other)\n"
           "  --scene NAME        open on scene NAME (\"MainMenu\", \"Sandbox\", ...)\n"
           "  --headless          no window, no audio device, virtual clock; prints a JSON summary\n"
           "  --autopilot         a computer opponent plays the friendly side too\n"
           "  --campaign          with --headless --autopilot: play the campaign from the main menu through\n"
           "                      its buttons, one summary line per level; a second run goes on from the store\n"
           "  --seed N            seed the random generator (same seed, same battle)\n"
           "  --max-seconds S     stop a headless run after S seconds of game time\n"
           "  --screenshot FILE   render offscreen and write a PNG after --seconds S (default 1)\n"
           "  --seconds S         game time before the screenshot is taken\n"
           "  --size WxH          the window's size, or the screenshot's in pixels (default 1280x720);\n"
           "                      the field widens or narrows with the shape, the HUD keeps its corners\n"
           "  --difficulty NAME   play the --level battle on Normal, Hard or Insane (no save slot changes)\n"
           "  --control KIND      take direct control of the first own unit of KIND (\"BERSERKER\")\n"
           "  --data-dir DIR      where the preference store and the log (statuefall.log) live\n"
           "                      (default: $XDG_DATA_HOME/statuefall, else ~/.local/share/statuefall;\n"
           "                      --headless and --screenshot runs write nothing without it)\n"
           "  --print-saves       print every stored record of the data folder as JSON and exit\n"
           "  --content-dir DIR   where the game data lives (default: the source tree's content/)\n"
           "  --dev               the development keys and cheats work (1-6 spawn enemies, G gold, ...)\n"
           "  --items NAME=N,...  with --dev: own these items (\"OSSILAR_RAIN=2,STATUE_TURRET=1\");\n"
           "                      with --autopilot the friendly side casts them\n"
           "  --press PATH        with --dev: press the button at object path PATH once the scene is up\n"
           "                      (\"Hud/Item Bar/Row/Shop\" opens the shop over a battle)\n"
           "  --key K             with --dev: press key K (a letter or digit) for a frame after --press\n"
           "                      (\"--scene Shop --key B\" gives 10000 gems flying into the counter)\n"
           "  --verbose           copy the log to the terminal\n"
           "  --help, --version\n";
}
