/*
 * Lets the player put together a team from the unlocked heroes. A tile press adds or removes a
 * hero in selectedTeam, and the tile toggles, the panel slots and the model previews are then all
 * redrawn from that list, whose order decides each member's slot and holder. A hero whose
 * definition is not loaded yet is requested from the character manager, and the load event
 * rebuilds the previews. Continuing passes on the identifiers once the team is full and shows a
 * message until then.
 */
#include "interface/screens/TeamPickScreen.h"

#include <algorithm>
#include <optional>

#include "core/GameManager.h"
#include "core/catalog/CharacterDefinition.h"
#include "core/catalog/CharacterManager.h"
#include "core/catalog/GameCharacter.h"
#include "core/model/PersistentData.h"
#include "core/services/Localization.h"
#include "interface/screens/HeroRosterScreen.h"
#include "interface/widgets/CharacterButton.h"
#include "interface/widgets/TeamCharacterDisplay.h"
#include "interface/widgets/TeamPanel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ui/SkinnedMeshRenderer.h"
#include "ui/MessageBoxPopup.h"
#include "ui/PopupManager.h"
#include "ui/TransformExtensions.h"
#include "utility/StringExtensions.h"

namespace interface {

namespace {

core::CharacterManager* Catalogue() {
    core::GameManager* hub = core::GameManager::Instance();
    return hub ? hub->CharacterManager() : nullptr;
}

// A tile without a hero gets INT32_MIN, a value meant to match no member, so it stays untoggled.
std::int32_t IdentifierOf(const CharacterButton& tile) {
    const core::GameCharacter* hero = tile.LinkedCharacter();
    return hero ? hero->Identifier() : INT32_MIN;
}

}  // namespace

void TeamPickScreen::OnCreated() {
    BaseScreen::OnCreated();
    selectedTeam.clear();
    if (TeamPanel* panel = teamPanel.Get()) panel->CreateControls(false);
    FindCharacterHolders();
    tilePressed = CharacterButton::OnPointerUp().Subscribe(
        [this](core::GameCharacter& hero) { OnCharacterButtonPointerUp(hero); });
    // The hub and its catalogue must exist by the time the screen is made, since these two
    // subscriptions are not tried again later. Without them a preview that has to be loaded is not
    // placed when its load ends.
    if (core::CharacterManager* catalogue = Catalogue()) {
        definitionLoaded = catalogue->OnCharacterDefinitionDownloadSuccess.Subscribe(
            [this](std::int32_t characterId) { OnFullCharacterRetrieved(characterId); });
        definitionAnswered = catalogue->OnCharacterDefinitionAnswered.Subscribe(
            [this](std::int32_t characterId, bool loaded, const std::string& failure) {
                OnDefinitionAnswered(characterId, loaded, failure);
            });
    }
}

// All three handlers capture this, so they are disconnected before the screen is torn down.
void TeamPickScreen::OnDestroy() {
    tilePressed.Disconnect();
    definitionLoaded.Disconnect();
    definitionAnswered.Disconnect();
    BaseScreen::OnDestroy();
}

void TeamPickScreen::OnShow() {
    BaseScreen::OnShow();
    // The holders may be laid out after the menu's screens are made.
    if (characterHolders.empty()) FindCharacterHolders();
    if (characterHolders.empty() && !missingHoldersLogged) {
        engine::Log::Warning(std::string("[TeamPickScreen] No scene object is tagged \"") + HoldersTag +
                             "\": the team is shown without previews.");
        missingHoldersLogged = true;
    }
    // Each showing starts with an empty team. It is cleared before the slots are redrawn, so they
    // come up empty too.
    selectedTeam.clear();
    UpdateTeamDisplay();
    CreateCharacterButtons();
}

void TeamPickScreen::FindCharacterHolders() {
    characterHolders.clear();
    engine::GameObject* holders = engine().FindWithTag(HoldersTag);
    if (!holders) return;
    // The order of the tagged object's children matters: child 0 holds the first member picked,
    // child 1 the second, and so on.
    for (const auto& child : holders->children()) characterHolders.emplace_back(&child->transform());
}

void TeamPickScreen::BackButtonAction() {
    // The models hang under the tagged scene holders and OnShow does not remove them, so both ways
    // out of the screen clear them.
    ClearPreviews();
    OnBackButtonPress();
}

void TeamPickScreen::ContinueButtonAction() {
    // A press never takes the team above TeamSize, so past this test it has exactly that many
    // members.
    if (selectedTeam.size() < TeamSize) {
        ui::PopupManager* popups = ui::PopupManager::Instance();
        ui::MessageBoxPopup* message = popups ? popups->ShowPopup<ui::MessageBoxPopup>() : nullptr;
        if (!message) return;
        // Only the title comes from the localization table. The caption and button text are
        // constants: Spanish for "es", English for every other language.
        const bool spanish = core::Localization::CurrentLanguage() == "es";
        message->SetTitleText(core::Localization::GetString(MessageTitleKey));
        message->SetCaptionText(spanish ? ShortTeamCaptionEs : ShortTeamCaptionEn);
        message->SetButtonText(spanish ? ShortTeamButtonEs : ShortTeamButtonEn);
        return;
    }
    ClearPreviews();
    std::vector<std::int32_t> team;
    team.reserve(selectedTeam.size());
    // The identifiers keep the order of picking.
    for (const core::GameCharacter* hero : selectedTeam) team.push_back(hero->Identifier());
    OnContinueButtonPress(team);
}

void TeamPickScreen::OnCharacterButtonPointerUp(core::GameCharacter& hero) {
    // Every hero tile of the game raises the same event.
    if (!Shown()) return;
    // Members are matched by identifier, not by address. Removing one closes the gap: with A, B
    // and C picked, pressing B leaves A and C, and C moves to the second slot and holder. A new
    // hero pressed while the team is full changes nothing.
    const auto picked = std::find_if(
        selectedTeam.begin(), selectedTeam.end(),
        [&](const core::GameCharacter* member) { return member->Identifier() == hero.Identifier(); });
    if (picked != selectedTeam.end())
        selectedTeam.erase(picked);
    else if (selectedTeam.size() >= TeamSize)
        return;
    else
        selectedTeam.push_back(&hero);
    UpdateCharacterSelectionButtons();
    UpdateCharacterHolders();
    UpdateTeamDisplay();
}

void TeamPickScreen::UpdateCharacterSelectionButtons() {
    for (const auto& tile : characterSelectionButtons) {
        CharacterButton* live = tile.Get();
        if (!live) continue;
        const std::int32_t identifier = IdentifierOf(*live);
        // The toggle is set from the team instead of being flipped, so tiles and team cannot drift
        // apart.
        live->SetToggled(std::any_of(
            selectedTeam.begin(), selectedTeam.end(),
            [&](const core::GameCharacter* member) { return member->Identifier() == identifier; }));
    }
}

void TeamPickScreen::UpdateTeamDisplay() {
    TeamPanel* panel = teamPanel.Get();
    if (!panel) return;
    core::GameManager* hub = core::GameManager::Instance();
    // The loop runs over the slots, not the members, so slots past the end of the team are
    // emptied. With two members, slot 2 gets no sprite and zero stars.
    for (int i = 0; i < panel->TeamCharacterDisplayCount(); ++i) {
        TeamCharacterDisplay& slot = panel->GetCharacterDisplay(i);
        const core::GameCharacter* member = static_cast<std::size_t>(i) < selectedTeam.size()
                                                ? selectedTeam[static_cast<std::size_t>(i)]
                                                : nullptr;
        slot.SetCharacterSprite(member ? std::optional(member->Portrait()) : std::nullopt);
        slot.SetObtainedStarCount(member && hub ? member->Level(hub->PersistentData()) : 0);
    }
}

void TeamPickScreen::CreateCharacterButtons() {
    // The references are dropped before the old tiles are destroyed. If the hub or catalogue is
    // missing, the list then stays empty.
    characterSelectionButtons.clear();
    engine::GameObject* holder = characterSelectionButtonHolder.Get();
    if (!holder) return;
    ui::TransformExtensions::DestroyChildren(holder->transform());
    core::GameManager* hub = core::GameManager::Instance();
    core::CharacterManager* catalogue = Catalogue();
    if (!hub || !catalogue) return;
    const core::PersistentData& record = hub->PersistentData();
    for (core::GameCharacter& hero : catalogue->GetAllCharacters()) {
        if (!record.IsCharacterUnlocked(hero.Identifier())) continue;
        CharacterButton* button = CharacterButton::InstantiateFor(characterSelectionButtonTemplate, *holder,
                                                                  hero, "TeamPickScreen");
        // Every tile uses the same template, so the first one that cannot be made ends the build,
        // before the sort.
        if (!button) return;
        button->SetLevel(hero.Level(record));
        characterSelectionButtons.emplace_back(button);
    }
    // Only the tiles under the holder are put in order. characterSelectionButtons keeps catalogue
    // order, which is enough because its one reader visits every tile.
    CharacterButton::SortByHero(holder->transform());
}

void TeamPickScreen::ClearPreviews() {
    for (const auto& holder : characterHolders)
        if (engine::Transform* live = holder.Get()) ui::TransformExtensions::DestroyChildren(*live);
}

// All previews are rebuilt on each change, because removing a member shifts the later ones to
// other holders.
void TeamPickScreen::UpdateCharacterHolders() {
    ClearPreviews();
    core::CharacterManager* catalogue = Catalogue();
    if (!catalogue) return;
    for (std::size_t i = 0; i < selectedTeam.size(); ++i) {
        // Without its holder (no tagged object, or fewer holders than members) a member has no
        // preview; the slot and the tile still show it.
        engine::Transform* holder = i < characterHolders.size() ? characterHolders[i].Get() : nullptr;
        if (!holder) continue;
        core::GameCharacter& hero = *selectedTeam[i];
        // The holder stays empty until the load event brings OnFullCharacterRetrieved back here.
        // Each rebuild before that asks for the hero again.
        if (!catalogue->IsCharacterDownloaded(hero.Identifier())) {
            catalogue->RetrieveFullCharacter(hero.Identifier());  // placed when the load event comes
            continue;
        }
        PlacePreview(hero, *holder);
    }
}

void TeamPickScreen::PlacePreview(core::GameCharacter& hero, engine::Transform& holder) {
    const auto& definition = hero.CharacterDefinition();
    const std::string modelName = definition ? definition->characterTemplate.Name() : std::string();
    engine::GameObject* model = nullptr;
    if (!modelName.empty() && engine::TemplateRegistry::Has(modelName))
        model = engine().Instantiate(modelName, &holder.gameObject());
    // A model this build has no template for stands in by its name alone.
    if (!model)
        model = &engine().CreateGameObject(modelName.empty() ? "Model" : modelName, &holder.gameObject());
    // After a rebuild this refers to the last model placed, not to the whole team.
    characterModel = model;

    auto* renderer = model->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    if (!renderer) return;
    for (engine::Material& material : renderer->materials) {
        material.SetShader(HeroRosterScreen::ToonShader);
        // The two name tests are not exclusive and the later one wins: a material named
        // "Metal_Opacity" ends with the additive shader.
        if (utility::StringExtensions::ContainsIgnoreCase(material.name(), "Metal"))
            material.SetShader(HeroRosterScreen::ToonSpecularShader);
        if (utility::StringExtensions::ContainsIgnoreCase(material.name(), "Opacity"))
            material.SetShader(HeroRosterScreen::AdditiveParticleShader);
    }
}

void TeamPickScreen::OnFullCharacterRetrieved(std::int32_t characterId) {
    (void)characterId;  // every preview is rebuilt, whichever hero has loaded
    // A load that ends while the screen is hidden places nothing, and the next showing starts with
    // an empty team anyway.
    if (Shown()) UpdateCharacterHolders();
}

void TeamPickScreen::OnDefinitionAnswered(std::int32_t characterId, bool loaded, const std::string& failure) {
    // Successful loads are handled by OnFullCharacterRetrieved. A failure is logged only if the
    // hero is still in the team, so one removed in the meantime causes no warning.
    if (loaded) return;
    for (const core::GameCharacter* member : selectedTeam)
        if (member->Identifier() == characterId) {
            engine::Log::Warning("[TeamPickScreen] The preview of " + member->Name() +
                                 " could not be loaded: " + failure);
            return;
        }
}

}  // namespace interface
