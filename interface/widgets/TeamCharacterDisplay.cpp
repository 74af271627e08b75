#include "interface/widgets/TeamCharacterDisplay.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "ui/LayoutRectExtensions.h"
#include "utility/IListExtensions.h"
#include "utility/MathUtil.h"

namespace interface {

namespace {
struct SharedEvents {
    utility::Event<TeamCharacterDisplay&> onPress;
};
}  // namespace

utility::Event<TeamCharacterDisplay&>& TeamCharacterDisplay::OnPress() {
    return engine::Engine::Current().Service<SharedEvents>().onPress;
}

std::optional<engine::Sprite> TeamCharacterDisplay::CharacterSprite() const {
    const engine::Image* image = characterImage.Get();
    return image ? image->sprite() : std::nullopt;
}

void TeamCharacterDisplay::SetCharacterSprite(std::optional<engine::Sprite> sprite) {
    engine::Image* image = characterImage.Get();
    if (!image) return;
    const float alpha = sprite ? 1.0f : 0.0f;
    image->SetSprite(std::move(sprite));
    image->SetColor({1, 1, 1, alpha});
}

void TeamCharacterDisplay::SetToggled(bool value) {
    isToggled = value;
    if (engine::RectTransform* arrow = arrowRect.Get()) arrow->gameObject().SetActive(value);
    const std::size_t state = value ? ToggledState : UntoggledState;
    if (engine::Image* image = backgroundImage.Get()) image->SetColor(backgroundColors[state]);
    if (engine::Image* image = linesImage.Get()) image->SetColor(borderColors[state]);
    if (engine::Image* image = borderImage.Get()) image->SetColor(borderColors[state]);
}

engine::RectTransform* TeamCharacterDisplay::Rect() const {
    return GetComponent<engine::RectTransform>();
}

void TeamCharacterDisplay::SetObtainedStarCount(int count) {
    for (std::size_t i = 0; i < starImages.size(); ++i)
        if (engine::Image* star = starImages[i].Get())
            star->SetSprite(static_cast<int>(i) < count ? obtainedStar : unobtainedStar);
}

void TeamCharacterDisplay::CallEvent() {
    if (!isResponsive || !linkedCharacter) return;
    OnPress().Raise(*this);
}

void TeamCharacterDisplay::Awake() {
    // A new slot shows its state from the start: no arrow beside a slot that is not selected.
    SetToggled(isToggled);
    starImages.clear();
    if (const engine::Transform* holder = starHolder.Get())
        for (const auto& child : holder->gameObject().children())
            utility::IListExtensions::AddIfNotNull(starImages,
                                                   engine::Ref(child->GetComponent<engine::Image>()));
}

void TeamCharacterDisplay::OnEnable() {
    StartCoroutine(PlayPulse());
}

engine::Routine TeamCharacterDisplay::PlayPulse() {
    for (;;) {
        const float phase = PulseSpeed * engine::Time::timeSinceLevelLoad();
        const float scale = isToggled ? PulseCentre + PulseAmplitude * std::sin(phase) : 1.0f;
        gameObject().transform().SetLocalScale({scale, scale, scale});
        // The arrow swings also while it is hidden, so it shows in step with the others.
        if (engine::RectTransform* arrow = arrowRect.Get())
            ui::LayoutRectExtensions::SetAnchoredPositionX(
                *arrow, utility::MathUtil::BoundedSin(0, ArrowSwing, phase));
        co_await engine::NextFrame();
    }
}

}  // namespace interface
