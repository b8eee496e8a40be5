// Builds a battle from a level file and runs it headless for 300 fixed steps, both sides played
// by the computer, as `statuefall --headless --autopilot` would. The level is the input; the
// units, skeletons, scenery and screens are the battle fixtures' (tests/fixtures/battle), so
// the fuzzer spends its time on what a level can say. A ContentError naming the field is the
// expected answer to bad content; any other way out is a find.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/BattleRunner.h"
#include "platform/ContentError.h"
#include "platform/Resources.h"

namespace {

namespace fs = std::filesystem;

// 300 fixed steps of 0.02 s.
constexpr double BATTLE_SECONDS = 6;
const fs::path FIXTURE_ROOT = fs::path(STATUEFALL_FIXTURES_DIR) / "battle";

// A content root holding the input as Levels/Fuzz.json and linking every other folder of the
// fixture root; removed when the input has run.
class ScratchRoot {
public:
    explicit ScratchRoot(const std::string& level)
        : root(fs::temp_directory_path() / ("statuefall-fuzz-battle-" + std::to_string(::getpid()))) {
        fs::remove_all(root);
        fs::create_directories(root / "Levels");
        for (const fs::directory_entry& entry : fs::directory_iterator(FIXTURE_ROOT))
            if (entry.path().filename() != "Levels") fs::create_symlink(entry.path(), root / entry.path().filename());
        std::ofstream(root / "Levels" / "Fuzz.json", std::ios::binary) << level;
    }
    ~ScratchRoot() { fs::remove_all(root); }
    ScratchRoot(const ScratchRoot&) = delete;
    ScratchRoot& operator=(const ScratchRoot&) = delete;

    const fs::path root;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ScratchRoot scratch(std::string(reinterpret_cast<const char*>(data), size));
    engine::Resources::SetRoot(scratch.root);
    try {
        BattleRunner({.level = "Fuzz", .seed = 1, .autopilot = true, .maxSeconds = BATTLE_SECONDS}).Run();
    } catch (const engine::ContentError&) {
        // A clear error naming the field is what bad content should give.
    }
    return 0;
}
