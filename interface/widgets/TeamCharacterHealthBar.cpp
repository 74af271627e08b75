/*
 * Draws one health ratio as a fill width, two gradient colours and a label, all worked out from
 * the stored fillRatio. SetFillRatio cleans the value before the three redraws, and Awake runs the
 * same three, so a bar not yet given a ratio shows its default of 1.
 */
#include "interface/widgets/TeamCharacterHealthBar.h"

#include <cmath>

#include "core/services/Localization.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Vector.h"
#include "ui/LayoutRectExtensions.h"
#include "utility/FloatExtensions.h"

namespace interface {

namespace {
struct SharedEvents {
    utility::Event<std::int32_t> onPress;
};
}  // namespace

utility::Event<std::int32_t>& TeamCharacterHealthBar::OnPress() {
    return engine::Engine::Current().Service<SharedEvents>().onPress;
}

void TeamCharacterHealthBar::SetFillRatio(float value) {
    const float clamped = utility::FloatExtensions::ClampToUnit(value);
    // A NaN would fail both comparisons in UpdateLabel and so read as curable, and would spread
    // into the anchor.
    fillRatio = std::isnan(clamped) ? 0.0f : clamped;
    UpdateFill();
    UpdateColors();
    UpdateLabel();
}

void TeamCharacterHealthBar::PressAction() {
    OnPress().Raise(referencedCharacterIdentifier);
}

void TeamCharacterHealthBar::Awake() {
    UpdateFill();
    UpdateColors();
    UpdateLabel();
}

void TeamCharacterHealthBar::UpdateFill() {
    engine::Image* image = fill.Get();
    engine::RectTransform* rect = image ? image->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    // Maps the ratio onto minimumFillX..1: with 0.0696, a ratio of 0.5 gives 0.0696 + 0.9304 * 0.5
    // = 0.5348.
    ui::LayoutRectExtensions::SetAnchorX(*rect, 0, engine::LerpUnclamped(minimumFillX, 1, fillRatio));
}

void TeamCharacterHealthBar::UpdateColors() {
    if (engine::Image* image = overlay.Get()) image->SetColor(overlayColorOverRange.Evaluate(fillRatio));
    if (engine::Image* image = fill.Get()) image->SetColor(fillColorOverRange.Evaluate(fillRatio));
}

void TeamCharacterHealthBar::UpdateLabel() {
    engine::Text* label = text.Get();
    if (!label) return;
    // Both comparisons are strict, so a ratio equal to either bound is curable.
    const std::string& key =
        fillRatio > FullAbove ? fullText : (fillRatio < EmptyBelow ? emptyText : curableText);
    label->SetText(core::Localization::GetString(key));
}

}  // namespace interface
