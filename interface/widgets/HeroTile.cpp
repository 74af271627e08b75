/*
 * Gives a tile its toggle colours and its pulse, both driven by one flag: SetToggled recolours the
 * images at once, while the routine started by OnEnable reads the flag each frame. Awake fills the
 * star list that derived tiles read through StarImages.
 */
#include "interface/widgets/HeroTile.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "utility/IListExtensions.h"

namespace interface {

std::optional<engine::Sprite> HeroTile::CharacterSprite() const {
    const engine::Image* image = characterImage.Get();
    return image ? image->sprite() : std::nullopt;
}

void HeroTile::SetToggled(bool value) {
    isToggled = value;
    const std::size_t state = value ? ToggledState : UntoggledState;
    if (engine::Image* image = backgroundImage.Get()) image->SetColor(backgroundColors[state]);
    if (engine::Image* image = linesImage.Get()) image->SetColor(borderColors[state]);
    if (engine::Image* image = borderImage.Get()) image->SetColor(borderColors[state]);
}

engine::RectTransform* HeroTile::Rect() const {
    return GetComponent<engine::RectTransform>();
}

void HeroTile::Awake() {
    // Cleared first, so a second run cannot list a star twice.
    starImages.clear();
    if (const engine::Transform* holder = starHolder.Get())
        for (const auto& child : holder->gameObject().children())
            utility::IListExtensions::AddIfNotNull(starImages,
                                                   engine::Ref(child->GetComponent<engine::Image>()));
}

void HeroTile::OnEnable() {
    StartCoroutine(PlayPulse());
}

void HeroTile::OnPulse(float) {}

// Toggled, the scale swings between 0.98 and 1.06. Untoggled, 1 is written each frame, which
// brings back a tile caught in mid-pulse, and OnPulse still runs.
engine::Routine HeroTile::PlayPulse() {
    for (;;) {
        const float phase = PulseSpeed * engine::Time::timeSinceLevelLoad();
        const float scale = isToggled ? PulseCentre + PulseAmplitude * std::sin(phase) : 1.0f;
        gameObject().transform().SetLocalScale({scale, scale, scale});
        OnPulse(phase);
        co_await engine::NextFrame();
    }
}

}  // namespace interface
