/*
 * Keeps typed values in a map and moves the whole map to and from one JSON file. Construction
 * settles the path, clears leftovers if it may write, then loads. A failed load goes through
 * SetAside, which empties the map and either moves the file away or sets keptInPlace, and that
 * flag makes Save refuse for the rest of the object's life. The setters end in Set, which keeps
 * out keys that JSON cannot hold. Nothing here locks, so threads sharing a store must take turns.
 */
#include "platform/PreferenceStore.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/CheckedFile.h"
#include "platform/ContentReader.h"
#include "platform/Log.h"

namespace engine {

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

// Load accepts this number alone, so raising it without reading the old form as well would set
// every existing file aside.
constexpr int FORMAT_VERSION = 1;
// Followed by a decimal pid in ReplaceDurably; WriterOf parses the same form, so the two must
// change together.
constexpr std::string_view TEMPORARY_SUFFIX = ".tmp-";
constexpr std::string_view CORRUPT_SUFFIX = ".corrupt-";

void LogError(const std::string& message) { Log::Write("[ERROR][Prefs] " + message); }

std::string SystemError() { return std::strerror(errno); }

// dump throws type_error on invalid UTF-8. Save calls dump on the whole map, so testing each text
// here finds the culprit before it is stored.
bool IsValidUtf8(const std::string& text) {
    try {
        (void)json(text).dump();
        return true;
    } catch (const json::type_error&) {
        return false;
    }
}

// JSON has no NaN or infinities; they are written as these strings.
json EncodeFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value;
}

// Reads back what EncodeFloat writes. Load calls this only when "float" is the entry's one key, so
// at() finds it.
float DecodeFloat(const ContentReader& entry) {
    if (!entry.Json().at("float").is_string()) return entry.RequireFloat("float");
    std::string text = entry.RequireString("float");
    if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<float>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
    throw entry.Error("float", "expected a number, NaN, Infinity or -Infinity, got \"" + text + "\"");
}

// write may take only part of the text or be interrupted by a signal, so the loop continues from
// the byte reached. A count of 0 is a failure too, or the loop might never end.
bool WriteAll(int descriptor, const std::string& text) {
    size_t written = 0;
    while (written < text.size()) {
        ssize_t count = ::write(descriptor, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        written += static_cast<size_t>(count);
    }
    return true;
}

// The write-then-rename that makes Save atomic: until the rename, the real file is untouched;
// the fsyncs make sure the new content is on disk before the name points at it, and the name
// change itself reaches the disk. Raw descriptors: no stdio buffer to flush on the way.
bool ReplaceDurably(const fs::path& directory, const fs::path& file, const std::string& text, std::string& problem) {
    // Named per process: two writers never share one half-written file.
    fs::path temporary = file;
    // Appended to the full path, so the temporary file sits beside the real one: rename cannot
    // cross file systems.
    temporary += std::string(TEMPORARY_SUFFIX) + std::to_string(::getpid());
    // O_TRUNC empties a file left by a killed writer that had the same pid.
    int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        problem = "cannot create " + temporary.string() + ": " + SystemError();
        return false;
    }
    bool written = WriteAll(descriptor, text) && ::fsync(descriptor) == 0;
    // Built before close, which may set errno itself.
    if (!written) problem = "cannot write " + temporary.string() + ": " + SystemError();
    // close can report a write error that came late, so its failure counts; a problem found
    // earlier keeps its message.
    if (::close(descriptor) != 0 && written) {
        problem = "cannot write " + temporary.string() + ": " + SystemError();
        written = false;
    }
    if (written && ::rename(temporary.c_str(), file.c_str()) != 0) {
        problem = "cannot replace " + file.string() + ": " + SystemError();
        written = false;
    }
    // Whatever failed up to here, the real file is as it was and only the temporary one goes.
    if (!written) {
        ::unlink(temporary.c_str());
        return false;
    }
    int directoryDescriptor = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // EINVAL: a file system that cannot sync directories, where the rename is all we get.
    bool synced = directoryDescriptor >= 0 && (::fsync(directoryDescriptor) == 0 || errno == EINVAL);
    // The new file is already in place by now: false means that the name change may not outlast a
    // power cut, not that the old content is back.
    if (!synced) problem = "cannot sync " + directory.string() + ": " + SystemError();
    if (directoryDescriptor >= 0) ::close(directoryDescriptor);
    return synced;
}

