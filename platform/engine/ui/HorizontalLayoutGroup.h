#pragma once

#include "platform/engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Lines its children up from left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {};

}  // namespace engine
