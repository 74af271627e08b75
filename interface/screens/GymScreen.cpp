/*
 * Shows the hero in training and counts down the time left. OnShow asks the time service for the
 * current time, the callback stores the answer as a base, and Update adds the game time passed
 * since and asks the saved record what remains. screenShowTimestampValid links these steps: while
 * it is false, the label's text is left alone. The menu buttons do no work here beyond raising
 * events.
 */
#include "interface/screens/GymScreen.h"

#include <cstdio>
#include <string>

#include "core/GameManager.h"
#include "core/catalog/CharacterManager.h"
#include "core/catalog/GameCharacter.h"
#include "core/model/PersistentData.h"
#include "core/services/TimeManager.h"
#include "core/services/TimeManagerResult.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SystemClock.h"
#include "platform/engine/Time.h"

namespace interface {

GymScreen::GymScreen() {
    // A starting value only: Update does not use it until a time answer has replaced it. Without a
    // running engine the field keeps its default.
    if (engine::Engine* current = engine::Engine::TryCurrent())
        screenShowTimestamp = current->Clock().UtcNow().Date();
}

void GymScreen::GymMenuItemClick(int itemIndex) {
    switch (itemIndex) {
        case PracticeItem:
            OnPracticeButtonPressed();
            return;
        case TrainItem:
            OnTrainButtonPressed();
            return;
        case TrainSkipItem:
            OnTrainSkipButtonPressed();
            return;
        default:
            OnBackButtonPressed();
            return;
    }
}

void GymScreen::OnShow() {
    BaseScreen::OnShow();
    core::GameManager* hub = core::GameManager::Instance();
    if (!hub) return;
    // A negative identifier means that no hero is in training.
    const std::int32_t training = hub->PersistentData().trainingCharacterIdentifier;
    core::CharacterManager* catalogue = hub->CharacterManager();
    // A missing catalogue also lands here, so the last branch, reached just for a hero the
    // catalogue has, can use the pointer without a test.
    if (training >= 0 && !(catalogue && catalogue->IsCharacterAvailable(training))) {
        // A save from a build with other heroes: show no training rather than stop the menu.
        engine::Log::Error("[GymScreen] The hero in training (" + std::to_string(training) +
                           ") is not in the catalogue.");
        SetTrainingShown(false);
    } else if (training < 0) {
        SetTrainingShown(false);
    } else {
        SetTrainingShown(true);
        core::GameCharacter& hero = catalogue->GetCharacter(training);
        if (CharacterButton* tile = trainingCharacterDisplay.Get()) {
            tile->SetCharacterSprite(hero.Portrait());
            tile->SetLevel(hero.Level(hub->PersistentData()));
        }
    }
    // Each showing asks again. The callback holds a Ref instead of a bare this, because the answer
    // may come after the screen is destroyed.
    if (core::TimeManager* time = hub->TimeManager())
        time->RequestTimeWithCallback(
            [screen = engine::Ref<GymScreen>(this)](core::TimeManagerResult answer) {
                GymScreen* live = screen.Get();
                if (!live) return;  // the menu is gone; the answer is of no use
                live->screenShowTimestamp = answer.AsDateTime();
                // Base and counter restart together: with an answer of 12:00:00 and 5 seconds of
                // game time since, Update works with 12:00:05.
                live->screenShowSeconds = 0;
                live->screenShowTimestampValid = true;
            });
}

void GymScreen::OnHide() {
    BaseScreen::OnHide();
    // Stops the countdown from resuming on an old base at the next showing. OnShow does not clear
    // the flag, so a redraw without hiding counts on from the earlier answer until the new one
    // comes.
    screenShowTimestampValid = false;
}

void GymScreen::Update() {
    // Counted even before an answer has come, which does no harm since the answer sets it back to
    // zero.
    screenShowSeconds += engine::Time::deltaTime();
    if (!screenShowTimestampValid) return;
    core::GameManager* hub = core::GameManager::Instance();
    engine::Text* label = trainingCharacterTime.Get();
    if (!hub || !label) return;
    const utility::TimeSpan remaining = hub->PersistentData().RemainingTrainingTime(
        screenShowTimestamp + utility::TimeSpan::FromSeconds(screenShowSeconds));
    const std::array<char, 40> text = FormatRemaining(remaining);
    // Short enough to stay in the string's own buffer: a steady frame allocates nothing.
    if (label->text() != text.data()) label->SetText(text.data());
}

// Days are folded into the hours: 1 day, 2 hours, 3 minutes and 4 seconds give "26:03:04". A
// negative span gives "00:00:00".
std::array<char, 40> GymScreen::FormatRemaining(utility::TimeSpan remaining) {
    std::array<char, 40> text{};
    const bool negative = remaining < utility::TimeSpan();
    const int hours = negative ? 0 : remaining.Days() * 24 + remaining.Hours();
    const int minutes = negative ? 0 : remaining.Minutes();
    const int seconds = negative ? 0 : remaining.Seconds();
    // The remainder limits the hours to five digits, which keeps the text well inside the buffer;
    // 100001 hours would show as 01.
    std::snprintf(text.data(), text.size(), "%02d:%02d:%02d", hours % 100000, minutes, seconds);
    return text;
}

void GymScreen::SetTrainingShown(bool value) {
    // Tile, time label and skip button appear and vanish together; each is optional in the editor
    // data.
    if (CharacterButton* tile = trainingCharacterDisplay.Get()) tile->gameObject().SetActive(value);
    if (engine::Text* label = trainingCharacterTime.Get()) label->gameObject().SetActive(value);
    if (engine::GameObject* skip = fastForwardButton.Get()) skip->SetActive(value);
}

}  // namespace interface