// A writer's pid from its temporary file's name; none when the name is not one Save makes.
std::optional<pid_t> WriterOf(const std::string& name) {
    // The rest of the name must be one positive number: "prefs.json.tmp-412" gives 412, while
    // "prefs.json.tmp-41x" stops before the end and gives none. Zero and negative numbers are
    // refused because kill takes them as process groups.
    const std::string prefix = std::string(PreferenceStore::FILE_NAME) + std::string(TEMPORARY_SUFFIX);
    if (!name.starts_with(prefix)) return std::nullopt;
    const char* digits = name.data() + prefix.size();
    const char* end = name.data() + name.size();
    pid_t pid = 0;
    const auto [stop, error] = std::from_chars(digits, end, pid);
    if (error != std::errc() || stop != end || pid <= 0) return std::nullopt;
    return pid;
}

// A process that no longer runs (or that is this one, which is not saving now) finishes no
// temporary file: without this, every writer killed mid-save would leave one for good.
bool IsStale(pid_t writer) { return writer == ::getpid() || (::kill(writer, 0) != 0 && errno == ESRCH); }

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path dataDirectory, Access access_)
    : directory(std::move(dataDirectory)), access(access_) {
    // Leaves `file` empty too, which is how Save knows a store in memory.
    if (directory.empty()) return;
    file = directory / FILE_NAME;
    if (access == Access::READ_WRITE) RemoveStaleTemporaries();
    Load();
}

void PreferenceStore::RemoveStaleTemporaries() const {
    // With an error code, a directory that does not exist yet ends the loop at once instead of
    // throwing.
    std::error_code error;
    for (fs::directory_iterator entry(directory, error), end; !error && entry != end; entry.increment(error)) {
        const std::optional<pid_t> writer = WriterOf(entry->path().filename().string());
        if (!writer || !IsStale(*writer)) continue;
        // A code of its own: one file that cannot be removed must not end the walk, whose
        // condition tests `error`.
        std::error_code removeError;
        fs::remove(entry->path(), removeError);
    }
}

template <typename T>
const T* PreferenceStore::Find(const std::string& key) const {
    // get_if gives null when the value has another type, so the getters see a wrong type just as
    // they see a missing key. The pointer leads into the map and holds only until the key is
    // erased.
    auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

int32_t PreferenceStore::GetInt(const std::string& key, int32_t defaultValue) const {
    const int32_t* value = Find<int32_t>(key);
    return value ? *value : defaultValue;
}

void PreferenceStore::SetInt(const std::string& key, int32_t value) { Set(key, value); }

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

void PreferenceStore::SetFloat(const std::string& key, float value) { Set(key, value); }

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : defaultValue;
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    // A refused text leaves the key's earlier value in place.
    if (!IsValidUtf8(value)) {
        LogError("Not storing \"" + key + "\": its text is not valid UTF-8");
        return;
    }
    Set(key, value);
}

bool PreferenceStore::HasKey(const std::string& key) const { return values.contains(key); }

// Changes memory only: the file keeps the key until the next Save. A key that is not there is no
// error.
void PreferenceStore::DeleteKey(const std::string& key) { values.erase(key); }

void PreferenceStore::DeleteAll() { values.clear(); }

void PreferenceStore::Set(const std::string& key, Value value) {
    // The file is JSON, which holds only UTF-8; refusing here keeps one bad key from failing every Save.
    if (!IsValidUtf8(key)) {
        LogError("Not storing a key that is not valid UTF-8");
        return;
    }
    // Replaces the type along with the value: SetInt on a key that held a float makes it an int
    // key.
    values.insert_or_assign(key, std::move(value));
}

