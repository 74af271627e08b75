#include "fight/hud/GameplayAlert.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace fight {

void GameplayAlert::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
    if (!text) text = GetComponentInChildren<engine::Text>(true);
}

void GameplayAlert::EnqueueMessage(const std::string& message) {
    messageQueue.push_back(message);
}

void GameplayAlert::HideAllMessages() {
    messageQueue.clear();
    if (engine::Animator* shown = animator.Get()) shown->SetTrigger("HideImmediate");
}

void GameplayAlert::Update() {
    if (messageQueue.empty() || messageActive) return;
    messageActive = true;
    std::string message = std::move(messageQueue.front());
    messageQueue.pop_front();
    StartCoroutine(StartShowingMessage(std::move(message)));
}

engine::Routine GameplayAlert::StartShowingMessage(std::string message) {
    if (engine::Animator* shown = animator.Get()) shown->SetTrigger("Show");
    if (engine::Text* label = text.Get()) label->SetText(std::move(message));
    float elapsed = 0.0f;
    while (elapsed < messageTime) {
        co_await engine::NextFrame();
        const float multiplier = messageQueue.empty() ? 1.0f : timeMultiplierIfPending;
        elapsed += engine::Time::deltaTime() * multiplier;
        if (engine::Animator* shown = animator.Get()) shown->SetSpeed(multiplier);
    }
    messageActive = false;
}

}  // namespace fight
