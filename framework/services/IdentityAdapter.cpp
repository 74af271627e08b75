#include "framework/services/IdentityAdapter.h"

#include "framework/services/DottedTypeName.h"
#include "platform/engine/Log.h"

namespace VorquelEntity {

std::string IdentityAdapter::TypeName() const {
    return DottedTypeName(typeid(*this));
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
