/*
 * Cuts a text into lines in one pass and builds a CsvRow from each, so quoting is handled within a
 * line only.
 */
#include "utility/CsvData.h"

#include "utility/CollectionErrors.h"

namespace utility {

CsvData::CsvData(std::string_view textData) {
    std::size_t lineStart = 0;
    while (lineStart < textData.size()) {
        const std::size_t lineEnd = textData.find_first_of("\r\n", lineStart);
        if (lineEnd == std::string_view::npos) {
            csvRowList.emplace_back(textData.substr(lineStart));
            break;
        }
        csvRowList.emplace_back(textData.substr(lineStart, lineEnd - lineStart));
        lineStart = lineEnd + 1;
        // A carriage return and line feed count as one terminator; otherwise "a\r\nb" would give
        // an empty row between a and b.
        if (textData[lineEnd] == '\r' && lineStart < textData.size() && textData[lineStart] == '\n')
            ++lineStart;
    }
}

const CsvRow& CsvData::operator[](int index) const {
    if (index < 0 || index >= Count()) ThrowIndexOutOfRange();
    return csvRowList[static_cast<std::size_t>(index)];
}

}  // namespace utility
