/*
 * Keeps the story team as a list in team order, plus the index of the selected member. Lookups by
 * hero return pointers into that list, so InitializeMembers, which rebuilds it, makes earlier
 * pointers invalid. The const overloads cast constness away to share one implementation; that
 * holds only as long as the non-const versions change nothing themselves.
 */
#include "core/model/GameTeam.h"

#include <algorithm>

#include "utility/Exceptions.h"
#include "utility/IListExtensions.h"
#include "utility/IntegerExtensions.h"

namespace core {

void GameTeam::InitializeMembers(std::span<const std::int32_t> characterIdentifiers) {
    gameTeam.clear();
    gameTeam.reserve(characterIdentifiers.size());
    for (const std::int32_t identifier : characterIdentifiers) gameTeam.emplace_back(identifier);
    // -1 means no selection. An old index could also lie past the end of a shorter new team.
    selectedMember = -1;
}

void GameTeam::SetMemberHealths(std::span<const float> healthRatios) {
    int position = 0;
    for (const float ratio : healthRatios) {
        // With two members and the ratios 0.5, 2.0 and 0.3, the members get 0.5 and 1.0, and the
        // loop stops at position 2.
        if (!utility::IListExtensions::IndexIsValid(gameTeam, position)) break;
        gameTeam[static_cast<std::size_t>(position)].SetHealthRatio(ratio);
        ++position;
    }
}

// The two lists run in parallel: the same position in both belongs to the same member. The
// selection is not copied.
PersistentStoryModeTeam GameTeam::ConvertToPersistentData() const {
    PersistentStoryModeTeam stored;
    stored.memberIdentifiers.reserve(gameTeam.size());
    stored.memberHealthRatios.reserve(gameTeam.size());
    for (const GameTeamMember& member : gameTeam) {
        stored.memberIdentifiers.push_back(member.CharacterIdentifier());
        stored.memberHealthRatios.push_back(member.HealthRatio());
    }
    return stored;
}

GameTeamMember* GameTeam::GetMemberWithIdentifier(std::int32_t characterIdentifier) {
    const auto found = std::find_if(gameTeam.begin(), gameTeam.end(), [&](const GameTeamMember& member) {
        return member.CharacterIdentifier() == characterIdentifier;
    });
    return found == gameTeam.end() ? nullptr : &*found;
}

const GameTeamMember* GameTeam::GetMemberWithIdentifier(std::int32_t characterIdentifier) const {
    return const_cast<GameTeam*>(this)->GetMemberWithIdentifier(characterIdentifier);
}

bool GameTeam::ContainsMemberWithIdentifier(std::int32_t characterIdentifier) const {
    return GetMemberWithIdentifier(characterIdentifier) != nullptr;
}

void GameTeam::SelectMemberWithIdentifier(std::int32_t characterIdentifier) {
    const GameTeamMember* member = GetMemberWithIdentifier(characterIdentifier);
    // The distance from the first element is the index, so the third member gives 2. An index,
    // unlike a pointer, stays meaningful when the team is copied.
    selectedMember = member ? static_cast<int>(member - gameTeam.data()) : -1;
}

// Dead means a ratio below DeadBelow, so 0.00005 counts as dead although it is not 0. An empty
// team gives false.
bool GameTeam::IsAbleToFight() const {
    return std::any_of(gameTeam.begin(), gameTeam.end(),
                       [](const GameTeamMember& member) { return !member.IsDead(); });
}

GameTeamMember& GameTeam::Item(int index) {
    if (!utility::IListExtensions::IndexIsValid(gameTeam, index))
        throw utility::ArgumentOutOfRangeException("index");
    return gameTeam[static_cast<std::size_t>(index)];
}

const GameTeamMember& GameTeam::Item(int index) const {
    return const_cast<GameTeam*>(this)->Item(index);
}

GameTeamMember* GameTeam::SelectedMember() {
    // The index needs no upper check: the list changes its length only in InitializeMembers, which
    // also clears the selection.
    return selectedMember >= 0 ? &gameTeam[static_cast<std::size_t>(selectedMember)] : nullptr;
}

const GameTeamMember* GameTeam::SelectedMember() const {
    return const_cast<GameTeam*>(this)->SelectedMember();
}

std::int32_t GameTeam::MaximumLevel() const {
    // Starting from 0 covers the empty team, and also keeps the result at 0 should stored levels
    // be negative.
    std::int32_t maximum = 0;
    for (const GameTeamMember& member : gameTeam) maximum = std::max(maximum, member.GetCharacterLevel());
    return maximum;
}

float GameTeam::MeanLevel() const {
    int sum = 0;
    for (const GameTeamMember& member : gameTeam) sum += member.GetCharacterLevel();
    // Levels 2 and 3 give 2.5, where an integer division would give 2.
    return utility::IntegerExtensions::DivideAsFloat(sum, MemberCount());
}

}  // namespace core
