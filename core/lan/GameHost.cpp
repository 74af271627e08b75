/*
 * Announces this machine on the network, accepts a single client and trades picks with it.
 * Initialize starts the announcement, opens the port and registers the handlers; Update has to
 * keep polling the server. The stored connection number ties the handlers together: connecting
 * sets it, and a hero or a disconnection counts only when it carries the same number. When the
 * client goes, the host announces itself again.
 */
#include "core/lan/GameHost.h"

#include "core/GameManager.h"
#include "core/lan/CustomNetworkDiscovery.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/services/lan/LanServer.h"

namespace core {

namespace {
void LogWarning(const std::string& message) {
    engine::Log::Warning("[GameHost] " + message);
}
}  // namespace

GameHost::GameHost() = default;

GameHost::~GameHost() = default;

void GameHost::Initialize() {
    if (IsActive()) Deinitialize();
    networkDiscovery = GetComponent<CustomNetworkDiscovery>();
    if (CustomNetworkDiscovery* discovery = networkDiscovery.Get()) {
        discovery->SetEnabled(true);
        if (discovery->Initialize()) discovery->StartAsServer();
    } else {
        LogWarning("There is no discovery beside the host: clients cannot find it.");
    }
    server = std::make_unique<services::LanServer>("GameHost");
    // One client: a second connection is refused by the server itself.
    const utility::Status listening = server->Listen(LanGamePort(port), listenAddress, 1);
    // Initialize returns nothing, so a failed Listen is reported only by this log entry, and the
    // handlers are registered all the same.
    if (!listening) engine::Log::Error("[GameHost] The host cannot serve: " + listening.Error() + ".");
    using services::LanMessage;
    server->RegisterHandler(LanMessage::ConnectId,
                            [this](const LanMessage& m) { OnClientSentConnectionMessage(m); });
    server->RegisterHandler(LanMessage::DisconnectId,
                            [this](const LanMessage& m) { OnClientSentDisconnectionMessage(m); });
    server->RegisterHandler(CharacterMessageId,
                            [this](const LanMessage& m) { OnReceivedClientCharacter(m); });
    // -1 stands for no hero received; a disconnection puts the same value back.
    remoteCharacterId = -1;
    clientConnectionId = 0;
}

void GameHost::Deinitialize() {
    if (CustomNetworkDiscovery* discovery = networkDiscovery.Get())
        if (discovery->running()) discovery->StopBroadcast();
    if (server && server->IsActive()) {
        // As the handlers go before Shutdown, closing on purpose does not reach
        // OnClientSentDisconnectionMessage, which would start announcing again.
        server->UnregisterHandler(services::LanMessage::ConnectId);
        server->UnregisterHandler(services::LanMessage::DisconnectId);
        server->UnregisterHandler(CharacterMessageId);
        server->Shutdown();
    }
    // Kept until the next frame: this may run inside one of the server's own handlers.
    if (server) retiredServer = std::move(server);
    clientConnectionId = 0;
}

void GameHost::SendReadyMessage() {
    if (!server) return;
    // Hero 12 on stage 4 is sent as "12;4", the form ParseHeroAndStage reads. Without a server the
    // call does nothing and logs nothing.
    server->SendToAll(services::LanMessage::Text(
        CharacterMessageId, std::to_string(localCharacterId) + ";" + std::to_string(stageId)));
}

bool GameHost::IsActive() const {
    return server != nullptr && server->IsActive();
}

// 0 means there is no server. When the port field asks for a free port, this is the way to learn
// the one taken.
std::uint16_t GameHost::ListeningPort() const {
    return server ? server->Port() : 0;
}

void GameHost::OnClientSentConnectionMessage(const services::LanMessage& message) {
    // Stored before the event, because HasClient compares this number with 0 and listeners may ask
    // it.
    clientConnectionId = message.connectionId;
    // The only place is taken, so there is no reason to go on announcing.
    if (CustomNetworkDiscovery* discovery = networkDiscovery.Get()) discovery->StopBroadcast();
    OnClientConnected();
}

void GameHost::OnClientSentDisconnectionMessage(const services::LanMessage& message) {
    // The end of some other connection must not clear the current client.
    if (message.connectionId != clientConnectionId) return;
    // The client's number and hero are cleared before OnClientDisconnected, so its listeners
    // already see a host without a client.
    clientConnectionId = 0;
    remoteCharacterId = -1;
    // Announce again, so that a client can find the host once more.
    if (CustomNetworkDiscovery* discovery = networkDiscovery.Get())
        if (discovery->isActiveAndEnabled()) discovery->StartAsServer();
    OnClientDisconnected();
}

void GameHost::OnReceivedClientCharacter(const services::LanMessage& message) {
    if (message.connectionId != clientConnectionId) {
        LogWarning("Ignored a hero from connection " + std::to_string(message.connectionId) +
                   ", which is not the host's client.");
        return;
    }
    const utility::Result<std::int32_t> hero = message.ReadInteger();
    // An unreadable message is dropped and the client stays connected; a readable hero that the
    // catalogue lacks ends the exchange instead.
    if (!hero) {
        LogWarning("Rejected the client's hero: " + hero.Error() + ".");
        return;
    }
    if (!checks.KnownCharacter(GameManager::Of(*this), *hero)) {
        EndExchange("the client picked hero " + std::to_string(*hero) + ", which this game does not have");
        return;
    }
    // Stored only after the catalogue check and before the event, so listeners of OnClientReady
    // read a known hero.
    remoteCharacterId = *hero;
    OnClientReady();
}

// Needs a live server, which its one caller has because it runs as a handler of that server. The
// connection number is left in place: OnClientSentDisconnectionMessage needs it to match before it
// clears the client.
void GameHost::EndExchange(const std::string& reason) {
    engine::Log::Error("[GameHost] The exchange ends: " + reason + ".");
    // The client sees its connection go; the host's side reports it as lost too.
    server->Disconnect(clientConnectionId);
}

void GameHost::Update() {
    // Frees the server that Deinitialize set aside, now that none of its handlers is running.
    retiredServer.reset();
    if (server) server->Poll();
}

void GameHost::OnDestroy() {
    Deinitialize();
}

}  // namespace core