bool PreferenceStore::Save() {
    // A store in memory has nothing to write, which counts as success.
    if (file.empty()) return true;
    if (access == Access::READ_ONLY) {
        LogError("Not saving preferences: " + file.string() + " was opened only to be read");
        return false;
    }
    // The rename in ReplaceDurably would destroy the only copy of that record.
    if (keptInPlace) {
        LogError("Not saving preferences: " + file.string() + " holds an earlier record that could not be moved aside");
        return false;
    }
    json encoded = json::object();
    for (const auto& [key, value] : values) {
        // One of the three matches, so an entry has a single key naming its type, such as {"int":
        // 5}, and Load need not guess the type from the number.
        if (const auto* number = std::get_if<int32_t>(&value)) encoded[key] = {{"int", *number}};
        if (const auto* real = std::get_if<float>(&value)) encoded[key] = {{"float", EncodeFloat(*real)}};
        if (const auto* text = std::get_if<std::string>(&value)) encoded[key] = {{"string", *text}};
    }
    std::string text = json{{"version", FORMAT_VERSION}, {"values", encoded}}.dump(1) + "\n";

    std::error_code error;
    // Makes the directory on a first save; one that already exists is no error.
    fs::create_directories(directory, error);
    std::string problem;
    if (error) {
        problem = "cannot create " + directory.string() + ": " + error.message();
    } else if (ReplaceDurably(directory, file, text, problem)) {
        return true;
    }
    LogError("Could not save preferences: " + problem);
    return false;
}

void PreferenceStore::Load() {
    std::error_code error;
    // The link's own status, so that a link to nowhere is set aside too.
    if (fs::symlink_status(file, error).type() == fs::file_type::not_found) return;  // a fresh install
    std::string problem;
    std::optional<std::string> text = CheckedFile::Read(file, CheckedFile::STORE_LIMIT, problem);
    if (!text) {
        SetAside("is unusable: " + problem);
        return;
    }
    try {
        json parsed = ContentReader::Parse(*text, file.string());
        ContentReader root(parsed, file.string());
        if (int32_t version = root.RequireInt("version"); version != FORMAT_VERSION)
            throw root.Error("version", "unsupported version " + std::to_string(version));
        ContentReader stored = root.RequireChild("values");
        // Values enter the map one at a time, so a bad entry leaves the earlier ones loaded until
        // SetAside clears them.
        for (const std::string& key : stored.Keys()) {
            ContentReader entry = stored.RequireChild(key);
            std::vector<std::string> kinds = entry.Keys();
            if (kinds.size() != 1) throw entry.Error("", "expected exactly one of int, float, string");
            if (kinds[0] == "int") values[key] = entry.RequireInt("int");
            else if (kinds[0] == "float") values[key] = DecodeFloat(entry);
            else if (kinds[0] == "string") values[key] = entry.RequireString("string");
            else throw entry.Error(kinds[0], "unknown value type");
        }
    } catch (const ContentError& error) {
        // Cuts the file's name and the two characters after it from the front, since SetAside puts
        // the path there itself.
        std::string what = error.what();
        SetAside("is unusable: " + what.substr(error.file().size() + 2));
    }
}

void PreferenceStore::SetAside(const std::string& problem) {
    loadProblem = file.string() + " " + problem;
    // The file stays and the problem is not logged here; the caller learns of it from LoadProblem.
    if (access == Access::READ_ONLY) {
        values.clear();
        keptInPlace = true;
        return;
    }
    MoveAside(problem);
}

void PreferenceStore::MoveAside(const std::string& problem) {
    values.clear();
    std::error_code error;
    fs::path aside;
    // Takes the first free number: with -1 and -2 present the file becomes -3, so no earlier copy
    // is lost. If exists itself fails it returns false, which ends the loop with `error` set and
    // skips the rename.
    for (int attempt = 1;; ++attempt) {
        aside = file;
        aside += std::string(CORRUPT_SUFFIX) + std::to_string(attempt);
        if (!fs::exists(aside, error)) break;
    }
    if (!error) fs::rename(file, aside, error);
    if (error) {
        // Makes Save refuse, so the empty map never replaces the damaged file.
        keptInPlace = true;
        LogError(file.string() + " " + problem + "; it could not be moved aside (" + error.message() +
                 "), starting with empty preferences that are not saved over it");
        return;
    }
    LogError(file.string() + " " + problem + "; moved it to " + aside.string() +
             ", starting with empty preferences");
}

}  // namespace engine
