#pragma once

#include "ui/BaseScreen.h"

namespace interface {

// The navigator's place for the team pick screen (three heroes for survival and story). It holds nothing yet:
// its controls and events come with the screen's own work, and until then it keeps the menu's screen indices
// where they belong.
class TeamPickScreen : public ui::BaseScreen {};

}  // namespace interface
