/*
 * Runs the client's half of the hero exchange with event handlers and one routine that share a few
 * flags. An announcement from the discovery picks the host; network handlers and the catalogue's
 * answer then set connectedToHost, hostCharacterIsLoaded and hostIsReady, and StartWaitingToJoin
 * sleeps on those flags, sends the hero and ends the exchange. A non-empty hostIpAddress marks a
 * host as taken. A lost connection, a failed load or a failed send goes through DropHost, which
 * clears the flags and makes a new network client. Update drives the connection by polling and,
 * once done is set, watches for scene changes.
 */
#include "fight/lan/CustomClient.h"

#include "core/GameManager.h"
#include "core/catalog/CharacterManager.h"
#include "core/catalog/GameCharacter.h"
#include "core/fight/FightManager.h"
#include "core/lan/CustomNetworkDiscovery.h"
#include "fight/lan/CustomHost.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/fightengine/FightEngine.h"
#include "platform/fightengine/GlobalConfig.h"
#include "platform/services/lan/LanClient.h"
#include "utility/StringExtensions.h"

namespace fight {

namespace {

core::CharacterManager* Catalogue() {
    core::GameManager* hub = core::GameManager::Instance();
    return hub != nullptr ? hub->CharacterManager() : nullptr;
}

core::FightManager* Fights() {
    core::GameManager* hub = core::GameManager::Instance();
    return hub != nullptr ? hub->FightManager() : nullptr;
}

void LogWarning(const std::string& message) {
    engine::Log::Warning("[CustomClient] " + message);
}

}  // namespace

CustomClient::CustomClient() = default;

CustomClient::~CustomClient() = default;

void CustomClient::Awake() {
    // The catalogue answers for heroes requested by anyone, so OnFullCharacterAnswered must filter
    // by id.
    if (core::CharacterManager* catalogue = Catalogue())
        definitionAnswered = catalogue->OnCharacterDefinitionAnswered.Subscribe(
            [this](std::int32_t characterId, bool loaded, const std::string&) {
                OnFullCharacterAnswered(characterId, loaded);
            });
    networkDiscovery = GetComponent<core::CustomNetworkDiscovery>();
    if (core::CustomNetworkDiscovery* discovery = networkDiscovery.Get()) {
        broadcastToken = discovery->OnReceivedHostData +=
            [this](const std::string& address, const std::string& data) {
                OnReceivedHostBroadcast(address, data);
            };
        discovery->SetEnabled(true);
        if (discovery->Initialize()) discovery->StartAsClient();
    } else {
        LogWarning("There is no discovery beside the client: it cannot find a host.");
    }
    CreateNetworkClient();
}

void CustomClient::OnReceivedHostBroadcast(const std::string& ipAddress, const std::string& data) {
    // One host per exchange: its repeated announcements, and other hosts', start nothing more.
    if (done || networkClient == nullptr || !hostIpAddress.empty()) return;
    // A host without a hero announces -1, which goes through the same availability check as any
    // other id.
    const int hero = utility::StringExtensions::ToInt(data, -1);
    core::CharacterManager* catalogue = Catalogue();
    if (catalogue == nullptr || !catalogue->IsCharacterAvailable(hero)) {
        // Announcements repeat, so only a change of data is logged: "7", "7", "9" gives two
        // warnings, while "7", "9", "7" gives three. The address is not compared, so two hosts
        // announcing the same data in turn share one warning.
        if (ignoredData != data)
            LogWarning("Ignored the host at " + ipAddress + ": it announces hero \"" + data.substr(0, 32) +
                       "\", which this game does not have.");
        ignoredData = data;
        return;
    }
    // On failure hostIpAddress is still empty, so the next announcement tries again.
    const utility::Status connecting = networkClient->Connect(ipAddress, core::LanGamePort(port));
    if (!connecting) {
        LogWarning("Cannot connect to the host heard at " + ipAddress + ": " + connecting.Error() + ".");
        return;
    }
    // The address, the id and the cleared flags must be in place before RetrieveFullCharacter:
    // OnFullCharacterAnswered discards an answer while the address is empty or the id differs.
    hostIpAddress = ipAddress;
    hostCharacterId = hero;
    hostCharacterIsLoaded = false;
    hostIsReady = false;
    catalogue->RetrieveFullCharacter(hero);
    ++waitsStarted;
    waiting = StartCoroutine(StartWaitingToJoin());
}

// Carries one host from connection to the end of the exchange. DropHost stops it from outside at
// either wait, so code after a wait can count on the host still being the one it started with.
engine::Routine CustomClient::StartWaitingToJoin() {
    // Connecting and loading run side by side and may finish in either order; the hero is sent
    // only after both.
    co_await engine::WaitUntil([this] { return connectedToHost && hostCharacterIsLoaded; });
    const core::FightManager* fights = Fights();
    const core::GameCharacter* own = fights != nullptr ? fights->playerGameCharacter : nullptr;
    if (own == nullptr || !networkClient ||
        !networkClient->Send(services::LanMessage::Integer(JoinMessageId, own->Identifier()))) {
        waiting = {};  // this routine ends here; DropHost must not stop it from inside
        DropHost("the hero could not be sent");
        co_return;
    }
    co_await engine::WaitUntil([this] { return hostIsReady; });
    co_await engine::NextFrame();

    // The host plays player 1 and this side player 2, on both sides.
    if (core::FightManager* manager = Fights()) {
        core::CharacterManager* catalogue = Catalogue();
        // Saved first because the next line overwrites the pointer. With host hero 3 and own hero
        // 5, the player changes from 5 to 3 and the foe becomes 5, the same pair the host ends up
        // with.
        core::GameCharacter* mine = manager->playerGameCharacter;
        manager->playerGameCharacter = &catalogue->GetCharacter(hostCharacterId);
        manager->foeGameCharacter = mine;
    }
    // From here announcements and definition answers are ignored, and Update begins to follow
    // scene loads. hostIpAddress and hostCharacterId keep their values for whoever opens the
    // fight.
    done = true;
    // Leaving tells the host that the client goes to the fight.
    CloseConnection();
    if (core::CustomNetworkDiscovery* discovery = networkDiscovery.Get())
        if (discovery->running()) discovery->StopBroadcast();
    engine().DontDestroyOnLoad(gameObject());
    // Taken before the callback, which may open the fight: FollowSceneLoads counts changes from
    // this name.
    lastScene = engine().activeScene().name();
    if (onExchangeDone) onExchangeDone();
}

void CustomClient::OnConnectedToHost(const services::LanMessage&) {
    connectedToHost = true;
    if (core::CustomNetworkDiscovery* discovery = networkDiscovery.Get()) discovery->StopBroadcast();
}

void CustomClient::OnLostConnection(const services::LanMessage&) {
    connectedToHost = false;
    if (!done) DropHost("the connection to the host was lost");
}

void CustomClient::OnReceivedHostReady(const services::LanMessage& message) {
    const utility::Result<std::string> text = message.ReadText();
    if (!text) {
        LogWarning("Rejected the host's answer: " + text.Error() + ".");
        return;
    }
    // Any other text is ignored and the wait goes on.
    if (utility::StringExtensions::EqualsIgnoreCase(*text, ReadyText)) hostIsReady = true;
}

void CustomClient::OnFullCharacterAnswered(std::int32_t characterId, bool loaded) {
    // Passes only the first answer for the current host's hero; a late answer for a dropped host
    // or a load made for something else stops here.
    if (done || hostIpAddress.empty() || characterId != hostCharacterId || hostCharacterIsLoaded) return;
    if (!loaded) {
        engine::Log::Error("[Client error] Failed to load host character.");
        DropHost("its hero could not be loaded");
        return;
    }
    core::CharacterManager* catalogue = Catalogue();
    if (catalogue == nullptr) return;
    // The host plays player 1.
    CustomHost::SetCharacter(engine().Service<fightengine::FightEngine>().config.characters[0],
                             catalogue->GetCharacter(characterId));
    hostCharacterIsLoaded = true;
}

// The log line comes first because it needs the address that is cleared below. The routine is
// stopped before the flags are reset, so it cannot wake for a host that is gone.
void CustomClient::DropHost(const std::string& reason) {
    LogWarning("Left the host at " + hostIpAddress + ": " + reason + "; listening for hosts again.");
    if (waiting) StopCoroutine(waiting);
    waiting = {};
    CloseConnection();
    hostIpAddress.clear();
    hostCharacterId = -1;
    connectedToHost = false;
    hostIsReady = false;
    hostCharacterIsLoaded = false;
    // With this forgotten, an unsuitable announcement is logged again in the new round.
    ignoredData.reset();
    CreateNetworkClient();
    if (core::CustomNetworkDiscovery* discovery = networkDiscovery.Get())
        if (discovery->isActiveAndEnabled()) discovery->StartAsClient();
}

void CustomClient::CreateNetworkClient() {
    networkClient = std::make_unique<services::LanClient>("CustomClient");
    using services::LanMessage;
    networkClient->RegisterHandler(LanMessage::ConnectId,
                                   [this](const LanMessage& m) { OnConnectedToHost(m); });
    networkClient->RegisterHandler(LanMessage::DisconnectId,
                                   [this](const LanMessage& m) { OnLostConnection(m); });
    networkClient->RegisterHandler(JoinMessageId, [this](const LanMessage& m) { OnReceivedHostReady(m); });
}

// The handlers are removed before Shutdown so that closing on purpose does not come back as
// OnLostConnection. A second call finds networkClient empty and does nothing.
void CustomClient::CloseConnection() {
    if (!networkClient) return;
    networkClient->UnregisterHandler(services::LanMessage::ConnectId);
    networkClient->UnregisterHandler(services::LanMessage::DisconnectId);
    networkClient->UnregisterHandler(JoinMessageId);
    networkClient->Shutdown();
    // Kept until the next frame: this may run inside one of the client's own handlers.
    retiredClient = std::move(networkClient);
    connectedToHost = false;
}

void CustomClient::FollowSceneLoads() {
    // Compares names, so loading a scene with the same name again does not count. From "menu",
    // going to "fight" makes sceneChanges 1, and going on to "results" makes it 2 and destroys the
    // object.
    const std::string& scene = engine().activeScene().name();
    if (scene == lastScene) return;
    lastScene = scene;
    // The first load is the fight's; the next one leaves it.
    if (++sceneChanges >= 2) engine().Destroy(&gameObject());
}

void CustomClient::Update() {
    // Must come before Poll: a client retired by a handler during Poll then lives until the next
    // Update, when its handler has long returned.
    retiredClient.reset();
    if (networkClient) networkClient->Poll();
    if (done) FollowSceneLoads();
}

// The subscriptions hold this object's pointer, so they are cut here. No handler is running on
// behalf of a later frame, so the retired client is released at once.
void CustomClient::OnDestroy() {
    if (waiting) StopCoroutine(waiting);
    definitionAnswered.Disconnect();
    if (core::CustomNetworkDiscovery* discovery = networkDiscovery.Get()) {
        discovery->OnReceivedHostData -= broadcastToken;
        if (discovery->running()) discovery->StopBroadcast();
    }
    CloseConnection();
    retiredClient.reset();
}

}  // namespace fight
