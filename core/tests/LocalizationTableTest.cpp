/*
 * Checks the shipped text table against what the game asks of it: a text in English and in Spanish
 * for each key, with placeholders that fit the arguments passed. The localization service loads
 * the table once, and the table tests share it. The keys come from four places: a fixed list with
 * argument counts, the hero catalogue, the stored rows, and a scan of the C++ sources for literal
 * keys. The scan has a test of its own that needs no table.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/Localization.h"
#include "platform/engine/Json.h"
#include "platform/engine/resources/Resources.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"
#include "utility/Exceptions.h"
#include "utility/Format.h"
#include "utility/StringExtensions.h"

namespace {

namespace fs = std::filesystem;
using core::Localization;

// The language codes as the service takes them, which are also the columns in the table's header
// row, Key,en,es.
const char* const Languages[] = {"en", "es"};

// A key the game asks for: how many format arguments it is filled with (0 for texts shown as they
// are), and whether its text is unescaped first, the only case where backslash-n may stand in it.
struct PartKey {
    const char* key;
    // The text must use each index from 0 up to one less than this: 3 asks for {0}, {1} and {2}.
    int arguments;
    bool unescaped;
};

// The keys the game's rules name, with the arguments their callers pass.
const PartKey PartKeys[] = {
    {"UI.Button.OK", 0, false},
    {"UI.Button.Back", 0, false},
    {"UI.Button.Yes", 0, false},
    {"UI.Button.No", 0, false},
    {"UI.Button.Continue", 0, false},
    {"UI.Button.Leave", 0, false},
    {"UI.Button.Stay", 0, false},
    {"UI.Button.ReturnToMain", 0, false},
    {"UI.Collection.LevelText", 3, true},
    {"MainMenu.Label.InProgress", 0, false},
    {"MainMenu.Label.PickACharacter", 0, false},
    {"MainMenu.Label.Unobtained", 0, false},
    {"OnlineMenu.Searching", 0, false},
    {"TimeOut", 0, false},
    {"BattleStats.Hits", 2, true},
    {"BattleStats.Accuracy", 2, true},
    {"BattleStats.Combos", 1, false},
    {"VersusMode.Title.Win", 0, false},
    {"VersusMode.Title.Lose", 0, false},
    {"VersusMode.Experience.Win", 1, false},
    {"VersusMode.Experience.Lose", 0, false},
    {"SurvivalMode.Subtitle", 2, true},
    {"SurvivalMode.Title.Win", 0, false},
    {"SurvivalMode.Title.Lose", 0, false},
    {"SurvivalMode.Title.GameOver", 0, false},
    {"Popup.ChapterCompleted.Title", 0, false},
    {"Popup.ChapterCompleted.Caption", 0, false},
    {"Popup.ChapterRecompleted.Title", 0, false},
    {"Popup.ChapterRecompleted.Caption", 0, false},
    {"Popup.ChapterLose.Title", 0, false},
    {"Popup.ChapterLose.Caption", 0, false},
    {"Popup.ConnectedWithSuccess.Title", 0, false},
    {"Popup.ConnectedWithSuccess.Caption", 0, false},
    {"Popup.ConnectedWithSuccess.Continue", 0, false},
    {"Popup.ConnectedWithFailure.Title", 0, false},
    {"Popup.ConnectedWithFailure.Caption", 0, false},
    {"Popup.ConnectedWithFailure.Continue", 0, false},
    {"Popup.ConnectionLost.Title", 0, false},
    {"Popup.ConnectionLost.Caption", 0, false},
    {"Popup.GoToNextChapter.Title", 0, false},
    {"Popup.GoToNextChapter.Caption", 0, false},
    {"Popup.LeaveOnline.Title", 0, false},
    {"Popup.LeaveOnline.Caption", 0, false},
    {"Popup.LeavingStoryBattle.Title", 0, false},
    {"Popup.LeavingStoryBattle.Caption", 0, false},
    {"Popup.LevelUp.Title", 2, false},
    {"Popup.NoHealthCapsules.Caption", 0, false},
    {"Popup.NoPuCapsules.Caption", 0, false},
    {"Popup.PurchaseConfirm.Title", 0, false},
    {"Popup.PurchaseConfirm.Caption", 1, false},
    {"Popup.PurchaseNoMoney.Title", 0, false},
    {"Popup.PurchaseNoMoney.Caption", 2, false},
    {"Popup.RepeatedHero.Title", 0, false},
    {"Popup.RepeatedHero.Caption", 1, false},
    {"Popup.Settings.Connected", 0, false},
    {"Popup.Settings.NoConnected", 0, false},
    {"Popup.TrainingComplete.Title", 0, false},
    {"Popup.TrainingComplete.Caption", 1, false},
    {"Popup.TutorialXP.Title", 0, false},
    {"Popup.TutorialXP.Caption", 0, false},
    {"Popup.WaitingToConnect.1", 0, false},
    {"Popup.WaitingToConnect.2", 0, false},
    {"Popup.WaitingToConnect.3", 0, false},
    {"Popup.WantToConnectAuth.Title", 0, false},
    {"Popup.WantToConnectAuth.Caption", 1, false},
    {"Popup.WantToConnectAuth.Later", 0, false},
    {"Popup.WantToConnectAuth.Connect", 0, false},
    {"Profile.Generic", 0, true},
    {"Profile.Generic.Story", 0, true},
};

// <repo>/content: from the test runner's environment, else beside this source file.
fs::path ContentDirectory() {
    // A variable that is set but empty counts as missing.
    if (const char* fromEnvironment = std::getenv("VQ_CONTENT_DIR"); fromEnvironment && *fromEnvironment)
        return fs::path(fromEnvironment);
    // Climbs from the file to core/tests, then core, then the repository. If the compiler was
    // given a relative path, the result depends on the directory the tests run in.
    return fs::path(__FILE__).parent_path().parent_path().parent_path() / "content";
}

// A file that cannot be opened reads as an empty string, so a caller gets no error from here.
// Binary mode keeps line ends as they are stored.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The keys a C++ source passes as literals: to GetString, GetStringFormatted and HasString, and to
// a bound text's originalKey or SetKey. A lookup in a given language has its key second: after a
// literal language code, or after an expression naming a language (CurrentLanguage(), language).
std::set<std::string> KeysUsedIn(const std::string& source) {
    // Group 1 is a literal first argument, group 2 an expression in the same place, and group 3 a
    // literal second argument if there is one. Groups 1 and 2 exclude each other; takeLookup below
    // decides which group holds the key.
    static const std::regex lookup(
        R"re((?:GetString|GetStringFormatted|HasString)\s*\(\s*(?:"((?:[^"\\]|\\.)*)"|([\w:.>()-]+))(?:\s*,\s*"((?:[^"\\]|\\.)*)")?)re");
    static const std::regex bound(R"re((?:originalKey\s*=|SetKey\s*\()\s*"((?:[^"\\]|\\.)*)")re");
    // The expressions run only at the places a call can start: a whole source tree through
    // std::regex is slow in the sanitizer build.
    constexpr std::size_t Window = 400;
    // Finds name by plain search, then tries the expression at that spot on at most Window
    // characters. A key that ends beyond the window is not found, so it has to be longer than the
    // opening of any call, line breaks and indentation included.
    const auto matchesAt = [&](std::string_view name, const std::regex& expression, auto take) {
        for (std::size_t at = source.find(name); at != std::string::npos; at = source.find(name, at + 1)) {
            // Skips a name that is only the tail of a longer identifier, such as MyGetString. The
            // cast matters because isalnum is undefined for negative values, which a plain char
            // can hold for bytes outside ASCII.
            const bool wordStart = at == 0 || !(std::isalnum(static_cast<unsigned char>(source[at - 1])) ||
                                                source[at - 1] == '_');
            if (!wordStart) continue;
            // Kept in a variable because the match holds iterators into this string, and take
            // reads them after the search.
            const std::string window = source.substr(at, Window);
            std::smatch call;
            // The flag accepts a match only at the window's first character. Without it the search
            // would run on to a later call in the same window.
            if (std::regex_search(window, call, expression, std::regex_constants::match_continuous))
                take(call);
        }
    };
    std::set<std::string> keys;
    // The second literal is the key if the first argument is a language: a literal en or es, or an
    // expression containing "anguage", which fits both language and CurrentLanguage(). So ("es",
    // "A") gives A and ("A", cost) gives A, while (captionKey, "text") gives nothing, as its
    // literal is a format argument.
    const auto takeLookup = [&](const std::smatch& call) {
        const bool literalLanguage = call[1].matched && (call[1] == "en" || call[1] == "es");
        const bool namedLanguage = call[2].matched && call[2].str().find("anguage") != std::string::npos;
        if (call[3].matched && (literalLanguage || namedLanguage))
            keys.insert(call[3].str());
        else if (call[1].matched)
            keys.insert(call[1].str());
    };
    const auto takeBound = [&](const std::smatch& call) { keys.insert(call[1].str()); };
    // For the longer name the short alternative fails at the bracket, and the expression falls
    // back to GetStringFormatted, so one search serves both.
    matchesAt("GetString", lookup, takeLookup);  // GetStringFormatted too
    matchesAt("HasString", lookup, takeLookup);
    matchesAt("originalKey", bound, takeBound);
    matchesAt("SetKey", bound, takeBound);
    return keys;
}

// The placeholder indexes of a format text ("{0}", "{1:0}%", "{2,5}"); "{{" is a brace.
std::set<int> PlaceholdersOf(const std::string& text) {
    // The doubled brace is tried first, so in "{{0}}" it is consumed as an escape and the 0 is not
    // taken for an index. Anything between the index and the closing brace is skipped: "{1:0}%"
    // gives 1.
    static const std::regex item(R"re(\{\{|\{(\d+)[^}]*\})re");
    std::set<int> indexes;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), item); it != std::sregex_iterator(); ++it)
        if ((*it)[1].matched) indexes.insert(std::stoi((*it)[1].str()));
    return indexes;
}

// The shipped table, loaded by the service itself from the content's resources.
class LocalizationTableTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The engine comes first, because the table loaded below is held by it.
        suiteEngine = std::make_unique<testsupport::TestEngine>();
        engine::Resources::SetRoot(ContentDirectory() / "data" / "resources");
        testsupport::LogCapture capture(true);
        Localization::Initialize();
        // The capture ends with this function, so the count is kept for the test that reports it.
        loadErrors = capture.Count(engine::LogType::Error);
    }
    static void TearDownTestSuite() {
        // Clears the resource root so that later suites in the same process do not read the
        // shipped content.
        engine::Resources::SetRoot({});
        // Done here because a static pointer would otherwise keep the engine alive until the
        // program exits.
        suiteEngine.reset();
    }

    // Asks both questions in each language, so a failure tells a missing key from an empty text.
    static void ExpectTranslated(const std::string& key) {
        for (const char* language : Languages) {
            SCOPED_TRACE(std::string(language) + " " + key);
            EXPECT_TRUE(Localization::HasString(language, key));
            EXPECT_FALSE(Localization::GetString(language, key).empty());
        }
    }

    static inline int loadErrors = 0;
    // The texts are a service of the engine: one engine holds the table for the whole suite.
    static inline std::unique_ptr<testsupport::TestEngine> suiteEngine;
};

TEST_F(LocalizationTableTest, TheShippedTableLoadsWithoutErrors) {
    EXPECT_TRUE(Localization::Initialized());
    EXPECT_EQ(loadErrors, 0);
}

TEST_F(LocalizationTableTest, EveryKeyTheRulesNameHasAFittingTextInBothLanguages) {
    for (const PartKey& part : PartKeys) {
        ExpectTranslated(part.key);
        std::vector<utility::FormatArg> arguments;
        // The values themselves do not matter: the formatted result is not compared, only checked
        // for not throwing.
        for (int i = 0; i < part.arguments; ++i) arguments.push_back(utility::FormatArg::Signed(10 + i, 4));
        std::set<int> expected;
        for (int i = 0; i < part.arguments; ++i) expected.insert(i);
        for (const char* language : Languages) {
            SCOPED_TRACE(std::string(language) + " " + part.key);
            const std::string text = Localization::GetString(language, part.key);
            // Every argument shows, and no placeholder asks for one the caller does not pass.
            EXPECT_EQ(PlaceholdersOf(text), expected) << text;
            EXPECT_NO_THROW(Localization::GetStringFormatted(language, part.key, arguments));
            // A text that is not unescaped is shown as stored, so a backslash in it would appear
            // on the screen.
            if (!part.unescaped) {
                EXPECT_EQ(text.find('\\'), std::string::npos) << text;
            }
        }
    }
}

// The names come from the catalogue file, so a hero added there fails this test until both of its
// texts exist in both languages.
TEST_F(LocalizationTableTest, EveryHeroOfTheCatalogueHasAProfileAndAStory) {
    const engine::Json set =
        engine::Json::parse(ReadFile(ContentDirectory() / "data/resources/Catalog/CharacterSet.json"));
    const engine::Json& heroes = set.at("data").at("gameCharacters").at("values");
    // With no heroes the loop below would check nothing and still pass.
    ASSERT_FALSE(heroes.empty());
    for (const engine::Json& hero : heroes) {
        const std::string key =
            "Profile." + utility::StringExtensions::ToPascalCase(hero.at("name").get<std::string>());
        ExpectTranslated(key);
        ExpectTranslated(key + ".Story");
    }
}

TEST_F(LocalizationTableTest, EveryEnglishTextHasASpanishOneAndNoCellKeptItsQuotes) {
    // HasString per key is all the service offers, so the keys come from the stored rows.
    const engine::Json document =
        engine::Json::parse(ReadFile(ContentDirectory() / "data/resources/Localization.json"));
    const engine::Json& rows = document.at("data").at("lines").at("values");
    // Row 0 is the header, so a table needs at least a second row for the loop to check anything.
    ASSERT_GT(rows.size(), 1u);
    EXPECT_EQ(rows.at(0), "Key,en,es");
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const std::string row = rows.at(r).get<std::string>();
        // Cuts at the first comma without reading quotes, so this works only for keys that contain
        // no comma. A row without one is taken whole as its key.
        const std::string key = row.substr(0, row.find(','));
        ExpectTranslated(key);
        for (const char* language : Languages) {
            SCOPED_TRACE(std::string(language) + " " + key);
            const std::string text = Localization::GetString(language, key);
            EXPECT_EQ(text.find('"'), std::string::npos) << text;  // a quote the reader did not close
        }
        // A Spanish text uses the same arguments as its English one.
        EXPECT_EQ(PlaceholdersOf(Localization::GetString("es", key)),
                  PlaceholdersOf(Localization::GetString("en", key)))
            << key;
    }
}

TEST_F(LocalizationTableTest, EveryKeyTheGameCodeUsesIsInTheTable) {
    const fs::path repository = ContentDirectory().parent_path();
    std::set<std::string> keys;
    // Counts the files read, so a wrong repository path fails the test instead of passing with an
    // empty set of keys.
    int sources = 0;
    for (const char* folder : {"core", "interface", "fight", "framework", "content"}) {
        // A folder may be absent, and iterating over it would throw. The count after the loop
        // catches the case where none was there.
        if (!fs::is_directory(repository / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(repository / folder)) {
            // The generic form has forward slashes on every platform, which the search for /tests/
            // relies on.
            const std::string path = entry.path().generic_string();
            const std::string extension = entry.path().extension().string();
            // Tests read tables of their own.
            if (!entry.is_regular_file() || path.find("/tests/") != std::string::npos) continue;
            if (extension != ".cpp" && extension != ".h") continue;
            ++sources;
            // Collected in a set, so a key used in many files is checked once.
            for (const std::string& key : KeysUsedIn(ReadFile(entry.path()))) keys.insert(key);
        }
    }
    ASSERT_GT(sources, 0) << "no C++ sources below " << repository;
    for (const std::string& key : keys) ExpectTranslated(key);
}

// Pins down what counts as a literal key. Keys after "es", CurrentLanguage() and languageCode are
// second arguments and must be found there, and the blank after the bracket in the caption line
// must not matter.
TEST(LocalizationKeyScan, FindsTheLiteralKeysOfEveryKindOfCall) {
    const std::string source = R"(
        title = Localization::GetString("Popup.ChapterLose.Title");
        caption = core::Localization::GetStringFormatted( "Popup.PurchaseNoMoney.Caption", cost, gems);
        spanish = Localization::GetStringFormatted("es", "Popup.LevelUp.Title", Localization::Arguments(name, 5));
        if (Localization::HasString(profileKey)) {}
        label.originalKey = "Popup.Settings.NoConnected";
        other->SetKey("Popup.Settings.Connected");
        stats = Localization::GetStringFormatted(Localization::CurrentLanguage(), "BattleStats.Hits", hits);
        in = Localization::GetString(languageCode, "UI.Button.Stay");
        offer = Localization::GetStringFormatted(captionKey, "Google Play");
        shown = GetString(label->text());
    )";
    // Ten source lines give seven keys. The calls with profileKey, captionKey and label->text()
    // pass no literal key and add nothing, even though a literal follows captionKey.
    const std::set<std::string> expected{"Popup.ChapterLose.Title",
                                         "Popup.PurchaseNoMoney.Caption",
                                         "Popup.LevelUp.Title",
                                         "Popup.Settings.NoConnected",
                                         "Popup.Settings.Connected",
                                         "BattleStats.Hits",
                                         "UI.Button.Stay"};
    EXPECT_EQ(KeysUsedIn(source), expected);
}

}  // namespace
