#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/fightengine/InputState.h"
#include "utility/Result.h"

namespace services {
class LanServer;
class LanClient;
struct LanMessage;
}  // namespace services

namespace fightengine {

struct NetworkGameOptions {
    static constexpr int DefaultPort = 4568;  // beside the lobby's 4567, never the same
    static constexpr const char* PortKey = "NetworkGame.Port";

    int port = DefaultPort;  // 0 on the host takes a free one (NetworkGame::Port)
    std::string listenAddress = "0.0.0.0";
    // Frames between a press and the step that plays it, on both sides alike: the time an input
    // has to reach the other side before it is needed.
    int inputDelay = 3;
    // Seconds (unscaled) from hosting or joining until the two sides are connected.
    float joinTimeout = 15.0f;
    // Seconds (unscaled) without a word from the other side while the game runs.
    float peerTimeout = 5.0f;
    // Frames between two checks that both sides' games agree.
    int hashInterval = 60;
};

enum class NetworkGameState { Idle, Waiting, Ready, Lost };

// The fight engine's network game: both players' inputs in deterministic lockstep over TCP. The
// host (player 1) serves one client (player 2) and tells it the seed of the game. Each side sends
// the input of every frame `inputDelay` frames ahead of playing it, and steps a frame only when
// both inputs of that frame are known, so the two simulations take the same inputs frame by frame.
// Every `hashInterval` frames each side sends a digest of its game; a difference, a peer that
// stops answering, one that leaves mid-game, or anything it sends that does not read ends the
// game as connection lost, with the reason logged. Main thread only; Poll never blocks.
class NetworkGame {
public:
    static constexpr std::uint16_t InputMessageId = 40;
    static constexpr std::uint16_t HashMessageId = 41;
    static constexpr std::uint16_t StartMessageId = 42;
    static constexpr std::uint16_t KeepAliveMessageId = 43;
    // Seconds between keep-alive messages while nothing else is sent.
    static constexpr double KeepAliveInterval = 0.5;

    NetworkGame();
    ~NetworkGame();
    NetworkGame(const NetworkGame&) = delete;
    NetworkGame& operator=(const NetworkGame&) = delete;

    // Serves the game on the options' port; `now` starts the join time-out.
    utility::Status Host(const NetworkGameOptions& options, std::uint32_t seed, double now);
    utility::Status Join(const std::string& address, const NetworkGameOptions& options, double now);
    // Socket work, the messages of the other side, and the time-outs.
    void Poll(double now);
    // Once the game is decided nothing is waited for any more: a peer that goes is no loss.
    void Finish();
    void Shutdown();

    NetworkGameState State() const { return state; }
    bool IsReady() const { return state == NetworkGameState::Ready; }
    bool IsLost() const { return state == NetworkGameState::Lost; }
    const std::string& LostReason() const { return lostReason; }
    // Player 1 hosts, player 2 joins; 0 when idle.
    int LocalPlayer() const { return localPlayer; }
    // The game's seed: the host's own, the client's from the host.
    std::uint32_t Seed() const { return seed; }
    // The port served (host).
    std::uint16_t Port() const;
    const NetworkGameOptions& Options() const { return options; }

    // Once per fixed step while the game runs: the local input, played inputDelay frames later
    // (sent at once; a frame already given keeps its input).
    void SubmitLocalInput(const InputState& input);
    // Both players' inputs of the next frame when both are known; the caller steps the game with
    // them and then calls FrameStepped.
    std::optional<std::array<InputState, 2>> NextFrameInputs() const;
    void FrameStepped(std::uint64_t stateHash);
    std::int64_t SteppedFrames() const { return steppedFrames; }
    // Remote inputs read so far (a bench counts them as they arrive).
    std::int64_t RemoteInputsReceived() const { return remoteReceived; }

    std::uint64_t BytesSent() const { return bytesSent; }
    std::uint64_t BytesReceived() const { return bytesReceived; }

    // The input as the wire carries it: the frame's low 20 bits and 12 bits of input. None for a
    // value that is not an input (a stick value out of range).
    static std::int32_t EncodeInput(std::int64_t frame, const InputState& input);
    static std::optional<InputState> DecodeInput(std::int32_t value, std::int64_t expectedFrame);

private:
    void Send(const services::LanMessage& message);
    void OnConnected();
    void OnDisconnected();
    void OnMessage(const services::LanMessage& message);
    void OnInput(const services::LanMessage& message);
    void OnHash(const services::LanMessage& message);
    void OnStart(const services::LanMessage& message);
    void CompareHashes();
    void Lose(const std::string& reason);
    void RegisterHandlers();

    NetworkGameOptions options;
    std::unique_ptr<services::LanServer> server;
    std::unique_ptr<services::LanClient> client;
    NetworkGameState state = NetworkGameState::Idle;
    std::string lostReason;
    int localPlayer = 0;
    std::uint32_t seed = 0;
    bool connected = false;
    bool peerGone = false;
    bool finished = false;
    double startedAt = 0;
    double lastHeard = 0;
    double lastSent = 0;
    double now = 0;

    // Inputs by frame from inputBase on; both sides start with inputDelay neutral frames.
    std::int64_t inputBase = 0;
    std::deque<InputState> localInputs;
    std::deque<InputState> remoteInputs;
    std::int64_t nextLocalFrame = 0;   // the next frame SubmitLocalInput fills
    std::int64_t nextRemoteFrame = 0;  // the frame the next remote input is for
    std::int64_t steppedFrames = 0;
    std::int64_t remoteReceived = 0;
    std::map<std::int64_t, std::uint64_t> localHashes;
    std::map<std::int64_t, std::uint64_t> remoteHashes;
    std::uint64_t bytesSent = 0;
    std::uint64_t bytesReceived = 0;
};

}  // namespace fightengine
