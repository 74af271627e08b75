/*
 * Plays a games-services back end from local storage: sign-in, saved games, achievements and
 * leaderboards are read from and written to the cloud directory. An asynchronous call first
 * refuses an empty callback, records itself in the controls, takes the behaviour set for it and
 * passes a lambda to Answer, which queues it in the pending list. Pump, posted to the main-thread
 * queue, later runs the lambdas that are due, and only then is sign-in, network and store state
 * examined. Saved games go through a handle: an open takes a snapshot with its version, and a
 * commit compares that version with the store to detect a conflict.
 */
#include "platform/services/games/GamesServicesClient.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/SystemClock.h"
#include "platform/services/DueAnswers.h"
#include "utility/Exceptions.h"

namespace services {

namespace {

// Callers run this before recording the call or taking its behaviour, so a call refused for an
// empty callback leaves no log entry and uses up no behaviour.
template <class F>
void RequireCallback(const F& callback) {
    if (!callback) throw utility::ArgumentNullException("callback");
}

// The picker has fewer failure statuses than saved games, so the rest, such as NetworkError or
// BadInput, collapse into InternalError.
PickerStatus PickerStatusOf(SavedGameStatus status) {
    switch (status) {
        case SavedGameStatus::Timeout:
            return PickerStatus::Timeout;
        case SavedGameStatus::NotSignedIn:
            return PickerStatus::NotSignedIn;
        default:
            return PickerStatus::InternalError;
    }
}

// Lets code that stamps times run without a current engine; such stamps are the minimum date and
// so sort as the oldest.
utility::DateTime UtcNowOrMin() {
    return engine::Engine::TryCurrent() ? engine::UtcNow() : utility::DateTime::MinValue();
}

// FNV-1a: a stable hash, so one device always makes the same account.
std::uint64_t StableHash(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    // Reading the text as unsigned char gives bytes above 127 the same value whether or not the
    // platform's char is signed, which keeps the hash equal across builds.
    for (unsigned char c : text) {
        hash ^= c;
        // The product wraps modulo 2^64, which is well defined for an unsigned type and part of
        // the hash.
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace

// Collects what the client needs from a running engine. The two lambdas keep a reference to the
// engine rather than a copied value, so network state and time are read afresh at each use.
GamesServicesClient::Options GamesServicesClient::OptionsFor(engine::Engine& engine) {
    Options result;
    result.dataDirectory = engine.application().dataPath;
    const std::string setting = engine.Settings().GetString(CloudDirectorySettingKey, "");
    // With no setting, cloudDirectory stays empty and the constructor picks the default directory.
    if (!setting.empty()) {
        const std::filesystem::path configured(setting);
        // With data directory /data, the setting "saves" gives /data/saves, while "/mnt/cloud" is
        // used as it stands.
        result.cloudDirectory = configured.is_absolute() ? configured : result.dataDirectory / configured;
    }
    // Read through the current engine: the client is made while its engine runs.
    result.deviceIdentifier = engine::Application::deviceUniqueIdentifier();
    result.mainQueue = engine.MainQueue();
    // The engine owns the client, so it outlives every call of these.
    result.isOnline = [&engine] {
        return engine.application().internetReachability != engine::NetworkReachability::NotReachable;
    };
    result.now = [&engine] { return engine.time().realtimeSinceStartup; };
    return result;
}

// The initialisers depend on the order in which the header declares the members: store reads
// options, and progress reads the directory of store. Moving those declarations would make one of
// them read a member that is not yet constructed.
GamesServicesClient::GamesServicesClient(Options givenOptions)
    : options(std::move(givenOptions)),
      store(options.cloudDirectory.empty() ? options.dataDirectory / "cloud" : options.cloudDirectory),
      progress(store.Directory()) {
    // The client still works for direct calls such as SetSignedIn, but EnsurePump has nowhere to
    // post, so answers stay in pending.
    if (!options.mainQueue)
        engine::Log::Error("GamesServices: no main-thread queue; no call will ever answer.");
}

GamesServicesClient::GamesServicesClient(engine::Engine& engine) : GamesServicesClient(OptionsFor(engine)) {}

// Destroying the client releases alive, so a pump already posted to the queue finds its weak
// pointer expired and leaves the dead client alone. The callbacks in pending are destroyed without
// being called.
GamesServicesClient::~GamesServicesClient() = default;

// --- Configuration --------------------------------------------------------------------------

void GamesServicesClient::Configure(const ClientConfiguration& given) {
    controls.Record(GamesCall::Configure, given.ToString());
    configuration = given;
    ++configurationCount;
}

// Only sets the flag that IsActive reports; no other method here depends on it.
void GamesServicesClient::Activate() {
    controls.Record(GamesCall::Activate);
    active = true;
}

// --- Sign-in --------------------------------------------------------------------------------

bool GamesServicesClient::IsSignedIn() {
    // The query itself is logged, which is why this method is not const. Code inside the client
    // reads signedIn directly and so leaves no entry.
    controls.Record(GamesCall::IsSignedIn);
    return signedIn;
}

// The log entry and the behaviour belong to the moment of the call, but SignInNow runs at
// delivery, so a network that drops in between makes the sign-in fail.
void GamesServicesClient::SignIn(SignInCallback callback) {
    RequireCallback(callback);
    controls.Record(GamesCall::SignIn);
    Answer(controls.TakeBehaviour(GamesCall::SignIn),
           [this, callback = std::move(callback)](std::optional<SavedGameStatus> forced) {
               callback(forced ? false : SignInNow());
           });
}

// A player who is already signed in gets success even without a network, because that test comes
// first.
bool GamesServicesClient::SignInNow() {
    if (signedIn) return true;
    if (!Online()) return false;
    LoadOrMakeAccount();
    signedIn = true;
    return true;
}

// Prefers the stored account, so later clients on the same cloud directory share one player
// whichever device made it. If storing a new account fails, it is still used in memory.
// MakeAccount would build the same one again for the same device identifier.
void GamesServicesClient::LoadOrMakeAccount() {
    account = store.ReadAccount();
    if (account) return;
    account = MakeAccount();
    if (const utility::Status stored = store.WriteAccount(*account); !stored)
        engine::Log::Warning("GamesServices: the account could not be stored in " +
                             store.Directory().string() + ": " + stored.Error());
}

// Derives the account from the device identifier alone, with no random part, so the result can be
// repeated.
CloudStore::Account GamesServicesClient::MakeAccount() const {
    const std::uint64_t hash = StableHash("account:" + options.deviceIdentifier);
    // The remainder is below 10^19 and so has at most 19 digits, which the padding below relies
    // on.
    const std::string digits = std::to_string(hash % 10'000'000'000'000'000'000ull);
    // Zeros pad the identifier to "g" plus exactly 19 digits. The display name takes the last four
    // digits before padding, or all of them when there are fewer: digits "42" give "g", 17 zeros
    // and "42", and the name "Player 42".
    return {"g" + std::string(19 - std::min<std::size_t>(19, digits.size()), '0') + digits,
            "Player " + digits.substr(digits.size() >= 4 ? digits.size() - 4 : 0)};
}

// The account stays in memory, so code that hands it out has to test signedIn as well.
void GamesServicesClient::SignOut() {
    controls.Record(GamesCall::SignOut);
    signedIn = false;
    // Handles end with the session. As nextHandle is not reset, an old handle cannot match a game
    // opened after the next sign-in, and using it then answers BadInput.
    openSavedGames.clear();
}

// Unlike SignIn, it needs no network, adds no log entry and takes effect before it returns. Open
// saved games are closed even when the player was already signed in and value is true.
void GamesServicesClient::SetSignedIn(bool value) {
    openSavedGames.clear();
    signedIn = false;
    if (!value) return;
    LoadOrMakeAccount();
    signedIn = true;
}

// Both conditions matter: account outlives a sign-out, and without signedIn the previous player's
// identifier would still be reported.
std::string GamesServicesClient::UserIdentifier() const {
    return signedIn && account ? account->userId : "";
}

std::string GamesServicesClient::UserDisplayName() const {
    return signedIn && account ? account->displayName : "";
}

// --- Saved games ----------------------------------------------------------------------------

std::optional<SavedGameStatus> GamesServicesClient::SavedGamesUnavailable() const {
    // The configuration is tested before sign-in, so a signed-out player on a client without saved
    // games gets InternalError rather than NotSignedIn. Only this case is logged, as it comes from
    // the set-up and not from the player.
    if (!configuration.savedGamesEnabled) {
        engine::Log::Error("GamesServices: saved games are not enabled in the client configuration.");
        return SavedGameStatus::InternalError;
    }
    if (!signedIn) return SavedGameStatus::NotSignedIn;
    return std::nullopt;
}

// Queues the open. Name, source and strategy are captured by value because the caller's objects
// may be gone when the lambda runs.
void GamesServicesClient::OpenWithAutomaticConflictResolution(const std::string& name, DataSource source,
                                                              ConflictStrategy strategy,
                                                              OpenCallback callback) {
    RequireCallback(callback);
    controls.Record(GamesCall::Open,
                    name + " " + DataSourceName(source) + " " + ConflictStrategyName(strategy));
    Answer(controls.TakeBehaviour(GamesCall::Open),
           [this, name, source, strategy,
            callback = std::move(callback)](std::optional<SavedGameStatus> forced) {
               // Filled with the name up front, so a failed or forced answer still says which game
               // it is about; its openHandle is not one that OpenNow gave out.
               SavedGameMetadata opened;
               opened.fileName = name;
               const SavedGameStatus status = forced ? *forced : OpenNow(name, source, strategy, opened);
               callback(status, opened);
           });
}

// Resolves a waiting conflict, takes a snapshot of name, version and data, and files it under a
// new handle. Nothing is stored for a game that does not exist yet: it opens with version 0 and no
// data, and the first commit creates it.
SavedGameStatus GamesServicesClient::OpenNow(const std::string& name, DataSource source,
                                             ConflictStrategy strategy, SavedGameMetadata& opened) {
    if (const auto unavailable = SavedGamesUnavailable()) return *unavailable;
    if (!CloudStore::IsValidName(name)) return SavedGameStatus::BadInput;
    // Only a network-only open needs the network; other sources read the store while offline.
    if (source == DataSource::NetworkOnly && !Online()) return SavedGameStatus::NetworkError;
    CloudStore::ReadResult read = store.Read(name);
    if (!read) {
        engine::Log::Error("GamesServices: the saved game " + name + " in " + store.Directory().string() +
                           " cannot be read: " + read.Error());
        return SavedGameStatus::InternalError;
    }
    std::optional<CloudStore::SavedGame>& current = *read;
    // This has to come before the snapshot, since it can replace current and raise its version. A
    // snapshot of the older version would make this device's own next commit look stale.
    ResolveConflict(name, strategy, current);
    OpenSavedGame open{name, 0, {}};
    if (current) {
        // The metadata is copied before the data is moved out, so the caller gets the description,
        // times and version, while the bytes are kept for ReadBinaryData.
        opened = current->metadata;
        open.version = opened.version;
        open.data = std::move(current->data);
    }
    opened.fileName = name;
    // Every open gets its own handle, so opening the same name twice gives two independent
    // snapshots. The one committed second then finds a newer version in the store and becomes a
    // conflict.
    opened.openHandle = nextHandle++;
    openSavedGames[opened.openHandle] = std::move(open);
    return SavedGameStatus::Success;
}

// Settles a conflict left by a stale commit and updates current to what the store then holds.
// Without a main copy the conflict wins under every strategy. With one, it wins only under
// MostRecentlySaved and with a strictly later time, so equal times keep the main copy.
void GamesServicesClient::ResolveConflict(const std::string& name, ConflictStrategy strategy,
                                          std::optional<CloudStore::SavedGame>& current) {
    CloudStore::ReadResult conflict = store.ReadConflict(name);
    // The outer test says whether the read worked, the inner one whether a conflict exists. A
    // failed read goes on, loses because conflictWins is false, and is removed.
    if (conflict && !*conflict) return;  // no conflict; a damaged one is cleared below
    const bool conflictWins =
        conflict &&
        (!current || (strategy == ConflictStrategy::MostRecentlySaved &&
                      (*conflict)->metadata.lastModifiedTimestamp > current->metadata.lastModifiedTimestamp));
    if (conflictWins) {
        CloudStore::SavedGame winner = std::move(**conflict);
        winner.metadata.fileName = name;
        // The winner gets a version above the copy it replaces: over version 3 it becomes 4, so a
        // device that still has version 3 open is seen as stale when it commits.
        winner.metadata.version = (current ? current->metadata.version : 0) + 1;
        // The winner is written before the conflict is removed; in the other order a failed write
        // would lose the only copy of that data.
        if (const utility::Status written = store.Write(winner); !written) {
            engine::Log::Error("GamesServices: the conflict in saved game " + name +
                               " could not be resolved: " + written.Error());
            return;  // both versions stay for the next open
        }
        current = std::move(winner);
    }
    store.RemoveConflict(name);
    engine::Log::Info(std::string("GamesServices: a conflict in saved game ") + name + " was resolved (" +
                      ConflictStrategyName(strategy) + "), keeping version " +
                      std::to_string(current ? current->metadata.version : 0) + ".");
}

void GamesServicesClient::ReadBinaryData(const SavedGameMetadata& metadata, ReadCallback callback) {
    RequireCallback(callback);
    controls.Record(GamesCall::Read, metadata.fileName);
    // Captures just the handle, since the snapshot held by the client is what gets read, not the
    // caller's metadata. Reading needs no network and leaves the game open.
    Answer(controls.TakeBehaviour(GamesCall::Read),
           [this, handle = metadata.openHandle,
            callback = std::move(callback)](std::optional<SavedGameStatus> forced) {
               static const std::vector<std::uint8_t> none;
               if (forced) return callback(*forced, none);
               if (const auto unavailable = SavedGamesUnavailable()) return callback(*unavailable, none);
               const auto open = openSavedGames.find(handle);
               if (open == openSavedGames.end()) return callback(SavedGameStatus::BadInput, none);
               const std::vector<std::uint8_t> data = open->second.data;  // the callback may close it
               callback(SavedGameStatus::Success, data);
           });
}

void GamesServicesClient::CommitUpdate(const SavedGameMetadata& metadata,
                                       const SavedGameMetadataUpdate& update, std::vector<std::uint8_t> data,
                                       CommitCallback callback) {
    RequireCallback(callback);
    // The size is logged here because data is moved into the lambda below and would count as empty
    // afterwards.
    controls.Record(GamesCall::Commit, metadata.fileName + " " + std::to_string(data.size()) + " bytes" +
                                           (update.IsEmpty() ? "" : " with metadata"));
    // The lambda is mutable so that it can move the bytes on to CommitNow instead of copying them;
    // it can therefore deliver them only once.
    Answer(controls.TakeBehaviour(GamesCall::Commit),
           [this, metadata, update, data = std::move(data),
            callback = std::move(callback)](std::optional<SavedGameStatus> forced) mutable {
               // On failure the callback gets the caller's own metadata back, with the handle
               // cleared. On success CommitNow replaces it with what was stored.
               SavedGameMetadata committed = metadata;
               committed.openHandle = 0;
               const SavedGameStatus status =
                   forced ? *forced : CommitNow(metadata, update, std::move(data), committed);
               callback(status, committed);
           });
}

// Closes the open game and stores the new data, as the main copy or, when another commit came in
// since the open, as a conflict. Both outcomes answer Success; the loser is decided at the next
// open.
SavedGameStatus GamesServicesClient::CommitNow(const SavedGameMetadata& metadata,
                                               const SavedGameMetadataUpdate& update,
                                               std::vector<std::uint8_t> data, SavedGameMetadata& committed) {
    if (const auto unavailable = SavedGamesUnavailable()) return *unavailable;
    const auto open = openSavedGames.find(metadata.openHandle);
    // Handles start at 1 and committed metadata carries 0, so committing again with the metadata
    // of a finished commit ends here.
    if (open == openSavedGames.end()) return SavedGameStatus::BadInput;
    // Tested before the game is closed, so after an offline failure the handle still works and the
    // commit can be tried again.
    if (!Online()) return SavedGameStatus::NetworkError;
    // Moved out first, because erasing the map entry destroys it while its name and version are
    // still needed below.
    const OpenSavedGame opened = std::move(open->second);
    openSavedGames.erase(open);

    // The store is read again at delivery, since its version may have changed since the open.
    // Comparing with the snapshot is what reveals that.
    const CloudStore::ReadResult read = store.Read(opened.name);
    const CloudStore::SavedGame* current = read && *read ? &**read : nullptr;
    CloudStore::SavedGame next;
    // Starts from the stored metadata so that fields the update leaves unset keep their values; a
    // new game starts from the caller's metadata. Name, handle, time and version are then
    // overwritten and cannot come from the caller.
    next.metadata = current ? current->metadata : metadata;
    next.metadata.fileName = opened.name;
    next.metadata.openHandle = 0;
    if (update.description) next.metadata.description = *update.description;
    if (update.totalTimePlayed) next.metadata.totalTimePlayed = *update.totalTimePlayed;
    // ResolveConflict and the picker's order both compare this time.
    next.metadata.lastModifiedTimestamp = UtcNowOrMin();
    next.device = options.deviceIdentifier;
    next.data = std::move(data);

    // Opened at version 3 with 5 now in the store is stale and goes to the conflict as version 4.
    // With 3 still in the store, the main copy becomes version 4. A new game opened at 0 is stale
    // if another device has created it meanwhile.
    const bool stale = current && current->metadata.version != opened.version;
    utility::Status written;
    if (stale) {
        next.metadata.version = opened.version + 1;
        written = store.WriteConflict(next);
    } else {
        next.metadata.version = (current ? current->metadata.version : opened.version) + 1;
        written = store.Write(next);
    }
    if (!written) {
        engine::Log::Error("GamesServices: the saved game " + opened.name + " could not be stored in " +
                           store.Directory().string() + ": " + written.Error());
        return SavedGameStatus::InternalError;
    }
    committed = next.metadata;
    return SavedGameStatus::Success;
}

// As with opening, only NetworkOnly fails while offline; other sources list the store as it is.
void GamesServicesClient::FetchAllSavedGames(DataSource source, FetchCallback callback) {
    RequireCallback(callback);
    controls.Record(GamesCall::FetchAll, DataSourceName(source));
    Answer(controls.TakeBehaviour(GamesCall::FetchAll),
           [this, source, callback = std::move(callback)](std::optional<SavedGameStatus> forced) {
               const std::vector<SavedGameMetadata> none;
               if (forced) return callback(*forced, none);
               if (const auto unavailable = SavedGamesUnavailable()) return callback(*unavailable, none);
               if (source == DataSource::NetworkOnly && !Online())
                   return callback(SavedGameStatus::NetworkError, none);
               callback(SavedGameStatus::Success, store.List());
           });
}

// No window is shown: the controls' picker answer stands for the player's choice. The title and
// the delete option go into the log entry only and do not affect the result.
void GamesServicesClient::ShowSelectSavedGameUI(const std::string& title, std::uint32_t maximumToShow,
                                                bool showCreateSaveUI, bool showDeleteSaveUI,
                                                PickerCallback callback) {
    RequireCallback(callback);
    controls.Record(GamesCall::ShowPicker, title + " max=" + std::to_string(maximumToShow) +
                                               " create=" + (showCreateSaveUI ? "true" : "false") +
                                               " delete=" + (showDeleteSaveUI ? "true" : "false"));
    Answer(controls.TakeBehaviour(GamesCall::ShowPicker),
           [this, maximumToShow, showCreateSaveUI,
            callback = std::move(callback)](std::optional<SavedGameStatus> forced) {
               const SavedGameMetadata none;
               if (forced) return callback(PickerStatusOf(*forced), none);
               if (const auto unavailable = SavedGamesUnavailable())
                   return callback(PickerStatusOf(*unavailable), none);
               std::vector<SavedGameMetadata> shown = store.List();
               // The stable sort leaves games with equal times in the order the store listed them.
               std::stable_sort(shown.begin(), shown.end(),
                                [](const SavedGameMetadata& a, const SavedGameMetadata& b) {
                                    return a.lastModifiedTimestamp > b.lastModifiedTimestamp;
                                });
               // Cut after sorting, so the most recent games are the ones that stay. With a
               // maximum of 2 and five saves, the three oldest are left out and cannot be chosen
               // below.
               if (shown.size() > maximumToShow) shown.resize(maximumToShow);
               std::vector<std::string> names;
               for (const SavedGameMetadata& entry : shown) names.push_back(entry.fileName);
               // Recorded before the picker answer is examined, so the controls know what was
               // offered even when the player closes the picker.
               controls.SetLastPickerEntries(std::move(names));

               const PickerAnswer answer = controls.pickerAnswer();
               if (answer.status != PickerStatus::SavedGameChosen) return callback(answer.status, none);
               // An empty file name means the new-save entry, which can only be picked when it was
               // offered; otherwise the picker counts as closed.
               if (answer.fileName.empty())
                   return showCreateSaveUI ? callback(PickerStatus::SavedGameChosen, none)
                                           : callback(PickerStatus::ClosedByUser, none);
               const auto chosen = std::find_if(
                   shown.begin(), shown.end(),
                   [&](const SavedGameMetadata& entry) { return entry.fileName == answer.fileName; });
               if (chosen == shown.end()) {
                   engine::Log::Warning("GamesServices: the picker does not show " + answer.fileName +
                                        "; it is closed.");
                   return callback(PickerStatus::ClosedByUser, none);
               }
               callback(PickerStatus::SavedGameChosen, *chosen);
           });
}

// --- Answers --------------------------------------------------------------------------------

void GamesServicesClient::Answer(const CallBehaviour& behaviour,
                                 std::function<void(std::optional<SavedGameStatus> forced)> deliver) {
    // The callback is dropped here and does not enter pending, so PendingAnswerCount does not
    // include it.
    if (behaviour.kind == CallBehaviour::Kind::Never) return;
    std::optional<SavedGameStatus> forced;
    // A forced status makes the caller's lambda skip the real work, so a failure asked for by the
    // controls changes nothing in the store.
    if (behaviour.kind == CallBehaviour::Kind::Fail) forced = behaviour.failStatus;
    Schedule(behaviour.delaySeconds, [deliver = std::move(deliver), forced] { deliver(forced); });
}

void GamesServicesClient::Schedule(float delaySeconds, std::function<void()> deliver) {
    // A negative delay counts as zero. Even then the answer waits for a pump and is not delivered
    // inside the call. The sequence number records the order of the calls among answers due at the
    // same time.
    pending.push_back({Now() + std::max(0.0f, delaySeconds), nextSequence++, std::move(deliver)});
    EnsurePump();
}

void GamesServicesClient::EnsurePump() {
    // One posted pump serves every pending answer, so the flag keeps a burst of calls from filling
    // the queue.
    if (pumpPosted || !options.mainQueue) return;
    pumpPosted = true;
    // Posted work runs at the next drain of the frame loop, never inside the caller's frame step.
    options.mainQueue->Post([this, weak = std::weak_ptr<bool>(alive)] {
        if (!weak.expired()) Pump();
    });
}

// Delivers the due answers and posts itself again while others wait, so a delayed answer is
// checked at each drain until its time comes.
void GamesServicesClient::Pump() {
    // Cleared before any callback runs, so a callback that makes a new call can post the next
    // pump. The new answer goes to pending and not into this round.
    pumpPosted = false;
    const double now = Now();
    // The batch is a local variable because a callback may destroy the client, and the answer
    // being run must outlive it. Borrowing the scratch vector reuses its storage between rounds.
    std::vector<PendingAnswer> due = std::exchange(dueScratch, {});
    TakeDueAnswers(pending, due, now);
    // A weak pointer is needed here: a shared one would keep alive from expiring, and the test in
    // the loop could not notice that the client is gone.
    const std::weak_ptr<bool> weak = alive;
    for (PendingAnswer& answer : due) {
        engine::Guarded(answer.deliver);  // one failing callback does not swallow the others
        if (weak.expired()) return;       // a callback let go of this client
    }
    // Destroys the delivered callbacks and what they captured, but keeps the storage for the next
    // round.
    due.clear();
    dueScratch = std::move(due);
    if (!pending.empty()) EnsurePump();
}

// Delays run on real time, taken from the options first and then from the current engine; with
// neither, time stands at 0.
double GamesServicesClient::Now() const {
    if (options.now) return options.now();
    const engine::Engine* current = engine::Engine::TryCurrent();
    return current ? current->time().realtimeSinceStartup : 0.0;
}

bool GamesServicesClient::Online() const {
    return !options.isOnline || options.isOnline();
}

// --- Achievements ---------------------------------------------------------------------------

std::optional<SavedGameStatus> GamesServicesClient::ProgressUnavailable(const std::string& identifier) const {
    // The order decides which status is reported: a signed-out player with a bad identifier gets
    // NotSignedIn, and a bad identifier offline gets BadInput.
    if (!signedIn) return SavedGameStatus::NotSignedIn;
    if (!CloudStore::IsValidName(identifier)) return SavedGameStatus::BadInput;
    if (!Online()) return SavedGameStatus::NetworkError;
    return std::nullopt;
}

// Turns a failed read into a logged error and an empty list, so callers need no error path of
// their own. Reading changes nothing on disk.
std::vector<AchievementState> GamesServicesClient::ReadAchievementsOrFresh() const {
    utility::Result<std::vector<AchievementState>> achievements = progress.ReadAchievements();
    if (achievements) return std::move(achievements).Value();
    // The damaged file is kept aside by the next write; the player goes on from a fresh list.
    engine::Log::Error("GamesServices: the achievements in " + store.Directory().string() +
                       " do not read and start afresh: " + achievements.Error());
    return {};
}

void GamesServicesClient::UnlockAchievement(const std::string& identifier, AchievementCallback callback) {
    RequireCallback(callback);
    controls.Record(GamesCall::UnlockAchievement, identifier);
    Answer(controls.TakeBehaviour(GamesCall::UnlockAchievement),
           [this, identifier, callback = std::move(callback)](std::optional<SavedGameStatus> forced) {
               callback(!forced && UpdateAchievementNow(identifier, true, 0));
           });
}

void GamesServicesClient::SetStepsAtLeast(const std::string& identifier, std::int32_t steps,
                                          AchievementCallback callback) {
    RequireCallback(callback);
    controls.Record(GamesCall::SetAchievementSteps, identifier + " " + std::to_string(steps));
    Answer(controls.TakeBehaviour(GamesCall::SetAchievementSteps),
           [this, identifier, steps, callback = std::move(callback)](std::optional<SavedGameStatus> forced) {
               // Negative steps fail before the store is touched; zero steps pass but, being no
               // higher than a fresh count, store nothing.
               callback(!forced && steps >= 0 && UpdateAchievementNow(identifier, false, steps));
           });
}

// Reads the whole list, changes one entry and writes the list back. With unlock set, steps is
// ignored; otherwise only the step count can change, and reaching a number of steps does not
// unlock anything here.
bool GamesServicesClient::UpdateAchievementNow(const std::string& identifier, bool unlock,
                                               std::int32_t steps) {
    if (ProgressUnavailable(identifier)) return false;
    std::vector<AchievementState> achievements = ReadAchievementsOrFresh();
    auto found = std::find_if(achievements.begin(), achievements.end(),
                              [&](const AchievementState& state) { return state.identifier == identifier; });
    if (found == achievements.end()) {
        achievements.push_back({identifier, false, 0, 0});
        // Found again after the insertion, because push_back may move the elements and invalidate
        // earlier iterators.
        found = achievements.end() - 1;
    }
    // With 5 steps stored, setting 3 or 5 answers success and writes nothing, while 8 is stored.
    // This also leaves the update time of an unchanged achievement alone.
    const bool changes = unlock ? !found->unlocked : steps > found->currentSteps;
    if (!changes) return true;  // already there: the services answer success and store nothing
    if (unlock)
        found->unlocked = true;
    else
        found->currentSteps = steps;
    found->lastUpdatedTicks = UtcNowOrMin().Ticks();
    if (const utility::Status written = progress.WriteAchievements(achievements); !written) {
        engine::Log::Error("GamesServices: the achievement " + identifier + " could not be stored in " +
                           store.Directory().string() + ": " + written.Error());
        return false;
    }
    return true;
}

// Has no callback: the log entry is the whole result, written at once, and counts the unlocked
// achievements.
void GamesServicesClient::ShowAchievementsUI() {
    if (!signedIn) {
        controls.Record(GamesCall::ShowAchievements, "signed out");
        engine::Log::Warning("GamesServices: the achievements screen needs a signed-in player.");
        return;
    }
    const std::vector<AchievementState> achievements = ReadAchievementsOrFresh();
    const auto unlocked = std::count_if(achievements.begin(), achievements.end(),
                                        [](const AchievementState& state) { return state.unlocked; });
    controls.Record(GamesCall::ShowAchievements, std::to_string(unlocked) + " unlocked");
}

std::vector<AchievementState> GamesServicesClient::Achievements() const {
    return signedIn ? ReadAchievementsOrFresh() : std::vector<AchievementState>{};
}

// --- Leaderboards ---------------------------------------------------------------------------

GamesProgressStore::Boards GamesServicesClient::ReadBoardsOrFresh() const {
    utility::Result<GamesProgressStore::Boards> boards = progress.ReadBoards();
    if (boards) return std::move(boards).Value();
    engine::Log::Error("GamesServices: the leaderboards in " + store.Directory().string() +
                       " do not read and start afresh: " + boards.Error());
    return {};
}

void GamesServicesClient::ReportScore(std::int64_t score, const std::string& leaderboardId,
                                      ReportScoreCallback callback) {
    RequireCallback(callback);
    controls.Record(GamesCall::ReportScore, leaderboardId + " " + std::to_string(score));
    Answer(
        controls.TakeBehaviour(GamesCall::ReportScore),
        [this, score, leaderboardId, callback = std::move(callback)](std::optional<SavedGameStatus> forced) {
            callback(!forced && ReportScoreNow(leaderboardId, score));
        });
}

// Keeps one entry per player on each board. The account is tested as well because its identifier
// is used below.
bool GamesServicesClient::ReportScoreNow(const std::string& leaderboardId, std::int64_t score) {
    if (ProgressUnavailable(leaderboardId) || !account) return false;
    GamesProgressStore::Boards boards = ReadBoardsOrFresh();
    // A reference into boards, so the edits below are part of what WriteBoards stores. The lookup
    // adds an empty board for an identifier not seen before.
    std::vector<GamesProgressStore::StoredScore>& scores = boards[leaderboardId];
    auto own = std::find_if(scores.begin(), scores.end(), [&](const GamesProgressStore::StoredScore& entry) {
        return entry.userId == account->userId;
    });
    // With 900 stored, reporting 850 or 900 succeeds without a write; 950 replaces it.
    if (own != scores.end() && own->value >= score) return true;  // not a new best: kept as it was
    if (own == scores.end())
        scores.push_back({account->userId, account->displayName, score});
    else
        own->value = score;
    if (const utility::Status written = progress.WriteBoards(boards); !written) {
        engine::Log::Error("GamesServices: the score on " + leaderboardId + " could not be stored in " +
                           store.Directory().string() + ": " + written.Error());
        return false;
    }
    return true;
}

void GamesServicesClient::LoadScores(const std::string& leaderboardId, LeaderboardStart start, int rowCount,
                                     LeaderboardCollection collection, LeaderboardTimeSpan span,
                                     LoadScoresCallback callback) {
    RequireCallback(callback);
    // The time span appears in this entry only and is not passed on to LoadScoresNow.
    controls.Record(GamesCall::LoadScores,
                    leaderboardId + " " + LeaderboardStartName(start) + " " + std::to_string(rowCount) + " " +
                        LeaderboardCollectionName(collection) + " " + LeaderboardTimeSpanName(span));
    Answer(controls.TakeBehaviour(GamesCall::LoadScores),
           [this, leaderboardId, start, rowCount, collection,
            callback = std::move(callback)](std::optional<SavedGameStatus> forced) {
               if (forced) {
                   LeaderboardScoreData failed;
                   failed.status = *forced;
                   failed.leaderboardId = leaderboardId;
                   return callback(failed);
               }
               callback(LoadScoresNow(leaderboardId, start, rowCount, collection));
           });
}

// Sorts and ranks the whole board before cutting out the requested rows, so ranks stay those of
// the full collection. An unknown board gives Success with no rows.
LeaderboardScoreData GamesServicesClient::LoadScoresNow(const std::string& leaderboardId,
                                                        LeaderboardStart start, int rowCount,
                                                        LeaderboardCollection collection) {
    constexpr int MaxRows = 25;
    LeaderboardScoreData data;
    data.leaderboardId = leaderboardId;
    if (const auto unavailable = ProgressUnavailable(leaderboardId)) {
        data.status = *unavailable;
        return data;
    }
    if (rowCount < 1 || rowCount > MaxRows || !account) {
        data.status = SavedGameStatus::BadInput;
        return data;
    }
    GamesProgressStore::Boards boards = ReadBoardsOrFresh();
    std::vector<GamesProgressStore::StoredScore> scores = std::move(boards[leaderboardId]);
    if (collection == LeaderboardCollection::Social)
        std::erase_if(scores, [&](const auto& entry) { return entry.userId != account->userId; });
    // Best first; equal values keep a stable order by player so the rows never shuffle.
    std::sort(scores.begin(), scores.end(), [](const auto& a, const auto& b) {
        return a.value != b.value ? a.value > b.value : a.userId < b.userId;
    });
    std::vector<LeaderboardEntry> ranked;
    ranked.reserve(scores.size());
    for (std::size_t i = 0; i < scores.size(); ++i) {
        // Equal values share a rank and the next lower value skips ahead: 50, 40, 40, 30 rank 1,
        // 2, 2, 4. The first row has no neighbour to compare with, hence the test on i.
        const std::int64_t rank = i > 0 && scores[i].value == scores[i - 1].value
                                      ? ranked.back().rank
                                      : static_cast<std::int64_t>(i) + 1;
        ranked.push_back({leaderboardId, rank, scores[i].userId, scores[i].displayName, scores[i].value});
    }
    const auto own = std::find_if(ranked.begin(), ranked.end(), [&](const LeaderboardEntry& entry) {
        return entry.userId == account->userId;
    });
    // Set whenever the player has a score, even if that row falls outside the page returned.
    if (own != ranked.end()) data.playerScore = *own;

    std::size_t first = 0;
    // A player without a score has nothing to centre on and gets the top rows.
    if (start == LeaderboardStart::PlayerCentered && own != ranked.end()) {
        const auto at = static_cast<std::size_t>(own - ranked.begin());
        // Puts half a page above the player, comparing first because the unsigned subtraction
        // would wrap below zero. With 5 rows and the player at index 8, the page starts at 6.
        first =
            at >= static_cast<std::size_t>(rowCount / 2) ? at - static_cast<std::size_t>(rowCount / 2) : 0;
        // Pulls the page back so that it stays full near the end: on a board of 10 rows, start 6
        // becomes 5 and rows 5 to 9 are returned.
        if (ranked.size() >= static_cast<std::size_t>(rowCount))
            first = std::min(first, ranked.size() - static_cast<std::size_t>(rowCount));
    }
    // Limits the end to the board, so 3 scores with a page of 10 give 3 rows.
    const std::size_t last = std::min(ranked.size(), first + static_cast<std::size_t>(rowCount));
    data.scores.assign(ranked.begin() + static_cast<std::ptrdiff_t>(first),
                       ranked.begin() + static_cast<std::ptrdiff_t>(last));
    data.status = SavedGameStatus::Success;
    return data;
}

// Only adds a log entry, without reading the board or checking the identifier.
void GamesServicesClient::ShowLeaderboardUI(const std::string& leaderboardId) {
    if (!signedIn) {
        controls.Record(GamesCall::ShowLeaderboard, leaderboardId + " signed out");
        engine::Log::Warning("GamesServices: the leaderboard screen needs a signed-in player.");
        return;
    }
    controls.Record(GamesCall::ShowLeaderboard, leaderboardId);
}

// Skips the sign-in, network and best-score rules of ReportScore: the player's old entry is
// removed first, so a lower value also takes its place.
void GamesServicesClient::SeedLeaderboardScore(const std::string& leaderboardId, const std::string& userId,
                                               const std::string& displayName, std::int64_t value) {
    GamesProgressStore::Boards boards = ReadBoardsOrFresh();
    std::vector<GamesProgressStore::StoredScore>& scores = boards[leaderboardId];
    std::erase_if(scores, [&](const auto& entry) { return entry.userId == userId; });
    scores.push_back({userId, displayName, value});
    if (const utility::Status written = progress.WriteBoards(boards); !written)
        engine::Log::Error("GamesServices: the seeded score could not be stored: " + written.Error());
}

}  // namespace services
