#pragma once

#include "platform/engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Stacks its children from the top down.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {};

}  // namespace engine
