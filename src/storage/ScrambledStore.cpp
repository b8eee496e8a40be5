/*
 * Turns a string into scrambled, checksummed text on its way into the save store and back on its
 * way out. Set passes the text through Scramble, which hashes it, XORs it with a stream drawn from
 * the key and encodes the result. Get goes through Unscramble, which undoes those steps in reverse
 * order and hashes the outcome again to compare it with the stored digits. A failed step comes
 * back as DAMAGED with a reason, kept apart from ABSENT so that a caller can tell a broken record
 * from a missing one.
 */
#include "storage/ScrambledStore.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace {
constexpr std::string_view VERSION_PREFIX = "sf1.";
constexpr size_t CHECKSUM_DIGITS = 16;
constexpr std::string_view BASE64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

uint64_t Fnv1a(std::string_view text) {
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char byte : text) {
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string Hex(uint64_t value) {
    // The extra character holds the zero that snprintf writes at the end; without it the sixteenth
    // digit would be cut off.
    std::array<char, CHECKSUM_DIGITS + 1> digits{};
    std::snprintf(digits.data(), digits.size(), "%016llx", static_cast<unsigned long long>(value));
    return digits.data();
}

// The same bytes XORed twice give the text back, so one function scrambles and unscrambles.
std::string Xor(std::string_view key, std::string_view bytes) {
    uint64_t state = Fnv1a(key) | 1;  // xorshift never leaves 0
    std::string out(bytes);
    for (char& byte : out) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        byte = static_cast<char>(static_cast<unsigned char>(byte) ^ static_cast<unsigned char>(state));
    }
    return out;
}

std::string EncodeBase64(std::string_view bytes) {
    std::string out;
    uint32_t buffer = 0;
    int bits = 0;
    for (unsigned char byte : bytes) {
        buffer = (buffer << 8) | byte;
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            out += BASE64[(buffer >> bits) & 63];
        }
    }
    // Left-over bits are padded with zeros on the right to fill a last symbol. The single byte 77
    // (01001101) gives 010011, then 01 padded to 010000: symbols 19 and 16, "TQ".
    if (bits > 0) out += BASE64[(buffer << (6 - bits)) & 63];
    return out;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    std::string out;
    uint32_t buffer = 0;
    int bits = 0;
    for (char symbol : text) {
        size_t value = BASE64.find(symbol);
        if (value == std::string_view::npos) return std::nullopt;
        buffer = (buffer << 6) | static_cast<uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((buffer >> bits) & 0xff);
        }
    }
    // Six or more bits left over, or left-over bits that are not zero, are not an encoding of ours.
    if (bits >= 6 || (buffer & ((1u << bits) - 1)) != 0) return std::nullopt;
    return out;
}
}  // namespace

std::string ScrambledStore::Scramble(std::string_view key, std::string_view plain) {
    return std::string(VERSION_PREFIX) + Hex(Fnv1a(plain)) + "." + EncodeBase64(Xor(key, plain));
}

std::optional<std::string> ScrambledStore::Unscramble(std::string_view key, std::string_view stored, std::string& problem) {
    if (!stored.starts_with(VERSION_PREFIX)) {
        problem = "it is not in a stored form this game writes";
        return std::nullopt;
    }
    stored.remove_prefix(VERSION_PREFIX.size());
    if (stored.size() < CHECKSUM_DIGITS + 1 || stored[CHECKSUM_DIGITS] != '.') {
        problem = "its checksum is missing";
        return std::nullopt;
    }
    const std::string_view checksum = stored.substr(0, CHECKSUM_DIGITS);
    std::optional<std::string> bytes = DecodeBase64(stored.substr(CHECKSUM_DIGITS + 1));
    if (!bytes) {
        problem = "its text is not in the stored encoding";
        return std::nullopt;
    }
    std::string plain = Xor(key, *bytes);
    // The hash covers the unscrambled text, so a value moved under another key fails here too: its
    // stream differs and yields other bytes.
    if (Hex(Fnv1a(plain)) != checksum) {
        problem = "its checksum does not match its text";
        return std::nullopt;
    }
    return plain;
}

ScrambledStore::Value ScrambledStore::Get(const std::string& key) const {
    // Presence is asked first, because GetString answers an absent key with a default that cannot
    // be told apart from stored text.
    if (!store.HasKey(key)) return {};
    Value value;
    std::optional<std::string> plain = Unscramble(key, store.GetString(key), value.problem);
    value.status = plain ? Status::READ : Status::DAMAGED;
    if (plain) value.text = std::move(*plain);
    return value;
}

void ScrambledStore::Set(const std::string& key, std::string_view plain) { store.SetString(key, Scramble(key, plain)); }
