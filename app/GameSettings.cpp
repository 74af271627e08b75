/*
 * Keeps the table of settings the game reads, and checks, stores and lists settings against it.
 * ParseSettingAssignment finds the row for a key and checks the value against the row's kind and
 * range; ApplySettings runs it over every assignment before it writes the first one to the store.
 * ListSettings sets the table beside what the store holds and adds the stored keys that no row
 * covers. A row whose key ends in * stands for every key that begins with the part before it. The
 * kinds must be numbered in the order of the alternatives of SettingsStore::Value, because the
 * listing turns a variant's index into a kind.
 */
#include "app/GameSettings.h"

#include <algorithm>
#include <array>
#include <type_traits>
#include <variant>

#include "app/NumberArgument.h"
#include "core/catalog/DynamicAssetManager.h"
#include "core/fight/FightManager.h"
#include "core/lan/LanIdentifiers.h"
#include "core/services/TimeManager.h"
#include "core/startup/Preloader.h"
#include "framework/ads/AdsManager.h"
#include "framework/services/AchievementIdentifiers.h"
#include "framework/services/GooglePlayLeaderboardsAdapter.h"
#include "framework/services/StandaloneIdentityAdapter.h"
#include "framework/storage/backends/VorquelworksServerStorageAdapter.h"
#include "interface/dialogs/RateMePopup.h"
#include "platform/fightengine/FightRoot.h"
#include "platform/fightengine/net/NetworkGame.h"
#include "platform/services/ads/AdsBehaviour.h"
#include "platform/services/games/GamesServicesClient.h"
#include "platform/services/lan/NetworkDiscovery.h"
#include "ui/PopupManager.h"

