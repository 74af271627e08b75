#pragma once

#include <optional>
#include <typeinfo>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/UiLayers.h"
#include "ui/BaseDecoration.h"
#include "ui/BaseScreen.h"
#include "ui/Singleton.h"
#include "utility/Event.h"

namespace ui {

// A menu scene's navigator: one screen of an editor-ordered list is shown at a time, with the
// overlays that belong to it. A switch hides the old screen, waits the transition time and shows
// the new one; a switch asked for meanwhile is dropped, not queued. Each menu scene carries its
// own navigator, which ends with the scene.
class ScreenManager : public Singleton<ScreenManager>, public engine::ScreenHost {
public:
    static constexpr TemplateAttribute Template{"ScreenManager"};

    // Editor data. A screen's index in `screens` is its screen index.
    std::vector<engine::Ref<BaseScreen>> screens;
    std::vector<engine::Ref<BaseDecoration>> decorations;
    int initialScreenIndex = 0;
    float transitionTime = 0.5f;

    // Raised when a new screen has been shown, with its index.
    utility::Event<int> OnScreenSwitch;

    // An index outside `screens` is an error of use; ignored while a switch runs.
    void SwitchToScreen(int screenIndex);
    // The first screen whose exact type is T; nothing when there is none.
    template <class T>
    void SwitchToScreen() {
        if (const int index = IndexOfScreen<T>(); index >= 0) SwitchToScreen(index);
    }
    void SwitchToPreviousScreen();
    // Only effective before the navigator starts.
    void SetInitialScreen(int screenIndex);
    template <class T>
    void SetInitialScreen() {
        if (const int index = IndexOfScreen<T>(); index >= 0) initialScreenIndex = index;
    }
    // Exact type: a subclass does not match.
    template <class T>
    T* GetScreenOfType() const {
        return FirstOfExactType<T>(screens);
    }
    template <class T>
    T* GetDecorationOfType() const {
        return FirstOfExactType<T>(decorations);
    }

    // Writing sets every screen's Interactable (the overlays keep theirs).
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);

    int CurrentScreenIndex() const { return currentScreenIndex; }
    int PreviousScreenIndex() const { return previousScreenIndex; }
    BaseScreen* CurrentScreen() const { return currentScreen.Get(); }
    bool IsTransitioning() const { return transitioning; }

    std::optional<engine::ScreenState> ShownScreen() const override;

protected:
    void Start() override;

private:
    engine::Routine SwitchRoutine(int target, float time);
    bool IsValidIndex(int index) const { return index >= 0 && index < static_cast<int>(screens.size()); }

    template <class T>
    int IndexOfScreen() const {
        for (size_t i = 0; i < screens.size(); ++i)
            if (const BaseScreen* screen = screens[i].Get(); screen && typeid(*screen) == typeid(T))
                return static_cast<int>(i);
        return -1;
    }
    template <class T, class List>
    static T* FirstOfExactType(const List& list) {
        for (const auto& entry : list)
            if (auto* item = entry.Get(); item && typeid(*item) == typeid(T)) return static_cast<T*>(item);
        return nullptr;
    }

    int currentScreenIndex = -1;
    int previousScreenIndex = -1;
    engine::Ref<BaseScreen> currentScreen;
    bool transitioning = false;
    bool interactable = true;
};

}  // namespace ui
