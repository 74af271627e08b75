#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/storage/StorageAdapter.h"
#include "framework/storage/backends/RequestTickets.h"

namespace services {
class GamesServicesClient;
struct SavedGameMetadata;
}  // namespace services

namespace VorquelEntity {

// The cloud save: one saved game of the games services, holding the record bytes as they are.
// Every request signs the player in first when needed; the answers come on later frames.
//
// A request that ran out of time is over: its late answers are dropped, so they can neither answer
// a later request nor commit old bytes over newer ones, and it lets go of the bytes it was saving.
// Bytes read from the cloud that do not decode are kept aside in the data directory before any
// later save can replace them.
class GooglePlayStorageAdapter : public StorageAdapter {
public:
    std::string defaultFileName = "FendrelSave";
    float timeout = 10.0f;
    std::string ownGUITitle = "Savegames";
    std::uint32_t maximumSavesToShow = 5;
    bool allowDeleteInOwnLoadGUI = false;
    bool allowDeleteInOwnSaveGUI = false;

    bool HasOwnGUI() const override { return true; }
    bool IsInitialized() const override { return isInitialized; }
    float Timeout() const override { return timeout; }
    // Configures the games-services client with saved games enabled.
    void Initialize() override;

    // The first of "{defaultFileName}-1" .. "-{maximumSavesToShow}" not among the saved games the
    // own save screen found; empty when all are taken.
    std::string GetFirstAvailableFilename() const;
    const std::vector<std::string>& SavedGamesList() const { return savedGamesList; }
    void SetSavedGamesList(std::vector<std::string> names) { savedGamesList = std::move(names); }
    // Whether a cloud save holds its bytes (from its sign-in to the commit's hand-over).
    bool IsHoldingSavingData() const { return savingData.has_value(); }

protected:
    void LoadData() override;
    void LoadDataWithOwnGUI() override;
    void SaveData(std::vector<std::byte> data) override;
    void SaveDataWithOwnGUI(std::vector<std::byte> data) override;
    // Keeps the saved game's bytes in the data directory ("cloud-<name>.unreadable").
    utility::Result<std::filesystem::path> KeepUndecodableAside(
        std::span<const std::byte> storedBytes) override;

private:
    using Ticket = RequestTickets::Ticket;
    // Which request an answer belongs to, and what it takes for the answer still to count.
    enum class Answering { Load, Save, SaveHoldingItsBytes };

    // Whether an answer of that kind still counts for its request. A save that holds its bytes
    // lets go of them once it no longer counts (out of time, or replaced): the game was told the
    // save failed, so they are never committed.
    bool Counts(Answering kind, const Ticket& ticket);
    // A callback for the games services that hands its answer to handler(adapter, answer...) only
    // while the adapter lives and the answer counts; otherwise the answer is dropped.
    template <class Handler>
    auto Answer(Answering kind, Ticket ticket, Handler handler) {
        return [self = engine::Ref<GooglePlayStorageAdapter>(this), kind, ticket,
                handler = std::move(handler)](auto&&... answer) mutable {
            GooglePlayStorageAdapter* adapter = self.Get();
            if (!adapter || !adapter->Counts(kind, ticket)) return;
            handler(*adapter, std::forward<decltype(answer)>(answer)...);
        };
    }

    services::GamesServicesClient& Client() const;
    void TryAuthenticate(std::function<void(bool)> callback);
    // A new request that signs the player in first, then goes on with `next`.
    void SignInThenLoad(std::function<void(GooglePlayStorageAdapter&, Ticket)> next);
    void SignInThenSave(
        std::vector<std::byte> data,
        std::function<void(GooglePlayStorageAdapter&, Ticket, std::vector<std::uint8_t>)> next);
    // Every open reads the network's copy and keeps the last known good version of a conflict.
    template <class Handler>
    void Open(const std::string& name, Answering kind, Ticket ticket, Handler handler);
    void OpenAndRead(const std::string& name, Ticket ticket);
    void ChooseAndCommit(Ticket ticket);
    void OpenAndCommit(const std::string& name, Ticket ticket);
    // Holds the bytes of the save until its commit; fails the save instead while an earlier one
    // still holds its own.
    bool HoldSavingData(std::vector<std::uint8_t> bytes, const Ticket& ticket);
    // Fails the save and lets go of the bytes it held.
    void FailSave(const std::string& message);
    // A save that runs out of time lets go of its bytes then, so it cannot hold up the next one.
    engine::Routine ReleaseSavingDataAtTimeout(std::uint64_t request);

    bool isInitialized = false;
    std::optional<std::vector<std::uint8_t>> savingData;
    std::vector<std::string> savedGamesList;
    RequestTickets loads;
    RequestTickets saves;
    std::uint64_t savingDataRequest = 0;  // the save whose bytes savingData holds
    double savingDataDeadline = 0;
};

}  // namespace VorquelEntity
