/*
 * Checks how localized texts are loaded from a comma-separated table, looked up by language and
 * key, filled with arguments and shown by labels bound to a key. A test writes its rows into a
 * temporary resources folder and then initializes the service, which reads them; before that step
 * lookups answer with an empty string. The loaded table, the current language and the change
 * listeners belong to the running engine, so a fresh engine per test starts from nothing. The
 * label tests add objects to that engine and switch the language to see the shown text follow.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/services/Localization.h"
#include "core/services/LocalizationData.h"
#include "core/services/LocalizedText.h"
#include "platform/engine/Json.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/ui/Text.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"
#include "utility/EventRecorder.h"
#include "utility/Exceptions.h"

namespace {

using core::Localization;
using core::LocalizationData;
using core::LocalizedText;

// The table most tests read: English and Spanish, with the odd cells the rules care about.
const std::vector<std::string> Table{
    "Key,en,es",
    "UI.Button.OK,OK,Aceptar",
    "Popup.PurchaseNoMoney.Caption,Costs {0} and you have {1}.,Cuesta {0} y tienes {1}.",
    "Popup.Comma,\"Wait, what?\",\"Espera, ¿qué?\"",
    "Only.English,Hello",
    "Empty.Spanish,Bye,",
    "UI.Button.OK,Second,Segundo",
    "Multi.Line,One\\nTwo\\tTabbed,Uno\\nDos",
    "Bad.Format,Broken {1},Roto {1}",
};

// A resources folder of the test's own holding its "Localization" table, and an engine whose
// service the texts are. The resources root goes back to a fresh run's afterwards, so no table
// leaks into another test.
class LocalizationTest : public testing::Test {
protected:
    LocalizationTest() { engine::Resources::SetRoot(folder.path()); }
    // The destructor body runs before the members are destroyed, so the root has already left the
    // temporary folder when that folder object goes away.
    ~LocalizationTest() override { engine::Resources::SetRoot({}); }

    // The rows go under data.lines.values of a JSON document whose type is TextAsset, one string
    // per table line. The stream is a temporary that closes at the end of its statement, so the
    // file is complete on disk before a following Initialize reads it. Opening it again truncates
    // it, so a second call replaces the rows instead of adding to them.
    void WriteTable(const std::vector<std::string>& rows) const {
        engine::Json document;
        document["type"] = "TextAsset";
        document["data"]["lines"]["values"] = rows;
        std::ofstream(folder.path() / "Localization.json", std::ios::binary) << document.dump(2);
    }
    void Load(const std::vector<std::string>& rows = Table) const {
        WriteTable(rows);
        Localization::Initialize();
    }

    // Members are built in this order and destroyed in reverse: the log capture exists before the
    // engine starts and outlives it, so messages from the engine's own start and end fall within
    // its lifetime.
    testsupport::TempDirectory folder{"fendrel-localization"};
    testsupport::LogCapture log{true};
    testsupport::TestEngine testEngine;
};

// The table file is on disk here but Initialize is not called, which shows that a lookup does not
// load it on demand. The answer is "" and not the key: falling back to the key belongs to a loaded
// table, as the next test shows.
TEST_F(LocalizationTest, BeforeTheTableIsLoadedEveryLookupIsEmpty) {
    WriteTable(Table);
    EXPECT_FALSE(Localization::Initialized());
    EXPECT_EQ(Localization::GetString("UI.Button.OK"), "");
    EXPECT_EQ(Localization::GetString("xx", "UI.Button.OK"), "");
    EXPECT_EQ(Localization::GetStringFormatted("Popup.PurchaseNoMoney.Caption", 1, 2), "");
    EXPECT_FALSE(Localization::HasString("UI.Button.OK"));
    EXPECT_EQ(Localization::CurrentLanguage(), "en");
}

// The text and the presence flag are checked separately because the text alone cannot tell a miss.
// A missing key gives its own name with has = false, while a cell that exists but is blank gives
// "" with has = true.
struct LookupCase {
    const char* language;
    const char* key;
    const char* expected;
    bool has;
};

TEST_F(LocalizationTest, LookupsFollowTheCellsOfTheTable) {
    Load();
    ASSERT_TRUE(Localization::Initialized());
    const LookupCase cases[] = {
        {"en", "UI.Button.OK", "OK", true},
        {"es", "UI.Button.OK", "Aceptar", true},  // the first row of a key stays
        {"xx", "UI.Button.OK", "UI.Button.OK", false},
        {"en", "ui.button.ok", "ui.button.ok", false},  // keys are case-sensitive
        {"en", "Missing.Key", "Missing.Key", false},
        {"es", "Empty.Spanish", "", true},
        {"es", "Only.English", "Only.English", false},  // the row ends before the Spanish column
        {"en", "Only.English", "Hello", true},
        {"en", "Popup.Comma", "Wait, what?", true},
        {"es", "Popup.Comma", "Espera, ¿qué?", true},
        {"en", "Multi.Line", "One\\nTwo\\tTabbed", true},  // escapes stay for the caller to apply
        {"Key", "UI.Button.OK", "UI.Button.OK", false},    // the corner cell is a language of its own
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.key);
        EXPECT_EQ(Localization::GetString(c.language, c.key), c.expected);
        EXPECT_EQ(Localization::HasString(c.language, c.key), c.has);
    }
    EXPECT_EQ(Localization::GetString("UI.Button.OK"), "OK");
    Localization::SetCurrentLanguage("es");
    EXPECT_EQ(Localization::GetString("UI.Button.OK"), "Aceptar");
    EXPECT_FALSE(Localization::HasString("Only.English"));
    // The table holds a repeated key and a row shorter than its header, and neither counts as an
    // error. Only.English has two cells against three columns and simply lacks a Spanish text.
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

// With a language given, the arguments travel packed in Localization::Arguments; without one they
// follow the key directly and the current language is used. The placeholders are zero-based, so
// {0} takes 300 and {1} takes 120.
TEST_F(LocalizationTest, FormattedTextsFillTheTableTextWithTheArguments) {
    Load();
    EXPECT_EQ(Localization::GetStringFormatted("Popup.PurchaseNoMoney.Caption", 300, 120),
              "Costs 300 and you have 120.");
    EXPECT_EQ(Localization::GetStringFormatted("es", "Popup.PurchaseNoMoney.Caption",
                                               Localization::Arguments(300, 7)),
              "Cuesta 300 y tienes 7.");
    const std::string name = "Ashvel";
    EXPECT_EQ(Localization::GetStringFormatted("Missing {0}!", name),
              "Missing Ashvel!");  // the key is the text
    EXPECT_EQ(Localization::GetStringFormatted("UI.Button.OK"), "OK");
    // A language without a column gives the key as it stands, unformatted.
    EXPECT_EQ(Localization::GetStringFormatted("xx", "Missing {0}", Localization::Arguments(5)),
              "Missing {0}");
    // The text asks for {1}, but one argument fills only index 0, so formatting throws instead of
    // leaving the placeholder in the text.
    EXPECT_THROW(Localization::GetStringFormatted("Bad.Format", 1), utility::FormatException);
}

TEST_F(LocalizationTest, ANewEngineStartsWithNoTableTheDefaultLanguageAndNoListeners) {
    Load();
    Localization::SetCurrentLanguage("es");
    // The connection is kept in a named variable through the inner block, so the count of 0 seen
    // there comes from the new engine having its own event, not from this handler having been
    // dropped.
    const utility::Connection listener =
        Localization::OnLanguageChanged().Subscribe([](const std::string&) {});
    ASSERT_EQ(Localization::GetString("UI.Button.OK"), "Aceptar");
    {
        testsupport::TestEngine next;  // current from here on, as the next run would be
        EXPECT_FALSE(Localization::Initialized());
        EXPECT_EQ(Localization::CurrentLanguage(), "en");
        EXPECT_EQ(Localization::GetString("UI.Button.OK"), "");
        EXPECT_EQ(Localization::OnLanguageChanged().HandlerCount(), 0);
    }
    // No engine runs now: lookups read as before any table, and nothing is set.
    EXPECT_EQ(Localization::GetString("UI.Button.OK"), "");
    EXPECT_EQ(Localization::CurrentLanguage(), "en");
    Localization::SetCurrentLanguage("es");
    EXPECT_EQ(Localization::CurrentLanguage(), "en");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "no engine is running"));
}

// Traces the count step by step: "es" before loading changes the language silently, and "es" again
// after loading is no change. Then "en" announces once, the repeated "en" nothing, and the last
// "es" once more, which makes 2. A second hook left by the repeated Initialize would double that
// to 4.
TEST_F(LocalizationTest, ALanguageChangeIsAnnouncedOnceInitializedAndOnlyOnARealChange) {
    utility::EventRecorder<std::string> changes(Localization::OnLanguageChanged());
    Localization::SetCurrentLanguage("es");  // no hook before the table is loaded
    EXPECT_EQ(changes.Count(), 0u);
    EXPECT_EQ(Localization::CurrentLanguage(), "es");

    Load();
    Localization::Initialize();  // a second load attaches no second hook
    Localization::SetCurrentLanguage("es");
    EXPECT_EQ(changes.Count(), 0u);
    Localization::SetCurrentLanguage("en");
    Localization::SetCurrentLanguage("en");
    Localization::SetCurrentLanguage("es");
    ASSERT_EQ(changes.Count(), 2u);
    EXPECT_EQ(std::get<0>(changes.Last()), "es");
}

TEST_F(LocalizationTest, AMissingOrEmptyTableLeavesTheTextsEmptyWithAnError) {
    Localization::Initialize();
    EXPECT_FALSE(Localization::Initialized());
    EXPECT_EQ(Localization::GetString("UI.Button.OK"), "");
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error,
                     "[Localization] The table \"Localization\" could not be loaded (there is no file"));

    // A file that exists but has no rows is a different failure from an absent file, with its own
    // message, yet it leaves the service just as uninitialized.
    Load({});
    EXPECT_FALSE(Localization::Initialized());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "is empty"));
}

// The second "en" is the fourth header cell. The failure discards the whole table, not only the
// doubled column: Spanish is named once and still has no text afterwards.
TEST_F(LocalizationTest, ALanguageNamedTwiceStopsTheParseWithAnError) {
    Load({"Key,en,es,en", "UI.Button.OK,OK,Aceptar,Okay"});
    EXPECT_FALSE(Localization::Initialized());
    EXPECT_FALSE(Localization::HasString("es", "UI.Button.OK"));
    EXPECT_EQ(Localization::GetString("UI.Button.OK"), "");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "names the language \"en\" twice"));
}

TEST_F(LocalizationTest, ARowWithMoreCellsThanLanguagesIsLeftOutAndTheRestLoads) {
    Load({"Key,en,es", "UI.Button.OK,OK,Aceptar", "Popup.Oops,One, two,Uno", "UI.Button.No,No,No"});
    ASSERT_TRUE(Localization::Initialized());
    EXPECT_EQ(Localization::GetString("es", "UI.Button.OK"), "Aceptar");
    EXPECT_EQ(Localization::GetString("es", "UI.Button.No"), "No");
    EXPECT_EQ(Localization::GetString("en", "Popup.Oops"), "Popup.Oops");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "line 3 (key \"Popup.Oops\")"));
}

// The second load does not merge with the first. Looking up the old UI.Button.OK gives the key
// back, because the new table is loaded and no longer has that row.
TEST_F(LocalizationTest, InitializingAgainReplacesTheTables) {
    Load();
    Load({"Key,en,es", "UI.Button.Yes,Yes,Sí"});
    EXPECT_EQ(Localization::GetString("es", "UI.Button.Yes"), "Sí");
    EXPECT_EQ(Localization::GetString("es", "UI.Button.OK"), "UI.Button.OK");

    // A reload that finds no table leaves the texts empty, as a first load would.
    std::filesystem::remove(folder.path() / "Localization.json");
    Localization::Initialize();
    EXPECT_FALSE(Localization::Initialized());
    EXPECT_EQ(Localization::GetString("es", "UI.Button.Yes"), "");
}

// Exercises the key-to-text store alone, without an engine or a table file. The returned flags
// tell whether the store changed: adding a present key and removing an absent one both give false.
TEST(LocalizationDataTest, AddingKeepsTheFirstTextAndAMissingKeyReadsAsItself) {
    LocalizationData data;
    EXPECT_TRUE(data.AddItem("UI.Button.OK", "OK"));
    EXPECT_FALSE(data.AddItem("UI.Button.OK", "Okay"));
    EXPECT_EQ(data["UI.Button.OK"], "OK");
    EXPECT_EQ(data["UI.Button.Back"], "UI.Button.Back");
    EXPECT_TRUE(data.ContainsItem("UI.Button.OK"));
    EXPECT_FALSE(data.ContainsItem("ui.button.ok"));
    EXPECT_TRUE(data.RemoveItem("UI.Button.OK"));
    EXPECT_FALSE(data.RemoveItem("UI.Button.OK"));
    EXPECT_TRUE(data.AddItem("A", "1"));
    data.Clear();
    EXPECT_EQ(data.Count(), 0);
    EXPECT_FALSE(data.ContainsItem("A"));
}

// Bound texts live on objects of a running engine.
class LocalizedTextTest : public LocalizationTest {
protected:
    // Creates an object with a text component and a localized one beside it, and returns the text
    // for the test to read. The reference points into the engine's object, so it must not be used
    // once that object is destroyed.
    engine::Text& Bind(const std::string& key, bool unescape = false) {
        engine::GameObject& object = testEngine.Instantiate(
            [key, unescape](engine::GameObject& root) {
                root.AddComponent<engine::Text>();
                auto& bound = root.AddComponent<LocalizedText>();
                bound.originalKey = key;  // editor data, set before the creation step runs
                bound.unescape = unescape;
            },
            "Label");
        return *object.GetComponent<engine::Text>();
    }
};

TEST_F(LocalizedTextTest, EveryLiveBoundTextRendersInTheCurrentLanguageAndFollowsItsChanges) {
    Load();
    Localization::SetCurrentLanguage("es");
    engine::Text& ok = Bind("UI.Button.OK");
    engine::Text& missing = Bind("Only.English");
    EXPECT_EQ(ok.text(), "Aceptar");
    EXPECT_EQ(missing.text(), "Only.English");

    Localization::SetCurrentLanguage("en");
    EXPECT_EQ(ok.text(), "OK");
    EXPECT_EQ(missing.text(), "Hello");

    // Only a real change renders again: a text set by hand stays when "en" is set over "en".
    ok.SetText("by hand");
    Localization::SetCurrentLanguage("en");
    EXPECT_EQ(ok.text(), "by hand");
}

// The table cells hold a backslash and a letter as two characters, written "\\n" here. Without the
// flag the label shows them unchanged; with it they become one control character. The Spanish
// check shows that the conversion is applied again on a language change, not only at the first
// rendering.
TEST_F(LocalizedTextTest, UnescapingTurnsBackslashEscapesIntoBreaksAndTabs) {
    Load();
    engine::Text& plain = Bind("Multi.Line");
    engine::Text& unescaped = Bind("Multi.Line", true);
    EXPECT_EQ(plain.text(), "One\\nTwo\\tTabbed");
    EXPECT_EQ(unescaped.text(), "One\nTwo\tTabbed");
    Localization::SetCurrentLanguage("es");
    EXPECT_EQ(unescaped.text(), "Uno\nDos");
}

// SetKey only stores the new key: the label still reads "OK" right after it. The next real
// language change looks up Popup.Comma and shows the Spanish text.
TEST_F(LocalizedTextTest, ANewKeyShowsAtTheNextLanguageChange) {
    Load();
    engine::Text& label = Bind("UI.Button.OK");
    label.gameObject().GetComponent<LocalizedText>()->SetKey("Popup.Comma");
    EXPECT_EQ(label.text(), "OK");
    Localization::SetCurrentLanguage("es");
    EXPECT_EQ(label.text(), "Espera, ¿qué?");
}

TEST_F(LocalizedTextTest, ADestroyedTextNoLongerListens) {
    Load();
    // Counts are compared with this starting value and not with 0, so the test does not depend on
    // whether other handlers are already attached.
    const int before = Localization::OnLanguageChanged().HandlerCount();
    engine::Text& label = Bind("UI.Button.OK");
    EXPECT_EQ(Localization::OnLanguageChanged().HandlerCount(), before + 1);

    testEngine.Destroy(&label.gameObject());
    // The engine is stepped once after Destroy, and the count is read only then, so the test does
    // not require the handler to be gone within the Destroy call itself.
    testEngine.Step(0.1f);
    EXPECT_EQ(Localization::OnLanguageChanged().HandlerCount(), before);
    Localization::SetCurrentLanguage("es");  // nothing left to touch the destroyed label
}

TEST_F(LocalizedTextTest, AnObjectWithoutATextIsReportedOnceAndNothingElseHappens) {
    Load();
    testEngine.Instantiate(
        [](engine::GameObject& root) { root.AddComponent<LocalizedText>().originalKey = "UI.Button.OK"; },
        "Bare");
    Localization::SetCurrentLanguage("es");
    // The count is taken after a language change on purpose: a component that reported again at
    // each change would bring it to 2.
    EXPECT_EQ(log.CountContaining("[LocalizedText] Bare has no text to show \"UI.Button.OK\""), 1);
}

}  // namespace
