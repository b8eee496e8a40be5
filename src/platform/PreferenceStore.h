#pragma once
// The key-value preference store: every record that outlives a run of the game. Keys are
// UTF-8 strings; a key holds one value, a 32-bit int, a float or a UTF-8 string. Reading a key
// as another type than it holds gives the default (an int key read by GetFloat is "absent").
//
// Everything lives in one file, <data directory>/prefs.json, read on construction. Writes stay
// in memory until Save(), which replaces the file atomically, so a crash leaves either the
// previous or the new file. A file that cannot be read or parsed (also one that is not a
// regular file or is over CheckedFile::STORE_LIMIT) is logged and moved aside to
// prefs.json.corrupt-N, and the store starts empty: no earlier state is ever overwritten, and
// when it cannot be moved aside, Save refuses. Writers in two processes each leave a whole
// file, the later one wins; the game keeps a second copy out of its folder with FolderLock.
// Opening the store removes the temporary files of writers that no longer run.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PreferenceStore {
public:
    static constexpr std::string_view FILE_NAME = "prefs.json";
    using Value = std::variant<int32_t, float, std::string>;
    // READ_ONLY looks without changing anything: a damaged file stays where it is (LoadProblem
    // says what is wrong) and Save refuses.
    enum class Access { READ_WRITE, READ_ONLY };

    // An empty directory keeps the values in memory only.
    explicit PreferenceStore(std::filesystem::path dataDirectory, Access access = Access::READ_WRITE);

    // Empty for a store in memory.
    const std::filesystem::path& FilePath() const { return file; }

    int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const;
    void SetInt(const std::string& key, int32_t value);
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    void SetFloat(const std::string& key, float value);
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Every key with its value, in key order.
    const std::map<std::string, Value>& Values() const { return values; }
    // Why the file could not be read; empty when it was (or there was none).
    const std::string& LoadProblem() const { return loadProblem; }

    // Makes every earlier write durable. On failure logs, returns false and keeps the values
    // in memory, so a later Save can still succeed.
    bool Save();

private:
    std::filesystem::path directory;
    std::filesystem::path file;
    std::map<std::string, Value> values;
    Access access;
    bool keptInPlace = false;  // a damaged record still sits at `file`
    std::string loadProblem;

    // The prefs.json.tmp-<pid> files of writers that stopped before their rename.
    void RemoveStaleTemporaries() const;
    void Load();
    void Set(const std::string& key, Value value);
    void SetAside(const std::string& problem);
    void MoveAside(const std::string& problem);
    template <typename T>
    const T* Find(const std::string& key) const;
};

}  // namespace engine
