#pragma once

#include <cstdint>

namespace VorquelEntity {

// How a storage request ended.
enum class StorageAdapterRequestResult : std::int32_t { Success = 0, Fail = 1, Empty = 2 };

const char* StorageAdapterRequestResultName(StorageAdapterRequestResult result);

}  // namespace VorquelEntity
