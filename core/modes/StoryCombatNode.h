#pragma once

#include <cstdint>

#include "core/modes/StoryNode.h"

namespace core {

// A fight of the chapter: the opponent hero and its base level (the player's prestige is added).
// Traversing a final node completes the chapter.
class StoryCombatNode : public StoryNode {
public:
    std::int32_t EnemyIdentifier() const { return enemyIdentifier; }
    std::int32_t EnemyLevel() const { return enemyLevel; }
    bool IsFinal() const { return isFinal; }

    std::int32_t enemyIdentifier = 0;
    std::int32_t enemyLevel = 0;
    bool isFinal = false;
    bool isCleared = false;  // editor data; the record says what is cleared
};

}  // namespace core
