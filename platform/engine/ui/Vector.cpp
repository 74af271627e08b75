/*
 * Hashes a Vector4 by folding its component hashes in x, y, z, w order; the unsigned arithmetic
 * makes overflow wrap instead of being undefined.
 */
#include "platform/engine/ui/Vector.h"

#include "utility/EqualityComparer.h"

namespace engine {

std::int32_t Vector4::GetHashCode() const {
    using Hash = utility::EqualityComparer<float>;
    std::uint32_t hash = static_cast<std::uint32_t>(Hash::GetHashCode(x));
    for (const float component : {y, z, w})
        hash = hash * 31u + static_cast<std::uint32_t>(Hash::GetHashCode(component));
    return static_cast<std::int32_t>(hash);
}

}  // namespace engine
