/*
 * Runs real network games over the loopback address, with time passed in by hand, and checks that
 * both simulations stay equal and that trouble ends in a lost connection. A Side joins a
 * NetworkGame to a Match: it polls, offers its input for a later frame, and steps only when the
 * inputs of both players are there. The lockstep tests use two Sides, while the silent and hostile
 * peer tests put a bare LanClient opposite a host and send raw messages. The last test goes
 * through FightRoot up to the screen the player sees.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/fightengine/FightEngine.h"
#include "platform/fightengine/FightRoot.h"
#include "platform/fightengine/Match.h"
#include "platform/fightengine/net/MatchHash.h"
#include "platform/fightengine/net/NetworkGame.h"
#include "platform/services/lan/LanClient.h"
#include "platform/services/lan/LanMessage.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"
#include "testsupport/fightengine/FightTestKit.h"

namespace fightengine {
namespace {

using services::LanClient;
using services::LanMessage;

// One frame in seconds. Inside Side the method of the same name hides this constant.
constexpr double Tick = 1.0 / 60.0;

NetworkGameOptions LoopbackOptions() {
    NetworkGameOptions options;
    // Port 0 lets the system pick a free port, so tests running at once do not collide; the client
    // has to ask the host for the port actually bound.
    options.port = 0;
    options.listenAddress = "127.0.0.1";
    // An input given while frame n is next is played on frame n + 3, so frames 0 to 2 run without
    // any input from either player.
    options.inputDelay = 3;
    // The sides compare digests every 60 frames, which makes frame 60 the first at which a
    // difference can be found.
    options.hashInterval = 60;
    return options;
}

// A player that walks toward the other and presses a button now and then, differently per player.
InputState ScriptedInput(int player, std::int64_t frame) {
    // The input depends on nothing but player and frame, so a reference match can work out the
    // same inputs without a network. Player 1 presses button 1 on multiples of 23, player 2 button
    // 2 on multiples of 31; player 2 also holds down for the first 10 of every 97 frames.
    InputState input;
    input.horizontal = player == 1 ? 1 : -1;
    if (frame % (player == 1 ? 23 : 31) == 0) input.pressedButtons = InputState::Bit(player == 1 ? 1 : 2);
    if (player == 2 && frame % 97 < 10) input.vertical = -1;
    return input;
}

// Lets the sockets work between two ticks of the manual clock.
void Breathe() {
    // This is real time, needed for the loopback traffic to arrive. The time-outs do not see it,
    // since they go by the time passed to Poll.
    std::this_thread::sleep_for(std::chrono::microseconds(100));
}

// One side of a network game: its connection, its own simulation and the digest of every frame.
struct Side {
    NetworkGame network;
    Match match;
    MatchSetup setup;
    bool started = false;
    // One digest is added per stepped frame, so the index is the frame number.
    std::vector<std::uint64_t> hashes;

    // One tick steps at most one frame. Polling comes first, so that inputs that have just arrived
    // can still be used in the same tick.
    void Tick(double now) {
        network.Poll(now);
        if (!network.IsReady()) return;
        if (!started) {
            // The seed can be read only once the connection is ready, because the client learns it
            // from the host. Starting the match earlier would give the two sides different random
            // numbers.
            setup.seed = network.Seed();
            match.Start(setup);
            started = true;
        }
        const int player = network.LocalPlayer();
        // With 0 frames stepped this offers the input for frame 3. While the side waits for the
        // other, SteppedFrames stands still and the same frame is offered again with the same
        // input.
        network.SubmitLocalInput(
            ScriptedInput(player, network.SteppedFrames() + network.Options().inputDelay));
        // No value means that an input is still missing; the match then stays where it is instead
        // of guessing. Index 0 is player 1 on both sides, whichever player is local.
        if (const auto inputs = network.NextFrameInputs()) {
            match.StepWithInputs((*inputs)[0], (*inputs)[1]);
            // The digest is taken after the step, so it describes the frame just played, and it is
            // what the periodic check compares.
            network.FrameStepped(MatchHash(match));
            hashes.push_back(MatchHash(match));
        }
    }
};

class NetworkGameLockstep : public testing::Test {
protected:
    void SetUp() override {
        host.setup = testkit::MakeSetup(moves, 1000.0f, 1000.0f);
        // With computer players switched off, both fighters move by the exchanged inputs alone.
        // The client copies the finished setup, as the digests can agree only if both start alike.
        host.setup.player1Computer = host.setup.player2Computer = false;
        client.setup = host.setup;
        NetworkGameOptions options = LoopbackOptions();
        // The host must be listening before the client joins, because its port is not known until
        // then.
        ASSERT_TRUE(host.network.Host(options, 12345u, now).Ok());
        options.port = host.network.Port();
        ASSERT_TRUE(client.network.Join("127.0.0.1", options, now).Ok());
    }
    // Ticks both sides until both have stepped `frames` frames or one is lost.
    void Run(int frames) {
        // The guard ends a run that stalls, here after 50 ticks per frame asked for. Neither that
        // nor a loss fails the test by itself, so callers check the state afterwards.
        for (int guard = 0; guard < frames * 50; ++guard) {
            now += Tick;
            host.Tick(now);
            client.Tick(now);
            if (host.network.IsLost() || client.network.IsLost()) return;
            if (host.network.SteppedFrames() >= frames && client.network.SteppedFrames() >= frames) return;
            Breathe();
        }
    }

    // Declared first, the capture is destroyed last and is still there while the two sides shut
    // down.
    testsupport::LogCapture log{true};
    testkit::Moves moves;
    Side host, client;
    // Both sides read this one clock, in seconds, and it moves only when a test moves it.
    double now = 0;
};

TEST_F(NetworkGameLockstep, BothSidesAgreeFrameByFrameWithOneFedTheSameInputs) {
    Run(900);
    ASSERT_FALSE(host.network.IsLost()) << host.network.LostReason();
    ASSERT_FALSE(client.network.IsLost()) << client.network.LostReason();
    EXPECT_EQ(host.network.LocalPlayer(), 1);
    EXPECT_EQ(client.network.LocalPlayer(), 2);
    EXPECT_EQ(client.network.Seed(), 12345u);

    // The same game on one machine, each input played inputDelay frames after it was given.
    Match reference;
    MatchSetup setup = host.setup;
    setup.seed = 12345u;
    reference.Start(setup);
    std::vector<std::uint64_t> expected;
    const int delay = LoopbackOptions().inputDelay;
    // The reference feeds neutral input for frames 0 to 2, then ScriptedInput for the frame
    // itself, just as the sides submitted it three frames ahead.
    for (int frame = 0; frame < 900; ++frame) {
        const InputState first = frame < delay ? InputState{} : ScriptedInput(1, frame);
        const InputState second = frame < delay ? InputState{} : ScriptedInput(2, frame);
        reference.StepWithInputs(first, second);
        expected.push_back(MatchHash(reference));
    }
    // A side may have stepped past 900 before the other got there. Cutting to 900 drops those
    // frames; a list that was too short would be filled with zeros and fail the comparison instead
    // of being read out of bounds.
    host.hashes.resize(900);
    client.hashes.resize(900);
    for (int frame = 0; frame < 900; ++frame) {
        ASSERT_EQ(host.hashes[static_cast<std::size_t>(frame)], expected[static_cast<std::size_t>(frame)])
            << frame;
        ASSERT_EQ(client.hashes[static_cast<std::size_t>(frame)], expected[static_cast<std::size_t>(frame)])
            << frame;
    }
    // The inputs did something: the fighters hit each other.
    EXPECT_LT(reference.Player1().currentLifePoints + reference.Player2().currentLifePoints, 2000.0f);
    EXPECT_EQ(host.match.Player1().currentLifePoints, reference.Player1().currentLifePoints);
    EXPECT_EQ(client.match.Player2().currentLifePoints, reference.Player2().currentLifePoints);
}

TEST_F(NetworkGameLockstep, GamesThatDifferEndAsConnectionLostOnTheFirstCheck) {
    // One life point is enough: the two states differ from the start, but nobody looks before the
    // first check.
    client.setup.player2.lifePoints = 999.0f;
    Run(200);
    // Whichever side reads the other's check first finds the difference.
    const NetworkGame& finder = host.network.IsLost() ? host.network : client.network;
    ASSERT_TRUE(finder.IsLost());
    EXPECT_EQ(finder.LostReason(), "the two games differ at frame 60");
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "[NetworkGame] The two games differ at frame 60: here "));
    // The finder may run on while the other's check is under way, but only as far as the inputs it
    // holds: 60 + 2 * 3 + 1 = 67 frames at most.
    EXPECT_LE(finder.SteppedFrames(), 60 + 2 * LoopbackOptions().inputDelay + 1);
    // The other side loses the game too, once the inputs it has run out.
    Side& other = host.network.IsLost() ? client : host;
    for (int i = 0; i < 200 && !other.network.IsLost(); ++i) {
        now += Tick;
        other.Tick(now);
        Breathe();
    }
    EXPECT_TRUE(other.network.IsLost());
}

TEST_F(NetworkGameLockstep, APeerThatLeavesMidGameIsALostConnectionOnceItsInputsRunOut) {
    Run(120);
    ASSERT_TRUE(host.network.IsReady());
    client.network.Shutdown();
    // 200 ticks are about 3.3 seconds, less than the 5 second peer time-out, so the loss must come
    // from the peer's leaving and not from its silence.
    for (int i = 0; i < 200 && !host.network.IsLost(); ++i) {
        now += Tick;
        host.Tick(now);
        Breathe();
    }
    ASSERT_TRUE(host.network.IsLost());
    EXPECT_EQ(host.network.LostReason(), "the other player left the game");
}

TEST_F(NetworkGameLockstep, APeerLeavingAfterTheGameIsDecidedIsNoLoss) {
    Run(120);
    // After Finish the host no longer needs its peer. The 600 ticks that follow are 10 seconds,
    // twice the peer time-out, so neither the closed connection nor the silence may count as a
    // loss.
    host.network.Finish();
    client.network.Shutdown();
    for (int i = 0; i < 600; ++i) {
        now += Tick;
        host.network.Poll(now);
        Breathe();
    }
    EXPECT_FALSE(host.network.IsLost());
}

TEST_F(NetworkGameLockstep, SidesSendAboutSixtyInputsASecondAndAFewBytesEach) {
    Run(600);
    ASSERT_FALSE(host.network.IsLost());
    const double seconds = 600.0 / 60.0;
    // An input is an 11-byte frame; a check every second adds about 30 bytes.
    EXPECT_LT(static_cast<double>(host.network.BytesSent()) / seconds, 60 * 11 + 100);
    EXPECT_GT(static_cast<double>(host.network.BytesSent()) / seconds, 60 * 11 - 50);
    // 600 frames less the 3 that play without input leave 597 to receive.
    EXPECT_GE(client.network.RemoteInputsReceived(), 597);
}

// --- Time-outs, on the manual clock --------------------------------------------------------------

TEST(NetworkGameTimeOut, AHostNobodyJoinsLosesTheConnectionAfterTheJoinTimeOut) {
    testsupport::LogCapture log(true);
    NetworkGame host;
    // Starting at 100 rather than 0 shows that the wait is counted from the time given to Host.
    ASSERT_TRUE(host.Host(LoopbackOptions(), 1u, 100.0).Ok());
    host.Poll(100.0 + 14.9);
    EXPECT_EQ(host.State(), NetworkGameState::Waiting);
    host.Poll(100.0 + 15.1);
    ASSERT_TRUE(host.IsLost());
    EXPECT_EQ(host.LostReason(), "the other player did not join within 15 s");
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "[NetworkGame] Connection lost: the other player did not join within 15 s."));
}

TEST(NetworkGameTimeOut, AClientWhoseHostNeverServesLosesTheConnectionAfterTheJoinTimeOut) {
    testsupport::LogCapture log(true);
    NetworkGame client;
    NetworkGameOptions options = LoopbackOptions();
    options.port = 1;  // nothing serves there
    // Join succeeds even though nobody answers, and the polls up to 14.75 seconds leave the client
    // waiting. A refused connection is thus not a loss until the join time-out has passed.
    ASSERT_TRUE(client.Join("127.0.0.1", options, 0.0).Ok());
    for (double t = 0; t < 14.9; t += 0.25) {
        client.Poll(t);
        Breathe();
    }
    EXPECT_EQ(client.State(), NetworkGameState::Waiting);
    client.Poll(15.5);
    EXPECT_TRUE(client.IsLost());
}

// A peer that connects and then says nothing.
class NetworkGameSilentPeer : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host.Host(LoopbackOptions(), 1u, 0.0).Ok());
        ASSERT_TRUE(peer.Connect("127.0.0.1", host.Port()).Ok());
        // The clock stays at 0 while the connection is made, so a slow machine uses up loop rounds
        // but none of the time-outs.
        for (int i = 0; i < 20000 && !host.IsReady(); ++i) {
            host.Poll(0.0);
            peer.Poll();
            Breathe();
        }
        ASSERT_TRUE(host.IsReady());
    }
    testsupport::LogCapture log{true};
    NetworkGame host;
    LanClient peer;
};

TEST_F(NetworkGameSilentPeer, IsALostConnectionOnlyAfterThePeerTimeOut) {
    host.SubmitLocalInput(InputState{});
    // The polls at 4.9 and 5.1 seconds stand on either side of the 5 second limit.
    host.Poll(4.9);
    EXPECT_TRUE(host.IsReady());
    EXPECT_FALSE(host.NextFrameInputs().has_value() && host.SteppedFrames() > 3);
    host.Poll(5.1);
    ASSERT_TRUE(host.IsLost());
    EXPECT_EQ(host.LostReason(), "the other player stopped answering for 5 s");
}

TEST_F(NetworkGameSilentPeer, KeepAlivesKeepAQuietButPresentPeerInTheGame) {
    // 20 seconds are four times the peer time-out, and the peer sends no input in all that time;
    // the keep-alives alone must hold the connection.
    for (double t = 0.0; t < 20.0; t += 0.25) {
        host.Poll(t);
        peer.Send(LanMessage::Integer(NetworkGame::KeepAliveMessageId, 0));
        // The clock waits at t while the message travels, so that it is received before time moves
        // on.
        for (int i = 0; i < 20; ++i) {
            peer.Poll();
            host.Poll(t);
            Breathe();
        }
    }
    EXPECT_TRUE(host.IsReady());
}

struct HostileInputCase {
    std::string name;
    std::function<LanMessage()> message;
    // A part of the expected LostReason; the test looks for it anywhere in the text.
    std::string reason;
};

class NetworkGameHostilePeer : public NetworkGameSilentPeer,
                               public testing::WithParamInterface<HostileInputCase> {};

TEST_P(NetworkGameHostilePeer, EndsTheGameAsConnectionLost) {
    peer.Send(GetParam().message());
    // Time stands at 0.1 seconds, far from any time-out, so only the message can have ended the
    // game.
    for (int i = 0; i < 20000 && !host.IsLost(); ++i) {
        host.Poll(0.1);
        peer.Poll();
        Breathe();
    }
    ASSERT_TRUE(host.IsLost());
    EXPECT_NE(host.LostReason().find(GetParam().reason), std::string::npos) << host.LostReason();
}

// With an input delay of 3, frame 3 is the first the peer may send an input for, which is why the
// refusals name it. The other cases send text where a number belongs, a check with an unreadable
// digest, and a start message to the host, although the host is the side that decides the start.
INSTANTIATE_TEST_SUITE_P(
    Messages, NetworkGameHostilePeer,
    testing::Values(HostileInputCase{"TextWhereAnInputBelongs",
                                     [] { return LanMessage::Text(NetworkGame::InputMessageId, "left"); },
                                     "does not read"},
                    HostileInputCase{"InputForAnotherFrame",
                                     [] {
                                         return LanMessage::Integer(
                                             NetworkGame::InputMessageId,
                                             NetworkGame::EncodeInput(500, InputState{}));
                                     },
                                     "out of order for frame 3"},
                    HostileInputCase{
                        "StickOutOfRange",
                        [] { return LanMessage::Integer(NetworkGame::InputMessageId, (3 << 12) | 3); },
                        "out of order for frame 3"},
                    HostileInputCase{"CheckThatDoesNotRead",
                                     [] { return LanMessage::Text(NetworkGame::HashMessageId, "60;zz"); },
                                     "game check that does not read"},
                    HostileInputCase{"StartSentToTheHost",
                                     [] { return LanMessage::Integer(NetworkGame::StartMessageId, 9); },
                                     "start that does not fit"}),
    [](const testing::TestParamInfo<HostileInputCase>& param) { return param.param.name; });

// --- The wire form of an input -------------------------------------------------------------------

TEST(NetworkGameInput, EveryStickAndButtonCombinationReadsBackForItsFrame) {
    // 3 by 3 stick positions and 16 button sets make 144 inputs.
    for (int horizontal = -1; horizontal <= 1; ++horizontal)
        for (int vertical = -1; vertical <= 1; ++vertical)
            for (int buttons = 0; buttons < 16; ++buttons) {
                InputState input;
                input.horizontal = horizontal;
                input.vertical = vertical;
                input.heldButtons = static_cast<std::uint8_t>(buttons);
                // Pressed is the complement of held, 5 against 10 for example, so the two differ
                // in every case and swapping them would be noticed.
                input.pressedButtons = static_cast<std::uint8_t>(15 - buttons);
                const std::int64_t frame = (1 << 20) + 77;  // past the wire's frame bits
                // The wire carries only part of a large frame number, so the reader has to be told
                // which frame it expects. The same message read for the next frame must be
                // refused.
                const std::optional<InputState> read =
                    NetworkGame::DecodeInput(NetworkGame::EncodeInput(frame, input), frame);
                ASSERT_TRUE(read.has_value());
                EXPECT_EQ(*read, input);
                EXPECT_FALSE(NetworkGame::DecodeInput(NetworkGame::EncodeInput(frame, input), frame + 1));
            }
}

// --- In the fight: the connection-lost screen -------------------------------------------------------

class RecordingConnectionLost : public ConnectionLostScreen {
public:
    // Static because the screen is registered by type and the test holds no instance to ask. The
    // count outlives a test, so it is set back to 0 before use.
    static inline int shown = 0;

protected:
    void OnShow() override { ++shown; }
};

TEST(NetworkGameInTheFight, ASilentPeerShowsTheConnectionLostScreen) {
    testsupport::LogCapture log(true);
    testsupport::TestEngine engine;
    testkit::Moves moves;
    GlobalConfig& config = engine.Service<FightEngine>().config;
    config.characters[0] = testkit::MakeCharacter("Aren", 1000.0f, moves);
    config.characters[1] = testkit::MakeCharacter("Brisa", 1000.0f, moves);
    config.gameMode = GameMode::NetworkGame;
    config.screens.connectionLostScreen.Use<RecordingConnectionLost>();
    RecordingConnectionLost::shown = 0;
    FightRoot& fight = engine.CreateGameObject("Fight").AddComponent<FightRoot>();
    engine.Step(1.0f / 60.0f);
    ASSERT_TRUE(fight.HostNetworkGame(LoopbackOptions()));

    LanClient peer;
    ASSERT_TRUE(peer.Connect("127.0.0.1", fight.CurrentNetworkGame()->Port()).Ok());
    // The peer has to be polled between engine steps, or the connection would not be completed and
    // the game would not start.
    ASSERT_TRUE(testsupport::PumpUntil(engine, [&] {
        peer.Poll();
        return fight.IsGameRunning();
    }));
    // Player 2 is a person at the other end, so the computer must control neither fighter.
    EXPECT_FALSE(fight.IsCPU(1));
    EXPECT_FALSE(fight.IsCPU(2));
    EXPECT_EQ(RecordingConnectionLost::shown, 0);
    // Six seconds pass the 5 second peer time-out. The count must then be exactly 1: the screen is
    // shown once, not again on each frame after the loss.
    engine.RunFor(6.0, 1.0f / 60.0f);
    EXPECT_EQ(RecordingConnectionLost::shown, 1);
    EXPECT_FALSE(fight.IsGameRunning() && fight.CurrentScreen() == nullptr);
    EXPECT_TRUE(fight.CurrentNetworkGame()->IsLost());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "stopped answering"));
}

}  // namespace
}  // namespace fightengine
