/*
 * Resolves the player's identifier from two settings keys and then the device, and reports each
 * login as a success on the spot.
 */
#include "framework/services/StandaloneIdentityAdapter.h"

#include "platform/engine/Application.h"
#include "platform/engine/Settings.h"

namespace VorquelEntity {

std::string StandaloneIdentityAdapter::GetStoredIdentifier() {
    const std::string preferred = engine::Settings::GetString(std::string(UserIdPrefsKey) + "True", "");
    if (!preferred.empty()) return preferred;
    return engine::Settings::GetString(std::string(UserIdPrefsKey) + "False", "");
}

std::string StandaloneIdentityAdapter::UserIdentifier() const {
    if (!IsUserIdentifierAvailable()) return {};
    std::string stored = GetStoredIdentifier();
    return stored.empty() ? engine::Application::deviceUniqueIdentifier() : stored;
}

void StandaloneIdentityAdapter::LogIn() {
    // Set before the identifier is read, because UserIdentifier answers empty while logged out.
    isLoggedIn = true;
    NotifyLogInSuccess(UserIdentifier());
}

}  // namespace VorquelEntity
