#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/lan/LanIdentifiers.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "utility/Event.h"

namespace core {
class CustomNetworkDiscovery;
}

namespace services {
class LanClient;
struct LanMessage;
}  // namespace services

namespace fight {

// The client of the first form of LAN play (see CustomHost): it listens for a host, takes the
// host's hero from the announcement, connects, loads that hero, sends its own (integer message
// 100) and waits for the host's "Ready" (text message 100, any case). Then it leaves the exchange,
// which tells the host to go to the fight too, and calls onExchangeDone. A host lost before that
// is forgotten and the client listens again.
//
// After the exchange the object outlives the scene load into the fight, whose launcher joins the
// host's address from here (HostIpAddress), and goes with the load after the fight.
class CustomClient : public engine::Component {
public:
    static constexpr std::uint16_t JoinMessageId = 100;
    static constexpr const char* ReadyText = "Ready";

    // The host's port; the stored setting GameHost.Port replaces it.
    int port = core::DefaultLanGamePort;
    // Called once, when the exchange has ended and the fight can be opened.
    std::function<void()> onExchangeDone;

    CustomClient();
    ~CustomClient() override;

    void OnReceivedHostBroadcast(const std::string& ipAddress, const std::string& data);

    int HostCharacterId() const { return hostCharacterId; }
    const std::string& HostIpAddress() const { return hostIpAddress; }
    bool ConnectedToHost() const { return connectedToHost; }
    bool HostIsReady() const { return hostIsReady; }
    bool HostCharacterIsLoaded() const { return hostCharacterIsLoaded; }
    bool ExchangeDone() const { return done; }
    // How many waits for a host have been started (one per host found).
    int WaitsStarted() const { return waitsStarted; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine StartWaitingToJoin();
    void OnConnectedToHost(const services::LanMessage& message);
    void OnLostConnection(const services::LanMessage& message);
    void OnReceivedHostReady(const services::LanMessage& message);
    void OnFullCharacterAnswered(std::int32_t characterId, bool loaded);
    // Forgets the host and listens for one again.
    void DropHost(const std::string& reason);
    // A new network client that hands the host's connect, disconnect and join messages here.
    void CreateNetworkClient();
    void CloseConnection();
    void FollowSceneLoads();

    engine::Ref<core::CustomNetworkDiscovery> networkDiscovery;
    utility::HandlerToken broadcastToken;
    std::unique_ptr<services::LanClient> networkClient;
    std::unique_ptr<services::LanClient> retiredClient;
    utility::Connection definitionAnswered;
    engine::Coroutine waiting;
    int hostCharacterId = -1;
    std::string hostIpAddress;
    std::optional<std::string> ignoredData;  // the last announcement turned away, logged once
    bool connectedToHost = false;
    bool hostIsReady = false;
    bool hostCharacterIsLoaded = false;
    bool done = false;
    int waitsStarted = 0;
    // Scene loads seen since the exchange ended: the fight's, then the one that ends the object.
    std::string lastScene;
    int sceneChanges = 0;
};

}  // namespace fight
