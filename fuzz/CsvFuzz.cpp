// The CSV reader (the localisation table's format): any text, every row and item read back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "utility/CsvData.h"
#include "utility/CsvRow.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzzsupport::Text(data, size);
    const utility::CsvData csv(text);
    std::size_t characters = 0;
    for (const utility::CsvRow& row : csv)
        for (int i = 0; i < row.Count(); ++i) characters += row[i].size();
    // Items are pieces of the text: together they can never be longer than it.
    if (characters > text.size()) __builtin_trap();
    // One row with the first byte as the separator, as a table with another separator reads.
    if (!text.empty()) {
        const utility::CsvRow row(text.substr(1), text.front());
        std::size_t rowCharacters = 0;
        for (const std::string& item : row) rowCharacters += item.size();
        if (rowCharacters > text.size()) __builtin_trap();
    }
    return 0;
}
