/*
 * Exercises a key-value store that reads prefs.json when it is constructed, keeps values in memory
 * and writes them back on Save. Save goes through a temporary file named after the process id and
 * then a rename, so a reader meets the old state or the new one. An unusable file is moved aside
 * under a numbered corrupt name and reported; if the move fails, Save refuses to write. To check
 * what reached the disk, tests open another store on the same folder. The last two tests fork
 * writer processes and kill them while they work.
 */
#include "platform/PreferenceStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

#include "../UnusableFiles.h"
#include "platform/CheckedFile.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

void WriteAll(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

std::vector<std::string> FilesIn(const fs::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class PreferenceStoreTest : public testing::Test {
protected:
    // Process id and test name give each test its own folder. A parameterised test's name contains
    // a slash, so the path can be nested and SetUp needs create_directories.
    fs::path directory = fs::temp_directory_path() /
                         ("statuefall-PreferenceStoreTest-" + std::to_string(::getpid()) + "-" +
                          testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path file = directory / "prefs.json";

    void SetUp() override {
        fs::remove_all(directory);
        fs::create_directories(directory);
    }
    void TearDown() override { fs::remove_all(directory); }
};

TEST_F(PreferenceStoreTest, EveryTypeSurvivesSaveAndReload) {
    // The zero byte is added as a string of length 1; inside the literal it would end the
    // conversion from const char*, and the rest would go untested.
    const std::string text = std::string("Ünïcødé ✓ 🗿 \"quoted\" \\ back\nslash\ttab ") + std::string(1, '\0') + "nul";
    {
        PreferenceStore store(directory);
        store.SetInt("best wave", 17);
        store.SetInt("lowest", std::numeric_limits<int32_t>::min());
        store.SetInt("highest", std::numeric_limits<int32_t>::max());
        store.SetFloat("volume", 0.1f);
        store.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        store.SetFloat("huge", -std::numeric_limits<float>::max());
        // JSON has no number for infinity or NaN, so these two need a form of their own in the
        // file.
        store.SetFloat("infinite", std::numeric_limits<float>::infinity());
        store.SetFloat("not a number", std::numeric_limits<float>::quiet_NaN());
        store.SetString("slot ✓ 🗿", text);
        store.SetString("empty", "");
        store.SetInt("", 5);
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore reloaded(directory);
    EXPECT_EQ(reloaded.GetInt("best wave"), 17);
    EXPECT_EQ(reloaded.GetInt("lowest"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(reloaded.GetInt("highest"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(reloaded.GetFloat("volume"), 0.1f);
    EXPECT_EQ(reloaded.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(reloaded.GetFloat("huge"), -std::numeric_limits<float>::max());
    EXPECT_EQ(reloaded.GetFloat("infinite"), std::numeric_limits<float>::infinity());
    // The default 1 shows that NaN was read back: a missing key would give 1, which is a number.
    EXPECT_TRUE(std::isnan(reloaded.GetFloat("not a number", 1)));
    EXPECT_EQ(reloaded.GetString("slot ✓ 🗿"), text);
    EXPECT_TRUE(reloaded.HasKey("empty"));
    EXPECT_EQ(reloaded.GetString("empty", "x"), "");
    EXPECT_EQ(reloaded.GetInt(""), 5);
    EXPECT_EQ(FilesIn(directory), std::vector<std::string>{"prefs.json"});
}

TEST_F(PreferenceStoreTest, AbsentOrOtherTypedKeysGiveTheDefault) {
    PreferenceStore store(directory);
    store.SetInt("count", 3);
    store.SetFloat("ratio", 0.5f);
    store.SetString("name", "Ann");
    EXPECT_EQ(store.GetInt("absent"), 0);
    EXPECT_EQ(store.GetFloat("absent"), 0.0f);
    EXPECT_EQ(store.GetString("absent"), "");
    EXPECT_EQ(store.GetInt("absent", 9), 9);
    EXPECT_EQ(store.GetFloat("absent", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("absent", "x"), "x");
    EXPECT_FALSE(store.HasKey("absent"));

    // A stored int is not converted for GetFloat: the default -1 comes back, not 3. A default
    // unlike both the stored value and zero makes this visible.
    EXPECT_EQ(store.GetFloat("count", -1), -1.0f);
    EXPECT_EQ(store.GetString("count", "d"), "d");
    EXPECT_EQ(store.GetInt("ratio", -1), -1);
    EXPECT_EQ(store.GetString("ratio", "d"), "d");
    EXPECT_EQ(store.GetInt("name", -1), -1);
    EXPECT_EQ(store.GetFloat("name", -1), -1.0f);
    EXPECT_TRUE(store.HasKey("count") && store.HasKey("ratio") && store.HasKey("name"));

    store.SetString("count", "three");  // a write replaces the value and its type
    EXPECT_EQ(store.GetInt("count", -1), -1);
    EXPECT_EQ(store.GetString("count"), "three");
}

TEST_F(PreferenceStoreTest, DeletesAreSavedToo) {
    PreferenceStore store(directory);
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.SetInt("c", 3);
    ASSERT_TRUE(store.Save());
    store.DeleteKey("a");
    store.DeleteKey("never there");
    EXPECT_FALSE(store.HasKey("a"));
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(PreferenceStore(directory).HasKey("a"));
    EXPECT_EQ(PreferenceStore(directory).GetInt("b"), 2);
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(PreferenceStore(directory).HasKey("c"));
}

TEST_F(PreferenceStoreTest, WritesReachTheFileOnlyOnSave) {
    PreferenceStore store(directory);
    store.SetInt("gems", 10);
    ASSERT_TRUE(store.Save());
    store.SetInt("gems", 20);
    EXPECT_EQ(PreferenceStore(directory).GetInt("gems"), 10);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(directory).GetInt("gems"), 20);
}

TEST_F(PreferenceStoreTest, CreatesTheDataDirectoryOnSave) {
    PreferenceStore store(directory / "deeper" / "statuefall");
    store.SetInt("x", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(directory / "deeper" / "statuefall").GetInt("x"), 1);
}

// Headless runs and tests keep their store in memory: it must never read or write the
// working directory, which is where a relative file name would land.
TEST_F(PreferenceStoreTest, AStoreWithoutADirectoryNeverTouchesTheDisk) {
    const fs::path before = fs::current_path();
    // From here a relative prefs.json would name the planted file, so a stray read would give 5
    // and a stray write would replace it.
    fs::current_path(directory);
    WriteAll(directory / "prefs.json", R"({"version": 1, "values": {"gems": {"int": 5}}})");
    PreferenceStore store({});
    store.SetInt("gems", 7);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(store.GetInt("gems"), 7);
    EXPECT_TRUE(store.FilePath().empty());
    // The working directory belongs to the whole process, and TearDown deletes this one.
    fs::current_path(before);
    EXPECT_EQ(FilesIn(directory), std::vector<std::string>{"prefs.json"});
    EXPECT_EQ(PreferenceStore(directory).GetInt("gems"), 5);
}

TEST_F(PreferenceStoreTest, CorruptFileIsMovedAsideAndReported) {
    // The texts fail at different depths: cut-off JSON, an empty file, bytes that are not UTF-8, a
    // wrong root type, a missing or unknown version, and entries with a wrong, double, unknown or
    // absent type. 3000000000 is valid JSON but exceeds the int32 maximum of 2147483647.
    for (const char* text : {"{\"version\": 1, \"values\": {\"a\": {\"int\": 1}", "", "\xff\xfe garbage",
                             R"([1, 2])", R"({"values": {}})", R"({"version": 2, "values": {}})",
                             R"({"version": 1, "values": {"a": {"int": "1"}}})",
                             R"({"version": 1, "values": {"a": {"int": 3000000000}}})",
                             R"({"version": 1, "values": {"a": {"int": 1, "float": 2}}})",
                             R"({"version": 1, "values": {"a": {"bool": true}}})",
                             R"({"version": 1, "values": {"a": {"float": "lots"}}})",
                             R"({"version": 1, "values": {"a": 1}})"}) {
        fs::remove_all(directory);
        fs::create_directories(directory);
        WriteAll(file, text);
        LogCapture log;
        PreferenceStore store(directory);
        EXPECT_FALSE(store.HasKey("a")) << text;
        ASSERT_EQ(log.Lines().size(), 1u) << text;
        EXPECT_EQ(log.Lines()[0].rfind("[ERROR][Prefs] " + file.string(), 0), 0u) << log.Lines()[0];
        EXPECT_TRUE(log.Contains("prefs.json.corrupt-1")) << log.Lines()[0];
        EXPECT_EQ(FilesIn(directory), std::vector<std::string>{"prefs.json.corrupt-1"}) << text;
        EXPECT_EQ(ReadAll(directory / "prefs.json.corrupt-1"), text);
    }
}

TEST_F(PreferenceStoreTest, EarlierMovedAsideFilesAreNeverOverwritten) {
    WriteAll(file, "first bad");
    // With number 2 taken, the first damaged file gets 1. The next must skip both and get 3, so
    // neither earlier record is lost.
    WriteAll(directory / "prefs.json.corrupt-2", "older bad");
    LogCapture log;
    { PreferenceStore store(directory); }
    WriteAll(file, "second bad");
    PreferenceStore store(directory);
    EXPECT_TRUE(log.Contains("prefs.json.corrupt-3"));
    EXPECT_EQ(ReadAll(directory / "prefs.json.corrupt-1"), "first bad");
    EXPECT_EQ(ReadAll(directory / "prefs.json.corrupt-2"), "older bad");
    EXPECT_EQ(ReadAll(directory / "prefs.json.corrupt-3"), "second bad");
    store.SetInt("fresh", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(directory).GetInt("fresh"), 1);
}

TEST_F(PreferenceStoreTest, UnreadableFileIsMovedAside) {
    fs::create_directories(file);  // a directory where the file should be cannot be read
    LogCapture log;
    PreferenceStore store(directory);
    EXPECT_TRUE(log.Contains("[ERROR][Prefs]"));
    EXPECT_TRUE(fs::is_directory(directory / "prefs.json.corrupt-1"));
    store.SetInt("x", 1);
    EXPECT_TRUE(store.Save());
}

// A writer killed between creating its temporary file and the rename leaves the file behind;
// the next open removes those of writers that no longer run, and leaves a running writer's
// file, and every name Save does not make, alone.
TEST_F(PreferenceStoreTest, OpeningRemovesTheTemporaryFilesOfWritersThatNoLongerRun) {
    // The child exits at once and waitpid reaps it, so its id belongs to no running process
    // afterwards. Without the wait it would linger as a zombie, whose id still exists.
    const pid_t gone = ::fork();
    if (gone == 0) _exit(0);
    ::waitpid(gone, nullptr, 0);
    const pid_t running = ::fork();
    if (running == 0) {
        ::pause();
        _exit(0);
    }
    const std::string temporary = "prefs.json.tmp-";
    // The opening process's own id is in the list as well: it is running, yet it has no save under
    // way, so a file with its id is a leftover and goes. The names with 0, 12x or no id are not
    // ones Save makes, and the other.json name belongs to another record, so they stay.
    for (const std::string& name : {temporary + std::to_string(gone), temporary + std::to_string(::getpid()),
                                    temporary + std::to_string(running), temporary + "0", temporary + "12x",
                                    temporary, "other.json.tmp-" + std::to_string(gone)})
        WriteAll(directory / name, "{\"half\": ");
    PreferenceStore store(directory);
    ::kill(running, SIGKILL);
    ::waitpid(running, nullptr, 0);
    std::vector<std::string> kept = {"other.json.tmp-" + std::to_string(gone), temporary, temporary + "0",
                                     temporary + "12x", temporary + std::to_string(running)};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(FilesIn(directory), kept);
}

// Runs the same test once per kind of unusable file; Make creates the kind, and the case names the
// problem the log must mention.
class UnusableStoreFile : public PreferenceStoreTest, public testing::WithParamInterface<unusable::Case> {};

TEST_P(UnusableStoreFile, IsSetAsideUntouchedAndAFreshStoreSaves) {
    unusable::Make(GetParam().kind, file, CheckedFile::STORE_LIMIT);
    // symlink_status looks at the entry itself rather than at what a link points to, so a link
    // that was followed and copied would show as a changed type.
    const fs::file_status before = fs::symlink_status(file);
    LogCapture log;
    PreferenceStore store(directory);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("is unusable: " + std::string(GetParam().problem))) << log.Lines()[0];
    const fs::path aside = directory / "prefs.json.corrupt-1";
    EXPECT_EQ(fs::symlink_status(aside).type(), before.type()) << "the record itself, moved";
    store.SetInt("x", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(directory).GetInt("x"), 1);
    EXPECT_EQ(fs::symlink_status(aside).type(), before.type());
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnusableStoreFile, testing::ValuesIn(unusable::Cases()), unusable::Name);

// A folder path so long that prefs.json still fits the system's path limit but its set-aside
// name does not: the damaged record cannot be moved.
fs::path FolderAtThePathLimit(const fs::path& base) {
    constexpr size_t PATH_LIMIT = 4096;
    // The set-aside suffix is 21 characters, so length is 4096 - 21 + 2 = 4077. The path of
    // prefs.json then has 4077 + 11 = 4088 characters, inside the limit, while the corrupt name
    // would need 4077 + 21 = 4098.
    const size_t length = PATH_LIMIT - std::string("/prefs.json.corrupt-1").size() + 2;
    fs::path folder = base;
    while (folder.string().size() + 201 < length) folder /= std::string(200, 'd');
    // The loop adds 201 characters a turn, a slash and 200 letters, because common Linux file
    // systems limit a single name to 255 bytes. The last part takes the remainder, less 1 for its
    // own slash.
    return folder / std::string(length - folder.string().size() - 1, 'e');
}

TEST_F(PreferenceStoreTest, ADamagedRecordThatCannotBeMovedAsideIsNeverSavedOver) {
    const fs::path folder = FolderAtThePathLimit(directory);
    fs::create_directories(folder);
    WriteAll(folder / "prefs.json", "damaged");
    LogCapture log;
    PreferenceStore store(folder);
    EXPECT_TRUE(log.Contains("could not be moved aside")) << log.Lines().at(0);
    store.SetInt("x", 1);
    // Save gives up rather than replace the record, which is still the only copy of the damaged
    // data.
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains("Not saving preferences"));
    EXPECT_EQ(ReadAll(folder / "prefs.json"), "damaged");
}

TEST_F(PreferenceStoreTest, FailedSaveLogsAndKeepsValuesForALaterSave) {
    // A regular file stands where a parent directory is needed, so the data directory cannot be
    // created until the blocker is removed.
    fs::path blocked = directory / "blocker" / "data";
    WriteAll(directory / "blocker", "a file where the data directory's parent should be");
    PreferenceStore store(blocked);
    store.SetInt("gems", 5);
    LogCapture log;
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains("[ERROR][Prefs] Could not save preferences"));
    EXPECT_EQ(store.GetInt("gems"), 5);

    fs::remove(directory / "blocker");
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(blocked).GetInt("gems"), 5);
}

TEST_F(PreferenceStoreTest, TextThatIsNotUtf8IsRefused) {
    PreferenceStore store(directory);
    store.SetString("good", "ok");
    LogCapture log;
    // 0xc3 opens a two-byte sequence, and 0x28 is not a valid second byte.
    store.SetString("bad value", "\xc3\x28");
    store.SetInt("bad key \xff", 1);
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_FALSE(store.HasKey("bad value"));
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(directory).GetString("good"), "ok");
}

// What the writer stores after its n-th save; every saved state is recognisable by its count.
std::string Payload(int32_t count) {
    std::string payload = std::to_string(count) + ":";
    // The length changes with the count, so saves differ in size as well as content. For count 1
    // the loop runs 300 * 2 = 600 times: 200 four-byte emoji and 400 letters b, which is 1200
    // bytes after the prefix.
    for (int i = 0; i < 300 * (count % 97 + 1); ++i) payload += (i % 3 == 0) ? "🗿" : std::string(1, 'a' + count % 26);
    return payload;
}

// Runs in a forked child and never returns into the test: it ends by a signal or by _exit, which
// skips exit handlers and gtest's cleanup. PR_SET_PDEATHSIG makes the kernel kill the child if its
// parent dies, so an aborted run leaves no writer behind.
[[noreturn]] void SaveForever(const fs::path& directory) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    PreferenceStore store(directory);
    // Continues from the saved count, so counts keep rising across killed writers.
    int32_t count = store.GetInt("count");
    for (int saves = 0; saves < 1000000; ++saves) {
        ++count;
        // payload and half are both derived from count, so a file that mixed two saves would not
        // agree with itself.
        store.SetString("payload", Payload(count));
        store.SetFloat("half", count * 0.5f);
        store.SetInt("count", count);
        store.Save();
    }
    ::_exit(0);
}

TEST_F(PreferenceStoreTest, KilledWriterLeavesTheOldOrTheNewState) {
    Random::InitState(20240611);
    int32_t lastCount = 0;
    for (int round = 0; round < 20; ++round) {
        pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) SaveForever(directory);
        ::usleep(static_cast<useconds_t>(Random::Range(0, 30000)));
        ::kill(writer, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer must die mid-work, round " << round;

        LogCapture log;
        PreferenceStore store(directory);
        // The streamed message is evaluated only on failure, so Lines()[0] is not read from an
        // empty log.
        EXPECT_TRUE(log.Lines().empty()) << "round " << round << ": " << log.Lines()[0];
        for (const std::string& name : FilesIn(directory))
            EXPECT_FALSE(name.starts_with("prefs.json.tmp-")) << "round " << round << " kept " << name;
        int32_t count = store.GetInt("count");
        // Equal counts are allowed: a writer may be killed before its first save finishes.
        EXPECT_GE(count, lastCount) << "round " << round << " lost saved state";
        if (count > 0) {
            EXPECT_EQ(store.GetString("payload"), Payload(count)) << "round " << round;
            EXPECT_EQ(store.GetFloat("half"), count * 0.5f) << "round " << round;
        }
        lastCount = count;
    }
    EXPECT_GT(lastCount, 0) << "the writer never got to save";
    EXPECT_EQ(fs::exists(directory / "prefs.json.corrupt-1"), false);
}

TEST_F(PreferenceStoreTest, WritersInSeveralProcessesNeverLeaveAMixedFile) {
    std::vector<pid_t> writers;
    for (int i = 0; i < 4; ++i) {
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) SaveForever(directory);
        writers.push_back(writer);
    }
    // Waits up to 100000 * 1 ms, about 100 seconds, for the first save; if it never comes, the
    // check on loaded fails.
    for (int wait = 0; wait < 100000 && !fs::exists(file); ++wait) ::usleep(1000);
    int loaded = 0;
    for (int load = 0; load < 300; ++load) {
        LogCapture log;
        PreferenceStore store(directory);
        // A load that met a half-written file would log an error and move it aside.
        EXPECT_TRUE(log.Lines().empty()) << "load " << load << ": " << log.Lines()[0];
        const int32_t count = store.GetInt("count");
        if (count == 0) continue;
        // Only agreement within one load is checked. The writers count separately, so count may
        // fall from one load to the next.
        EXPECT_EQ(store.GetString("payload"), Payload(count)) << "load " << load;
        ++loaded;
    }
    for (pid_t writer : writers) ::kill(writer, SIGKILL);
    for (pid_t writer : writers) ::waitpid(writer, nullptr, 0);
    EXPECT_GT(loaded, 0) << "no writer got to save";
    EXPECT_FALSE(fs::exists(directory / "prefs.json.corrupt-1"));
}

}  // namespace
}  // namespace engine
