#pragma once

#include <string>

#include "utility/Event.h"

namespace VorquelEntity {

// An identity back end: who the player is on some platform.
class IIdentityAdapter {
public:
    virtual ~IIdentityAdapter() = default;

    virtual bool IsLoggedIn() const = 0;
    virtual bool IsUserIdentifierAvailable() const = 0;
    // Empty while no identifier is available.
    virtual std::string UserIdentifier() const = 0;
    utility::Event<const std::string&> OnLogInFail;     // the error message
    utility::Event<const std::string&> OnLogInSuccess;  // the user identifier
    virtual void Initialize() = 0;
    virtual void LogIn() = 0;
};

}  // namespace VorquelEntity
