/*
 * Holds the one games-services client of the process and ties it to the current engine. Instance
 * makes a client on first use and again when the engine's main queue has changed; Replace puts in
 * one with given options.
 */
#include "platform/services/games/GamesServices.h"

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/MainThreadQueue.h"

namespace services {

namespace {

struct Slot {
    std::unique_ptr<GamesServicesClient> client;
    std::weak_ptr<engine::MainThreadQueue> engineQueue;  // names the engine the client was made for
};

Slot& TheSlot() {
    static Slot slot;
    return slot;
}

}  // namespace

GamesServicesClient& GamesServices::Instance() {
    Slot& slot = TheSlot();
    const std::shared_ptr<engine::MainThreadQueue>& queue = engine::Engine::Current().MainQueue();
    // An expired queue locks to null and so differs from a live one.
    if (!slot.client || slot.engineQueue.lock() != queue)
        return Replace(GamesServicesClient::OptionsForCurrentEngine());
    return *slot.client;
}

GamesServicesClient& GamesServices::Replace(GamesServicesClient::Options options) {
    Slot& slot = TheSlot();
    // The old client is destroyed before the new one is built, and references to it end here.
    slot.client.reset();
    slot.engineQueue = engine::Engine::Current().MainQueue();
    slot.client = std::make_unique<GamesServicesClient>(std::move(options));
    return *slot.client;
}

void GamesServices::Reset() {
    Slot& slot = TheSlot();
    slot.client.reset();
    slot.engineQueue.reset();
}

}  // namespace services
