#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace VorquelEntity {

// The text form of record bytes in the web form's "Data" field and in the server's load answer:
// standard Base64 with padding. The bytes are scrambled, so they are rarely valid UTF-8; Base64 lets
// any server keep them as text and hand them back unchanged.
class FormDataCodec {
public:
    static std::string Encode(std::span<const std::byte> bytes);
    // nullopt when the text is not Base64 (surrounding white space is allowed).
    static std::optional<std::vector<std::byte>> Decode(std::string_view text);
};

}  // namespace VorquelEntity
