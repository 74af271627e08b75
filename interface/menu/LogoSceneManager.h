#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/AnimationCurve.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace interface {

// The logo scene's controller: for five seconds of game time a black overlay and a white warning
// fade along their curves, then the main menu loads.
class LogoSceneManager : public engine::Component {
public:
    static constexpr float FadeSeconds = 5.0f;
    static constexpr const char* NextScene = "MainMenu";

    // Editor data.
    engine::Ref<engine::Image> fadingImage;
    engine::AnimationCurve fadingCurve;
    engine::Ref<engine::Text> warningText;
    engine::AnimationCurve warningFadingCurve;

protected:
    void Awake() override;

private:
    // The last colours set are those of the first time at or past the five seconds; the menu
    // loads in the frame after.
    engine::Routine StartFadingAndLoadingOfNextScene();
};

}  // namespace interface
