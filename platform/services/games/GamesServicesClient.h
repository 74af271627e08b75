#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/games/ClientConfiguration.h"
#include "platform/services/games/CloudStore.h"
#include "platform/services/games/GamesProgress.h"
#include "platform/services/games/GamesProgressStore.h"
#include "platform/services/games/GamesServicesControls.h"
#include "platform/services/games/SavedGameMetadata.h"
#include "platform/services/games/SavedGameStatus.h"

namespace engine {
class Engine;
class MainThreadQueue;
}  // namespace engine

namespace services {

// Our stand-in for the games-services client: configuration, sign-in and the player's identifier,
// saved games kept in a cloud directory (see CloudStore), and the player's achievements and
// leaderboard scores kept beside them (see GamesProgressStore). Every answer comes through its
// callback on the main thread, a frame or more after the call and never inside it; the controls
// make calls fail, answer late or never answer, and keep an ordered log of calls.
//
// Main thread only. A client that is destroyed drops its unanswered callbacks.
class GamesServicesClient {
public:
    // Where the cloud lives when it is not the default "<data directory>/cloud"; a relative path
    // is taken from the data directory.
    static constexpr const char* CloudDirectorySettingKey = "GamesServices.CloudDirectory";

    struct Options {
        std::filesystem::path dataDirectory;
        std::filesystem::path cloudDirectory;  // empty: "<data directory>/cloud"
        std::string deviceIdentifier;
        std::shared_ptr<engine::MainThreadQueue> mainQueue;
        std::function<bool()> isOnline;  // empty: always online
        std::function<double()> now;     // seconds of real time; empty: the current engine's
    };
    // The engine's data directory, device identifier, main-thread queue, network state, real time
    // and cloud directory setting.
    static Options OptionsFor(engine::Engine& engine);

    using SignInCallback = std::function<void(bool success)>;
    using OpenCallback = std::function<void(SavedGameStatus, const SavedGameMetadata&)>;
    using ReadCallback = std::function<void(SavedGameStatus, const std::vector<std::uint8_t>&)>;
    using CommitCallback = std::function<void(SavedGameStatus, const SavedGameMetadata&)>;
    using FetchCallback = std::function<void(SavedGameStatus, const std::vector<SavedGameMetadata>&)>;
    using PickerCallback = std::function<void(PickerStatus, const SavedGameMetadata&)>;
    using AchievementCallback = std::function<void(bool success)>;
    using ReportScoreCallback = std::function<void(bool success)>;
    using LoadScoresCallback = std::function<void(const LeaderboardScoreData&)>;

    explicit GamesServicesClient(Options options);
    // The engine's client (engine.Service<GamesServicesClient>()), made on first use; a test that
    // points the cloud somewhere else, or plays a second device, installs one made from options.
    explicit GamesServicesClient(engine::Engine& engine);
    ~GamesServicesClient();
    GamesServicesClient(const GamesServicesClient&) = delete;
    GamesServicesClient& operator=(const GamesServicesClient&) = delete;

    // --- Configuration ----------------------------------------------------------------------
    // Configuring again is accepted: the latest configuration holds, and every one is counted.
    void Configure(const ClientConfiguration& configuration);
    int ConfigurationCount() const { return configurationCount; }
    const ClientConfiguration& Configuration() const { return configuration; }
    // Makes this client the platform's active social back end.
    void Activate();
    bool IsActive() const { return active; }

    // --- Sign-in ----------------------------------------------------------------------------
    bool IsSignedIn();
    // Shows the sign-in prompt when signed out (the controls say whether the player accepts).
    // Fails without a network. The first sign-in on a cloud directory creates its account.
    void SignIn(SignInCallback callback);
    void SignOut();
    // The signed-in player's identifier; empty while signed out.
    std::string UserIdentifier() const;
    std::string UserDisplayName() const;

    // --- Saved games ------------------------------------------------------------------------
    // Opens (or creates) the saved game `name`, resolving a conflict between two devices' commits
    // with `strategy`. A network-only open fails without a network.
    void OpenWithAutomaticConflictResolution(const std::string& name, DataSource source,
                                             ConflictStrategy strategy, OpenCallback callback);
    // The data of an open saved game as it was when it was opened (0 bytes for a new one).
    void ReadBinaryData(const SavedGameMetadata& metadata, ReadCallback callback);
    // Stores new data into an open saved game and closes it; a commit made over a copy that another
    // device has since replaced is kept as a conflict, resolved at the next open.
    void CommitUpdate(const SavedGameMetadata& metadata, const SavedGameMetadataUpdate& update,
                      std::vector<std::uint8_t> data, CommitCallback callback);
    void FetchAllSavedGames(DataSource source, FetchCallback callback);
    // Shows up to `maximumToShow` saved games, most recently changed first; the controls' picker
    // answer says what the player picks. The new-save entry answers a metadata without a name.
    void ShowSelectSavedGameUI(const std::string& title, std::uint32_t maximumToShow, bool showCreateSaveUI,
                               bool showDeleteSaveUI, PickerCallback callback);

