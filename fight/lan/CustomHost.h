#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/lan/LanIdentifiers.h"
#include "platform/engine/Object.h"
#include "platform/fightengine/Screen.h"
#include "utility/Event.h"

namespace core {
class CustomNetworkDiscovery;
class GameCharacter;
}  // namespace core

namespace fightengine {
struct CharacterSlot;
}

namespace services {
class LanServer;
struct LanMessage;
}  // namespace services

namespace fight {

// The first form of LAN play, kept for the developer launcher: the host announces its hero in
// the discovery's data, takes one client on the LAN port, loads the hero the client sends
// (integer message 100) and answers "Ready" (text message 100) once that hero is loaded. When the
// client then leaves for the fight, the host follows (onExchangeDone). The game's LAN lobby uses
// GameHost instead.
//
// Made from a builder, so the fields are set before the creation step; the discovery sits on the
// same object. The hero announced is the fight manager's player.
class CustomHost : public fightengine::CharacterSelectionScreen {
public:
    static constexpr std::uint16_t JoinMessageId = 100;
    static constexpr const char* ReadyText = "Ready";

    // The port to serve (0 takes a free one, which ListeningPort tells); the stored setting
    // GameHost.Port replaces it.
    int port = core::DefaultLanGamePort;
    std::string listenAddress = "0.0.0.0";
    // Called once, when the client that was told "Ready" has left for the fight.
    std::function<void()> onExchangeDone;

    CustomHost();
    ~CustomHost() override;

    int ClientCharacterId() const { return clientCharacterId; }
    bool ReadySent() const { return readySent; }
    bool IsActive() const;
    std::uint16_t ListeningPort() const;

    // The slot takes the hero's model template, avatar and portraits.
    static void SetCharacter(fightengine::CharacterSlot& baseCharacter,
                             const core::GameCharacter& gameCharacter);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnClientConnected(const services::LanMessage& message);
    void OnClientDisconnected(const services::LanMessage& message);
    void OnReceivedClientJoin(const services::LanMessage& message);
    void OnFullCharacterAnswered(std::int32_t characterId, bool loaded);
    void Shutdown();

    engine::Ref<core::CustomNetworkDiscovery> networkDiscovery;
    std::unique_ptr<services::LanServer> server;
    std::unique_ptr<services::LanServer> retiredServer;
    utility::Connection definitionAnswered;
    int clientConnectionId = 0;  // 0: none
    int clientCharacterId = -1;
    bool awaitingDefinition = false;
    bool readySent = false;
    bool done = false;
};

}  // namespace fight
