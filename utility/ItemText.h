#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "utility/Format.h"
#include "utility/TypeTraits.h"

namespace utility {

// The text of one item of a list, as the collection helpers write item lists: "null" for a null
// item (a null pointer, an empty optional), the item a pointer points to, and otherwise the
// item as "{0}" formats it (numbers in the invariant culture, bools as True and False, objects
// through their ToString()).
template <class T>
std::string ItemText(const T& item) {
    if constexpr (std::is_same_v<T, std::nullptr_t>) {
        return "null";
    } else if constexpr (std::is_convertible_v<const T&, const char*>) {
        const char* text = item;
        return text == nullptr ? "null" : std::string(text);
    } else if constexpr (std::is_pointer_v<T>) {
        return item == nullptr ? "null" : ItemText(*item);
    } else if constexpr (detail::IsStdOptional<T>::value) {
        return item.has_value() ? ItemText(*item) : "null";
    } else if constexpr (requires {
                             item.get();
                             *item;
                             item == nullptr;
                         }) {
        return item == nullptr ? "null" : ItemText(*item);  // an owning or shared pointer
    } else {
        return FormatValue(MakeFormatArg(item));
    }
}

}  // namespace utility
