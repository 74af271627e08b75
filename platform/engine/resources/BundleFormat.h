#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The layout of an asset bundle file (the README's "Content and asset bundles" tells it in words).
// Shared by the reader and the writer; nothing else needs it.
namespace engine::bundleformat {

constexpr std::string_view Magic = "VQBUNDLE";
constexpr std::uint32_t Version = 1;
constexpr std::size_t HeaderBytes = 8 + 4 + 4 + 8 + 32;
constexpr std::size_t IndexRecordBytes = 2 + 2 + 4;

// Bounds that keep a hostile file from asking for more than a bundle could honestly need.
constexpr std::uint64_t MaxBundleBytes = 64u * 1024u * 1024u;
constexpr std::uint32_t MaxEntries = 65536;
constexpr std::size_t MaxNameBytes = 1024;
constexpr std::size_t MaxTypeBytes = 128;

using Digest = std::array<std::uint8_t, 32>;

// SHA-256 of raw bytes (OpenSSL); the text helpers' digest re-encodes text, which bytes are not.
Digest Sha256(std::string_view bytes);

inline void PutU16(std::string& out, std::uint16_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}
inline void PutU32(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}
inline void PutU64(std::string& out, std::uint64_t value) {
    for (int shift = 0; shift < 64; shift += 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}
// Little-endian reads; the caller has checked that the bytes are there.
inline std::uint64_t GetLE(std::string_view bytes, std::size_t at, int width) {
    std::uint64_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

}  // namespace engine::bundleformat
