#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Color.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Transform.h"
#include "utility/Event.h"

namespace core {
class GameCharacter;
}

namespace interface {

// The hero tile of every menu screen and hero dialog: the hero's portrait, a row of level stars,
// and a background, lines and border whose colours say whether the tile is toggled (picked); a
// toggled tile pulses gently. A press raises the one event of the class with the tile's hero,
// which every screen that lists heroes hears.
//
// The same tile serves as a plain picture of a hero (the level-up, heal, revive and capsule item
// dialogs, the gym's training slot): those are made from PictureTemplateName, whose tiles are not
// responsive, so a press on a picture never reaches the screens behind.
class CharacterButton : public engine::Component {
public:
    static constexpr const char* TemplateName = "CharacterButton";
    static constexpr const char* PictureTemplateName = "CharacterPicture";

    static constexpr std::size_t UntoggledState = 0;
    static constexpr std::size_t ToggledState = 1;
    static constexpr engine::Color ObtainedStarColor{1, 1, 1, 1};
    static constexpr engine::Color UnobtainedStarColor{0.75f, 0.75f, 0.75f, 1};
    // The pulse: scale 1.02 + 0.04 sin(8 t), t the seconds since the scene was loaded.
    static constexpr float PulseCentre = 1.02f;
    static constexpr float PulseAmplitude = 0.04f;
    static constexpr float PulseSpeed = 8.0f;

    // Editor data of the template; all three frame images must be set.
    engine::Ref<engine::Image> characterImage;
    std::optional<engine::Sprite> obtainedStar;
    std::optional<engine::Sprite> unobtainedStar;
    engine::Ref<engine::Transform> starHolder;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> linesImage;
    engine::Ref<engine::Image> borderImage;
    // Index 0 untoggled, 1 toggled; the border colours serve the lines and the border.
    std::array<engine::Color, 2> backgroundColors{};
    std::array<engine::Color, 2> borderColors{};

    // Raised by a responsive tile's press with the tile's hero, whatever screen or dialog the
    // tile is on. Subscribers add their handler when they are made and remove it when they go. It
    // belongs to the current engine and outlives every tile.
    static utility::Event<core::GameCharacter&>& OnPointerUp();

    // The portrait. Setting it keeps the image's colour but makes it fully transparent without a
    // sprite and opaque with one.
    std::optional<engine::Sprite> CharacterSprite() const;
    void SetCharacterSprite(std::optional<engine::Sprite> sprite);
    engine::Color CharacterColor() const;
    void SetCharacterColor(engine::Color color);

    bool IsResponsive() const { return isResponsive; }
    void SetResponsive(bool value) { isResponsive = value; }
    bool IsToggled() const { return isToggled; }
    // Colours the tile at once, also when the value does not change; the pulse follows in the
    // next frame.
    void SetToggled(bool value);

    // The hero the tile stands for, an entry of the catalogue (which outlives every tile); none
    // for an empty tile.
    core::GameCharacter* LinkedCharacter() const { return linkedCharacter; }
    void SetLinkedCharacter(core::GameCharacter* character) { linkedCharacter = character; }

    engine::RectTransform* Rect() const;
    const std::vector<engine::Ref<engine::Image>>& StarImages() const { return starImages; }

    // The level as stars: the first `level` earned (white), the others not (grey).
    void SetLevel(int level);
    // Bound in the template to the tile's pointer-up: a responsive tile with a hero raises
    // OnPointerUp; an unresponsive or empty one does nothing.
    void CallEvent();

protected:
    void Awake() override;
    // The pulse runs while the tile is active; a tile shown again (its screen back) pulses again.
    void OnEnable() override;

private:
    engine::Routine StartPlayingButtonAnimation();

    bool isResponsive = true;
    bool isToggled = false;
    std::vector<engine::Ref<engine::Image>> starImages;
    core::GameCharacter* linkedCharacter = nullptr;
};

}  // namespace interface
