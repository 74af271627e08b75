#pragma once

#include <string_view>

#include "platform/fightengine/MoveInfo.h"

namespace core {

// The description every move handed to the fight engine carries; the fight launcher removes an
// earlier launch's moves by it before appending new ones.
inline constexpr std::string_view MoveDescriptionTag = "Signature";

// Tags `current` and links it between `previous` and `next` (none at either end): it needs
// exactly `previous` before it, and its first link window leads only to `next`. None stays none.
fightengine::MovePtr TagAndLinkMove(const fightengine::MovePtr& previous, const fightengine::MovePtr& current,
                                    const fightengine::MovePtr& next);

}  // namespace core
