#pragma once

#include "platform/services/games/GamesServicesClient.h"

namespace services {

// The platform's games-services entry point: one client per engine, made on first use from the
// current engine (its data directory, device, cloud directory setting). A new engine (the next
// test) gets a fresh client. Main thread only.
class GamesServices {
public:
    static GamesServicesClient& Instance();
    // Replaces the current engine's client with one made from `options` (tests that point the cloud
    // somewhere else, or play a second device).
    static GamesServicesClient& Replace(GamesServicesClient::Options options);
    // Drops the client; the next Instance() makes a new one.
    static void Reset();
};

}  // namespace services
