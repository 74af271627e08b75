#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Transform.h"
#include "ui/BaseScreen.h"
#include "utility/Event.h"

namespace core {
class CharacterManager;
class GameCharacter;
}  // namespace core

namespace interface {

class CharacterButton;
class TeamPanel;

// Picks a team of three different unlocked heroes, for a story chapter or a survival run (the
// menu decides which): a tile per unlocked hero, the team's three slots, and a 3D preview of each
// picked hero on the holders under the scene object tagged "TeamTransformHolders". The team goes,
// as hero identifiers in pick order, to whoever listens to the continue event.
class TeamPickScreen : public ui::BaseScreen {
public:
    static constexpr const char* HoldersTag = "TeamTransformHolders";
    static constexpr std::size_t TeamSize = 3;
    static constexpr const char* MessageTitleKey = "Popup.LeaveOnline.Title";
    // The refusal of a short team is written here, not in the table, in the two languages.
    static constexpr const char* ShortTeamCaptionEs =
        "Debes seleccionar a tres personajes antes de continuar.";
    static constexpr const char* ShortTeamCaptionEn =
        "You must select three different characters to proceed.";
    static constexpr const char* ShortTeamButtonEs = "Entendido";
    static constexpr const char* ShortTeamButtonEn = "OK";

    // Editor data.
    std::string characterSelectionButtonTemplate;
    engine::Ref<engine::GameObject> characterSelectionButtonHolder;
    engine::Ref<TeamPanel> teamPanel;

    // The preview holders in sibling order, found under the tagged object; none without it.
    std::vector<engine::Ref<engine::Transform>> characterHolders;
    // The tiles of the last rebuild, and the preview model placed last.
    std::vector<engine::Ref<CharacterButton>> characterSelectionButtons;
    engine::Ref<engine::GameObject> characterModel;

    utility::Event<> OnBackButtonPress;
    // Exactly three identifiers, in pick order.
    utility::Event<std::vector<std::int32_t>> OnContinueButtonPress;

    // The team in pick order: at most three heroes, no two alike, all unlocked.
    const std::vector<core::GameCharacter*>& SelectedTeam() const { return selectedTeam; }

    // Bound to the screen's buttons. Both clear the previews; continue with fewer than three
    // heroes shows a message instead and raises nothing.
    void BackButtonAction();
    void ContinueButtonAction();

protected:
    void OnCreated() override;
    void OnDestroy() override;
    // Starts with an empty team and rebuilds the tiles from the record (heroes unlocked meanwhile
    // appear). Previews placed before stay until the next pick change.
    void OnShow() override;

private:
    void UpdateTeamDisplay();
    void CreateCharacterButtons();
    void OnCharacterButtonPointerUp(core::GameCharacter& hero);
    void UpdateCharacterSelectionButtons();
    void UpdateCharacterHolders();
    void OnFullCharacterRetrieved(std::int32_t characterId);
    void OnDefinitionAnswered(std::int32_t characterId, bool loaded, const std::string& failure);
    void PlacePreview(core::GameCharacter& hero, engine::Transform& holder);
    void FindCharacterHolders();
    void ClearPreviews();

    std::vector<core::GameCharacter*> selectedTeam;
    bool missingHoldersLogged = false;
    utility::Connection tilePressed;
    utility::Connection definitionLoaded;
    utility::Connection definitionAnswered;
};

}  // namespace interface
