#include "framework/storage/backends/FormDataCodec.h"

#include <openssl/evp.h>

#include <algorithm>

namespace VorquelEntity {

std::string FormDataCodec::Encode(std::span<const std::byte> bytes) {
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    if (bytes.empty()) return text;
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(std::max(0, written)));
    return text;
}

std::optional<std::vector<std::byte>> FormDataCodec::Decode(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return std::vector<std::byte>{};
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    if (text.size() % 4 != 0) return std::nullopt;
    const auto valid = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
               c == '/';
    };
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
    if (!std::all_of(text.begin(), text.end() - static_cast<std::ptrdiff_t>(padding), valid))
        return std::nullopt;
    std::vector<std::byte> bytes(text.size() / 4 * 3);
    const int decoded =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (decoded < 0 || static_cast<std::size_t>(decoded) < padding) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(decoded) - padding);  // the block decoder counts the padding
    return bytes;
}

}  // namespace VorquelEntity
