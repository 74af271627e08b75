#pragma once

#include "ui/BaseScreen.h"
#include "utility/Event.h"

namespace interface {

// Shown once the whole story is completed: it unlocks the whole-story achievement at every
// showing and offers a continue button, after which the story starts over with more prestige.
class StoryVictoryScreen : public ui::BaseScreen {
public:
    utility::Event<> OnContinuePress;

    // Bound to the continue button.
    void ContinueAction() { OnContinuePress(); }

protected:
    void OnShow() override;
};

}  // namespace interface
