#pragma once

#include <optional>

#include "platform/engine/Object.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"
#include "ui/Popup.h"

namespace interface {

// Tells that a hero is training already. The gym does not set the picture, so the template's
// picture shows.
class TrainingOccupiedPopup : public ui::Popup {
public:
    // Editor data.
    engine::Ref<engine::Image> characterImage;

    std::optional<engine::Sprite> CharacterSprite() const;
    void SetCharacterSprite(std::optional<engine::Sprite> sprite);
};

}  // namespace interface
