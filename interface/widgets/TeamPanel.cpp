/*
 * Builds a panel's slots and health bars from templates and fills them from a team. CreateControls
 * has to run first, because showing a team, toggling and access by index all work on the two lists
 * it fills. The entries are references that may no longer resolve: the loops skip such entries,
 * while the getters by index throw.
 */
#include "interface/widgets/TeamPanel.h"

#include <optional>
#include <string>
#include <type_traits>

#include "core/GameManager.h"
#include "core/catalog/CharacterManager.h"
#include "core/catalog/GameCharacter.h"
#include "core/model/GameTeam.h"
#include "core/model/PersistentData.h"
#include "interface/widgets/TeamCharacterDisplay.h"
#include "interface/widgets/TeamCharacterHealthBar.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/VerticalLayoutGroup.h"
#include "ui/TransformExtensions.h"
#include "utility/Exceptions.h"

namespace interface {

namespace {

// Instantiates a template under the parent and returns its T component. An object without that
// component is destroyed again, so no stray child stays in the panel, and null tells the caller to
// leave the control out of its list.
template <class T>
T* Make(engine::Engine& engine, const std::string& templateName, engine::GameObject& parent) {
    engine::GameObject* made = engine.Instantiate(templateName, &parent);
    if (!made) return nullptr;  // the engine logs the missing template
    if (T* component = made->GetComponent<T>()) return component;
    engine::Log::Error("[TeamPanel] The template '" + templateName + "' lacks the panel's " +
                       (std::is_same_v<T, TeamCharacterDisplay> ? "slot." : "health bar."));
    engine.Destroy(made);
    return nullptr;
}

// A reference that no longer resolves throws the same exception as a bad index, so the returned
// reference is always to a live control. The sign is tested before the cast to size_t, which would
// turn -1 into a huge index.
template <class T>
T& At(const std::vector<engine::Ref<T>>& list, int index) {
    T* item = index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)].Get()
                                                                  : nullptr;
    if (!item) throw utility::IndexOutOfRangeException();
    return *item;
}

}  // namespace

void TeamPanel::CreateControls(bool withEnergyBars) {
    ui::TransformExtensions::DestroyChildren(gameObject().transform());
    if (auto* layout = GetComponent<engine::VerticalLayoutGroup>())
        layout->SetChildAlignment(withEnergyBars ? engine::TextAnchor::MiddleLeft
                                                 : engine::TextAnchor::MiddleCenter);
    // The old children last until the end of the frame, but the lists are emptied now, so later
    // calls in this frame reach only the new controls.
    teamCharacterDisplays.clear();
    teamCharacterHealthBars.clear();
    for (int i = 0; i < SlotCount; ++i) {
        if (auto* slot = Make<TeamCharacterDisplay>(engine(), teamCharacterDisplayTemplate, gameObject())) {
            slot->SetResponsive(false);
            slot->SetObtainedStarCount(0);
            teamCharacterDisplays.emplace_back(slot);
        }
        if (!withEnergyBars) continue;
        if (auto* bar = Make<TeamCharacterHealthBar>(engine(), teamCharacterHealthBarTemplate, gameObject()))
            teamCharacterHealthBars.emplace_back(bar);
    }
}

TeamCharacterDisplay& TeamPanel::GetCharacterDisplay(int index) const {
    return At(teamCharacterDisplays, index);
}

TeamCharacterHealthBar& TeamPanel::GetCharacterHealthBar(int index) const {
    return At(teamCharacterHealthBars, index);
}

void TeamPanel::SetControlsResponsive(bool value) {
    for (const auto& slot : teamCharacterDisplays)
        if (TeamCharacterDisplay* live = slot.Get()) live->SetResponsive(value);
}

void TeamPanel::ToggleCharacterDisplay(std::int32_t characterIdentifier) {
    for (const auto& slot : teamCharacterDisplays)
        if (TeamCharacterDisplay* live = slot.Get()) {
            const core::GameCharacter* hero = live->LinkedCharacter();
            live->SetToggled(hero && hero->Identifier() == characterIdentifier);
        }
}

// Puts a slot back to standing for nobody. ShowTeam does this before it fills a slot, so the
// portrait, stars and selection of an earlier team cannot remain when filling stops early.
void TeamPanel::ClearSlot(TeamCharacterDisplay& slot) {
    slot.SetLinkedCharacter(nullptr);
    slot.SetCharacterSprite(std::nullopt);
    slot.SetObtainedStarCount(0);
    slot.SetToggled(false);
}

void TeamPanel::ShowTeam(const core::GameTeam& team) {
    core::GameManager* hub = core::GameManager::Instance();
    core::CharacterManager* catalogue = hub ? hub->CharacterManager() : nullptr;
    for (int i = 0; i < TeamCharacterDisplayCount(); ++i) {
        TeamCharacterDisplay* slot = teamCharacterDisplays[static_cast<size_t>(i)].Get();
        // A panel made without bars has an empty bar list, so bar is null for each slot and the
        // bar steps below drop out.
        TeamCharacterHealthBar* bar = i < TeamCharacterHealthBarCount()
                                          ? teamCharacterHealthBars[static_cast<size_t>(i)].Get()
                                          : nullptr;
        if (!slot) continue;
        // With a team of two, slots 0 and 1 are shown and slot 2 is cleared and hidden.
        const bool member = i < team.MemberCount();
        slot->gameObject().SetActive(member);
        if (bar) bar->gameObject().SetActive(member);
        ClearSlot(*slot);
        if (!member) continue;

        const std::int32_t identifier = team[i].CharacterIdentifier();
        // Done ahead of the catalogue check, whose continue would otherwise leave the bar with the
        // hero and health of the team shown before.
        if (bar) {
            bar->SetReferencedCharacterIdentifier(identifier);
            bar->SetFillRatio(team[i].HealthRatio());
        }
        if (!catalogue || !catalogue->IsCharacterAvailable(identifier)) {
            engine::Log::Error("[TeamPanel] Hero " + std::to_string(identifier) +
                               " of the team is not in the catalogue; its slot shows no portrait.");
            continue;
        }
        core::GameCharacter& hero = catalogue->GetCharacter(identifier);
        slot->SetLinkedCharacter(&hero);
        slot->SetCharacterSprite(hero.Portrait());
        // The hub needs no test of its own here: a null hub gives a null catalogue, and the check
        // above has already skipped that case. The hero's level serves directly as the number of
        // obtained stars.
        slot->SetObtainedStarCount(hero.Level(hub->PersistentData()));
    }
}

}  // namespace interface
