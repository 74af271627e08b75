/*
 * Shows a portrait from two flags, crossedOut and healthBarVisible: their setters store the flag
 * and call Redraw, which works out saturation, cross and bar from both. Awake gives the pictures
 * their materials before its first Redraw, because saturation is written into the material. The
 * sprite and the health ratio bypass Redraw and live in the widgets themselves.
 */
#include "fight/hud/CharacterPortrait.h"

#include <cmath>
#include <utility>

#include "platform/engine/ui/Color.h"
#include "platform/engine/ui/Material.h"
#include "ui/LayoutRectExtensions.h"
#include "utility/FloatExtensions.h"

namespace fight {

namespace {

// The portrait's pictures are tinted one by one (a hero who is down loses its colour), so each
// image draws with a material of its own rather than the shared default.
void GiveOwnMaterial(engine::Image* image) {
    if (image == nullptr) return;
    // A material already on the image is copied, so its other settings carry over.
    engine::Material own = image->material() ? *image->material() : engine::Material("UI/Portrait");
    image->SetMaterial(std::move(own));
}

void SetSaturation(engine::Image* image, float saturation) {
    if (image == nullptr) return;
    if (engine::Material* material = image->mutableMaterial())
        material->SetFloat(CharacterPortrait::SaturationProperty, saturation);
}

}  // namespace

void CharacterPortrait::Awake() {
    GiveOwnMaterial(backgroundImage.Get());
    GiveOwnMaterial(characterImage.Get());
    Redraw();
}

const std::optional<engine::Sprite>& CharacterPortrait::CharacterSprite() const {
    // The result is a reference, so the empty value needs static storage to outlive the call.
    static const std::optional<engine::Sprite> none;
    const engine::Image* image = characterImage.Get();
    return image ? image->sprite() : none;
}

void CharacterPortrait::SetCharacterSprite(std::optional<engine::Sprite> value) {
    engine::Image* image = characterImage.Get();
    if (image == nullptr) return;
    const bool shown = value.has_value();
    image->SetSprite(std::move(value));
    image->SetColor(engine::Color(1.0f, 1.0f, 1.0f, shown ? 1.0f : 0.0f));
}

void CharacterPortrait::SetCrossedOut(bool value) {
    crossedOut = value;
    Redraw();
}

void CharacterPortrait::SetHealthBarActive(bool value) {
    healthBarVisible = value;
    Redraw();
}

float CharacterPortrait::HealthRatio() const {
    const engine::RectTransform* rect = healthBarFill.Get();
    return rect ? rect->anchorMax().x : 0.0f;
}

void CharacterPortrait::SetHealthRatio(float value) {
    // NaN is tested apart because its comparisons are all false, so a clamp may let it through.
    if (engine::RectTransform* rect = healthBarFill.Get())
        ui::LayoutRectExtensions::SetAnchorX(
            *rect, 0.0f, std::isnan(value) ? 0.0f : utility::FloatExtensions::ClampToUnit(value));
}

void CharacterPortrait::Redraw() {
    const float saturation = crossedOut ? 0.0f : 1.0f;
    SetSaturation(backgroundImage.Get(), saturation);
    SetSaturation(characterImage.Get(), saturation);
    if (engine::Image* cross = crossOutImage.Get()) cross->gameObject().SetActive(crossedOut);
    // Crossing out does not clear healthBarVisible, so the bar returns by itself when the cross is
    // taken away.
    if (engine::GameObject* bar = healthBar.Get()) bar->SetActive(!crossedOut && healthBarVisible);
}

}  // namespace fight