namespace app {

namespace {

using engine::SettingsStore;
using services::AdsBehaviour;
using VorquelEntity::AchievementIdentifiers;
using VorquelEntity::AdsManager;
using VorquelEntity::VorquelworksServerStorageAdapter;

// Puts a backslash before a quote or a backslash inside the text, so the end of the value stays
// clear. An empty text comes out as two quotes, which the listing can tell from the dash of a
// setting that is not stored.
std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// Floats go through FormatBound like the defaults in the table, so a stored value equal to the
// default reads the same in both columns. The last std::get counts on int, float and string being
// the only alternatives; it would throw on another one.
std::string Shown(const SettingsStore::Value& value) {
    if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
    if (const float* real = std::get_if<float>(&value)) return FormatBound(static_cast<double>(*real));
    return Quoted(std::get<std::string>(value));
}

// The default is kept already quoted, since the row holds it as text for the listing and not as a
// value to hand to the game. Passing false for mayBeEmpty makes ParseSettingAssignment refuse
// "KEY=".
GameSetting Text(std::string key, std::string defaultValue, std::string meaning, bool mayBeEmpty = true) {
    GameSetting setting{std::move(key), SettingKind::String, Quoted(defaultValue), std::move(meaning)};
    setting.mayBeEmpty = mayBeEmpty;
    return setting;
}

// Without bounds of its own a setting takes the whole range of int. The bounds are doubles, which
// hold every int exactly, so turning them back into whole numbers for the check loses nothing. One
// bound alone is the minimum: -1 allows -1 and everything above it.
GameSetting Whole(std::string key, int defaultValue, std::string meaning,
                  double minimum = std::numeric_limits<int>::min(),
                  double maximum = std::numeric_limits<int>::max()) {
    return {std::move(key),     SettingKind::Int, std::to_string(defaultValue),
            std::move(meaning), minimum,          maximum};
}

// The least value is a thousandth of a second and the greatest a day, so 0 is refused; a setting
// where 0 has a meaning needs Delay.
GameSetting Seconds(std::string key, float defaultValue, std::string meaning) {
    return {std::move(key), SettingKind::Float, FormatBound(defaultValue), std::move(meaning), 0.001, 86400};
}

// Seconds where 0 is a value of its own (at once, or the next frame).
GameSetting Delay(std::string key, float defaultValue, std::string meaning) {
    // The longest delay accepted is an hour.
    return {std::move(key), SettingKind::Float, FormatBound(defaultValue), std::move(meaning), 0, 3600};
}

// A row Shown* matches Shown7 and also the bare Shown, because the rest after the prefix may be
// empty; ParseSettingAssignment refuses that bare form itself. Rows without a star must equal the
// key.
bool Matches(const GameSetting& setting, const std::string& key) {
    if (setting.key.ends_with('*'))
        return key.starts_with(std::string_view(setting.key).substr(0, setting.key.size() - 1));
    return setting.key == key;
}

}  // namespace

const char* SettingKindName(SettingKind kind) {
    switch (kind) {
        case SettingKind::Int:
            return "int";
        case SettingKind::Float:
            return "float";
        case SettingKind::String:
            return "string";
    }
    // Reached only for a number outside the enumeration, which a cast from a variant's index could
    // give if the variant gained an alternative.
    return "string";
}

// The order of the rows is the order of the listing, and also of the search: FindGameSetting takes
// the first match, so a starred row placed before an exact one with the same prefix would hide it.
const std::vector<GameSetting>& GameSettings() {
    // Built on the first call and constant after it; the pointers FindGameSetting returns point
    // into this vector and stay valid for that reason.
    static const std::vector<GameSetting> settings = [] {
        // The local identity has two settings under one base key, told apart by the endings True
        // and False in the rows below.
        const std::string identityKey = VorquelEntity::StandaloneIdentityAdapter::UserIdPrefsKey;
        // Most keys and defaults are the constants of the classes that read them, so a change
        // there shows up here by itself. A default written out in a row, such as 0 or
        // "earned,closed", has to be kept equal to what its reader assumes. Float settings with a
        // range that neither Seconds nor Delay offers are spelled out in full.
        return std::vector<GameSetting>{
            Whole(core::Preloader::authModeKey, 0,
                  "where the player record is kept: 0 the local file, any other value the cloud saved game"),
            Text(core::DynamicAssetManager::BundleBaseSetting,
                 core::DynamicAssetManager::DefaultBundleBaseUri(),
                 "where hero and stage bundles without a scheme are found (file://, http:// or https://)"),
            Seconds(core::DynamicAssetManager::DownloadTimeoutSetting,
                    core::DynamicAssetManager::DefaultDownloadTimeout,
                    "seconds a bundle download may take before it fails"),
            Seconds(core::FightManager::PreparationTimeoutSetting,
                    core::FightManager::DefaultPreparationTimeout,
                    "seconds the preparation of a fight may take before it fails"),
            GameSetting{
                fightengine::FightRoot::DifficultySetting, SettingKind::Float,
                FormatBound(fightengine::AIOptions{}.difficulty),
                "how well the computer fights, from 0 to 1: how soon it reacts and how often it guards, "
                "chains and punishes (read as each fight starts)",
                0, 1},
            GameSetting{
                fightengine::FightRoot::Player1ComputerSetting, SettingKind::Float, "-1",
                "from 0 to 1: the computer plays the first player too, that well (scripted runs); -1: "
                "the player does (never in a LAN game)",
                -1, 1},
            Text(core::TimeManager::TimeServerHostKey, core::TimeManager::TimeServerHostDefault,
                 "the network time server, asked over SNTP", false),
            Whole(core::TimeManager::TimeServerPortKey, core::TimeManager::TimeServerPortDefault,
                  "the network time server's UDP port", 1, 65535),
            Text(core::TimeManager::NameServersKey, "",
                 "the name servers that look up the time server, as comma-separated addresses with an "
                 "optional port (empty: the system's)"),
            Whole(core::LanGamePortKey, core::DefaultLanGamePort,
                  "the TCP port the LAN host serves and its client connects to", 1, 65535),
            Text(services::NetworkDiscovery::BroadcastAddressKey,
                 services::NetworkDiscovery::LimitedBroadcastAddress,
                 "where the LAN host announces itself (127.0.0.1 for two games on one machine)", false),
            Whole(services::NetworkDiscovery::BroadcastPortKey,
                  services::NetworkDiscovery::DefaultBroadcastPort,
                  "the UDP port of the LAN host's announcements", 1, 65535),
            Whole(fightengine::NetworkGameOptions::PortKey, fightengine::NetworkGameOptions::DefaultPort,
                  "the TCP port of the fight engine's network game (the host serves it, the client joins it)",
                  1, 65535),
            Text(services::GamesServicesClient::CloudDirectorySettingKey, "",
                 "where the games-services stand-in keeps saved games, achievements and leaderboards "
                 "(relative "
                 "to the data directory; empty: cloud/)"),
            Text(VorquelEntity::GooglePlayLeaderboardsAdapter::MainLeaderboardIdKey,
                 VorquelEntity::GooglePlayLeaderboardsAdapter::MainLeaderboardIdDefault,
                 "the identifier of the main leaderboard"),
            Text(AchievementIdentifiers::LevelFiveHeroKey, AchievementIdentifiers::LevelFiveHeroDefault,
                 "the achievement of a hero reaching level 5"),
            Text(AchievementIdentifiers::ThirtiethHeroKey, AchievementIdentifiers::ThirtiethHeroDefault,
                 "the achievement of the thirtieth hero unlocked"),
            Text(AchievementIdentifiers::FullLifeRoundKey, AchievementIdentifiers::FullLifeRoundDefault,
                 "the achievement of a round won at full life"),
            Text(AchievementIdentifiers::EighthSurvivalCombatKey,
                 AchievementIdentifiers::EighthSurvivalCombatDefault,
                 "the achievement of the end of the eighth survival combat"),
            Text(AchievementIdentifiers::StoryCompletedKey, AchievementIdentifiers::StoryCompletedDefault,
                 "the achievement of the whole story completed"),
            Text(VorquelworksServerStorageAdapter::LoadingUrlSettingKey, "",
                 "the web storage's load address (an adapter the game never makes current)"),
            Text(VorquelworksServerStorageAdapter::SavingUrlSettingKey, "", "the web storage's save address"),
            Whole(VorquelworksServerStorageAdapter::UseCustomBundleIdentifierSettingKey, 0,
                  "1: the web storage sends the custom bundle identifier instead of the game's", 0, 1),
            Text(VorquelworksServerStorageAdapter::CustomBundleIdentifierSettingKey, "",
                 "the web storage's custom bundle identifier"),
            Text(identityKey + "True", "", "the local identity's user identifier, preferred"),
            Text(identityKey + "False", "",
                 "the local identity's user identifier when the preferred one is empty (both empty: the "
                 "device "
                 "identifier)"),
            Text(AdsManager::BannerIdKey, AdsManager::BannerIdDefault, "the banner's advertisement unit"),
            Text(AdsManager::InterstitialIdKey, AdsManager::InterstitialIdDefault,
                 "the interstitials' advertisement unit"),
            Text(AdsManager::RewardedIdKey, AdsManager::RewardedIdDefault,
                 "the rewarded videos' advertisement unit"),
            Text(AdsBehaviour::ApplicationIdKey, AdsBehaviour::DefaultApplicationId,
                 "the application identifier the advertisement service is started with"),
            Whole(AdsBehaviour::FillKey, 1,
                  "0: the advertisement stand-in has no ad to give (every load answers \"No fill\")", 0, 1),
            Whole(AdsBehaviour::FailedLoadsKey, 0,
                  "the advertisement stand-in fails that many of the next loads as a broken network would "
                  "(-1: every load)",
                  -1),
            Delay(AdsBehaviour::AnswerDelayKey, AdsBehaviour::DefaultAnswerDelay,
                  "seconds of real time the advertisement stand-in takes to answer a load, and between a "
                  "watched video's reward and its close"),
            Delay(AdsBehaviour::ShowSecondsKey, AdsBehaviour::DefaultShowSeconds,
                  "seconds of real time a shown interstitial or video stays on screen (a headless run closes "
                  "it after one frame unless this is set)"),
            Text(
                AdsBehaviour::RewardedOrderKey, "earned,closed",
                "what a watched rewarded video sends: \"earned,closed\", \"closed,earned\" (the reward after "
                "the close) or \"closed\" (no reward)",
                false),
            Whole(std::string(ui::PopupManager::OneTimePopupsKey) + "*", 0,
                  "set once that one-time dialog has been shown; any value keeps it from showing again"),
            Whole(interface::RateMePopup::RateMeShownKey, 0,
                  "1 once the player has answered the rating dialog; the home screen asks no more"),
            Text(interface::RateMePopup::StorePageKey, interface::RateMePopup::StorePageDefault,
                 "the game's store page, opened after a good rating"),
        };
    }();
    return settings;
}

// Returns null for a key the game does not read. For a key under a starred row it returns that
// row, so the key of the result may differ from the key asked for.
const GameSetting* FindGameSetting(const std::string& key) {
    for (const GameSetting& setting : GameSettings())
        if (Matches(setting, key)) return &setting;
    return nullptr;
}

// Only the first equals sign splits, so a value may contain more of them: "Page=a?b=c" gives the
// key Page and the value "a?b=c". A failure's text starts with --set and names the key, or quotes
// the whole text when it has no key.
utility::Result<SettingAssignment> ParseSettingAssignment(const std::string& text) {
    const size_t equals = text.find('=');
    // An equals sign in front means an empty key, which is refused like a missing sign.
    if (equals == std::string::npos || equals == 0)
        return utility::Fail("--set needs KEY=VALUE, not '" + text + "'");
    SettingAssignment assignment{text.substr(0, equals), {}};
    const std::string value = text.substr(equals + 1);
    const GameSetting* setting = FindGameSetting(assignment.key);
    // The second test catches the bare prefix of a starred row: for a row Shown*, "Shown=1" is
    // refused although the search matched it, while "Shown7=1" goes on.
    if (!setting || setting->key == assignment.key + "*")
        return utility::Fail("--set " + assignment.key +
                             ": the game has no such setting (game --settings lists them)");
    // Gives "an int" but "a float" and "a string" in the message.
    const std::string article = setting->kind == SettingKind::Int ? "an " : "a ";
    // Made before the switch because each kind can fail; the reason is added at the end, as in
    // "--set Port: an int setting needs" and then what the number's check says.
    const std::string prefix =
        "--set " + assignment.key + ": " + article + SettingKindName(setting->kind) + " setting needs ";
    switch (setting->kind) {
        case SettingKind::Int: {
            // The row's range does the checking, so a port outside 1 to 65535 fails here and not
            // when the game later reads it.
            const utility::Result<std::int64_t> number =
                ParseWholeNumberArgument(value, static_cast<std::int64_t>(setting->minimum),
                                         static_cast<std::int64_t>(setting->maximum));
            if (!number) return utility::Fail(prefix + number.Error());
            // The bounds of the Int rows come from Whole and lie within int, so the cast cannot
            // cut off a number that passed.
            assignment.value = static_cast<int>(*number);
            break;
        }
        case SettingKind::Float: {
            // The range is checked on the double as typed; only then is the number narrowed to a
            // float, so 0.1 is kept as the float nearest to it.
            const utility::Result<double> number =
                ParseNumberArgument(value, setting->minimum, setting->maximum);
            if (!number) return utility::Fail(prefix + number.Error());
            assignment.value = static_cast<float>(*number);
            break;
        }
        case SettingKind::String:
            // Any other text is accepted as it is. Where an empty text is allowed, "KEY=" gives an
            // empty string as the value, which is not the same as leaving the setting out of the
            // store.
            if (value.empty() && !setting->mayBeEmpty)
                return utility::Fail(prefix + "a text that is not empty");
            assignment.value = value;
            break;
    }
    return assignment;
}

// Works in two passes so that one wrong assignment leaves the store untouched: with a good first
// text and a bad second one, the function returns during parsing, before any write.
utility::Status ApplySettings(SettingsStore& store, const std::vector<std::string>& assignments) {
    std::vector<SettingAssignment> parsed;
    for (const std::string& text : assignments) {
        utility::Result<SettingAssignment> assignment = ParseSettingAssignment(text);
        if (!assignment) return std::move(assignment).TakeFailure();
        parsed.push_back(std::move(*assignment));
    }
    // Written in the order given, so of two assignments to the same key the later one is written
    // last.
    for (const SettingAssignment& assignment : parsed) {
        // The type held by the variant picks the setter, so a value is stored with the kind that
        // its row demanded.
        const utility::Status written = std::visit(
            [&](const auto& value) -> utility::Status {
                using T = std::decay_t<decltype(value)>;
                // The value arrives as a const reference, so its type is decayed before the
                // comparison; otherwise neither test would match and an int would go to SetString.
                // The branches are chosen while compiling because each setter has to compile only
                // for its own type.
                if constexpr (std::is_same_v<T, int>)
                    return store.SetInt(assignment.key, value);
                else if constexpr (std::is_same_v<T, float>)
                    return store.SetFloat(assignment.key, value);
                else
                    return store.SetString(assignment.key, value);
            },
            assignment.value);
        // The first failed write ends the run of writes, and Save is then not called.
        if (!written) return written;
    }
    // One save for all the assignments; with an empty list it is the only call made on the store.
    return store.Save();
}

// A null store means there is no settings file, and then every setting shows a dash as its value.
// The table is collected in full before any text is made, since the widths depend on every row.
std::string ListSettings(const SettingsStore* store) {
    // The headings are an ordinary first row, so they count towards the column widths too.
    std::vector<std::array<std::string, 4>> rows{{"KEY", "KIND", "VALUE", "DEFAULT"}};
    // Gives the text for the value column: a dash when nothing is stored under the key, else the
    // value as stored.
    auto valueOf = [&](const std::string& key, SettingKind kind) -> std::string {
        const SettingsStore::Value* value = store ? store->Find(key) : nullptr;
        if (!value) return "-";
        // A value of another kind than the row's is shown with a note: an int 1 under a float
        // setting reads "1 (stored as int, so the default is used)".
        if (value->index() != static_cast<size_t>(kind))
            return Shown(*value) + " (stored as " +
                   SettingKindName(static_cast<SettingKind>(value->index())) + ", so the default is used)";
        return Shown(*value);
    };
    // Fetched once for both loops below; it is empty without a store, so neither loop over the
    // keys then touches the store.
    const std::vector<std::string> stored = store ? store->Keys() : std::vector<std::string>();
    for (const GameSetting& setting : GameSettings()) {
        if (!setting.key.ends_with('*')) {
            rows.push_back({setting.key, SettingKindName(setting.kind), valueOf(setting.key, setting.kind),
                            setting.defaultValue});
            continue;
        }
        // The starred row itself has no value, so it shows a dash; the stored keys it covers
        // follow it, each on a row of its own with the pattern's kind and default.
        rows.push_back({setting.key, SettingKindName(setting.kind), "-", setting.defaultValue});
        for (const std::string& key : stored)
            if (Matches(setting, key))
                rows.push_back(
                    {key, SettingKindName(setting.kind), valueOf(key, setting.kind), setting.defaultValue});
    }
    // What is left are keys in the store that no row matches. Their kind is taken from the stored
    // value, as there is no row to ask.
    for (const std::string& key : stored)
        if (!FindGameSetting(key)) {
            // The key came from the store's own list, so the store is not null here and Find has a
            // value to point to.
            const SettingsStore::Value& value = *store->Find(key);
            rows.push_back({key, SettingKindName(static_cast<SettingKind>(value.index())), Shown(value),
                            "(not read by the game)"});
        }

    // Only three widths for four columns: the last one is not padded, so no line gets filling
    // blanks at its end.
    std::array<size_t, 3> widths{};
    for (const auto& row : rows)
        for (size_t column = 0; column < widths.size(); ++column)
            widths[column] = std::max(widths[column], row[column].size());
    std::string table;
    for (const auto& row : rows) {
        // Each cell is filled up to its column's widest cell plus two blanks: KEY in a column 10
        // wide gets 9. The width is at least the cell's own size, so the unsigned subtraction
        // cannot wrap.
        for (size_t column = 0; column < widths.size(); ++column)
            table += row[column] + std::string(widths[column] - row[column].size() + 2, ' ');
        table += row[3] + "\n";
    }
    return table;
}

}  // namespace app
