#include "framework/services/GooglePlayIdentityAdapter.h"

#include "platform/services/games/GamesServices.h"

namespace VorquelEntity {

std::string GooglePlayIdentityAdapter::UserIdentifier() const {
    return IsUserIdentifierAvailable() ? services::GamesServices::Instance().UserIdentifier() : std::string();
}

void GooglePlayIdentityAdapter::Initialize() {
    services::GamesServicesClient& client = services::GamesServices::Instance();
    if (client.ConfigurationCount() == 0) client.Configure(services::ClientConfigurationBuilder().Build());
    isInitialized = true;
}

void GooglePlayIdentityAdapter::LogIn() {
    const engine::Ref<GooglePlayIdentityAdapter> self(this);
    services::GamesServices::Instance().SignIn([self](bool success) {
        GooglePlayIdentityAdapter* adapter = self.Get();
        if (!adapter) return;
        if (!success) return adapter->NotifyLogInFail(LogInFailMessage);
        adapter->isLoggedIn = true;
        adapter->NotifyLogInSuccess(services::GamesServices::Instance().UserIdentifier());
    });
}

}  // namespace VorquelEntity
