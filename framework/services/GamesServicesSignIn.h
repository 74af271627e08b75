#pragma once

#include <functional>

namespace services {
class GamesServicesClient;
}

namespace VorquelEntity {

// The sign-in step every games-services adapter takes before a request: `then(true)` at once when
// the player is signed in, else the local user is signed in and `then` gets the result.
void SignInFirst(services::GamesServicesClient& client, std::function<void(bool)> then);

}  // namespace VorquelEntity
