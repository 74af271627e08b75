#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Animator.h"
#include "platform/engine/ui/Text.h"

namespace fight {

class CustomBattleGUI;

// One alert line of the battle display ("Round 1", "3 Hit Combo"). Messages are shown one at a
// time in the order they came, each for messageTime seconds; while more wait, the one showing
// runs faster, so a burst of alerts does not fall behind the fight. The animator's "Show" trigger
// brings a message in and its animation takes it away again. An idle line disables itself until
// the next message comes.
class GameplayAlert : public engine::Component {
public:
    float messageTime = 2.5f;
    float timeMultiplierIfPending = 2.0f;
    // Found when the alert is created: the animator on its own object, the label among its
    // children.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Text> text;

    void EnqueueMessage(const std::string& message);
    // Drops the waiting messages and hides the line at once; a message already showing still
    // counts its time out before the next one can show.
    void HideAllMessages();
    // Brings the message up; it shows for messageTime from the next frame on.
    void StartShowingMessage(std::string message);

    bool MessageActive() const { return messageActive; }
    // The messages waiting, oldest first (the one showing is in the label).
    const std::deque<std::string>& MessageQueue() const { return messageQueue; }
    // One frame of the line: from its own Update, or from the battle display, which steps its bars
    // and alert lines together from one frame hook.
    void Tick();

protected:
    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static constexpr int IdleFramesBeforeSleep = 2;

    std::deque<std::string> messageQueue;
    bool messageActive = false;
    float elapsed = 0.0f;  // of the message showing, in multiplied seconds
    int idleFrames = 0;
    friend class CustomBattleGUI;
    CustomBattleGUI* ticker = nullptr;  // the display that steps the line, if one does
    std::uint32_t tickerBit = 0;        // the line's place among the display's widgets
};

}  // namespace fight
