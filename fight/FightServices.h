#pragma once

#include <string>

namespace fight {

// The platform services the fight's screens and dialogs call, each in one place.

// Unlocks through the current achievements adapter of the framework root; without a root or an
// adapter the unlock is logged and dropped, and the fight goes on.
void UnlockAchievement(const std::string& identifier);

// Asks the advertisement manager for an interstitial: one shows when it has loaded.
void ShowInterstitial();

}  // namespace fight
