#pragma once

#include <string_view>
#include <vector>

#include "utility/CsvRow.h"

namespace utility {

// A whole comma-separated text, one CsvRow per line. Lines end at a line feed, a carriage return
// or the pair of both; the text after the last terminator is a line when it is not empty, and
// every line, empty ones included, is a row (an empty line has one empty item). A quoted item
// never continues on the next line.
class CsvData {
public:
    explicit CsvData(std::string_view textData);

    int Count() const { return static_cast<int>(csvRowList.size()); }
    // An index outside 0 .. Count() - 1 throws ArgumentOutOfRangeException.
    const CsvRow& operator[](int index) const;

    auto begin() const { return csvRowList.cbegin(); }
    auto end() const { return csvRowList.cend(); }

private:
    std::vector<CsvRow> csvRowList;
};

}  // namespace utility
