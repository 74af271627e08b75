#pragma once

#include <ranges>
#include <string>
#include <string_view>

#include "utility/ItemText.h"

namespace utility {

// Helpers over any sized collection.
class ICollectionExtensions {
public:
    ICollectionExtensions() = delete;

    template <std::ranges::sized_range Collection>
    static bool IsEmpty(const Collection& collection) {
        return std::ranges::size(collection) == 0;
    }

    // Each item's text (see ItemText; "null" for a null item) followed by the separator, the
    // last separator cut off: the empty text for an empty collection. The second form puts the
    // prefix before and the suffix after.
    template <std::ranges::input_range Collection>
    static std::string ItemListToString(const Collection& c, std::string_view separator) {
        std::string text;
        bool first = true;
        for (const auto& item : c) {
            if (!first) text += separator;
            first = false;
            text += ItemText(item);
        }
        return text;
    }

    template <std::ranges::input_range Collection>
    static std::string ItemListToString(const Collection& c, std::string_view separator,
                                        std::string_view prefix, std::string_view suffix) {
        return std::string(prefix) + ItemListToString(c, separator) + std::string(suffix);
    }
};

}  // namespace utility
