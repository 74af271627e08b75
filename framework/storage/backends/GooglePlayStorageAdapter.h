#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/storage/StorageAdapter.h"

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
    // One request: its number and the game time its answers stop counting.
    struct Ticket {
        std::uint64_t number = 0;
        double deadline = 0;
    };

    Ticket NewLoadTicket();
    Ticket NewSaveTicket();
    bool IsLive(const Ticket& ticket, std::uint64_t currentNumber) const;
    bool LoadIsLive(const Ticket& ticket) const { return IsLive(ticket, loadRequest); }
    bool SaveIsLive(const Ticket& ticket) const;
    // SaveIsLive, and when the save has ended (out of time, or replaced) the bytes it still holds
    // are dropped: the game was told the save failed, so they are never committed.
    bool SaveHoldsOn(const Ticket& ticket);

    services::GamesServicesClient& Client() const;
    void TryAuthenticate(std::function<void(bool)> callback);
    void OpenAndRead(const std::string& name, Ticket ticket);
    void OpenAndCommit(const std::string& name, Ticket ticket);
    void HoldSavingData(std::vector<std::uint8_t> bytes, const Ticket& ticket);
    // A save that runs out of time lets go of its bytes then, so it cannot hold up the next one.
    engine::Routine ReleaseSavingDataAtTimeout(std::uint64_t request);

    bool isInitialized = false;
    std::optional<std::vector<std::uint8_t>> savingData;
    std::vector<std::string> savedGamesList;
    std::uint64_t loadRequest = 0;
    std::uint64_t saveRequest = 0;
    std::uint64_t savingDataRequest = 0;  // the save whose bytes savingData holds
    double savingDataDeadline = 0;
};

}  // namespace VorquelEntity
