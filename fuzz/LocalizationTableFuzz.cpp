// The localisation table as the resources folder keeps it (Localization.json: the CSV rows as a
// list), loaded the way the start-up sequence loads it, then read in every language it names.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/services/Localization.h"
#include "core/services/LocalizationTextAsset.h"
#include "fuzz/FuzzSupport.h"
#include "platform/engine/resources/Resources.h"
#include "utility/CsvData.h"
#include "utility/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::QuietLog();
    const std::filesystem::path resources = fuzzsupport::ScratchDirectory() / "resources";
    fuzzsupport::WriteFile(resources / (std::string(core::Localization::ResourceName) + ".json"),
                           fuzzsupport::Text(data, size));
    engine::Resources::SetRoot(resources);
    core::Localization::Initialize();
    if (!core::Localization::Initialized()) return 0;

    // Every key of the table in its languages: the ones the input names, and the game's two.
    const auto table = engine::Resources::Load<core::LocalizationTextAsset>(core::Localization::ResourceName);
    if (!table) __builtin_trap();  // it loaded a moment ago
    const utility::CsvData csv(table->text);
    for (const std::string& language : csv[0])
        for (const utility::CsvRow& row : csv) {
            if (row.Count() == 0) continue;
            (void)core::Localization::HasString(language, row[0]);
            (void)core::Localization::GetString(language, row[0]);
            try {
                (void)core::Localization::GetStringFormatted(language, row[0],
                                                             core::Localization::Arguments(7, "x", 2.5f));
            } catch (const utility::FormatException&) {
                // A table text that does not fit its arguments is the caller's to handle.
            }
        }
    return 0;
}
