/*
 * Builds the tile grid, listens for tile presses and finished definition loads, and swaps the
 * model under the preview holder. A press goes to the derived screen, whose handler ends in
 * ShowPreview; that records the wanted hero and either places the model at once or starts a load
 * whose success signal leads to OnFullCharacterRetrieved. previewCharacterIdentifier matches each
 * answer to the latest request. Overrides of the lifecycle methods must call these versions, which
 * maintain isShown, the recorded hero and the subscriptions.
 */
#include "interface/screens/HeroRosterScreen.h"

#include "core/GameManager.h"
#include "core/catalog/CharacterDefinition.h"
#include "core/catalog/CharacterManager.h"
#include "core/catalog/GameCharacter.h"
#include "core/model/PersistentData.h"
#include "core/services/Localization.h"
#include "interface/widgets/CharacterButton.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/SkinnedMeshRenderer.h"
#include "ui/TransformExtensions.h"
#include "utility/StringExtensions.h"

namespace interface {

core::CharacterManager* HeroRosterScreen::Catalogue() {
    core::GameManager* hub = core::GameManager::Instance();
    return hub ? hub->CharacterManager() : nullptr;
}

void HeroRosterScreen::OnCreated() {
    BaseScreen::OnCreated();
    // The event belongs to the CharacterButton class, not to one tile, so presses made on other
    // screens arrive here too; the isShown test filters them out.
    tilePressed = CharacterButton::OnPointerUp().Subscribe([this](core::GameCharacter& hero) {
        if (isShown) OnTilePressed(hero);
    });
    // Subscribed once, at creation. If there is no catalogue at that moment, later downloads go
    // unheard, and only heroes already downloaded get a preview.
    if (core::CharacterManager* catalogue = Catalogue())
        definitionLoaded = catalogue->OnCharacterDefinitionDownloadSuccess.Subscribe(
            [this](std::int32_t characterId) { OnFullCharacterRetrieved(characterId); });
}

void HeroRosterScreen::OnDestroy() {
    // Both callbacks capture this, so they must be cut before the screen goes away.
    tilePressed.Disconnect();
    definitionLoaded.Disconnect();
    BaseScreen::OnDestroy();
}

void HeroRosterScreen::OnShow() {
    BaseScreen::OnShow();
    isShown = true;
    // With -1 recorded, a definition still loading from an earlier showing matches no request and
    // is dropped.
    previewCharacterIdentifier = -1;
}

void HeroRosterScreen::OnHide() {
    BaseScreen::OnHide();
    isShown = false;
    previewCharacterIdentifier = -1;
}

void HeroRosterScreen::CreateCharacterButtons() {
    engine::GameObject* holder = characterSelectionButtonHolder.Get();
    if (!holder) return;
    // Cleared before the hub and catalogue are tested, so without them the grid is empty rather
    // than out of date.
    ui::TransformExtensions::DestroyChildren(holder->transform());
    core::GameManager* hub = core::GameManager::Instance();
    core::CharacterManager* catalogue = Catalogue();
    if (!hub || !catalogue) return;
    const core::PersistentData& record = hub->PersistentData();
    for (core::GameCharacter& hero : catalogue->GetAllCharacters()) {
        if (!ListsLockedHeroes() && !record.IsCharacterUnlocked(hero.Identifier())) continue;
        CharacterButton* button = CharacterButton::InstantiateFor(characterSelectionButtonTemplate, *holder,
                                                                  hero, "HeroRosterScreen");
        // Every tile comes from the same template, so one failure ends the build; tiles already
        // made stay, unsorted.
        if (!button) return;
        button->SetLevel(hero.Level(record));
        DecorateTile(button->gameObject(), hero);
    }
    // Sorting at the end makes the grid independent of the order in which the catalogue lists its
    // heroes.
    CharacterButton::SortByHero(holder->transform());
}

void HeroRosterScreen::ShowPreview(std::int32_t characterId) {
    // Recorded before either path below, since OnFullCharacterRetrieved rejects any other
    // identifier. For a hero the catalogue lacks, the method then returns with the earlier model
    // still in place.
    previewCharacterIdentifier = characterId;
    core::CharacterManager* catalogue = Catalogue();
    if (!catalogue || !catalogue->IsCharacterAvailable(characterId)) return;
    if (catalogue->IsCharacterDownloaded(characterId))
        OnFullCharacterRetrieved(characterId);
    else
        catalogue->RetrieveFullCharacter(characterId);
}

void HeroRosterScreen::ShowPicked(core::GameCharacter& hero, CharacterButton* display,
                                  engine::Button* forward) {
    if (engine::Text* name = selectedCharacterNameText.Get()) name->SetText(hero.Name());
    if (display) {
        // This link is what TakePicked reads later, so the display tile doubles as the store of
        // the selection.
        display->SetLinkedCharacter(&hero);
        display->SetCharacterSprite(hero.Portrait());
        if (core::GameManager* hub = core::GameManager::Instance())
            display->SetLevel(hero.Level(hub->PersistentData()));
    }
    if (forward) forward->SetInteractable(true);
    ShowPreview(hero.Identifier());
}

void HeroRosterScreen::ShowNothingPicked(CharacterButton* display, engine::Button* forward) {
    if (engine::Text* name = selectedCharacterNameText.Get())
        name->SetText(core::Localization::GetString("MainMenu.Label.PickACharacter"));
    if (display) {
        display->SetCharacterSprite(std::nullopt);
        display->SetCharacterColor({1, 1, 1, 0});
        // Unlinking matters beyond looks: it makes TakePicked return null, so a forward press
        // raises no event.
        display->SetLinkedCharacter(nullptr);
    }
    if (forward) forward->SetInteractable(false);
}

const core::GameCharacter* HeroRosterScreen::TakePicked(const CharacterButton* display) {
    const core::GameCharacter* hero = display ? display->LinkedCharacter() : nullptr;
    // With nothing picked the screen stays as it is, because the caller will not move on.
    if (hero) ClearPreview();
    return hero;
}

void HeroRosterScreen::ClearPreview() {
    // Null until a first preview has been placed, and then there is nothing to clear.
    if (engine::GameObject* holder = characterHolder.Get())
        ui::TransformExtensions::DestroyChildren(holder->transform());
}

void HeroRosterScreen::OnFullCharacterRetrieved(std::int32_t characterId) {
    // If hero 3 is picked and then hero 5 while 3 is loading, the signal for 3 is dropped here
    // because 5 is recorded.
    if (characterId != previewCharacterIdentifier || !MayPlacePreview()) return;
    core::CharacterManager* catalogue = Catalogue();
    if (!catalogue || !catalogue->IsCharacterAvailable(characterId)) return;
    // Looked up by tag at each placement, and kept in characterHolder so that ClearPreview can
    // reach it.
    engine::GameObject* holder = engine().FindWithTag(PreviewHolderTag);
    if (!holder) return;
    characterHolder = holder;
    // Removes the previous model first, so the holder shows one hero at a time.
    ui::TransformExtensions::DestroyChildren(holder->transform());

    const auto& definition = catalogue->GetCharacter(characterId).CharacterDefinition();
    // Without a definition the name is empty, and the code below places an object called "Model"
    // instead.
    const std::string modelName = definition ? definition->characterTemplate.Name() : std::string();
    engine::GameObject* model = nullptr;
    if (!modelName.empty() && engine::TemplateRegistry::Has(modelName))
        model = engine().Instantiate(modelName, holder);
    // A model this build has no template for stands in by its name alone.
    if (!model) model = &engine().CreateGameObject(modelName.empty() ? "Model" : modelName, holder);
    characterModel = model;

    auto* renderer = model->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    // A model with no skinned mesh stays placed, with no material to adjust.
    if (!renderer) return;
    for (engine::Material& material : renderer->materials) {
        // Each later match overrides the one before: a material named "MetalOpacity" passes
        // through both toon shaders and ends with the additive one.
        material.SetShader(ToonShader);
        if (utility::StringExtensions::ContainsIgnoreCase(material.name(), "Metal"))
            material.SetShader(ToonSpecularShader);
        if (utility::StringExtensions::ContainsIgnoreCase(material.name(), "Opacity"))
            material.SetShader(AdditiveParticleShader);
        // Called last, so the derived screen's choice stands over the shaders set above.
        DecorateMaterial(material, characterId);
    }
}

}  // namespace interface
