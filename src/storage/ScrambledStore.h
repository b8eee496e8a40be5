#pragma once
// Strings kept in the store in a form that is not plain text, for the record a player could
// otherwise raise by hand in a text editor (the gems). This is not protection: the scheme is
// in this file and needs no secret. What it does guarantee is that damage is seen: the stored
// form carries its version and a checksum of the plain text, so a truncated, edited or
// foreign value reads as damaged instead of as a record of nothing.
//
// Stored form: "sf1." + 16 hex digits of the FNV-1a hash of the plain text + "." + the plain
// text, XORed with a keystream seeded from the key, in unpadded URL-safe base64.
#include <optional>
#include <string>
#include <string_view>

#include "storage/SaveProvider.h"

class ScrambledStore {
public:
    enum class Status { ABSENT, READ, DAMAGED };
    struct Value {
        Status status = Status::ABSENT;
        std::string text;     // the plain text when READ
        std::string problem;  // what is wrong when DAMAGED
    };

    explicit ScrambledStore(SaveProvider& store) : store(store) {}

    Value Get(const std::string& key) const;
    // Writes in memory; the caller saves the store.
    void Set(const std::string& key, std::string_view plain);

    static std::string Scramble(std::string_view key, std::string_view plain);
    // The plain text, or none with `problem` said.
    static std::optional<std::string> Unscramble(std::string_view key, std::string_view stored, std::string& problem);

private:
    SaveProvider& store;
};
