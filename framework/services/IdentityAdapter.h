#pragma once

#include <string>

#include "framework/services/IIdentityAdapter.h"
#include "platform/engine/Component.h"

namespace VorquelEntity {

// The base of the identity back ends; a component beside the identity manager.
class IdentityAdapter : public engine::Component, public IIdentityAdapter {
public:
    // The run-time type with its namespace, as the log texts write it.
    std::string TypeName() const;

protected:
    IdentityAdapter() = default;

    // Logs "{0}: Login success (id: {1})" and raises OnLogInSuccess.
    void NotifyLogInSuccess(const std::string& identifier);
    // Logs "{0}: Login fail. {1}." and raises OnLogInFail.
    void NotifyLogInFail(const std::string& errorMessage);
};

}  // namespace VorquelEntity
