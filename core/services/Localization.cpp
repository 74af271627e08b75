#include "core/services/Localization.h"

#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "core/services/LocalizationData.h"
#include "core/services/LocalizationTextAsset.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/resources/Resources.h"
#include "utility/CsvData.h"
#include "utility/ObservedValue.h"

namespace core {

namespace {

using LocalizationMap = std::map<std::string, LocalizationData, std::less<>>;

// A service of the engine.
struct State {
    utility::ObservedValue<std::string> currentLanguage{Localization::DefaultLanguage};
    LocalizationMap localizationMap;
    bool eventLinked = false;
    bool initialized = false;
    utility::Event<std::string> onLanguageChanged;
};

// The current engine's; nullptr without one.
State* Shared() {
    engine::Engine* current = engine::Engine::TryCurrent();
    return current ? &current->Service<State>() : nullptr;
}

void LogNoEngine(const std::string& what) {
    engine::Log::Error("[Localization] " + what + ": no engine is running.");
}

void LogTableError(const std::string& what) {
    engine::Log::Error(std::string("[Localization] The table \"") + Localization::ResourceName + "\" " +
                       what);
}

// Fills the tables from the CSV text. A language code that stands twice in row 0 stops the parse:
// false, with the tables left empty. A row with more cells than row 0 cannot be placed in the
// columns, so it is left out (its key then reads as itself) and the rest of the table still loads;
// one slip in one row must not blank every text of the game.
bool Parse(std::string_view text, LocalizationMap& tables) {
    const utility::CsvData csv(text);
    if (csv.Count() == 0) {
        LogTableError("is empty: it needs a row of language codes.");
        return false;
    }
    const utility::CsvRow& codes = csv[0];
    for (const std::string& code : codes) {
        if (!tables.try_emplace(code).second) {
            LogTableError("names the language \"" + code + "\" twice in its first row; no text was loaded.");
            tables.clear();
            return false;
        }
    }
    for (int r = 1; r < csv.Count(); ++r) {
        const utility::CsvRow& row = csv[r];
        if (row.Count() > codes.Count()) {
            LogTableError("has more cells in line " + std::to_string(r + 1) + " (key \"" + row[0] +
                          "\") than languages; the line was left out.");
            continue;
        }
        for (int c = 1; c < row.Count(); ++c) tables.find(codes[c])->second.AddItem(row[0], row[c]);
    }
    return true;
}

}  // namespace

void Localization::Initialize() {
    State* shared = Shared();
    if (!shared) return LogNoEngine("The table was not loaded");
    State& state = *shared;
    if (!state.eventLinked) {
        state.currentLanguage.OnValueChange += [&state] {
            // A copy: a handler may change the language again while the others still run.
            const std::string language = state.currentLanguage.Value();
            state.onLanguageChanged(language);
        };
        state.eventLinked = true;
    }
    // Unloaded until this parse succeeds: a reload that finds no usable table leaves empty texts,
    // as a first load would, rather than keys over tables that are gone.
    state.localizationMap.clear();
    state.initialized = false;
    const engine::AssetLoadResult loaded =
        engine::Resources::Load(ResourceName, engine::AssetType::Of<LocalizationTextAsset>());
    const auto table = std::static_pointer_cast<LocalizationTextAsset>(loaded.asset);
    if (!table) {
        LogTableError("could not be loaded (" + (loaded.error.empty() ? "not a text asset" : loaded.error) +
                      "); texts stay empty.");
        return;
    }
    if (Parse(table->text, state.localizationMap)) state.initialized = true;
}

bool Localization::Initialized() {
    const State* state = Shared();
    return state && state->initialized;
}

const std::string& Localization::CurrentLanguage() {
    static const std::string defaultLanguage = DefaultLanguage;
    const State* state = Shared();
    return state ? state->currentLanguage.Value() : defaultLanguage;
}

void Localization::SetCurrentLanguage(std::string value) {
    State* state = Shared();
    if (!state) return LogNoEngine("The language \"" + value + "\" was not set");
    state->currentLanguage.SetValue(std::move(value));
}

utility::Event<std::string>& Localization::OnLanguageChanged() {
    return engine::Engine::Current().Service<State>().onLanguageChanged;
}

const LocalizationData* Localization::TableOf(std::string_view language) {
    const State* state = Shared();
    if (!state) return nullptr;
    const LocalizationMap& tables = state->localizationMap;
    const auto found = tables.find(language);
    return found == tables.end() ? nullptr : &found->second;
}

std::string Localization::GetString(std::string_view key) {
    return GetString(CurrentLanguage(), key);
}

std::string Localization::GetString(std::string_view language, std::string_view key) {
    if (!Initialized()) return {};
    const LocalizationData* table = TableOf(language);
    return table ? (*table)[key] : std::string(key);
}

std::string Localization::GetStringFormatted(std::string_view key, std::span<const utility::FormatArg> args) {
    return GetStringFormatted(CurrentLanguage(), key, args);
}

std::string Localization::GetStringFormatted(std::string_view language, std::string_view key,
                                             std::span<const utility::FormatArg> args) {
    if (!Initialized()) return {};
    const LocalizationData* table = TableOf(language);
    if (!table) return std::string(key);
    const std::string* text = table->Find(key);
    return utility::FormatList(text ? std::string_view(*text) : key, args);
}

bool Localization::HasString(std::string_view key) {
    return HasString(CurrentLanguage(), key);
}

bool Localization::HasString(std::string_view language, std::string_view key) {
    if (!Initialized()) return false;
    const LocalizationData* table = TableOf(language);
    return table && table->ContainsItem(key);
}

}  // namespace core
