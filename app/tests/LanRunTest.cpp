#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "app/tests/GameProcess.h"
#include "platform/engine/Json.h"
#include "testsupport/Network.h"
#include "testsupport/TestEngine.h"

namespace {

using apptest::GameProcess;
using apptest::GameRun;
using apptest::RunGame;

// The ports two games on one machine meet on: the host's announcements, the lobby's connection
// and the network game's, each free when the test starts.
struct LanPorts {
    int broadcast = testsupport::ClosedUdpPort();
    int lobby = testsupport::ClosedTcpPort();
    int game = testsupport::ClosedTcpPort();
};

// Points a data directory's LAN at loopback and the test's ports (with game --set).
void UseLoopbackLan(const std::filesystem::path& data, const LanPorts& ports) {
    apptest::UseLoopbackTimeServer(data);
    const GameRun set =
        RunGame({"--data-dir", data.string(), "--set", "NetworkDiscovery.BroadcastAddress=127.0.0.1", "--set",
                 "NetworkDiscovery.BroadcastPort=" + std::to_string(ports.broadcast), "--set",
                 "GameHost.Port=" + std::to_string(ports.lobby), "--set",
                 "NetworkGame.Port=" + std::to_string(ports.game)});
    ASSERT_EQ(set.exitCode, 0) << set.Output();
}

// What both players do: the lobby from start-up on, a hero of the pick screen (the host the first,
// the client the second, so that each record can show whose hero won), on to the fight. Both games keep their
// frames to the real clock, so that the time-outs of one mean the same on the other.
std::string LobbyScript(bool host) {
    std::string script =
        "pace real\n"
        "within 60 expect-scene Logo\n"
        "play-mode Online " +
        std::string(host ? "host" : "client") +
        "\n"
        "load-scene OnlineMenu\n"
        "within 5 expect-screen SyncScreen\n"
        "within 15 expect-screen CharacterPickScreen\n"
        "pointer-up \"Canvas/CharacterPickScreen/Tiles/CharacterButton(Clone)" +
        std::string(host ? "[1]" : "[2]") +
        "\"\n"
        "press Canvas/CharacterPickScreen/ContinueButton\n";
    if (host)
        script +=
            "within 5 expect-screen StagePickScreen\n"
            "press Canvas/StagePickScreen/ContinueButton\n";
    script +=
        "within 60 expect-scene FendrelTrainingRoom\n"
        // Four fight steps a frame: the lockstep keeps both games together whatever the speed.
        "time-scale 4\n";
    return script;
}

// The host stands still; the client walks in and attacks until the fight is surely over.
std::string HostScript() {
    return LobbyScript(true) +
           "within 300 expect-dialog VersusModeEndPopup\n"
           "expect-text @VersusModeEndPopup/Panel/Title \"Defeat\"\n"
           "save-state\n";
}

std::string ClientScript() {
    std::string script = LobbyScript(false) + "fight-key left down\n";
    for (int i = 0; i < 250; ++i) script += "fight-key button1 down\nstep 3\nfight-key button1 up\nstep 3\n";
    return script +
           "within 300 expect-dialog VersusModeEndPopup\n"
           "expect-text @VersusModeEndPopup/Panel/Title \"Victory!\"\n"
           "save-state\n";
}

std::filesystem::path WriteScript(const std::filesystem::path& directory, const std::string& name,
                                  const std::string& text) {
    const std::filesystem::path file = directory / name;
    std::ofstream(file) << text;
    return file;
}

// Experience points by hero identifier, from the data directory's saved record.
std::map<std::int64_t, std::int64_t> ExperienceByHero(const std::filesystem::path& data) {
    const GameRun printed = RunGame({"--data-dir", data.string(), "--print-save"});
    EXPECT_EQ(printed.exitCode, 0) << printed.Output();
    std::map<std::int64_t, std::int64_t> experience;
    const auto record = engine::ParseJson(printed.out);
    EXPECT_TRUE(record.Ok()) << printed.out;
    if (!record) return experience;
    for (const engine::Json& hero : record->at("unlockedCharacters"))
        experience[hero.at("identifier").get<std::int64_t>()] =
            hero.at("experiencePoints").get<std::int64_t>();
    return experience;
}

// Runs the host and the client from their data directories to the end of their scripts and checks
// what each record keeps: the client's own hero has the winner's experience (not the host's hero,
// which is player 1 on both sides), the host's heroes none.
void PlayTheFight(const std::filesystem::path& hostData, const std::filesystem::path& clientData,
                  GameProcess::Options hostOptions = {}, GameProcess::Options clientOptions = {}) {
    testsupport::TempDirectory scripts("fendrel-lan-scripts");
    const auto hostScript = WriteScript(scripts.path(), "host.script", HostScript());
    const auto clientScript = WriteScript(scripts.path(), "client.script", ClientScript());
    const std::vector<std::string> common = {"--headless", "--offline", "--language", "en", "--quiet"};
    std::vector<std::string> hostArguments = common;
    hostArguments.insert(hostArguments.end(),
                         {"--data-dir", hostData.string(), "--script", hostScript.string()});
    std::vector<std::string> clientArguments = common;
    clientArguments.insert(clientArguments.end(),
                           {"--data-dir", clientData.string(), "--script", clientScript.string()});
    GameProcess host(hostArguments, std::move(hostOptions));
    GameProcess client(clientArguments, std::move(clientOptions));
    const GameRun hostRun = host.Finish();
    const GameRun clientRun = client.Finish();
    ASSERT_EQ(hostRun.exitCode, 0) << "host:\n" << hostRun.Output() << "\nclient:\n" << clientRun.Output();
    ASSERT_EQ(clientRun.exitCode, 0) << "client:\n" << clientRun.Output() << "\nhost:\n" << hostRun.Output();

    const std::map<std::int64_t, std::int64_t> hostRecord = ExperienceByHero(hostData);
    const std::map<std::int64_t, std::int64_t> clientRecord = ExperienceByHero(clientData);
    ASSERT_FALSE(hostRecord.empty());
    ASSERT_FALSE(clientRecord.empty());
    // The pick screen lists the heroes by identifier: the client's second tile is its second smallest.
    ASSERT_GE(clientRecord.size(), 2u);
    const std::int64_t clientHero = std::next(clientRecord.begin())->first;
    EXPECT_EQ(clientRecord.at(clientHero), 20) << "a win over a level-0 hero";
    for (const auto& [hero, points] : clientRecord) {
        if (hero != clientHero) {
            EXPECT_EQ(points, 0) << "hero " << hero;
        }
    }
    for (const auto& [hero, points] : hostRecord) EXPECT_EQ(points, 0) << "the host lost; hero " << hero;
}

// Two game processes on 127.0.0.1, each with its own data directory: one hosts, one joins, both
// pick a hero, the client beats the host that stands still, and each record shows the
// result for its own hero: the winner's experience, none for the loser.
TEST(LanRun, TwoGamesOnLoopbackFightToTheEndAndEachRecordsItsOwnResult) {
    testsupport::TempDirectory hostData("fendrel-lan-host");
    testsupport::TempDirectory clientData("fendrel-lan-client");
    const LanPorts ports;
    UseLoopbackLan(hostData.path(), ports);
    UseLoopbackLan(clientData.path(), ports);
    PlayTheFight(hostData.path(), clientData.path());
}

// Two network namespaces of the test's own, each with one end of a cable to a bridge in a third:
// two machines on one LAN segment, with nothing of the machine's own network in reach.
class LanSegment {
public:
    LanSegment() : prefix("fdl" + std::to_string(::getpid())) {}
    ~LanSegment() {
        for (const std::string& name : made) Run("ip netns del " + name);
        for (int fd : handles)
            if (fd >= 0) ::close(fd);
    }
    LanSegment(const LanSegment&) = delete;
    LanSegment& operator=(const LanSegment&) = delete;

