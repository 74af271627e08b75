#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/fightengine/InputState.h"
#include "utility/Event.h"

namespace fightengine {

class FightRoot;

// Marks a child object of a screen as an option the default menu navigation can highlight and
// select.
class SelectableOption : public engine::Component {
public:
    utility::Event<> OnSelect;
    bool highlighted = false;
};

// Base of the engine's screens. The fight shows one at a time: showing a screen hides and
// destroys the one before. Subclasses override the hooks they need; creation and destruction are
// the component's own Awake and OnDestroy.
class Screen : public engine::Component {
public:
    // The fight that shows this screen; nullptr once it has been detached from one.
    FightRoot* Fight() const;

    // Menu helpers: options are the active descendants carrying a SelectableOption, in hierarchy
    // order.
    engine::GameObject* FirstSelectableOption() const;
    void HighlightOption(engine::GameObject* option);
    engine::GameObject* HighlightedOption() const { return highlighted.Get(); }
    // Moves the highlight with the stick's up and down, selects with button 1 and cancels with
    // button 2, playing the matching sound.
    void DefaultNavigationSystem(const std::string& moveCursorSound, const std::string& selectSound,
                                 const std::string& cancelSound);

protected:
    virtual void OnShow() {}
    virtual void OnHide() {}
    // Each fixed step while the screen shows, also while the game is paused.
    virtual void DoFixedUpdate() {}
    // The default navigation's cancel.
    virtual void OnCancel() {}

private:
    friend class FightRoot;

    engine::Ref<engine::GameObject> highlighted;
    int previousVertical = 0;
};

class MainMenuScreen : public Screen {};
class CharacterSelectionScreen : public Screen {};
class PauseScreen : public Screen {};
class ConnectionLostScreen : public Screen {};
class AfterBattleScreen : public Screen {};

}  // namespace fightengine
