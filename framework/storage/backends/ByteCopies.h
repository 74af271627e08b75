#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The storage pipeline holds bytes as std::byte; files and the games services take std::uint8_t.
namespace VorquelEntity {

inline std::span<const std::uint8_t> AsUint8(std::span<const std::byte> bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

inline std::vector<std::uint8_t> CopyAsUint8(std::span<const std::byte> bytes) {
    const std::span<const std::uint8_t> view = AsUint8(bytes);
    return {view.begin(), view.end()};
}

inline std::vector<std::byte> CopyAsBytes(std::span<const std::uint8_t> bytes) {
    const std::span<const std::byte> view = std::as_bytes(bytes);
    return {view.begin(), view.end()};
}

}  // namespace VorquelEntity