    // --- Achievements -----------------------------------------------------------------------
    // Achievement and leaderboard calls need the player signed in and a network; identifiers are
    // names as CloudStore::IsValidName takes them. Any such identifier is an achievement or a
    // leaderboard: the stand-in has no list of the game's own.
    void UnlockAchievement(const std::string& identifier, AchievementCallback callback);
    // Raises an incremental achievement's steps to `steps` when they are lower; never lowers them.
    // Negative steps are refused.
    void SetStepsAtLeast(const std::string& identifier, std::int32_t steps, AchievementCallback callback);
    // The achievements screen; headless, it is the call log's entry with what it showed. Nothing
    // is shown while signed out.
    void ShowAchievementsUI();
    // The signed-in player's achievements as stored; empty while signed out.
    std::vector<AchievementState> Achievements() const;

    // --- Leaderboards -----------------------------------------------------------------------
    // Keeps the player's best (highest) score on the board.
    void ReportScore(std::int64_t score, const std::string& leaderboardId, ReportScoreCallback callback);
    // Up to `rowCount` rows (1 to 25), ranked by value with equal values sharing a rank, from the top
    // or centred on the player. Only all-time scores are kept, so every time span reads those, and
    // the social collection holds the player alone.
    void LoadScores(const std::string& leaderboardId, LeaderboardStart start, int rowCount,
                    LeaderboardCollection collection, LeaderboardTimeSpan span, LoadScoresCallback callback);
    void ShowLeaderboardUI(const std::string& leaderboardId);

    // --- Tests ------------------------------------------------------------------------------
    // Puts another player's score on a board (or replaces it), as if reported from their device.
    void SeedLeaderboardScore(const std::string& leaderboardId, const std::string& userId,
                              const std::string& displayName, std::int64_t value);
    GamesServicesControls& Controls() { return controls; }
    const GamesServicesControls& Controls() const { return controls; }
    const std::filesystem::path& CloudDirectory() const { return store.Directory(); }
    const std::filesystem::path& DataDirectory() const { return options.dataDirectory; }
    // Signs in at once, without the prompt (a player who signed in on an earlier run).
    void SetSignedIn(bool value);
    // Answers still to come.
    int PendingAnswerCount() const { return static_cast<int>(pending.size()); }

private:
    struct OpenSavedGame {
        std::string name;
        std::int64_t version = 0;
        std::vector<std::uint8_t> data;
    };
    struct PendingAnswer {
        double due;
        std::uint64_t sequence;
        std::function<void()> deliver;
    };

    // Runs `deliver` a frame or more later as the behaviour says; `forced` is the status of a
    // failure the controls asked for, empty for a normal answer.
    void Answer(const CallBehaviour& behaviour,
                std::function<void(std::optional<SavedGameStatus> forced)> deliver);
    void Schedule(float delaySeconds, std::function<void()> deliver);
    void EnsurePump();
    void Pump();
    double Now() const;
    bool Online() const;
    // The status every saved-game call starts from: configured, signed in.
    std::optional<SavedGameStatus> SavedGamesUnavailable() const;

    bool SignInNow();
    SavedGameStatus OpenNow(const std::string& name, DataSource source, ConflictStrategy strategy,
                            SavedGameMetadata& opened);
    SavedGameStatus CommitNow(const SavedGameMetadata& metadata, const SavedGameMetadataUpdate& update,
                              std::vector<std::uint8_t> data, SavedGameMetadata& committed);
    void ResolveConflict(const std::string& name, ConflictStrategy strategy,
                         std::optional<CloudStore::SavedGame>& current);
    CloudStore::Account MakeAccount() const;
    // The account of the cloud directory, made and stored when there is none yet.
    void LoadOrMakeAccount();
    // The status every achievement and leaderboard call starts from: signed in, online, a valid name.
    std::optional<SavedGameStatus> ProgressUnavailable(const std::string& identifier) const;
    bool UpdateAchievementNow(const std::string& identifier, bool unlock, std::int32_t steps);
    bool ReportScoreNow(const std::string& leaderboardId, std::int64_t score);
    LeaderboardScoreData LoadScoresNow(const std::string& leaderboardId, LeaderboardStart start, int rowCount,
                                       LeaderboardCollection collection);
    std::vector<AchievementState> ReadAchievementsOrFresh() const;
    GamesProgressStore::Boards ReadBoardsOrFresh() const;

    Options options;
    CloudStore store;
    GamesProgressStore progress;
    GamesServicesControls controls;
    ClientConfiguration configuration;
    int configurationCount = 0;
    bool active = false;
    bool signedIn = false;
    std::optional<CloudStore::Account> account;
    std::map<std::uint64_t, OpenSavedGame> openSavedGames;
    std::uint64_t nextHandle = 1;

    std::vector<PendingAnswer> pending;
    std::vector<PendingAnswer> dueScratch;
    std::uint64_t nextSequence = 0;
    bool pumpPosted = false;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);  // the queue's posts hold it weakly
};

}  // namespace services
