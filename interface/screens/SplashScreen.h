#pragma once

#include "ui/BaseScreen.h"
#include "utility/Event.h"

namespace interface {

// The navigator's first screen: the full-screen title that any tap leaves for the home screen.
class SplashScreen : public ui::BaseScreen {
public:
    utility::Event<> OnPointerUp;

    // Bound to the full-screen pointer-up.
    void PointerUpAction() { OnPointerUp(); }
};

}  // namespace interface
