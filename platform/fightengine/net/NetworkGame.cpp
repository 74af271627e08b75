/*
 * Keeps two copies of a fight in step by exchanging inputs instead of game state. After Host or
 * Join, the caller runs Poll regularly, hands in its input with SubmitLocalInput, steps the fight
 * when NextFrameInputs has both players' inputs, and reports the result through FrameStepped.
 * Local input is scheduled inputDelay frames ahead to give it time to travel. Hashes sent at
 * intervals reveal games that have drifted apart. Errors found along the way end in Lose, which
 * closes the connection and keeps the reason.
 */
#include "platform/fightengine/net/NetworkGame.h"

#include <bit>
#include <charconv>
#include <cstdio>

#include "platform/engine/Log.h"
#include "platform/services/lan/LanClient.h"
#include "platform/services/lan/LanMessage.h"
#include "platform/services/lan/LanServer.h"

namespace fightengine {

namespace {

using services::LanMessage;

// An input message is one 32-bit integer: 20 bits of frame number above 12 bits of input. The
// frame number wraps after 1048576 frames, which works because the receiver knows which frame
// comes next.
constexpr std::uint32_t FrameBits = 20;
constexpr std::uint32_t FrameMask = (1u << FrameBits) - 1;
// Limits both hash maps. A full local map drops its first entry, while a full remote map ends the
// game.
constexpr std::size_t MaxPendingHashes = 64;
// Seconds between two tries of a client to reach a host that is not serving yet.
constexpr double ReconnectInterval = 0.25;
// Frames of slack beyond the furthest a fair peer can be ahead.
constexpr std::int64_t SlackFrames = 60;

std::size_t WireSize(const LanMessage& message) {
    const std::size_t payload = message.kind == services::LanMessageKind::Text ? message.text.size() : 4;
    return services::LanFrame::LengthBytes + services::LanFrame::HeaderBytes + payload;
}

std::string Seconds(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// Pads to 16 digits because ReadHashText accepts exactly that length.
std::string Hex(std::uint64_t hash) {
    char text[24];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::string HashText(std::int64_t frame, std::uint64_t hash) {
    return std::to_string(frame) + ";" + Hex(hash);
}

// Reads what HashText writes: "120;00000000000000ff" gives frame 120 and hash 255. Both numbers
// must use up their whole part, so "12x;" followed by a hash is refused, as are an empty or
// negative frame and a hash of another length.
std::optional<std::pair<std::int64_t, std::uint64_t>> ReadHashText(const std::string& text) {
    const std::size_t separator = text.find(';');
    if (separator == std::string::npos || separator == 0 || text.size() - separator - 1 != 16)
        return std::nullopt;
    std::int64_t frame = 0;
    std::uint64_t hash = 0;
    const char* begin = text.data();
    const auto [frameEnd, frameError] = std::from_chars(begin, begin + separator, frame);
    if (frameError != std::errc() || frameEnd != begin + separator || frame < 0) return std::nullopt;
    const char* hashBegin = begin + separator + 1;
    const auto [hashEnd, hashError] = std::from_chars(hashBegin, begin + text.size(), hash, 16);
    if (hashError != std::errc() || hashEnd != begin + text.size()) return std::nullopt;
    return std::pair{frame, hash};
}

}  // namespace

NetworkGame::NetworkGame() = default;

NetworkGame::~NetworkGame() {
    Shutdown();
}

// From the lowest bit: two bits each for horizontal and vertical, four for held buttons, four for
// pressed ones, then the frame. The stick's -1, 0 and 1 are stored as 0, 1 and 2. Frame 5 with the
// stick right and heldButtons 1 gives 5 * 4096 + 16 + 4 + 2 = 20502.
std::int32_t NetworkGame::EncodeInput(std::int64_t frame, const InputState& input) {
    const auto stick = [](int value) {
        return static_cast<std::uint32_t>(value < 0 ? 0 : (value > 0 ? 2 : 1));
    };
    const std::uint32_t bits = stick(input.horizontal) | (stick(input.vertical) << 2) |
                               (static_cast<std::uint32_t>(input.heldButtons & 0xFu) << 4) |
                               (static_cast<std::uint32_t>(input.pressedButtons & 0xFu) << 8);
    const std::uint32_t value = ((static_cast<std::uint32_t>(frame) & FrameMask) << 12) | bits;
    return std::bit_cast<std::int32_t>(value);
}

// Must mirror EncodeInput. The frame is compared by its low 20 bits, so a skipped or repeated
// input is refused. A stick value of 3 is refused too, as the encoder does not produce it.
std::optional<InputState> NetworkGame::DecodeInput(std::int32_t value, std::int64_t expectedFrame) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    if ((bits >> 12) != (static_cast<std::uint32_t>(expectedFrame) & FrameMask)) return std::nullopt;
    const std::uint32_t horizontal = bits & 3u;
    const std::uint32_t vertical = (bits >> 2) & 3u;
    if (horizontal == 3 || vertical == 3) return std::nullopt;
    InputState input;
    input.horizontal = static_cast<int>(horizontal) - 1;
    input.vertical = static_cast<int>(vertical) - 1;
    input.heldButtons = static_cast<std::uint8_t>((bits >> 4) & 0xFu);
    input.pressedButtons = static_cast<std::uint8_t>((bits >> 8) & 0xFu);
    return input;
}

utility::Status NetworkGame::Host(const NetworkGameOptions& value, std::uint32_t gameSeed, double timeNow) {
    Shutdown();
    options = value;
    server = std::make_unique<services::LanServer>("NetworkGame");
    if (utility::Status listening =
            server->Listen(static_cast<std::uint16_t>(options.port), options.listenAddress, 1);
        !listening) {
        server.reset();
        return listening;
    }
    localPlayer = 1;
    seed = gameSeed;
    now = timeNow;
    startedAt = timeNow;
    RegisterHandlers();
    state = NetworkGameState::Waiting;
    return {};
}

utility::Status NetworkGame::Join(const std::string& address, const NetworkGameOptions& value,
                                  double timeNow) {
    Shutdown();
    options = value;
    client = std::make_unique<services::LanClient>("NetworkGame");
    if (utility::Status connecting = client->Connect(address, static_cast<std::uint16_t>(options.port));
        !connecting) {
        client.reset();
        return connecting;
    }
    localPlayer = 2;
    now = timeNow;
    startedAt = timeNow;
    // Makes the first retry in Poll wait a full ReconnectInterval after this attempt.
    lastSent = timeNow;
    RegisterHandlers();
    state = NetworkGameState::Waiting;
    return {};
}

// Also resets the per-game state, so it must run after options is set and before the first Poll
// delivers messages.
void NetworkGame::RegisterHandlers() {
    const auto add = [this](std::uint16_t id, services::LanServer::Handler handler) {
        if (server) server->RegisterHandler(id, handler);
        if (client) client->RegisterHandler(id, handler);
    };
    add(LanMessage::ConnectId, [this](const LanMessage&) { OnConnected(); });
    add(LanMessage::DisconnectId, [this](const LanMessage&) { OnDisconnected(); });
    for (std::uint16_t id : {InputMessageId, HashMessageId, StartMessageId, KeepAliveMessageId})
        add(id, [this](const LanMessage& message) { OnMessage(message); });

    // The first inputDelay frames have no real input, so both queues start with neutral ones. With
    // a delay of 3, frames 0 to 2 are neutral and frame 3 is the first one sent. Both sides need
    // the same delay, or the first input carries an unexpected frame number and the game is lost.
    const auto delay = static_cast<std::size_t>(std::max(0, options.inputDelay));
    inputBase = 0;
    localInputs.assign(delay, InputState{});
    remoteInputs.assign(delay, InputState{});
    nextLocalFrame = static_cast<std::int64_t>(delay);
    nextRemoteFrame = static_cast<std::int64_t>(delay);
    steppedFrames = 0;
    remoteReceived = 0;
    localHashes.clear();
    remoteHashes.clear();
    bytesSent = 0;
    bytesReceived = 0;
    connected = false;
    peerGone = false;
    finished = false;
    lostReason.clear();
}

// A Lost state survives, so the reason can still be told from an ordinary end. Can be called again
// when nothing is open.
void NetworkGame::Shutdown() {
    if (server) server->Shutdown();
    if (client) client->Shutdown();
    server.reset();
    client.reset();
    connected = false;
    if (state != NetworkGameState::Lost) state = NetworkGameState::Idle;
}

std::uint16_t NetworkGame::Port() const {
    return server ? server->Port() : 0;
}

// From here on Poll no longer applies the peer timeout, and a disconnect is not counted as a loss.
void NetworkGame::Finish() {
    finished = true;
}

void NetworkGame::Send(const LanMessage& message) {
    bytesSent += WireSize(message);
    lastSent = now;
    if (server) server->SendToAll(message);
    if (client) client->Send(message);
}

void NetworkGame::Poll(double timeNow) {
    // Set before polling, because the handlers that run inside Poll use it for lastHeard and
    // lastSent.
    now = timeNow;
    if (server) server->Poll();
    if (client) client->Poll();
    if (state == NetworkGameState::Waiting) {
        if (now - startedAt > options.joinTimeout) {
            Lose("the other player did not join within " + Seconds(options.joinTimeout) + " s");
            return;
        }
        // The host may not serve yet when the client first tries: it tries again.
        if (client && !connected && !client->IsConnecting() && now - lastSent >= ReconnectInterval) {
            // While waiting, lastSent doubles as the time of the last connection attempt and so
            // spaces the retries.
            lastSent = now;
            (void)client->Connect(client->ServerAddress(), static_cast<std::uint16_t>(options.port));
        }
    }
    if (state != NetworkGameState::Ready || finished) return;
    if (peerGone) {
        // The peer has left, but its queued inputs are still played. The game is lost once the
        // next frame has no remote input: with two left, two more frames can run.
        if (static_cast<std::size_t>(steppedFrames - inputBase) >= remoteInputs.size())
            Lose("the other player left the game");
        return;
    }
    if (now - lastHeard > options.peerTimeout) {
        Lose("the other player stopped answering for " + Seconds(options.peerTimeout) + " s");
        return;
    }
    // Any Send moves lastSent, so keep-alives go out just when nothing else has been sent for the
    // interval.
    if (connected && now - lastSent >= KeepAliveInterval) Send(LanMessage::Integer(KeepAliveMessageId, 0));
}

// The host is ready at once and sends the seed; the client stays Waiting until that start arrives.
// Neither inputs nor keep-alives are sent before Ready, so the start is the host's first message.
void NetworkGame::OnConnected() {
    connected = true;
    lastHeard = now;
    if (localPlayer == 1) {
        Send(LanMessage::Integer(StartMessageId, std::bit_cast<std::int32_t>(seed)));
        state = NetworkGameState::Ready;
    }
}

void NetworkGame::OnDisconnected() {
    connected = false;
    if (state == NetworkGameState::Lost || finished) return;
    if (state == NetworkGameState::Waiting) {
        Lose("the other player left before the game began");
        return;
    }
    // Inputs already here may still carry the game to its end; Poll decides.
    peerGone = true;
}

// Every accepted message refreshes lastHeard. That is all a keep-alive has to do, so it falls to
// the default case.
void NetworkGame::OnMessage(const LanMessage& message) {
    if (state == NetworkGameState::Lost) return;
    bytesReceived += WireSize(message);
    lastHeard = now;
    switch (message.id) {
        case InputMessageId:
            OnInput(message);
            break;
        case HashMessageId:
            OnHash(message);
            break;
        case StartMessageId:
            OnStart(message);
            break;
        default:
            break;
    }
}

// Fits once, on the client, while it waits. A start sent to the host or a second one ends the
// game.
void NetworkGame::OnStart(const LanMessage& message) {
    const utility::Result<std::int32_t> value = message.ReadInteger();
    if (localPlayer != 2 || state != NetworkGameState::Waiting || !value) {
        Lose("the other player sent a start that does not fit");
        return;
    }
    seed = std::bit_cast<std::uint32_t>(*value);
    state = NetworkGameState::Ready;
}

void NetworkGame::OnInput(const LanMessage& message) {
    const utility::Result<std::int32_t> value = message.ReadInteger();
    if (!value) {
        Lose("the other player sent an input that does not read (" + value.Error() + ")");
        return;
    }
    if (state != NetworkGameState::Ready) {
        Lose("the other player sent an input before the game began");
        return;
    }
    // A fair peer is never more than twice the delay ahead; one far ahead is not played with.
    if (nextRemoteFrame > steppedFrames + 2 * options.inputDelay + SlackFrames) {
        // With a delay of 3 and 100 frames stepped the limit is 100 + 6 + 60 = 166: input for
        // frame 166 is still taken, 167 is not. This also bounds the queue.
        Lose("the other player sent inputs too far ahead");
        return;
    }
    const std::optional<InputState> input = DecodeInput(*value, nextRemoteFrame);
    if (!input) {
        Lose("the other player sent an input out of order for frame " + std::to_string(nextRemoteFrame));
        return;
    }
    // Queue and counter move together to keep inputBase + remoteInputs.size() equal to
    // nextRemoteFrame; the local queue follows the same rule with nextLocalFrame.
    remoteInputs.push_back(*input);
    ++nextRemoteFrame;
    ++remoteReceived;
}

void NetworkGame::OnHash(const LanMessage& message) {
    const utility::Result<std::string> text = message.ReadText();
    const auto read = text ? ReadHashText(*text) : std::nullopt;
    if (!read) {
        Lose("the other player sent a game check that does not read");
        return;
    }
    if (remoteHashes.size() >= MaxPendingHashes) {
        Lose("the other player sent game checks far ahead of the game");
        return;
    }
    // The peer may have reached this frame first, so its hash waits here until FrameStepped adds
    // the local one.
    remoteHashes[read->first] = read->second;
    CompareHashes();
}

// Called whenever either side gains a hash, so it does not matter which arrives first. Equal pairs
// leave both maps; a remote hash without a local partner stays for a later call.
void NetworkGame::CompareHashes() {
    for (auto remote = remoteHashes.begin(); remote != remoteHashes.end();) {
        const auto local = localHashes.find(remote->first);
        if (local == localHashes.end()) {
            ++remote;
            continue;
        }
        if (local->second != remote->second) {
            engine::Log::Error("[NetworkGame] The two games differ at frame " +
                               std::to_string(remote->first) + ": here " + Hex(local->second) + ", there " +
                               Hex(remote->second) + ".");
            Lose("the two games differ at frame " + std::to_string(remote->first));
            return;
        }
        localHashes.erase(local);
        remote = remoteHashes.erase(remote);
    }
}

void NetworkGame::Lose(const std::string& reason) {
    if (state == NetworkGameState::Lost) return;
    // Set before the sockets close, so a disconnect reported by the close finds the state already
    // Lost and does not replace the reason.
    state = NetworkGameState::Lost;
    lostReason = reason;
    engine::Log::Error("[NetworkGame] Connection lost: " + reason + ".");
    // Closed now, kept until Shutdown: this may run inside a handler of the socket's own.
    if (server) server->Shutdown();
    if (client) client->Shutdown();
    connected = false;
}

void NetworkGame::SubmitLocalInput(const InputState& input) {
    if (state != NetworkGameState::Ready) return;
    InputState next = input;
    // Normally adds one frame per step: with a delay of 3 and 10 frames stepped it sends frame 13.
    // If steps ran without a call, it fills each missing frame with the same held input. A second
    // call before the next step adds nothing.
    while (nextLocalFrame <= steppedFrames + options.inputDelay) {
        localInputs.push_back(next);
        Send(LanMessage::Integer(InputMessageId, EncodeInput(nextLocalFrame, next)));
        ++nextLocalFrame;
        next.pressedButtons = 0;  // a press counts once
    }
}

// Gives nothing until both inputs for the next frame are here, and the caller must then hold the
// fight. The host's input comes first on both machines, so both step with identical arrays.
// Nothing is removed until FrameStepped.
std::optional<std::array<InputState, 2>> NetworkGame::NextFrameInputs() const {
    if (state != NetworkGameState::Ready) return std::nullopt;
    const auto index = static_cast<std::size_t>(steppedFrames - inputBase);
    if (index >= localInputs.size() || index >= remoteInputs.size()) return std::nullopt;
    if (localPlayer == 1) return std::array<InputState, 2>{localInputs[index], remoteInputs[index]};
    return std::array<InputState, 2>{remoteInputs[index], localInputs[index]};
}

// Call once after each step made with NextFrameInputs, with the hash of the state after that step.
// Used inputs are dropped from both queues together so that one index serves both.
void NetworkGame::FrameStepped(std::uint64_t stateHash) {
    ++steppedFrames;
    while (inputBase < steppedFrames && !localInputs.empty() && !remoteInputs.empty()) {
        localInputs.pop_front();
        remoteInputs.pop_front();
        ++inputBase;
    }
    if (state != NetworkGameState::Ready || options.hashInterval <= 0 ||
        steppedFrames % options.hashInterval != 0)
        return;
    if (localHashes.size() >= MaxPendingHashes) localHashes.erase(localHashes.begin());
    // Filed under the number of frames completed, the first being 1. With an interval of 60,
    // hashes go out after frames 60, 120 and so on. Pairs are matched by this number, so a peer
    // using another interval leaves entries unmatched.
    localHashes[steppedFrames] = stateHash;
    Send(LanMessage::Text(HashMessageId, HashText(steppedFrames, stateHash)));
    CompareHashes();
}

}  // namespace fightengine
