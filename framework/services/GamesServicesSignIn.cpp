/*
 * Runs a continuation with the sign-in result, asking the client to sign in only when needed.
 */
#include "framework/services/GamesServicesSignIn.h"

#include <utility>

#include "platform/services/games/GamesServicesClient.h"

namespace VorquelEntity {

void SignInFirst(services::GamesServicesClient& client, std::function<void(bool)> then) {
    if (client.IsSignedIn()) return then(true);
    client.SignIn(std::move(then));
}

}  // namespace VorquelEntity
