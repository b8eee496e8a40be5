#include "app/SavesPrinter.h"

#include <nlohmann/json.hpp>

#include "economy/core/ShopData.h"
#include "platform/PreferenceStore.h"
#include "storage/ScrambledStore.h"

namespace {
using nlohmann::json;

// Records kept scrambled; their damaged copies (see Save::SetAside) are plain stored text.
constexpr const char* SCRAMBLED_KEYS[] = {ShopData::ITEMS_KEY};

bool IsScrambled(const std::string& key) {
    for (const char* scrambled : SCRAMBLED_KEYS)
        if (key == scrambled) return true;
    return false;
}

// Stored text that is JSON reads as its JSON; any other text as the text itself.
json DecodeText(const std::string& text) {
    json parsed = json::parse(text, nullptr, false);
    return parsed.is_discarded() || !parsed.is_structured() ? json(text) : parsed;
}

json DecodeScrambled(const std::string& key, const std::string& stored) {
    std::string problem;
    std::optional<std::string> plain = ScrambledStore::Unscramble(key, stored, problem);
    if (!plain) return {{"damaged", problem}, {"stored", stored}};
    return DecodeText(*plain);
}

json DecodeValue(const std::string& key, const engine::PreferenceStore::Value& value) {
    if (const auto* number = std::get_if<int32_t>(&value)) return *number;
    // JSON has no NaN or infinities: the dump writes them as null, which says "not a number" well enough.
    if (const auto* real = std::get_if<float>(&value)) return *real;
    const std::string& text = std::get<std::string>(value);
    return IsScrambled(key) ? DecodeScrambled(key, text) : DecodeText(text);
}
}  // namespace

json SavesPrinter::Decode(const std::filesystem::path& folder) {
    const engine::PreferenceStore store(folder, engine::PreferenceStore::Access::READ_ONLY);
    json records = json::object();
    for (const auto& [key, value] : store.Values()) records[key] = DecodeValue(key, value);
    json decoded = {{"file", store.FilePath().string()}, {"records", records}};
    if (!store.LoadProblem().empty()) decoded["problem"] = store.LoadProblem();
    return decoded;
}
