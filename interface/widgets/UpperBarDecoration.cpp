/*
 * Keeps the top bar's labels and energy fill in step with the player record. The setters and
 * UpdateUI store values in fields; the draw methods then build each text in a stack buffer and
 * hand it to Write, which compares it with the label first. The recharge countdown has no field
 * and is read from the record at each draw. OnCreated draws the fields as they stand, and the
 * routine started by OnEnable calls UpdateUI from then on.
 */
#include "interface/widgets/UpperBarDecoration.h"

#include <array>
#include <charconv>
#include <string>

#include "core/GameManager.h"
#include "core/model/PersistentData.h"
#include "framework/ads/AdsManager.h"
#include "platform/engine/Log.h"
#include "ui/LayoutRectExtensions.h"
#include "utility/FloatExtensions.h"
#include "utility/IntegerExtensions.h"

namespace interface {

namespace {

// A label's text put together on the stack: the bar redraws every second, and most redraws change
// nothing.
class Line {
public:
    // Characters past the 48th are dropped. The longest text built here is a capsule count, 18
    // characters of markup and at most 10 digits, so there is room to spare.
    Line& operator<<(std::string_view text) {
        for (const char c : text)
            if (size < chars.size()) chars[size++] = c;
        return *this;
    }
    Line& operator<<(std::int32_t number) {
        // When the digits do not fit, to_chars reports an error and size stays as it was, so a
        // number is left out whole rather than cut short.
        const auto [end, error] = std::to_chars(chars.data() + size, chars.data() + chars.size(), number);
        if (error == std::errc()) size = static_cast<std::size_t>(end - chars.data());
        return *this;
    }
    // 0 to 59 as two digits ("{0:00}").
    Line& TwoDigits(std::int32_t number) {
        return *this << std::string_view(number < 10 ? "0" : "") << number;
    }
    std::string_view View() const { return {chars.data(), size}; }

private:
    std::array<char, 48> chars{};
    std::size_t size = 0;
};

// The text usually points into a Line temporary that dies at the end of the caller's statement, so
// it is copied into a string for the label and must not be kept.
void Write(const engine::Ref<engine::Text>& label, std::string_view text) {
    engine::Text* shown = label.Get();
    if (shown && shown->text() != text) shown->SetText(std::string(text));
}

// The capsule count with a smaller letter x before it.
void WriteCount(const engine::Ref<engine::Text>& label, std::int32_t count) {
    Write(label, (Line() << "<size=75%>x</size>" << count).View());
}

}  // namespace

// Unlike the other setters this one does not clamp: 12 of 10 reads "12/10" while
// CurrentEnergyRatio holds the fill at 1.
void UpperBarDecoration::SetCurrentEnergy(std::int32_t value) {
    currentEnergy = value;
    UpdateEnergyBar();
}

void UpperBarDecoration::SetMaximumEnergy(std::int32_t value) {
    maximumEnergy = utility::IntegerExtensions::ClampToPositive(value);
    UpdateEnergyBar();
}

void UpperBarDecoration::SetCurrentGems(std::int32_t value) {
    currentGems = utility::IntegerExtensions::ClampToPositive(value);
    DrawGems();
}

void UpperBarDecoration::SetCurrentHeals(std::int32_t value) {
    currentHeals = utility::IntegerExtensions::ClampToPositive(value);
    UpdateConsumableItemDisplays();
}

void UpperBarDecoration::SetCurrentRevives(std::int32_t value) {
    currentRevives = utility::IntegerExtensions::ClampToPositive(value);
    UpdateConsumableItemDisplays();
}

float UpperBarDecoration::CurrentEnergyRatio() const {
    if (maximumEnergy <= 0) return 1.0f;
    return utility::FloatExtensions::ClampToUnit(static_cast<float>(currentEnergy) /
                                                 static_cast<float>(maximumEnergy));
}

void UpperBarDecoration::UpdateUI() {
    const core::PersistentData* record = Record();
    if (!record) return;
    currentEnergy = record->currentEnergy;
    UpdateEnergyBar();
    SetCurrentGems(record->gems);
    // Both counts are stored before a single draw; going through the two setters would draw the
    // pair twice.
    currentHeals = utility::IntegerExtensions::ClampToPositive(record->lifeCapsules);
    currentRevives = utility::IntegerExtensions::ClampToPositive(record->plutoniumCapsules);
    UpdateConsumableItemDisplays();
}

void UpperBarDecoration::BarElementButtonAction(std::int32_t buttonIndex) {
    OnBarElementButtonPressed.Raise(buttonIndex);
}

void UpperBarDecoration::SettingsButtonAction() {
    OnSettingsButtonPressed.Raise();
}

void UpperBarDecoration::ShopButtonAction() {
    // The event is raised with or without an ads manager.
    if (VorquelEntity::AdsManager* ads = VorquelEntity::AdsManager::Instance()) ads->HideBanner();
    OnShopButtonPressed.Raise();
}

bool UpperBarDecoration::VisibleInScreen(int screenIndex) {
    return screenIndex != 0;
}

void UpperBarDecoration::OnCreated() {
    BaseDecoration::OnCreated();
    UpdateEnergyBar();
    UpdateConsumableItemDisplays();
    DrawGems();
}

void UpperBarDecoration::OnEnable() {
    StartCoroutine(StartUpdatingRegularly());
}

void UpperBarDecoration::UpdateEnergyBar() {
    if (engine::RectTransform* fill = energyBarFill.Get())
        ui::LayoutRectExtensions::SetAnchorX(*fill, 0, CurrentEnergyRatio());
    Write(energyBarText, (Line() << currentEnergy << "/" << maximumEnergy).View());
    // The test uses the fixed limit and not maximumEnergy: with 12 units of a maximum of 20, no
    // countdown is shown.
    if (currentEnergy < RechargeLimit) {
        const std::int32_t seconds = SecondsToRecharge();
        // 125 seconds reads "2:05". Minutes are neither padded nor turned into hours, so 3725
        // seconds reads "62:05".
        Write(energyBarTime, (Line() << seconds / 60 << ":").TwoDigits(seconds % 60).View());
    } else {
        Write(energyBarTime, "");
    }
}

void UpperBarDecoration::UpdateConsumableItemDisplays() {
    WriteCount(healAmountText, currentHeals);
    WriteCount(reviveAmountText, currentRevives);
}

void UpperBarDecoration::DrawGems() {
    Write(gemDisplayText, (Line() << currentGems).View());
}

std::int32_t UpperBarDecoration::SecondsToRecharge() {
    // A stored record may hold a negative countdown: it shows as no time left, never as "-2:-05".
    const core::PersistentData* record = Record();
    // Without a record the countdown reads "0:00".
    return record ? utility::IntegerExtensions::ClampToPositive(record->secondsToRechargeEnergy) : 0;
}

core::PersistentData* UpperBarDecoration::Record() {
    core::GameManager* hub = core::GameManager::Instance();
    if (!hub) {
        // The flag is never reset, so each bar logs this once instead of at every regular redraw.
        if (!missingHubLogged)
            engine::Log::Error("[UpperBarDecoration] There is no game manager: the top bar shows no record.");
        missingHubLogged = true;
        return nullptr;
    }
    return &hub->PersistentData();
}

engine::Routine UpperBarDecoration::StartUpdatingRegularly() {
    for (;;) {
        // The wait hands control back to the engine between redraws. The loop has no exit of its
        // own, so without the wait it would never return.
        co_await engine::WaitForSeconds(RedrawInterval);
        UpdateUI();
    }
}

}  // namespace interface
