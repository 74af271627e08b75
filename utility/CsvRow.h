#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace utility {

// One line of comma-separated text cut into items. The format is the localisation table's: items
// are split at every separator; an item that begins with a double quote runs on, separators
// included, to the first later piece that ends with one, and both quotes are dropped. There is
// no escaping and no trimming, and an item whose quote never closes is dropped. A lone quote
// opens a quoted item (it cannot also close it), so a quoted item may begin with the separator.
// Built whole by the constructor and never changed.
class CsvRow {
public:
    static constexpr char defaultSeparator = ',';

    explicit CsvRow(std::string_view textRow, char separator = defaultSeparator);

    int Count() const { return static_cast<int>(itemList.size()); }
    // An index outside 0 .. Count() - 1 throws ArgumentOutOfRangeException.
    const std::string& operator[](int index) const;

    auto begin() const { return itemList.cbegin(); }
    auto end() const { return itemList.cend(); }

private:
    std::vector<std::string> itemList;
};

}  // namespace utility
