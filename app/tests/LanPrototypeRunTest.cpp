#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/tests/GameProcess.h"
#include "testsupport/Network.h"
#include "testsupport/TestEngine.h"

namespace {

using apptest::GameProcess;
using apptest::GameRun;

std::filesystem::path ScriptPath(const std::string& name) {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "scripts" / name;
}

// Two games on one machine, each with its own data directory, meet through the developer
// launcher's LAN prototype: the host announces on loopback, the client answers, both open the
// fight and play it as one network game. Every port comes from the settings, free ones picked
// for the run.
TEST(LanPrototypeRun, AHostAndAClientGameMeetAndFightTheSameNetworkGame) {
    testsupport::TempDirectory hostData("fendrel-lan-host");
    testsupport::TempDirectory clientData("fendrel-lan-client");
    const std::vector<std::string> lanSettings = {
        "--set", "NetworkDiscovery.BroadcastAddress=127.0.0.1",
        "--set", "NetworkDiscovery.BroadcastPort=" + std::to_string(testsupport::ClosedUdpPort()),
        "--set", "GameHost.Port=" + std::to_string(testsupport::ClosedTcpPort()),
        "--set", "NetworkGame.Port=" + std::to_string(testsupport::ClosedTcpPort())};
    for (const testsupport::TempDirectory* data : {&hostData, &clientData}) {
        apptest::UseLoopbackTimeServer(data->path());
        std::vector<std::string> arguments = {"--data-dir", data->path().string()};
        arguments.insert(arguments.end(), lanSettings.begin(), lanSettings.end());
        const GameRun set = apptest::RunGame(arguments);
        ASSERT_EQ(set.exitCode, 0) << set.Output();
    }
    auto side = [](const testsupport::TempDirectory& data, const char* script) {
        return std::vector<std::string>{"--headless",         "--language",  "en",
                                        "--offline",          "--dev-fight", "--data-dir",
                                        data.path().string(), "--script",    ScriptPath(script).string()};
    };
    GameProcess host(side(hostData, "lan-prototype-host.script"));
    GameProcess client(side(clientData, "lan-prototype-client.script"));
    const GameRun hostRun = host.Finish();
    const GameRun clientRun = client.Finish();

    for (const GameRun* run : {&hostRun, &clientRun}) {
        EXPECT_EQ(run->exitCode, 0) << run->Output();
        EXPECT_NE(run->Output().find("commands passed"), std::string::npos) << run->Output();
        EXPECT_NE(run->err.find("Scene loaded: FendrelTrainingRoom (build index 5)"), std::string::npos);
        EXPECT_EQ(run->Output().find("[NetworkGame] Connection lost"), std::string::npos) << run->Output();
        EXPECT_NE(run->Output().find("text FightEngine/BattleGUI/MainAlert/Text \"Round 1\""),
                  std::string::npos)
            << run->Output();
    }
    // Each side left the exchange the way the other expects: the client first, then the host.
    EXPECT_NE(hostRun.Output().find("[CustomHost] Connection 1 with 127.0.0.1 closed: the peer left."),
              std::string::npos)
        << hostRun.Output();
    EXPECT_EQ(clientRun.Output().find("[CustomClient] Left the host"), std::string::npos)
        << clientRun.Output();
}

}  // namespace
