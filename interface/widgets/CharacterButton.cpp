/*
 * Adds the portrait, the stars and the press to HeroTile. InstantiateFor makes a tile under a
 * holder, links it to a hero and shows the portrait, but leaves the stars to a later SetLevel. A
 * press arrives at CallEvent and goes out with the linked hero through one event per engine;
 * SortByHero orders tiles by that same link.
 */
#include "interface/widgets/CharacterButton.h"

#include <climits>

#include "core/catalog/GameCharacter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "ui/TransformExtensions.h"

namespace interface {

namespace {
struct SharedEvents {
    utility::Event<core::GameCharacter&> onPointerUp;
};

int IdentifierOf(const CharacterButton& tile) {
    const core::GameCharacter* hero = tile.LinkedCharacter();
    return hero ? hero->Identifier() : INT_MIN;
}
}  // namespace

utility::Event<core::GameCharacter&>& CharacterButton::OnPointerUp() {
    return engine::Engine::Current().Service<SharedEvents>().onPointerUp;
}

// Only the alpha is replaced: a tint given through SetCharacterColor survives a change of sprite,
// its alpha does not.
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

// With level 2 and five stars, indexes 0 and 1 are earned; a level of 0 or below earns none, and
// one above the row's length earns all. HeroTile's Awake fills the star list, so a call before it
// changes nothing.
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

CharacterButton* CharacterButton::InstantiateFor(const std::string& templateName, engine::GameObject& holder,
                                                 core::GameCharacter& hero, std::string_view owner) {
    engine::GameObject* tile = holder.engine().Instantiate(templateName, &holder);
    if (!tile) return nullptr;  // the missing template is logged by the engine
    CharacterButton* button = tile->GetComponent<CharacterButton>();
    if (!button) {
        engine::Log::Error("[" + std::string(owner) + "] The tile template '" + templateName +
                           "' has no hero tile.");
        // The object was already made under the holder, so returning alone would leave it there as
        // a child without a hero tile.
        holder.engine().Destroy(tile);
        return nullptr;
    }
    button->SetLinkedCharacter(&hero);
    button->SetCharacterSprite(hero.Portrait());
    return button;
}

void CharacterButton::SortByHero(engine::Transform& holder) {
    ui::TransformExtensions::SortChildren<CharacterButton>(
        holder, [](CharacterButton& first, CharacterButton& second) {
            const int a = IdentifierOf(first);
            const int b = IdentifierOf(second);
            // Compared rather than subtracted: INT_MIN, which stands for an empty tile, minus a
            // positive identifier would overflow an int.
            return a < b ? -1 : (a > b ? 1 : 0);
        });
}

}  // namespace interface
