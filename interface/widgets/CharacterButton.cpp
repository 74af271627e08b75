#include "interface/widgets/CharacterButton.h"

#include "core/catalog/GameCharacter.h"
#include "platform/engine/Engine.h"

namespace interface {

namespace {
struct SharedEvents {
    utility::Event<core::GameCharacter&> onPointerUp;
};
}  // namespace

utility::Event<core::GameCharacter&>& CharacterButton::OnPointerUp() {
    return engine::Engine::Current().Service<SharedEvents>().onPointerUp;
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

void CharacterButton::SetLevel(int level) {
    for (std::size_t i = 0; i < StarImages().size(); ++i) {
        engine::Image* star = StarImages()[i].Get();
        if (!star) continue;
        const bool earned = static_cast<int>(i) < level;
        star->SetSprite(earned ? obtainedStar : unobtainedStar);
        star->SetColor(earned ? ObtainedStarColor : UnobtainedStarColor);
    }
}

void CharacterButton::CallEvent() {
    // A tile without a hero stands for nobody: the screens would have nothing to act on.
    if (!IsPressable()) return;
    OnPointerUp().Raise(*LinkedCharacter());
}

}  // namespace interface
