#pragma once
// --print-saves: every stored record of a data folder, decoded into readable JSON, for a player
// or a support person to see what is kept. It only looks: nothing is created, moved or written,
// not even a damaged store, which is reported as it is.
#include <filesystem>
#include <nlohmann/json_fwd.hpp>

class SavesPrinter {
public:
    // {"file": ..., "records": {key: decoded value, ...}} plus "problem" when the file cannot
    // be read. A record's JSON text becomes its JSON; a scrambled record is unscrambled, or
    // shown as {"damaged": why, "stored": text}.
    static nlohmann::json Decode(const std::filesystem::path& folder);
};
