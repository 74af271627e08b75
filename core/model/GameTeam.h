#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/model/GameTeamMember.h"
#include "core/model/PersistentStoryModeTeam.h"

namespace core {

// The heroes the player takes through a story chapter, in team order, with the one selected to
// fight the next combat. A new team has no members, so it cannot fight until one is chosen.
class GameTeam {
public:
    // New members for the identifiers, in order, at full health. The selection is cleared: it
    // named a member of the team being replaced.
    void InitializeMembers(std::span<const std::int32_t> characterIdentifiers);
    // Sets the members' ratios in order, clamped to 0..1; extra values are ignored and members
    // beyond the values keep theirs.
    void SetMemberHealths(std::span<const float> healthRatios);
    PersistentStoryModeTeam ConvertToPersistentData() const;

    // The first member with the hero, or nullptr.
    GameTeamMember* GetMemberWithIdentifier(std::int32_t characterIdentifier);
    const GameTeamMember* GetMemberWithIdentifier(std::int32_t characterIdentifier) const;
    bool ContainsMemberWithIdentifier(std::int32_t characterIdentifier) const;
    // Selects the first member with the hero; none when the team has no such member.
    void SelectMemberWithIdentifier(std::int32_t characterIdentifier);

    // At least one member is not dead.
    bool IsAbleToFight() const;
    int MemberCount() const { return static_cast<int>(gameTeam.size()); }
    // An index outside the team throws ArgumentOutOfRangeException.
    GameTeamMember& Item(int index);
    const GameTeamMember& Item(int index) const;
    GameTeamMember& operator[](int index) { return Item(index); }
    const GameTeamMember& operator[](int index) const { return Item(index); }
    GameTeamMember* SelectedMember();
    const GameTeamMember* SelectedMember() const;

    // The largest saved level of the members, 0 for no members.
    std::int32_t MaximumLevel() const;
    // The members' saved levels summed and divided as a float by the member count (NaN for none).
    float MeanLevel() const;

    auto begin() { return gameTeam.begin(); }
    auto end() { return gameTeam.end(); }
    auto begin() const { return gameTeam.cbegin(); }
    auto end() const { return gameTeam.cend(); }

private:
    std::vector<GameTeamMember> gameTeam;
    int selectedMember = -1;  // index into gameTeam
};

}  // namespace core
