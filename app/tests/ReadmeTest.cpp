#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "app/GameOptions.h"
#include "app/GameSettings.h"
#include "app/ScriptRunner.h"
#include "core/catalog/DynamicAssetManager.h"

namespace {

// The README's tables of flags, script commands and settings are the code's tables: on a
// mismatch the test prints the table as it should read.

std::string Cell(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '|') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

std::string FlagTable() {
    std::string table = "| flag | meaning |\n|---|---|\n";
    for (const app::GameFlag& flag : app::GameFlags())
        table += "| `" +
                 Cell(std::string(flag.name) + (flag.argument ? std::string(" ") + flag.argument : "")) +
                 "` | " + Cell(flag.meaning) + " |\n";
    return table;
}

std::string ScriptTable() {
    std::string table = "| command | meaning |\n|---|---|\n";
    for (const app::ScriptCommand& command : app::ScriptCommands())
        table += "| `" + Cell(command.name + (command.arguments.empty() ? "" : " " + command.arguments)) +
                 "` | " + Cell(command.meaning) + " |\n";
    return table;
}

std::string SettingsTable() {
    std::string table = "| setting | kind | default | meaning |\n|---|---|---|---|\n";
    for (const app::GameSetting& setting : app::GameSettings()) {
        // The packed bundles' address depends on where the game is built.
        const std::string defaultValue = setting.key == core::DynamicAssetManager::BundleBaseSetting
                                             ? "the `file://` address of the packed bundles"
                                             : "`" + Cell(setting.defaultValue) + "`";
        table += "| `" + Cell(setting.key) + "` | " + app::SettingKindName(setting.kind) + " | " +
                 defaultValue + " | " + Cell(setting.meaning) + " |\n";
    }
    return table;
}

// The README's table that starts with the given header row, up to the blank line after it.
std::string ReadmeTable(const std::string& header) {
    std::ifstream in(std::string(SOURCE_DIR) + "/README.md");
    const std::string readme{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const size_t start = readme.find("\n" + header + "\n");
    if (start == std::string::npos) return "(no table with the header " + header + ")";
    const size_t end = readme.find("\n\n", start + 1);
    return readme.substr(start + 1, (end == std::string::npos ? readme.size() : end + 1) - start - 1);
}

TEST(Readme, ListsEveryFlagAsTheUsageDoes) {
    EXPECT_EQ(ReadmeTable("| flag | meaning |"), FlagTable());
}

TEST(Readme, ListsTheScriptCommandsOfTheRunnersTable) {
    EXPECT_EQ(ReadmeTable("| command | meaning |"), ScriptTable());
}

TEST(Readme, ListsEverySettingWithItsKindAndDefault) {
    EXPECT_EQ(ReadmeTable("| setting | kind | default | meaning |"), SettingsTable());
}

}  // namespace
