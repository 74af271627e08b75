/*
 * Lists the heroes and, on a press, fills the detail texts, sets the unlock button and asks for
 * the preview. The unlock state is read from the saved record each time it is needed and not
 * cached, so handling the same hero again after an unlock refreshes everything.
 * selectedCharacterIdentifier carries the press over to UnlockButtonAction.
 */
#include "interface/screens/CollectionScreen.h"

#include "core/GameManager.h"
#include "core/catalog/GameCharacter.h"
#include "core/model/PersistentData.h"
#include "core/services/Localization.h"
#include "interface/widgets/CharacterButton.h"
#include "utility/StringExtensions.h"

namespace interface {

// Without a hub every hero counts as locked.
bool CollectionScreen::IsUnlocked(std::int32_t characterId) {
    core::GameManager* hub = core::GameManager::Instance();
    return hub && hub->PersistentData().IsCharacterUnlocked(characterId);
}

void CollectionScreen::OnShow() {
    HeroRosterScreen::OnShow();
    // Set to -1 so that UnlockButtonAction raises nothing until a hero is pressed in this showing.
    selectedCharacterIdentifier = -1;
    if (engine::Button* unlock = unlockButton.Get()) unlock->SetInteractable(false);
    if (engine::Text* name = selectedCharacterNameText.Get())
        name->SetText(core::Localization::GetString("MainMenu.Label.PickACharacter"));
    CreateCharacterButtons();
}

void CollectionScreen::DecorateTile(engine::GameObject& tile, core::GameCharacter& hero) {
    if (CharacterButton* button = tile.GetComponent<CharacterButton>())
        button->SetCharacterColor(IsUnlocked(hero.Identifier()) ? UnlockedPortraitColor
                                                                : LockedPortraitColor);
}

void CollectionScreen::DecorateMaterial(engine::Material& material, std::int32_t characterId) {
    if (IsUnlocked(characterId)) return;
    // These replace the shader the base class has just chosen. Flat black hides the surface detail
    // and leaves the outline; unlocked heroes return above and keep their look.
    material.SetShader(PlainColorShader);
    material.SetColor(PlainColorProperty, {0, 0, 0, 1});
}

std::string CollectionScreen::ProfileText(const std::string& heroName) {
    using utility::StringExtensions;
    // If the name converts to IronFist, the keys are Profile.IronFist and Profile.IronFist.Story.
    // When the first is absent, both parts switch to Profile.Generic and Profile.Generic.Story;
    // the story key is not tested on its own.
    std::string key = "Profile." + StringExtensions::ToPascalCase(heroName);
    if (!core::Localization::HasString(key)) key = "Profile.Generic";
    return StringExtensions::UnescapeBasic(core::Localization::GetString(key)) + "\n\n" +
           StringExtensions::UnescapeBasic(core::Localization::GetString(key + ".Story"));
}

void CollectionScreen::OnCharacterButtonPressed(core::GameCharacter& hero) {
    selectedCharacterIdentifier = hero.Identifier();
    if (engine::Text* name = selectedCharacterNameText.Get()) name->SetText(hero.Name());
    const bool unlocked = IsUnlocked(hero.Identifier());
    // The button takes input for a locked hero alone.
    if (engine::Button* unlock = unlockButton.Get()) unlock->SetInteractable(!unlocked);
    if (unlocked) {
        // Instance() needs no null test here, because IsUnlocked returns true only when the hub
        // exists.
        const core::PersistentData& record = core::GameManager::Instance()->PersistentData();
        if (engine::Text* level = levelInfoText.Get())
            level->SetText(utility::StringExtensions::UnescapeBasic(core::Localization::GetStringFormatted(
                "UI.Collection.LevelText", hero.Level(record), hero.Experience(record),
                hero.ExperienceToNext(record))));
        if (engine::Text* description = descriptionInfoText.Get())
            description->SetText(ProfileText(hero.Name()));
    } else {
        if (engine::Text* level = levelInfoText.Get())
            level->SetText(core::Localization::GetString("MainMenu.Label.Unobtained"));
        // Emptied so that the profile of the hero selected before does not stay on screen.
        if (engine::Text* description = descriptionInfoText.Get()) description->SetText(std::string());
    }
    // Locked heroes get a preview too; DecorateMaterial blackens it when the model is placed.
    ShowPreview(hero.Identifier());
}

void CollectionScreen::BackButtonAction() {
    ClearPreview();
    OnBackButtonPress();
}

void CollectionScreen::UnlockButtonAction() {
    if (selectedCharacterIdentifier < 0) return;
    OnUnlockButtonPress(selectedCharacterIdentifier);
}

}  // namespace interface
