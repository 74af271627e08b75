/*
 * Splits a line at every separator first and then joins the pieces that belong to one quoted item.
 * The row a,"b,c",d has four pieces but gives three items: the piece "b opens the accumulator, and
 * c" extends it to b,c" before the last quote is removed.
 */
#include "utility/CsvRow.h"

#include "utility/CollectionErrors.h"

namespace utility {

CsvRow::CsvRow(std::string_view textRow, char separator) {
    std::string accumulator;
    bool quoted = false;
    std::size_t pieceStart = 0;
    while (true) {
        const std::size_t pieceEnd = textRow.find(separator, pieceStart);
        const std::string_view piece = textRow.substr(
            pieceStart, pieceEnd == std::string_view::npos ? std::string_view::npos : pieceEnd - pieceStart);
        bool justOpened = false;
        if (!quoted) {
            if (piece.starts_with('"')) {
                accumulator.assign(piece.substr(1));
                quoted = true;
                justOpened = true;
            } else {
                itemList.emplace_back(piece);
            }
        } else {
            accumulator += separator;
            accumulator += piece;
        }
        // The quote that opened an item cannot also close it.
        const bool closes = quoted && piece.ends_with('"') && !(justOpened && piece.size() == 1);
        if (closes) {
            accumulator.pop_back();
            itemList.push_back(std::move(accumulator));
            // A moved-from string has unspecified content, so it is emptied explicitly.
            accumulator.clear();
            quoted = false;
        }
        // Tested after the piece is handled, so a row ending in a separator still gets its last,
        // empty item.
        if (pieceEnd == std::string_view::npos) break;
        pieceStart = pieceEnd + 1;
    }
}

const std::string& CsvRow::operator[](int index) const {
    if (index < 0 || index >= Count()) ThrowIndexOutOfRange();
    return itemList[static_cast<std::size_t>(index)];
}

}  // namespace utility
