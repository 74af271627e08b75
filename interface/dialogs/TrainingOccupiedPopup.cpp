/*
 * Reads and replaces the dialog's picture through its image reference; with no image, reading
 * gives an empty value and setting does nothing.
 */
#include "interface/dialogs/TrainingOccupiedPopup.h"

#include <utility>

namespace interface {

std::optional<engine::Sprite> TrainingOccupiedPopup::CharacterSprite() const {
    const engine::Image* image = characterImage.Get();
    return image ? image->sprite() : std::nullopt;
}

void TrainingOccupiedPopup::SetCharacterSprite(std::optional<engine::Sprite> sprite) {
    if (engine::Image* image = characterImage.Get()) image->SetSprite(std::move(sprite));
}

}  // namespace interface
