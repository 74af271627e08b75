/*
 * Checks how CsvRow splits one line into items and CsvData splits a text into rows. A quote opens
 * an item only at the item's start and closes it only before a separator or the end of the line;
 * other quotes stay in the text. Lines are cut without regard to quotes, so an item cannot span
 * two of them. ItemsOf and Split turn rows into plain vectors for comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "utility/CsvData.h"
#include "utility/CsvRow.h"
#include "utility/Exceptions.h"

namespace utility {
namespace {

using Items = std::vector<std::string>;

Items ItemsOf(const CsvRow& row) {
    return Items(row.begin(), row.end());
}
Items Split(const std::string& line, char separator = CsvRow::defaultSeparator) {
    return ItemsOf(CsvRow(line, separator));
}

TEST(CsvRow, PlainItemsKeepEmptyPieces) {
    EXPECT_EQ(Split("a,b,,c"), (Items{"a", "b", "", "c"}));
    EXPECT_EQ(Split("a,"), (Items{"a", ""}));
    // Without quotes, n separators give n + 1 items, so an empty line holds one empty item, not
    // none.
    EXPECT_EQ(Split(""), (Items{""}));
    EXPECT_EQ(Split(",,"), (Items{"", "", ""}));
}

TEST(CsvRow, QuotedItemsMayHoldTheSeparator) {
    EXPECT_EQ(Split("\"x,y\",z"), (Items{"x,y", "z"}));
    EXPECT_EQ(Split("\"x\",\"y\""), (Items{"x", "y"}));
    EXPECT_EQ(Split("\"p,q,r\""), (Items{"p,q,r"}));
    EXPECT_EQ(Split("k,\"Hello, world\",\"Hola, mundo\""), (Items{"k", "Hello, world", "Hola, mundo"}));
}

TEST(CsvRow, AnUnclosedQuoteYieldsNoItem) {
    EXPECT_EQ(Split("\"p,q"), Items{});
    // The unclosed item is dropped with the rest of the line, while the items before it stay.
    EXPECT_EQ(Split("a,\"p,q"), (Items{"a"}));
}

TEST(CsvRow, QuotesAreNeverUnescaped) {
    EXPECT_EQ(Split("\"\""), (Items{""}));
    EXPECT_EQ(Split("\"a\"\"b\""), (Items{"a\"\"b"}));
}

TEST(CsvRow, OnlyAQuoteAtTheStartOpensAndOnlyOneAtTheEndCloses) {
    EXPECT_EQ(Split("a\"b,c\""), (Items{"a\"b", "c\""}));
    EXPECT_EQ(Split(" \"x,y\""), (Items{" \"x", "y\""}));
    // The quote after the a is followed by b, not by a separator, so the item runs on to the final
    // quote.
    EXPECT_EQ(Split("\"a\"b,c\""), (Items{"a\"b,c"}));
}

TEST(CsvRow, ALoneQuoteOpensAnItemThatMayStartWithTheSeparator) {
    // The opening quote stands right before a separator here, yet it must not be taken for a
    // closing one.
    EXPECT_EQ(Split("\",a\",b"), (Items{",a", "b"}));
    EXPECT_EQ(Split("x,\""), (Items{"x"}));
}

TEST(CsvRow, OtherSeparators) {
    EXPECT_EQ(Split("a,b;c", ';'), (Items{"a,b", "c"}));
    EXPECT_EQ(Split("\"a;b\";c", ';'), (Items{"a;b", "c"}));
}

TEST(CsvRow, IndexingIsChecked) {
    const CsvRow row("a,b");
    EXPECT_EQ(row.Count(), 2);
    EXPECT_EQ(row[0], "a");
    EXPECT_EQ(row[1], "b");
    EXPECT_THROW(row[2], ArgumentOutOfRangeException);
    EXPECT_THROW(row[-1], ArgumentOutOfRangeException);
}

TEST(CsvData, LinesEndAtAnyTerminator) {
    // A carriage return with a line feed must count as one terminator; as two, it would add empty
    // rows and Count would exceed 3.
    for (const char* text : {"k\r\na\nb", "k\ra\rb", "k\na\nb\n", "k\r\na\r\nb\r\n", "k\ra\rb\r"}) {
        const CsvData data(text);
        ASSERT_EQ(data.Count(), 3) << text;
        EXPECT_EQ(data[0][0], "k");
        EXPECT_EQ(data[1][0], "a");
        EXPECT_EQ(data[2][0], "b");
    }
}

TEST(CsvData, EmptyLinesAreRowsButATrailingTerminatorIsNot) {
    EXPECT_EQ(CsvData("").Count(), 0);
    EXPECT_EQ(CsvData("\n").Count(), 1);
    const CsvData data("a\n\nb");
    ASSERT_EQ(data.Count(), 3);
    EXPECT_EQ(data[1].Count(), 1);
    EXPECT_EQ(data[1][0], "");
    // The first terminator ends the line a and the second ends an empty line; nothing follows, so
    // there is no third row.
    EXPECT_EQ(CsvData("a\n\n").Count(), 2);
    EXPECT_EQ(CsvData("\r\n\r\n").Count(), 2);
}

TEST(CsvData, AQuotedItemNeverContinuesOnTheNextLine) {
    const CsvData data("\"a,\nb\"");
    ASSERT_EQ(data.Count(), 2);
    // The first line opens a quote that never closes, so it has no items. The second starts
    // without a quote, so its trailing one is kept as text.
    EXPECT_EQ(data[0].Count(), 0);
    EXPECT_EQ(ItemsOf(data[1]), (Items{"b\""}));
}

TEST(CsvData, ALocalisationTable) {
    const CsvData table("key,en,es\r\nplay,Play,Jugar\r\ngreet,\"Hello, {0}\",\"Hola, {0}\"\r\n");
    ASSERT_EQ(table.Count(), 3);
    EXPECT_EQ(ItemsOf(table[0]), (Items{"key", "en", "es"}));
    EXPECT_EQ(ItemsOf(table[2]), (Items{"greet", "Hello, {0}", "Hola, {0}"}));
    int rows = 0;
    // The last row has four commas, two of them inside quotes; splitting at each would give five
    // items instead of three.
    for (const CsvRow& row : table) rows += row.Count() == 3 ? 1 : 0;
    EXPECT_EQ(rows, 3);
    EXPECT_THROW(table[3], ArgumentOutOfRangeException);
    EXPECT_THROW(table[-1], ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace utility
