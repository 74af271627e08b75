#pragma once

#include <string>

#include "framework/services/IdentityAdapter.h"

namespace VorquelEntity {

// The player's identity without the games services: an identifier kept in the settings, or else
// the device's own. Logging in never fails.
class StandaloneIdentityAdapter : public IdentityAdapter {
public:
    // Read, never written: the stored identifier sits under this key followed by "True", or else
    // "False".
    static constexpr const char* UserIdPrefsKey = "STANDALONE_LOGIN_USER_ID";

    bool IsLoggedIn() const override { return isLoggedIn; }
    bool IsUserIdentifierAvailable() const override { return isInitialized && isLoggedIn; }
    // The stored identifier, else the device's; empty until initialised and logged in.
    std::string UserIdentifier() const override;
    void Initialize() override { isInitialized = true; }
    void LogIn() override;

    static std::string GetStoredIdentifier();

private:
    bool isLoggedIn = false;
    bool isInitialized = false;
};

}  // namespace VorquelEntity
