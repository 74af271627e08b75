#pragma once

#include <string_view>

namespace core {

// The description every move handed to the fight engine carries; the fight launcher removes an
// earlier launch's moves by it before appending new ones.
inline constexpr std::string_view MoveDescriptionTag = "Signature";

}  // namespace core
