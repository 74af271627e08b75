/*
 * Adds a portrait, stars and a swinging arrow to the tile behaviour of HeroTile. A toggle goes to
 * the base first and then to the arrow, and each pulse phase moves the arrow. A press reaches the
 * shared event only while the slot is pressable.
 */
#include "interface/widgets/TeamCharacterDisplay.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "ui/LayoutRectExtensions.h"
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

void TeamCharacterDisplay::SetCharacterSprite(std::optional<engine::Sprite> sprite) {
    engine::Image* image = characterImage.Get();
    if (!image) return;
    const float alpha = sprite ? 1.0f : 0.0f;
    image->SetSprite(std::move(sprite));
    image->SetColor({1, 1, 1, alpha});
}

void TeamCharacterDisplay::SetToggled(bool value) {
    HeroTile::SetToggled(value);
    if (engine::RectTransform* arrow = arrowRect.Get()) arrow->gameObject().SetActive(value);
}

void TeamCharacterDisplay::SetObtainedStarCount(int count) {
    for (std::size_t i = 0; i < StarImages().size(); ++i)
        if (engine::Image* star = StarImages()[i].Get())
            star->SetSprite(static_cast<int>(i) < count ? obtainedStar : unobtainedStar);
}

void TeamCharacterDisplay::CallEvent() {
    if (!IsPressable()) return;
    OnPress().Raise(*this);
}

void TeamCharacterDisplay::Awake() {
    // Sent through the override, so the arrow matches the current state before the base's Awake
    // runs.
    SetToggled(IsToggled());
    HeroTile::Awake();
}

void TeamCharacterDisplay::OnPulse(float phase) {
    if (engine::RectTransform* arrow = arrowRect.Get())
        ui::LayoutRectExtensions::SetAnchoredPositionX(*arrow,
                                                       utility::MathUtil::BoundedSin(0, ArrowSwing, phase));
}

}  // namespace interface
