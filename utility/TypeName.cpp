/*
 * Turns a std::type_info into readable text. Both public functions demangle through the same
 * helper, then one rewrites each :: as a dot and the other cuts the text down to its last name.
 */
#include "utility/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace utility {

namespace {

std::string Demangled(const std::type_info& type) {
    int status = 0;
    // The demangler allocates the buffer with malloc, so it must be released with std::free, not
    // delete. If demangling fails, the raw type.name() is returned.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

std::string DottedTypeName(const std::type_info& type) {
    const std::string name = Demangled(type);
    std::string dotted;
    dotted.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = Demangled(type);
    // The last name outside any template argument list.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<') ++depth;
        if (name[i] == '>') --depth;
        // A :: inside template arguments has depth above 0 and is ignored, so a::B<c::D> gives
        // B<c::D>.
        if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') start = i + 2;
    }
    return name.substr(start);
}

}  // namespace utility
