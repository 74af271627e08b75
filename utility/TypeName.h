#pragma once

#include <string>
#include <typeinfo>

namespace utility {

// A C++ type's name as the game's log texts and messages print it: its namespaces joined with
// dots ("ui.ScreenManager", "VorquelEntity.StandaloneEncryptedStorageAdapter").
std::string DottedTypeName(const std::type_info& type);

template <class T>
std::string DottedTypeName() {
    return DottedTypeName(typeid(T));
}

// The bare class name, without its namespaces ("ScreenManager"); the namespaces inside a template
// argument list stay.
std::string ShortTypeName(const std::type_info& type);

}  // namespace utility