    // Empty when the segment stands; otherwise why it could not be made.
    std::string Make() {
        for (const char* role : {"h", "c", "s"}) {
            const std::string name = prefix + role;
            if (!Run("ip netns add " + name)) return "ip netns add " + name + " failed";
            made.push_back(name);
        }
        const std::string bridge = "ip -n " + prefix + "s ";
        if (!Run(bridge + "link add br0 type bridge") || !Run(bridge + "link set br0 up"))
            return "the bridge cannot be made";
        int address = 1;
        for (const char* role : {"h", "c"}) {
            const std::string ns = prefix + role;
            const std::string inside = ns + "0";
            const std::string outside = ns + "1";
            const std::string in = "ip -n " + ns + " ";
            if (!Run("ip link add " + inside + " netns " + ns + " type veth peer name " + outside +
                     " netns " + prefix + "s") ||
                !Run(bridge + "link set " + outside + " master br0 up") || !Run(in + "link set lo up") ||
                !Run(in + "link set " + inside + " up") ||
                !Run(in + "addr add 10.213.0." + std::to_string(address++) + "/24 dev " + inside) ||
                // The limited broadcast needs a route out of the namespace's one cable.
                !Run(in + "route add default dev " + inside))
                return "the cable of " + ns + " cannot be laid";
        }
        return {};
    }

    // Options that start a game inside the namespace of that role ("h" or "c").
    GameProcess::Options Inside(const char* role) {
        const int fd = ::open(("/var/run/netns/" + prefix + role).c_str(), O_RDONLY | O_CLOEXEC);
        handles.push_back(fd);
        GameProcess::Options options;
        // A game that cannot enter its namespace must not run on the machine's own network.
        options.childSetup = [fd] {
            if (fd < 0 || ::setns(fd, CLONE_NEWNET) != 0) ::_exit(127);
        };
        return options;
    }

private:
    static bool Run(const std::string& command) {
        return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
    }

    std::string prefix;
    std::vector<std::string> made;
    std::vector<int> handles;
};

// The same fight between two games on two machines of one LAN segment, with the game's own
// settings: the host announces itself by the limited broadcast and the client finds it by it.
TEST(LanRun, TwoGamesInTwoNetworkNamespacesFindEachOtherByBroadcastAndFight) {
    if (::geteuid() != 0) GTEST_SKIP() << "making network namespaces needs root";
    LanSegment segment;
    if (const std::string failure = segment.Make(); !failure.empty()) GTEST_SKIP() << failure;
    testsupport::TempDirectory hostData("fendrel-lan-host");
    testsupport::TempDirectory clientData("fendrel-lan-client");
    apptest::UseLoopbackTimeServer(hostData.path());
    apptest::UseLoopbackTimeServer(clientData.path());
    PlayTheFight(hostData.path(), clientData.path(), segment.Inside("h"), segment.Inside("c"));
}

}  // namespace
