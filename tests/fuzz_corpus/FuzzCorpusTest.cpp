#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "../CaseNames.h"

// The entry functions of fuzz/*.cpp, renamed for the tests by fuzz/CMakeLists.txt.
extern "C" int FuzzEntry_battle(const uint8_t* data, size_t size);
extern "C" int FuzzEntry_command_line(const uint8_t* data, size_t size);
extern "C" int FuzzEntry_content(const uint8_t* data, size_t size);
extern "C" int FuzzEntry_preferences(const uint8_t* data, size_t size);
extern "C" int FuzzEntry_siege_config(const uint8_t* data, size_t size);
extern "C" int FuzzEntry_skeleton(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;
using Entry = int (*)(const uint8_t*, size_t);

const std::map<std::string, Entry> TARGETS = {
    {"battle", FuzzEntry_battle},
    {"command_line", FuzzEntry_command_line},
    {"content", FuzzEntry_content},
    {"preferences", FuzzEntry_preferences},
    {"siege_config", FuzzEntry_siege_config},
    {"skeleton", FuzzEntry_skeleton},
};

// Inputs whose fault is known but not fixed yet, with the fault each waits for: they still run,
// and the skip message says whether they pass yet. Remove an entry once its fix has landed;
// every input found so far is fixed.
const std::map<std::string, std::string> PENDING_FIX = {};

// However slow the machine, no input of these few kilobytes takes this long or this much
// memory; a case that does hangs, or would take the machine's memory with it.
constexpr auto WATCHDOG = std::chrono::seconds(20);
constexpr long MEMORY_LIMIT_KB = 1L << 20;

struct Case {
    std::string name;  // "<target>/<input>"
    std::string target;
    std::function<std::string()> input;
};

std::string ReadBytes(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// Inputs too large to commit, made when the case runs.
std::vector<Case> GeneratedCases() {
    constexpr size_t NESTING = 1'000'000;
    constexpr size_t ZEROS = 10 << 20;
    return {
        {"content/nested_arrays_million_deep", "content",
         [] { return std::string(NESTING, '[') + std::string(NESTING, ']'); }},
        {"preferences/zeros_10MB", "preferences", [] { return std::string(ZEROS, '\0'); }},
    };
}

std::vector<Case> CorpusCases() {
    std::vector<Case> cases;
    for (const fs::directory_entry& folder : fs::directory_iterator(STATUEFALL_FUZZ_CORPUS_DIR)) {
        const std::string target = folder.path().filename().string();
        for (const fs::directory_entry& file : fs::directory_iterator(folder.path())) {
            if (!file.is_regular_file()) continue;
            const fs::path path = file.path();
            cases.push_back({target + "/" + path.stem().string(), target, [path] { return ReadBytes(path); }});
        }
    }
    std::vector<Case> generated = GeneratedCases();
    cases.insert(cases.end(), generated.begin(), generated.end());
    std::sort(cases.begin(), cases.end(), [](const Case& a, const Case& b) { return a.name < b.name; });
    return cases;
}

long ResidentKb(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(line.find_first_of("0123456789")));
    return 0;
}

std::string Outcome(int status) {
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return "";
    if (WIFSIGNALED(status)) return std::string("crashes: ") + strsignal(WTERMSIG(status));
    return "exits with status " + std::to_string(WEXITSTATUS(status));
}

// Runs the input in a child process, so a crash, a hang or a flood of memory fails this case
// alone; "" when the entry returned.
std::string Replay(Entry entry, const std::string& input) {
    const pid_t child = fork();
    if (child == 0) {
        entry(reinterpret_cast<const uint8_t*>(input.data()), input.size());
        _exit(0);
    }
    const auto deadline = std::chrono::steady_clock::now() + WATCHDOG;
    while (true) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) return Outcome(status);
        std::string fault;
        if (ResidentKb(child) > MEMORY_LIMIT_KB) fault = "takes more than " + std::to_string(MEMORY_LIMIT_KB >> 10) + " MB";
        else if (std::chrono::steady_clock::now() > deadline)
            fault = "hangs: still running after " + std::to_string(WATCHDOG.count()) + " s";
        if (!fault.empty()) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return fault;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

class FuzzCorpusTest : public testing::TestWithParam<Case> {};

// Every committed input of every fuzz target, and the generated ones, run through the target's
// entry without a crash, a hang or an exception other than the content errors and bad-flag
// messages the targets expect (an escaping exception ends the child as a crash).
TEST_P(FuzzCorpusTest, RunsWithoutAFault) {
    const Case& testCase = GetParam();
    ASSERT_TRUE(TARGETS.contains(testCase.target)) << "fuzz/corpus/" << testCase.target << " has no fuzz target";
    const std::string fault = Replay(TARGETS.at(testCase.target), testCase.input());
    if (const auto pending = PENDING_FIX.find(testCase.name); pending != PENDING_FIX.end()) {
        if (fault.empty()) GTEST_SKIP() << "passes now: remove it from PENDING_FIX (" << pending->second << ")";
        GTEST_SKIP() << "waits for a fix: " << pending->second << " (" << fault << ")";
    }
    EXPECT_EQ(fault, "") << testCase.name;
}

INSTANTIATE_TEST_SUITE_P(Corpus, FuzzCorpusTest, testing::ValuesIn(CorpusCases()),
                         [](const auto& info) { return casenames::CaseName(info.param.name); });

std::vector<std::string> TargetsWithFinds() {
    std::vector<std::string> targets;
    for (const auto& [target, entry] : TARGETS)
        if (fs::is_directory(fs::path(STATUEFALL_FUZZ_CORPUS_DIR) / target / "finds")) targets.push_back(target);
    return targets;
}

// The fuzzer's finds that reached new code, minimised and named by their hash in
// fuzz/corpus/<target>/finds/, run the same way: one case per target, naming each input that
// fails. A find that fails is kept under a name of its own instead (and in PENDING_FIX).
class FuzzFindsTest : public testing::TestWithParam<std::string> {};

TEST_P(FuzzFindsTest, RunWithoutAFault) {
    const std::string& target = GetParam();
    for (const fs::directory_entry& file : fs::directory_iterator(fs::path(STATUEFALL_FUZZ_CORPUS_DIR) / target / "finds"))
        EXPECT_EQ(Replay(TARGETS.at(target), ReadBytes(file.path())), "") << file.path().filename().string();
}

INSTANTIATE_TEST_SUITE_P(Finds, FuzzFindsTest, testing::ValuesIn(TargetsWithFinds()),
                         [](const auto& info) { return info.param; });

// A pending entry whose input was renamed or removed would wait for nothing.
TEST(FuzzCorpus, EveryPendingCaseExists) {
    std::vector<std::string> names;
    for (const Case& testCase : CorpusCases()) names.push_back(testCase.name);
    for (const auto& [name, fault] : PENDING_FIX)
        EXPECT_TRUE(std::find(names.begin(), names.end(), name) != names.end()) << name << " is not in fuzz/corpus";
}

// Every target has seeds to start from.
TEST(FuzzCorpus, EveryTargetHasACorpus) {
    std::map<std::string, int> inputs;
    for (const Case& testCase : CorpusCases()) ++inputs[testCase.target];
    for (const auto& [target, entry] : TARGETS) EXPECT_GT(inputs[target], 1) << "fuzz/corpus/" << target;
}

}  // namespace
