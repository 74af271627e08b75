/*
 * Serves one client at a time through the hero exchange, driven by network handlers, the
 * catalogue's answers and Update, which polls the server. A join message from the connected client
 * starts a load, the load's answer fills the second fighter and sends Ready, and the client's
 * disconnect then ends the exchange. The meaning of a disconnect depends on readySent: before it
 * the host resets and announces itself again, after it the host shuts down and calls
 * onExchangeDone.
 */
#include "fight/lan/CustomHost.h"

#include "core/GameManager.h"
#include "core/catalog/CharacterDefinition.h"
#include "core/catalog/CharacterManager.h"
#include "core/catalog/GameCharacter.h"
#include "core/fight/FightManager.h"
#include "core/lan/CustomNetworkDiscovery.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/fightengine/FightEngine.h"
#include "platform/fightengine/GlobalConfig.h"
#include "platform/services/lan/LanServer.h"

namespace fight {

namespace {

core::CharacterManager* Catalogue() {
    core::GameManager* hub = core::GameManager::Instance();
    return hub != nullptr ? hub->CharacterManager() : nullptr;
}

void LogWarning(const std::string& message) {
    engine::Log::Warning("[CustomHost] " + message);
}

}  // namespace

CustomHost::CustomHost() = default;

CustomHost::~CustomHost() = default;

// Works from a hero whose definition may not be loaded: the template and avatar names then become
// empty, while the portraits still come from the hero itself. Both portrait sizes share one
// texture.
void CustomHost::SetCharacter(fightengine::CharacterSlot& baseCharacter,
                              const core::GameCharacter& gameCharacter) {
    const std::shared_ptr<core::CharacterDefinition>& definition = gameCharacter.CharacterDefinition();
    baseCharacter.characterTemplate = definition ? definition->characterTemplate.Name() : std::string();
    baseCharacter.avatar = definition ? definition->avatar.Name() : std::string();
    baseCharacter.smallPortrait = gameCharacter.Portrait().texture;
    baseCharacter.largePortrait = gameCharacter.Portrait().texture;
}

void CustomHost::Awake() {
    if (core::CharacterManager* catalogue = Catalogue())
        definitionAnswered = catalogue->OnCharacterDefinitionAnswered.Subscribe(
            [this](std::int32_t characterId, bool loaded, const std::string&) {
                OnFullCharacterAnswered(characterId, loaded);
            });

    core::GameManager* hub = core::GameManager::Instance();
    // The hero is read once, here, so the player must be set in the fight manager before this
    // component awakes; a later change is not announced. Without a hero the announcement is "-1".
    const core::FightManager* fights = hub != nullptr ? hub->FightManager() : nullptr;
    const core::GameCharacter* own = fights != nullptr ? fights->playerGameCharacter : nullptr;
    networkDiscovery = GetComponent<core::CustomNetworkDiscovery>();
    if (core::CustomNetworkDiscovery* discovery = networkDiscovery.Get()) {
        // The client learns the host's hero from the announcement itself.
        discovery->broadcastData = std::to_string(own != nullptr ? own->Identifier() : -1);
        discovery->SetEnabled(true);
        if (discovery->Initialize()) discovery->StartAsServer();
    } else {
        LogWarning("There is no discovery beside the host: clients cannot find it.");
    }

    server = std::make_unique<services::LanServer>("CustomHost");
    const utility::Status listening = server->Listen(core::LanGamePort(port), listenAddress, 1);
    // A failure is only logged, and the handlers are registered all the same.
    if (!listening) engine::Log::Error("[CustomHost] The host cannot serve: " + listening.Error() + ".");
    using services::LanMessage;
    server->RegisterHandler(LanMessage::ConnectId, [this](const LanMessage& m) { OnClientConnected(m); });
    server->RegisterHandler(LanMessage::DisconnectId,
                            [this](const LanMessage& m) { OnClientDisconnected(m); });
    server->RegisterHandler(JoinMessageId, [this](const LanMessage& m) { OnReceivedClientJoin(m); });
}

bool CustomHost::IsActive() const {
    return server != nullptr && server->IsActive();
}

// Gives 0 before the server is made and after Shutdown has retired it.
std::uint16_t CustomHost::ListeningPort() const {
    return server ? server->Port() : 0;
}

void CustomHost::OnClientConnected(const services::LanMessage& message) {
    // Join and disconnect messages are checked against this id, so another connection cannot
    // change the exchange. The announcements stop while a client is here.
    clientConnectionId = message.connectionId;
    if (core::CustomNetworkDiscovery* discovery = networkDiscovery.Get()) discovery->StopBroadcast();
}

void CustomHost::OnClientDisconnected(const services::LanMessage& message) {
    if (message.connectionId != clientConnectionId) return;
    clientConnectionId = 0;
    if (readySent) {
        // The client had its answer and went to the fight: the exchange is over.
        Shutdown();
        if (!done) {
            done = true;
            if (onExchangeDone) onExchangeDone();
        }
        return;
    }
    // Gone before the exchange ended: wait for a client afresh.
    clientCharacterId = -1;
    // Clearing this makes OnFullCharacterAnswered ignore a load that finishes after its client has
    // left.
    awaitingDefinition = false;
    if (core::CustomNetworkDiscovery* discovery = networkDiscovery.Get())
        if (discovery->isActiveAndEnabled()) discovery->StartAsServer();
}

// Accepts one hero at a time. A message that cannot be read or names an unavailable hero changes
// no state, so the same client may send another; once a load is running or Ready is sent, further
// heroes are ignored.
void CustomHost::OnReceivedClientJoin(const services::LanMessage& message) {
    if (message.connectionId != clientConnectionId || readySent || awaitingDefinition) {
        LogWarning("Ignored a hero from connection " + std::to_string(message.connectionId) +
                   ": the host waits for none.");
        return;
    }
    const utility::Result<std::int32_t> hero = message.ReadInteger();
    if (!hero) {
        LogWarning("Rejected the client's hero: " + hero.Error() + ".");
        return;
    }
    core::CharacterManager* catalogue = Catalogue();
    if (catalogue == nullptr || !catalogue->IsCharacterAvailable(*hero)) {
        LogWarning("The client picked hero " + std::to_string(*hero) + ", which this game does not have.");
        return;
    }
    clientCharacterId = *hero;
    // Set before the request, because OnFullCharacterAnswered ignores every answer while this is
    // false.
    awaitingDefinition = true;
    catalogue->RetrieveFullCharacter(*hero);
}

void CustomHost::OnFullCharacterAnswered(std::int32_t characterId, bool loaded) {
    // Definitions loaded for anything else while the host lives are not the client's.
    if (!awaitingDefinition || characterId != clientCharacterId) return;
    // Cleared for a failed load too, so the client, still connected, may send a different hero.
    awaitingDefinition = false;
    if (!loaded) {
        engine::Log::Error("[Host error] Failed to load client character.");
        return;
    }
    core::GameManager* hub = core::GameManager::Instance();
    core::CharacterManager* catalogue = Catalogue();
    if (hub == nullptr || catalogue == nullptr || server == nullptr) return;
    // For a client that sent 5, the answer (5, true) puts hero 5 in the second slot and makes it
    // the foe; the host's own player pointer stays as it was.
    core::GameCharacter& hero = catalogue->GetCharacter(characterId);
    // The client plays player 2, on both sides.
    SetCharacter(engine().Service<fightengine::FightEngine>().config.characters[1], hero);
    if (core::FightManager* fights = hub->FightManager()) fights->foeGameCharacter = &hero;
    // From this point a disconnect of the client counts as the end of the exchange and not as a
    // loss. The slot and the foe are filled first, so everything is ready when the client leaves.
    readySent = true;
    server->SendToAll(services::LanMessage::Text(JoinMessageId, ReadyText));
}

// Reached from the disconnect handler and again from OnDestroy; the second time server is already
// empty and that part is skipped. Handlers are removed before the server stops, so its own
// shutdown does not re-enter OnClientDisconnected.
void CustomHost::Shutdown() {
    if (core::CustomNetworkDiscovery* discovery = networkDiscovery.Get())
        if (discovery->running()) discovery->StopBroadcast();
    if (server) {
        server->UnregisterHandler(services::LanMessage::ConnectId);
        server->UnregisterHandler(services::LanMessage::DisconnectId);
        server->UnregisterHandler(JoinMessageId);
        server->Shutdown();
        // Kept until the next frame: this may run inside one of the server's own handlers.
        retiredServer = std::move(server);
    }
}

void CustomHost::Update() {
    // Released before Poll, so a server retired by a handler inside Poll outlives that handler
    // until the next Update.
    retiredServer.reset();
    if (server) server->Poll();
}

// The catalogue subscription captures this object, so it is cut before anything is torn down. The
// server that Shutdown retires is released here, since no further Update will do it.
void CustomHost::OnDestroy() {
    definitionAnswered.Disconnect();
    Shutdown();
    retiredServer.reset();
}

}  // namespace fight
