#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/lan/LanIdentifiers.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "utility/Event.h"

namespace services {
class LanServer;
struct LanMessage;
}  // namespace services

namespace core {

class CustomNetworkDiscovery;

// The LAN host: it announces itself, takes one client on its port and exchanges the picks with it.
// The client's hero arrives as an integer message (100); the host answers with the text
// "{hero};{stage}" (100). A component of the hub, so it outlives scene loads.
class GameHost : public engine::Component {
public:
    static constexpr std::uint16_t CharacterMessageId = 100;

    // The port to serve (0 takes a free one, which ListeningPort tells); the stored setting
    // GameHost.Port replaces it at Initialize.
    int port = DefaultLanGamePort;
    std::string listenAddress = "0.0.0.0";
    LanIdentifierChecks checks;

    utility::Event<> OnClientConnected;
    utility::Event<> OnClientDisconnected;
    utility::Event<> OnClientReady;

    GameHost();
    ~GameHost() override;

    void Initialize();
    // Safe when never initialised.
    void Deinitialize();
    void SendReadyMessage();

    int LocalCharacterId() const { return localCharacterId; }
    void SetLocalCharacterId(int value) { localCharacterId = value; }
    int RemoteCharacterId() const { return remoteCharacterId; }
    int StageId() const { return stageId; }
    void SetStageId(int value) { stageId = value; }
    bool IsActive() const;
    bool HasClient() const { return clientConnectionId != 0; }
    std::uint16_t ListeningPort() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnClientSentConnectionMessage(const services::LanMessage& message);
    void OnClientSentDisconnectionMessage(const services::LanMessage& message);
    void OnReceivedClientCharacter(const services::LanMessage& message);
    void EndExchange(const std::string& reason);

    engine::Ref<CustomNetworkDiscovery> networkDiscovery;
    std::unique_ptr<services::LanServer> server;
    std::unique_ptr<services::LanServer> retiredServer;
    int localCharacterId = 0;
    int remoteCharacterId = -1;
    int stageId = 0;
    int clientConnectionId = 0;  // 0: none
};

}  // namespace core
