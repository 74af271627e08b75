#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Animator.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "utility/Event.h"

namespace interface {

// The menu's back button, shown only on the navigator's screens 3 and 4 and hidden on all others
// as the screens switch. What a press does is bound in the scene; the widget only shows and hides.
// It listens to the scene's navigator (ScreenManager), which must exist when the button is made.
class MainMenuBackButton : public engine::Component {
public:
    static constexpr const char* TemplateName = "MainMenuBackButton";
    static constexpr int ShownOnScreens[] = {3, 4};

    // Taken from the button's own object when it is made.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    // The animator flag "Shown"; writing it sets the canvas group's input to the same.
    bool Shown() const;
    void SetShown(bool value);

    // The navigator's OnScreenSwitch handler.
    void OnMenuSwitched(int menuIndex);

protected:
    void Awake() override;

private:
    void SetInput(bool value);

    // Ends with the button, so a navigator that outlives it never calls into it.
    utility::Connection onScreenSwitch;
};

}  // namespace interface
