#include "framework/services/GooglePlayIdentityAdapter.h"

#include "platform/engine/Engine.h"
#include "platform/services/games/GamesServicesClient.h"

namespace VorquelEntity {

std::string GooglePlayIdentityAdapter::UserIdentifier() const {
    return IsUserIdentifierAvailable() ? engine().Service<services::GamesServicesClient>().UserIdentifier()
                                       : std::string();
}

void GooglePlayIdentityAdapter::Initialize() {
    services::GamesServicesClient& client = engine().Service<services::GamesServicesClient>();
    if (client.ConfigurationCount() == 0) client.Configure(services::ClientConfigurationBuilder().Build());
    isInitialized = true;
}

void GooglePlayIdentityAdapter::LogIn() {
    const engine::Ref<GooglePlayIdentityAdapter> self(this);
    engine().Service<services::GamesServicesClient>().SignIn([self](bool success) {
        GooglePlayIdentityAdapter* adapter = self.Get();
        if (!adapter) return;
        if (!success) return adapter->NotifyLogInFail(LogInFailMessage);
        adapter->isLoggedIn = true;
        adapter->NotifyLogInSuccess(
            adapter->engine().Service<services::GamesServicesClient>().UserIdentifier());
    });
}

}  // namespace VorquelEntity
