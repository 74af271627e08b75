#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "utility/Event.h"
#include "utility/Format.h"

namespace core {

class LocalizationData;

// Every text the player reads, by key, in the current language or a given one. The table is the
// CSV text resource "Localization": row 0 holds the language codes, every later row a key in
// column 0 and its text in each language's column. The game speaks "en" (the default) and "es".
//
// All state is shared by the whole run (the start-up sequence loads the table once) and belongs to
// the current engine, one of its services, so a new engine starts with no table and "en"; main
// thread only. Before the table is loaded, and while no engine runs, every lookup yields the empty
// text; afterwards a language without a column, or a key without a row, yields the key itself, so
// a missing text shows as its key instead of vanishing.
class Localization {
public:
    static constexpr const char* ResourceName = "Localization";
    static constexpr const char* DefaultLanguage = "en";

    // Attaches the language-change hook (first call only), then loads and parses the table afresh.
    // A table that is missing, unreadable or names a language twice is logged and leaves the texts
    // unloaded; a row with more cells than languages is logged and left out; without an engine
    // nothing is loaded. Nothing here throws, so the start-up sequence always goes on.
    static void Initialize();
    static bool Initialized();

    static const std::string& CurrentLanguage();
    // Raises OnLanguageChanged only on a real change, and only once Initialize has run. Without an
    // engine there is no language to change.
    static void SetCurrentLanguage(std::string value);

    static std::string GetString(std::string_view key);
    static std::string GetString(std::string_view language, std::string_view key);

    // The table's text used as a composite format text ("{0}", "{1:0}%") filled with the
    // arguments: GetStringFormatted("Popup.PurchaseNoMoney.Caption", cost, gems). In a given
    // language the arguments go as one list, so the language cannot be taken for the key:
    // GetStringFormatted(language, key, Localization::Arguments(cost)). A table text that does not
    // fit its arguments throws utility::FormatException to the caller.
    template <class... Args>
    requires(!(std::is_convertible_v<const Args&, std::span<const utility::FormatArg>> ||
               ...)) static std::string GetStringFormatted(std::string_view key, const Args&... args) {
        const std::array<utility::FormatArg, sizeof...(Args)> list{utility::MakeFormatArg(args)...};
        return GetStringFormatted(CurrentLanguage(), key, std::span<const utility::FormatArg>(list));
    }
    static std::string GetStringFormatted(std::string_view key, std::span<const utility::FormatArg> args);
    static std::string GetStringFormatted(std::string_view language, std::string_view key,
                                          std::span<const utility::FormatArg> args);

    // The arguments of one format call. They refer to the values given, so the list must not
    // outlive the statement that makes it.
    template <class... Values>
    static std::array<utility::FormatArg, sizeof...(Values)> Arguments(const Values&... values) {
        return {utility::MakeFormatArg(values)...};
    }

    // Whether the language has a column that holds the key (false before the table is loaded).
    static bool HasString(std::string_view key);
    static bool HasString(std::string_view language, std::string_view key);

    // Raised with the new language code after the current language changed: the current
    // engine's event (an engine must be running).
    static utility::Event<std::string>& OnLanguageChanged();

private:
    static const LocalizationData* TableOf(std::string_view language);
};

}  // namespace core
