/*
 * Finds the options below a screen, keeps one of them highlighted and turns the fight's stick and
 * buttons into menu moves. DefaultNavigationSystem drives the rest: it reads the input from the
 * FightRoot above the screen, passes the highlight on through HighlightOption, then raises the
 * option's OnSelect or calls OnCancel. The previous vertical value is kept between calls, so
 * navigation depends on being called regularly while the screen shows.
 */
#include "platform/fightengine/Screen.h"

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/fightengine/FightEngine.h"
#include "platform/fightengine/FightRoot.h"

namespace fightengine {

FightRoot* Screen::Fight() const {
    return gameObject().GetComponentInParent<FightRoot>();
}

engine::GameObject* Screen::FirstSelectableOption() const {
    for (SelectableOption* option : gameObject().GetComponentsInChildren<SelectableOption>())
        return &option->gameObject();
    return nullptr;
}

// The old mark is cleared before the new one is set, so highlighting the same option again leaves
// it marked. Null just clears the highlight.
void Screen::HighlightOption(engine::GameObject* option) {
    if (engine::GameObject* previous = highlighted.Get())
        if (auto* marker = previous->GetComponent<SelectableOption>()) marker->highlighted = false;
    highlighted = option;
    if (option != nullptr)
        if (auto* marker = option->GetComponent<SelectableOption>()) marker->highlighted = true;
}

void Screen::DefaultNavigationSystem(const std::string& moveCursorSound, const std::string& selectSound,
                                     const std::string& cancelSound) {
    const FightRoot* fight = Fight();
    if (fight == nullptr) return;
    const InputState& input = fight->ControlsInput();
    const int vertical = input.vertical;
    // A held direction moves once, because it equals the stored value on the next call. Going
    // straight from up to down counts as a new move.
    const bool moved = vertical != 0 && vertical != previousVertical;
    previousVertical = vertical;
    FightEngine& engine = this->engine().Service<FightEngine>();

    if (moved) {
        const std::vector<SelectableOption*> options =
            gameObject().GetComponentsInChildren<SelectableOption>();
        if (!options.empty()) {
            // Stays -1 when nothing is highlighted or the highlighted object is no longer among
            // the options; the move then lands on the first one.
            int at = -1;
            for (std::size_t i = 0; i < options.size(); ++i)
                if (&options[i]->gameObject() == highlighted.Get()) at = static_cast<int>(i);
            // Up adds count - 1 instead of subtracting 1, since % would give a negative index.
            // With three options, up from 0 gives (0 + 2) % 3 = 2.
            const int count = static_cast<int>(options.size());
            // Down goes to the next option, up to the one before; both wrap around.
            const int next = at < 0 ? 0 : (at + (vertical < 0 ? 1 : count - 1)) % count;
            HighlightOption(&options[static_cast<std::size_t>(next)]->gameObject());
            engine.PlaySoundEffect(moveCursorSound);
        }
    }
    // Runs after the move, so a press in the same call selects the newly highlighted option.
    // Button 1 takes precedence over button 2, even with nothing highlighted.
    if ((input.pressedButtons & InputState::Bit(1)) != 0) {
        if (engine::GameObject* option = highlighted.Get()) {
            engine.PlaySoundEffect(selectSound);
            if (auto* marker = option->GetComponent<SelectableOption>()) marker->OnSelect.Raise();
        }
    } else if ((input.pressedButtons & InputState::Bit(2)) != 0) {
        engine.PlaySoundEffect(cancelSound);
        OnCancel();
    }
}

}  // namespace fightengine
