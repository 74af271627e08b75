#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "interface/widgets/HeroTile.h"
#include "platform/engine/ui/Color.h"
#include "platform/engine/ui/Sprite.h"
#include "utility/Event.h"

namespace core {
class GameCharacter;
}

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace interface {

// The hero tile of every menu screen and hero dialog: the hero's portrait, a row of level stars,
// and a background, lines and border whose colours say whether the tile is toggled (picked); a
// toggled tile pulses gently. A press raises the one event of the class with the tile's hero,
// which every screen that lists heroes hears.
//
// The same tile serves as a plain picture of a hero (the level-up, heal, revive and capsule item
// dialogs, the gym's training slot): those are made from PictureTemplateName, whose tiles are not
// responsive, so a press on a picture never reaches the screens behind.
class CharacterButton : public HeroTile {
public:
    static constexpr const char* TemplateName = "CharacterButton";
    static constexpr const char* PictureTemplateName = "CharacterPicture";

    static constexpr engine::Color ObtainedStarColor{1, 1, 1, 1};
    static constexpr engine::Color UnobtainedStarColor{0.75f, 0.75f, 0.75f, 1};
    // The template sets all three frame images of the tile (HeroTile's editor data).

    // Raised by a responsive tile's press with the tile's hero, whatever screen or dialog the
    // tile is on. Subscribers add their handler when they are made and remove it when they go. It
    // belongs to the current engine and outlives every tile.
    static utility::Event<core::GameCharacter&>& OnPointerUp();

    // The portrait. Setting it keeps the image's colour but makes it fully transparent without a
    // sprite and opaque with one.
    void SetCharacterSprite(std::optional<engine::Sprite> sprite);
    engine::Color CharacterColor() const;
    void SetCharacterColor(engine::Color color);

    // The level as stars: the first `level` earned (white), the others not (grey).
    void SetLevel(int level);
    // Bound in the template to the tile's pointer-up: a responsive tile with a hero raises
    // OnPointerUp; an unresponsive or empty one does nothing.
    void CallEvent();

    // A tile made from `templateName` under `holder` that stands for the hero and shows its
    // portrait; none when the template is missing (the engine logs that) or carries no hero tile
    // (logged for `owner`, the screen that asked, and the object destroyed).
    static CharacterButton* InstantiateFor(const std::string& templateName, engine::GameObject& holder,
                                           core::GameCharacter& hero, std::string_view owner);
    // Orders the hero tiles under `holder` by their heroes' identifiers, empty tiles first.
    static void SortByHero(engine::Transform& holder);
};

}  // namespace interface
