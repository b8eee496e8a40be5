/*
 * Holds one loaded language and the listeners in a single shared State. SetLanguage checks the
 * code, reads the whole terms file, and only then swaps the language and calls the listeners;
 * GetTranslation looks terms up in what is loaded. A Subscription carries just a listener's id,
 * and ending it removes that entry from the State.
 */
#include "platform/Localization.h"

#include <algorithm>
#include <map>

#include "platform/ContentReader.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace engine {

namespace {
struct Language {
    std::string code;
    std::string name;
    // std::less<> lets find take a string_view without building a string first.
    std::map<std::string, std::string, std::less<>> terms;
};

struct State {
    Language current;
    // Ids only grow, so the map's key order is the order of subscription.
    std::map<uint64_t, Localization::Listener> listeners;
    uint64_t lastListenerId = 0;
};

State& Shared() {
    static State state;
    return state;
}

std::string ResourcePath(std::string_view code) { return std::string(Localization::FOLDER) + "/" + std::string(code); }

// A code is a plain file name ("en", "pt-BR"), never a path into other folders.
bool IsLanguageCode(std::string_view code) {
    // Dots and slashes are outside the set, so "../en" is refused before it becomes part of a
    // path.
    return !code.empty() && std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

bool IsKnownLanguage(std::string_view code) { return IsLanguageCode(code) && Resources::Exists(ResourcePath(code)); }

Language ReadLanguage(std::string_view code) {
    ContentReader file = Resources::Load(ResourcePath(code))->Reader();
    Language language{std::string(code), file.RequireString("language"), {}};
    ContentReader terms = file.RequireChild("terms");
    for (const std::string& term : terms.Keys()) language.terms.emplace(term, terms.RequireString(term));
    return language;
}

// Walks a copy of the ids and looks each one up again. A listener removed during the round is
// skipped, and one added during it waits for the next change.
void TellListeners() {
    // Listeners may unsubscribe (themselves or others) or subscribe while being told.
    std::vector<uint64_t> ids;
    for (const auto& [id, listener] : Shared().listeners) ids.push_back(id);
    for (uint64_t id : ids) {
        auto found = Shared().listeners.find(id);
        if (found == Shared().listeners.end()) continue;
        // Called through a copy, since a listener that unsubscribes itself erases the stored
        // function while it is still running.
        Localization::Listener listener = found->second;
        listener();
    }
}

void ReplaceAll(std::string& text, std::string_view marker, std::string_view replacement) {
    // The search goes on behind the inserted text, so a replacement that contains the marker can't
    // loop forever. The marker must not be empty, as that would match at every position; the
    // callers' markers have at least four characters.
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + replacement.size()))
        text.replace(at, marker.size(), replacement);
}
}  // namespace

bool Localization::SetLanguage(std::string_view code) {
    State& state = Shared();
    if (!IsKnownLanguage(code)) {
        Log::Write("[ERROR][Localization] Unknown language \"" + std::string(code) + "\"; keeping \"" +
                   state.current.code + "\"");
        return false;
    }
    if (code == state.current.code) return true;
    // If reading throws, the assignment doesn't happen and the old language stays whole. Listeners
    // come after it, so they translate with the new terms.
    state.current = ReadLanguage(code);
    TellListeners();
    return true;
}

const std::string& Localization::CurrentLanguage() { return Shared().current.code; }

const std::string& Localization::CurrentLanguageName() { return Shared().current.name; }

std::vector<std::string> Localization::AvailableLanguages() {
    std::vector<std::string> codes;
    const std::string prefix = std::string(FOLDER) + "/";
    for (const std::string& path : Resources::List(FOLDER)) {
        std::string code = path.substr(prefix.size());
        // For a path "localization/old/en" the remainder is "old/en", which the slash rules out.
        if (IsLanguageCode(code)) codes.push_back(code);
    }
    return codes;
}

std::string Localization::LanguageName(std::string_view code) {
    if (!IsKnownLanguage(code)) return "";
    // Reads the file afresh and leaves the current language alone.
    return Resources::Load(ResourcePath(code))->Reader().RequireString("language");
}

std::string Localization::GetTranslation(std::string_view term) {
    const auto& terms = Shared().current.terms;
    auto found = terms.find(term);
    return found == terms.end() ? std::string(term) : found->second;
}

std::string Localization::GetTranslation(std::string_view term, const std::vector<std::string>& replacements) {
    std::string text = GetTranslation(term);
    // Writing i + 1 on the left avoids the wraparound that size() - 1 would give for an empty
    // list. Pairs are applied in order, so a value that contains a later pair's "{{key}}" has it
    // replaced too.
    for (size_t i = 0; i + 1 < replacements.size(); i += 2)
        ReplaceAll(text, "{{" + replacements[i] + "}}", replacements[i + 1]);
    ReplaceAll(text, "<br>", "\n");
    return text;
}

Localization::Subscription Localization::OnLanguageChanged(Listener listener) {
    State& state = Shared();
    // Counts up before use, so the first id is 1 and 0 can stand for no subscription.
    uint64_t id = ++state.lastListenerId;
    state.listeners.emplace(id, std::move(listener));
    return Subscription(id);
}

// Listeners are kept but not called, so text already shown isn't refreshed by this.
void Localization::Reset() { Shared().current = Language{}; }

// The source gives up its id; otherwise its destructor would end the subscription just moved.
Localization::Subscription::Subscription(Subscription&& other) noexcept : id(other.id) { other.id = 0; }

Localization::Subscription& Localization::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // The subscription held so far ends before the new one is taken over.
        Unsubscribe();
        id = other.id;
        other.id = 0;
    }
    return *this;
}

Localization::Subscription::~Subscription() { Unsubscribe(); }

void Localization::Subscription::Unsubscribe() {
    if (id == 0) return;
    Shared().listeners.erase(id);
    // Makes a second call, or the destructor after an explicit call, do nothing.
    id = 0;
}

}  // namespace engine
