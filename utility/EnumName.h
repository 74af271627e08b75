#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>

namespace utility {

// An enumerator's name as the code writes it ("NetworkError"), for an enumeration described with
// BOOST_DESCRIBE_ENUM beside it; `fallback` for a value that no enumerator has (a number read from
// a file or a peer).
template <class E>
const char* EnumName(E value, const char* fallback) {
    return boost::describe::enum_to_string(value, fallback);
}

}  // namespace utility
