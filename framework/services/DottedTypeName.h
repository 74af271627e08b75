#pragma once

#include <string>
#include <typeinfo>

namespace VorquelEntity {

// A C++ type's name with its namespace, dotted as the framework's log texts and messages write it
// ("VorquelEntity.GooglePlayStorageAdapter").
std::string DottedTypeName(const std::type_info& type);

template <class T>
std::string DottedTypeNameOf() {
    return DottedTypeName(typeid(T));
}

}  // namespace VorquelEntity
