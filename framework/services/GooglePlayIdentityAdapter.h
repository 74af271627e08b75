#pragma once

#include <string>

#include "framework/services/IdentityAdapter.h"

namespace VorquelEntity {

// The player's identity on the games services. Its identifier is there only once this adapter has
// been initialised and has logged the player in.
class GooglePlayIdentityAdapter : public IdentityAdapter {
public:
    static constexpr const char* LogInFailMessage =
        "Unable to login, please check you're using the proper keystore and/or the configuration of the "
        "services in the Google Play Console is correct.";

    bool IsLoggedIn() const override { return isLoggedIn; }
    bool IsUserIdentifierAvailable() const override { return isInitialized && isLoggedIn; }
    std::string UserIdentifier() const override;
    // Makes sure the games-services client is configured (a default configuration when none yet).
    void Initialize() override;
    void LogIn() override;

private:
    bool isLoggedIn = false;
    bool isInitialized = false;
};

}  // namespace VorquelEntity
