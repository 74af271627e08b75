#pragma once

#include <cstdint>

#include "utility/EnumName.h"

namespace VorquelEntity {

// How a storage request ended.
enum class StorageAdapterRequestResult : std::int32_t { Success = 0, Fail = 1, Empty = 2 };

BOOST_DESCRIBE_ENUM(StorageAdapterRequestResult, Success, Fail, Empty)

inline const char* StorageAdapterRequestResultName(StorageAdapterRequestResult result) {
    return utility::EnumName(result, "Unknown");
}

}  // namespace VorquelEntity
