#pragma once
// Translations of the game's terms in the current language: one terms file per language,
// content/localization/<code>.json (format in content/formats/localization.md). Screens that
// show text subscribe to the language change and re-translate themselves.
// Main thread only, like the rest of the engine's state.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Localization {
public:
    using Listener = std::function<void()>;

    // Keeps a listener subscribed while it lives; moving it moves the subscription.
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept;
        Subscription& operator=(Subscription&& other) noexcept;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        ~Subscription();
        void Unsubscribe();
        bool Active() const { return id != 0; }

    private:
        friend class Localization;
        explicit Subscription(uint64_t id_) : id(id_) {}
        uint64_t id = 0;
    };

    // Resource folder of the terms files, under the content root.
    static constexpr std::string_view FOLDER = "localization";

    // Loads the language's terms and tells the subscribers. An unknown code is logged and the
    // current language stays (false); a malformed terms file throws ContentError, also keeping
    // the current language. Choosing the current language again changes nothing.
    static bool SetLanguage(std::string_view code);
    // "" until a language is set.
    static const std::string& CurrentLanguage();
    static const std::string& CurrentLanguageName();
    // Codes of every terms file, sorted.
    static std::vector<std::string> AvailableLanguages();
    // The name a terms file gives its language ("English"); "" for an unknown code.
    static std::string LanguageName(std::string_view code);

    // The term's text in the current language; the term itself when it has none.
    static std::string GetTranslation(std::string_view term);
    // The translation with every "{{key}}" replaced, for the pairs key, value, key, value...
    // of the list (a trailing key without value is ignored), then every "<br>" made a line break.
    static std::string GetTranslation(std::string_view term, const std::vector<std::string>& replacements);

    // Called, in subscription order, after every change of language.
    [[nodiscard]] static Subscription OnLanguageChanged(Listener listener);

    // Back to no language (subscriptions stay); for tests and content root changes.
    static void Reset();
};

}  // namespace engine
