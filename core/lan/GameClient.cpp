/*
 * Finds a host by its announcement, connects to the address it came from and trades picks with it:
 * the local hero goes out as an integer, and the host's hero and stage come back as one text.
 * Awake subscribes to the discovery on the same object; Initialize then starts listening and
 * builds a network client whose handlers lead back into this component. Update has to keep polling
 * that client. The client pointer, the remembered address and the connection flags are shared by
 * the handlers, and Deinitialize resets them together.
 */
#include "core/lan/GameClient.h"

#include "core/GameManager.h"
#include "core/lan/CustomNetworkDiscovery.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/services/lan/LanClient.h"

namespace core {

namespace {
void LogWarning(const std::string& message) {
    engine::Log::Warning("[GameClient] " + message);
}
}  // namespace

GameClient::GameClient() = default;

// Defined here because the header only forward-declares LanClient, and a unique_ptr needs the
// complete type to destroy it.
GameClient::~GameClient() = default;

void GameClient::Awake() {
    networkDiscovery = GetComponent<CustomNetworkDiscovery>();
    // The lambda holds this component's pointer, so the token is kept for OnDestroy to remove the
    // subscription.
    if (CustomNetworkDiscovery* discovery = networkDiscovery.Get())
        broadcastToken = discovery->OnReceivedHostData +=
            [this](const std::string& address, const std::string& data) {
                OnReceivedHostBroadcast(address, data);
            };
}

void GameClient::Initialize() {
    // A repeated call first closes the earlier client and forgets its host. On a first call
    // nothing is there to close, and each step checks its pointer.
    Deinitialize();
    if (CustomNetworkDiscovery* discovery = networkDiscovery.Get()) {
        discovery->SetEnabled(true);
        if (discovery->Initialize()) discovery->StartAsClient();
    } else {
        LogWarning("There is no discovery beside the client: it cannot find a host.");
    }
    networkClient = std::make_unique<services::LanClient>("GameClient");
    using services::LanMessage;
    networkClient->RegisterHandler(LanMessage::ConnectId,
                                   [this](const LanMessage& m) { OnConnectedToHost(m); });
    networkClient->RegisterHandler(LanMessage::DisconnectId,
                                   [this](const LanMessage& m) { OnLostConnection(m); });
    networkClient->RegisterHandler(CharacterMessageId,
                                   [this](const LanMessage& m) { OnReceivedHostReady(m); });
}

void GameClient::Deinitialize() {
    if (CustomNetworkDiscovery* discovery = networkDiscovery.Get())
        if (discovery->running()) discovery->StopBroadcast();
    if (networkClient) {
        // The handlers come off before Shutdown, so closing on purpose cannot come back through
        // them as a lost connection.
        networkClient->UnregisterHandler(services::LanMessage::ConnectId);
        networkClient->UnregisterHandler(services::LanMessage::DisconnectId);
        networkClient->UnregisterHandler(CharacterMessageId);
        networkClient->Shutdown();
        // Kept until the next frame: this may run inside one of the client's own handlers.
        retiredClient = std::move(networkClient);
    }
    remoteIPAddress.clear();
    connectedToHost = false;
    hostIsReady = false;
}

void GameClient::SendReadyMessage() {
    if (networkClient == nullptr ||
        !networkClient->Send(services::LanMessage::Integer(CharacterMessageId, localCharacterId)))
        LogWarning("The hero was not sent: the client is not connected to a host.");
}

void GameClient::OnReceivedHostBroadcast(const std::string& ipAddress, const std::string&) {
    // The subscription lasts from Awake to OnDestroy, so an announcement can arrive before
    // Initialize or after Deinitialize, when there is no client.
    if (networkClient == nullptr) return;
    // The first host heard is the one the client stays with: a repeated announcement, or another
    // host's, changes nothing while it connects or is connected.
    if (networkClient->IsConnecting() || networkClient->IsConnected()) return;
    if (!remoteIPAddress.empty() && ipAddress != remoteIPAddress) return;
    const utility::Status connecting = networkClient->Connect(ipAddress, LanGamePort(port));
    if (!connecting) {
        LogWarning("Cannot connect to the host heard at " + ipAddress + ": " + connecting.Error() + ".");
        return;
    }
    // Remembered only once Connect has accepted the attempt, so a failed first attempt does not
    // tie the client to that address.
    remoteIPAddress = ipAddress;
}

void GameClient::OnConnectedToHost(const services::LanMessage&) {
    connectedToHost = true;
    if (CustomNetworkDiscovery* discovery = networkDiscovery.Get()) discovery->StopBroadcast();
    OnHostConnect();
}

void GameClient::OnLostConnection(const services::LanMessage&) {
    connectedToHost = false;
    OnHostDisconnect();
}

void GameClient::OnReceivedHostReady(const services::LanMessage& message) {
    const utility::Result<std::string> text = message.ReadText();
    if (!text) {
        LogWarning("Rejected the host's answer: " + text.Error() + ".");
        return;
    }
    // An empty text is passed over without a warning and leaves the state as it is.
    if (text->empty()) return;
    const auto picks = ParseHeroAndStage(*text);
    if (!picks) {
        LogWarning("Rejected the host's answer \"" + text->substr(0, 64) +
                   "\": it is not a hero and a stage.");
        return;
    }
    GameManager* hub = GameManager::Of(*this);
    // Both picks are checked before either is stored, so a refused pair leaves the earlier values
    // in place.
    if (!checks.KnownCharacter(hub, picks->first) || !checks.KnownStage(hub, picks->second)) {
        engine::Log::Error("[GameClient] The exchange ends: the host picked hero " +
                           std::to_string(picks->first) + " on stage " + std::to_string(picks->second) +
                           ", which this game does not have.");
        // Shut down but not destroyed, because this method runs inside one of the client's own
        // handlers.
        networkClient->Shutdown();
        connectedToHost = false;
        OnHostDisconnect();
        return;
    }
    // The flag and both picks are set before the event, so its listeners can read them.
    hostIsReady = true;
    remoteCharacterId = picks->first;
    stageId = picks->second;
    OnHostReady();
}

void GameClient::Update() {
    // A client retired inside Poll stays alive until this point of the next update, when none of
    // its handlers is running.
    retiredClient.reset();
    if (networkClient) networkClient->Poll();
}

void GameClient::OnDestroy() {
    // Unsubscribing needs the discovery reference and comes first, so no announcement reaches the
    // component while it closes.
    if (CustomNetworkDiscovery* discovery = networkDiscovery.Get())
        discovery->OnReceivedHostData -= broadcastToken;
    Deinitialize();
}

}  // namespace core
