/*
 * Checks a value holder that raises an event without arguments when its value really changes. The
 * tests set values and count the raises, or read the value back inside a handler. They cover
 * equality for texts, missing values and NaN, the silent setter, and a handler that throws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "utility/EventRecorder.h"
#include "utility/ObservedValue.h"

namespace utility {
namespace {

using Text = std::optional<std::string>;

TEST(ObservedValue, HoldsTheInitialValueWithoutRaising) {
    ObservedValue<std::string> language("en");
    EventRecorder<> changes(language.OnValueChange);
    EXPECT_EQ(language.Value(), "en");
    EXPECT_EQ(changes.Count(), 0u);
}

TEST(ObservedValue, SettingADifferentValueStoresThenRaises) {
    ObservedValue<int> seconds(5);
    std::vector<int> seen;
    // The event passes nothing, so the handler reads the holder. Seeing 4 and 3 rather than 5 and
    // 4 shows that the value is stored before the raise.
    const Connection connection = seconds.OnValueChange.Subscribe([&] { seen.push_back(seconds.Value()); });
    seconds.SetValue(4);
    seconds.SetValue(3);
    EXPECT_EQ(seen, (std::vector<int>{4, 3}));
}

TEST(ObservedValue, SettingTheSameValueRaisesNothing) {
    ObservedValue<std::string> language("en");
    ObservedValue<int> seconds(5);
    EventRecorder<> languageChanges(language.OnValueChange);
    EventRecorder<> secondChanges(seconds.OnValueChange);
    language.SetValue("en");
    seconds.SetValue(5);
    EXPECT_EQ(languageChanges.Count(), 0u);
    EXPECT_EQ(secondChanges.Count(), 0u);
}

TEST(ObservedValue, MissingTextsFollowTheNullRules) {
    ObservedValue<Text> text(std::nullopt);
    EventRecorder<> changes(text.OnValueChange);
    // Missing over missing is no change, while moving between missing and a text counts in both
    // directions.
    text.SetValue(std::nullopt);
    EXPECT_EQ(changes.Count(), 0u);
    text.SetValue("es");
    EXPECT_EQ(changes.Count(), 1u);
    text.SetValue(std::nullopt);
    EXPECT_EQ(changes.Count(), 2u);
    EXPECT_EQ(text.Value(), std::nullopt);
}

TEST(ObservedValue, SetSilentlyNeverRaises) {
    ObservedValue<std::string> language("en");
    EventRecorder<> changes(language.OnValueChange);
    language.SetSilently("es");
    EXPECT_EQ(language.Value(), "es");
    // Compared with the silently stored es, not with the last value that was raised, so this is no
    // change.
    language.SetValue("es");
    EXPECT_EQ(changes.Count(), 0u);
    language.SetValue("en");
    EXPECT_EQ(changes.Count(), 1u);
}

TEST(ObservedValue, SettingWithoutSubscribersJustStores) {
    ObservedValue<int> value(1);
    value.SetValue(2);
    EXPECT_EQ(value.Value(), 2);
}

TEST(ObservedValue, NaNOverNaNIsNoChange) {
    ObservedValue<float> value(std::nanf(""));
    EventRecorder<> changes(value.OnValueChange);
    // NaN is unequal to itself under ==, so a plain comparison would raise here.
    value.SetValue(std::nanf(""));
    EXPECT_EQ(changes.Count(), 0u);
}

TEST(ObservedValue, AThrowingHandlerKeepsTheValueAndStopsTheRest) {
    ObservedValue<int> value(0);
    int later = 0;
    value.OnValueChange += [] { throw std::runtime_error("handler failed"); };
    value.OnValueChange += [&] { ++later; };
    EXPECT_THROW(value.SetValue(1), std::runtime_error);
    // The throw does not roll the value back, though the second handler never runs.
    EXPECT_EQ(value.Value(), 1);
    EXPECT_EQ(later, 0);
}

}  // namespace
}  // namespace utility
