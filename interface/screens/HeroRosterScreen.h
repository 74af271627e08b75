#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Material.h"
#include "platform/engine/ui/Text.h"
#include "ui/BaseScreen.h"
#include "utility/Event.h"

namespace core {
class CharacterManager;
class GameCharacter;
}  // namespace core

namespace engine {
class Button;
}  // namespace engine

namespace interface {

class CharacterButton;

// What the hero pick, hero training and collection screens share: a grid of hero tiles built from
// the catalogue in ascending identifier order, a name label for the selection, and a 3D preview of
// the selected hero placed under the scene object tagged "Respawn".
//
// A tile press counts only while the screen is shown, and a preview is placed only for the hero
// selected now: a definition that arrives for a hero picked earlier is dropped.
class HeroRosterScreen : public ui::BaseScreen {
public:
    static constexpr const char* PreviewHolderTag = "Respawn";
    static constexpr const char* ToonShader = "Toon/Mobile";
    static constexpr const char* ToonSpecularShader = "Toon/Mobile Specular";
    static constexpr const char* AdditiveParticleShader = "Mobile/Particles/Additive";
    static constexpr const char* PlainColorShader = "Mobile/Plain color";
    static constexpr const char* PlainColorProperty = "_Color";

    // Editor data.
    std::string characterSelectionButtonTemplate;
    engine::Ref<engine::GameObject> characterSelectionButtonHolder;
    engine::Ref<engine::Text> selectedCharacterNameText;

    // The preview holder, found when a preview is first placed, and the model placed last.
    engine::Ref<engine::GameObject> characterHolder;
    engine::Ref<engine::GameObject> characterModel;

    // Destroys every tile and makes them again from the catalogue.
    void CreateCharacterButtons();
    // Places the hero's model when the screen may show one and the hero is the one selected.
    void OnFullCharacterRetrieved(std::int32_t characterId);
    bool IsScreenShown() const { return isShown; }

protected:
    void OnCreated() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override;

    // Whether the catalogue's locked heroes get a tile too.
    virtual bool ListsLockedHeroes() const { return false; }
    // A tile press while the screen is shown.
    virtual void OnTilePressed(core::GameCharacter& hero) = 0;
    // Whether a preview may be placed now (beyond being the selected hero's).
    virtual bool MayPlacePreview() const { return isShown; }
    // A tile just made for the hero, for the member's own colouring.
    virtual void DecorateTile(engine::GameObject& tile, core::GameCharacter& hero) {
        (void)tile;
        (void)hero;
    }
    // A material of the model just placed, after the toon shaders are set.
    virtual void DecorateMaterial(engine::Material& material, std::int32_t characterId) {
        (void)material;
        (void)characterId;
    }

    // Shows the hero's preview now when its definition is loaded, else once it arrives.
    void ShowPreview(std::int32_t characterId);
    void ClearPreview();
    // Shows the hero as the one picked: its name, its picture and level on `display`, the forward
    // button taking input, and its preview.
    void ShowPicked(core::GameCharacter& hero, CharacterButton* display, engine::Button* forward);
    // No hero picked: the invitation to pick one, an empty tile, the forward button taking no input.
    void ShowNothingPicked(CharacterButton* display, engine::Button* forward);
    // The hero picked on `display`, or none; the preview is cleared when there is one.
    const core::GameCharacter* TakePicked(const CharacterButton* display);
    // The catalogue of the hub; none without one.
    static core::CharacterManager* Catalogue();

private:
    bool isShown = false;
    std::int32_t previewCharacterIdentifier = -1;
    utility::Connection tilePressed;
    utility::Connection definitionLoaded;
};

}  // namespace interface
