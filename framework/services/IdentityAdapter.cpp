#include "framework/services/IdentityAdapter.h"

#include "platform/engine/Log.h"
#include "utility/TypeName.h"

namespace VorquelEntity {

std::string IdentityAdapter::TypeName() const {
    return utility::DottedTypeName(typeid(*this));
}

void IdentityAdapter::NotifyLogInSuccess(const std::string& identifier) {
    engine::Log::Info(TypeName() + ": Login success (id: " + identifier + ")");
    OnLogInSuccess.Raise(identifier);
}

void IdentityAdapter::NotifyLogInFail(const std::string& errorMessage) {
    engine::Log::Info(TypeName() + ": Login fail. " + errorMessage + ".");
    OnLogInFail.Raise(errorMessage);
}

}  // namespace VorquelEntity
