#include "fight/hud/GameplayAlert.h"

#include <utility>

#include "fight/hud/CustomBattleGUI.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace fight {

void GameplayAlert::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
    if (!text) text = GetComponentInChildren<engine::Text>(true);
}

void GameplayAlert::EnqueueMessage(const std::string& message) {
    messageQueue.push_back(message);
    idleFrames = 0;
    SetEnabled(true);
}

void GameplayAlert::HideAllMessages() {
    messageQueue.clear();
    if (engine::Animator* shown = animator.Get()) shown->SetTrigger("HideImmediate");
}

void GameplayAlert::StartShowingMessage(std::string message) {
    messageActive = true;
    elapsed = 0.0f;
    if (engine::Animator* shown = animator.Get()) shown->SetTrigger("Show");
    if (engine::Text* label = text.Get()) label->SetText(std::move(message));
}

void GameplayAlert::Update() {
    // A line its display steps leaves the engine's frame loop for good.
    if (ticker != nullptr) {
        engine::Component::Update();
        return;
    }
    Tick();
}

void GameplayAlert::OnEnable() {
    if (ticker != nullptr) ticker->SetWidgetAwake(tickerBit, true);
}

void GameplayAlert::OnDisable() {
    if (ticker != nullptr) ticker->SetWidgetAwake(tickerBit, false);
}

void GameplayAlert::OnDestroy() {
    if (ticker != nullptr) ticker->ForgetWidget(tickerBit);
    ticker = nullptr;
}

void GameplayAlert::Tick() {
    if (messageActive) {
        // The message's time runs from the frame after it came up, faster while others wait.
        const float multiplier = messageQueue.empty() ? 1.0f : timeMultiplierIfPending;
        elapsed += engine().time().deltaTime * multiplier;
        if (engine::Animator* shown = animator.Get()) shown->SetSpeed(multiplier);
        if (elapsed >= messageTime) messageActive = false;  // the animation hides the text
        return;
    }
    if (messageQueue.empty()) {
        // Idle until the next message; a frame first, so the engine has seen the other hooks.
        if (++idleFrames >= IdleFramesBeforeSleep) SetEnabled(false);
        return;
    }
    std::string message = std::move(messageQueue.front());
    messageQueue.pop_front();
    StartShowingMessage(std::move(message));
}

}  // namespace fight
