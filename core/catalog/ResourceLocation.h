#pragma once

#include <cstdint>

namespace core {

// Where a loadable asset is found; stored as its number.
enum class ResourceLocation : std::int32_t { AssetBundle = 0, Resources = 1 };

}  // namespace core
