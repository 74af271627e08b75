#include "interface/widgets/CharacterButton.h"

#include <cmath>

#include "core/catalog/GameCharacter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "utility/IListExtensions.h"

namespace interface {

namespace {
struct SharedEvents {
    utility::Event<core::GameCharacter&> onPointerUp;
};
}  // namespace

utility::Event<core::GameCharacter&>& CharacterButton::OnPointerUp() {
    return engine::Engine::Current().Service<SharedEvents>().onPointerUp;
}

std::optional<engine::Sprite> CharacterButton::CharacterSprite() const {
    const engine::Image* image = characterImage.Get();
    return image ? image->sprite() : std::nullopt;
}

void CharacterButton::SetCharacterSprite(std::optional<engine::Sprite> sprite) {
    engine::Image* image = characterImage.Get();
    if (!image) return;
    engine::Color color = image->color();
    color.a = sprite ? 1.0f : 0.0f;
    image->SetSprite(std::move(sprite));
    image->SetColor(color);
}

engine::Color CharacterButton::CharacterColor() const {
    const engine::Image* image = characterImage.Get();
    return image ? image->color() : engine::Color();
}

void CharacterButton::SetCharacterColor(engine::Color color) {
    if (engine::Image* image = characterImage.Get()) image->SetColor(color);
}

void CharacterButton::SetToggled(bool value) {
    isToggled = value;
    const std::size_t state = value ? ToggledState : UntoggledState;
    if (engine::Image* image = backgroundImage.Get()) image->SetColor(backgroundColors[state]);
    if (engine::Image* image = linesImage.Get()) image->SetColor(borderColors[state]);
    if (engine::Image* image = borderImage.Get()) image->SetColor(borderColors[state]);
}

engine::RectTransform* CharacterButton::Rect() const {
    return GetComponent<engine::RectTransform>();
}

void CharacterButton::SetLevel(int level) {
    for (std::size_t i = 0; i < starImages.size(); ++i) {
        engine::Image* star = starImages[i].Get();
        if (!star) continue;
        const bool earned = static_cast<int>(i) < level;
        star->SetSprite(earned ? obtainedStar : unobtainedStar);
        star->SetColor(earned ? ObtainedStarColor : UnobtainedStarColor);
    }
}

void CharacterButton::CallEvent() {
    // A tile without a hero stands for nobody: the screens would have nothing to act on.
    if (!isResponsive || !linkedCharacter) return;
    OnPointerUp().Raise(*linkedCharacter);
}

void CharacterButton::Awake() {
    starImages.clear();
    if (const engine::Transform* holder = starHolder.Get())
        for (const auto& child : holder->gameObject().children())
            utility::IListExtensions::AddIfNotNull(starImages,
                                                   engine::Ref(child->GetComponent<engine::Image>()));
}

void CharacterButton::OnEnable() {
    StartCoroutine(StartPlayingButtonAnimation());
}

engine::Routine CharacterButton::StartPlayingButtonAnimation() {
    for (;;) {
        const float scale =
            isToggled
                ? PulseCentre + PulseAmplitude * std::sin(PulseSpeed * engine::Time::timeSinceLevelLoad())
                : 1.0f;
        gameObject().transform().SetLocalScale({scale, scale, scale});
        co_await engine::NextFrame();
    }
}

}  // namespace interface
