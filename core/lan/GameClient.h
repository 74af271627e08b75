#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/lan/LanIdentifiers.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "utility/Event.h"

namespace services {
class LanClient;
struct LanMessage;
}  // namespace services

namespace core {

class CustomNetworkDiscovery;

// The LAN client: it listens for a host's announcement, connects to the first host it hears and
// stays with it until it is shut down (other hosts and repeated announcements are ignored), sends
// its hero (integer message 100) and waits for the host's "{hero};{stage}" (text message 100).
class GameClient : public engine::Component {
public:
    static constexpr std::uint16_t CharacterMessageId = 100;

    // The host's port; the stored setting GameHost.Port replaces it at Initialize.
    int port = DefaultLanGamePort;
    LanIdentifierChecks checks;

    utility::Event<> OnHostConnect;
    utility::Event<> OnHostDisconnect;
    utility::Event<> OnHostReady;

    GameClient();
    ~GameClient() override;

    void Initialize();
    // Safe when never initialised.
    void Deinitialize();
    void SendReadyMessage();
    void OnReceivedHostBroadcast(const std::string& ipAddress, const std::string& data);

    int LocalCharacterId() const { return localCharacterId; }
    void SetLocalCharacterId(int value) { localCharacterId = value; }
    int RemoteCharacterId() const { return remoteCharacterId; }
    int StageId() const { return stageId; }
    const std::string& RemoteIPAddress() const { return remoteIPAddress; }
    bool ConnectedToHost() const { return connectedToHost; }
    bool HostIsReady() const { return hostIsReady; }
    bool HostCharacterIsLoaded() const { return hostCharacterIsLoaded; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnConnectedToHost(const services::LanMessage& message);
    void OnLostConnection(const services::LanMessage& message);
    void OnReceivedHostReady(const services::LanMessage& message);

    engine::Ref<CustomNetworkDiscovery> networkDiscovery;
    utility::HandlerToken broadcastToken;
    std::unique_ptr<services::LanClient> networkClient;
    std::unique_ptr<services::LanClient> retiredClient;
    int localCharacterId = 0;
    int remoteCharacterId = 0;
    int stageId = 0;
    std::string remoteIPAddress;
    bool connectedToHost = false;
    bool hostIsReady = false;
    bool hostCharacterIsLoaded = false;
};

}  // namespace core
