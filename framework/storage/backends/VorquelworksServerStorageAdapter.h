#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/storage/StorageAdapter.h"
#include "framework/storage/backends/RequestTickets.h"
#include "platform/engine/net/HttpClient.h"

namespace VorquelEntity {

// A save kept on our web server, reached by HTTP form posts with the player's games-services
// identifier and the game's bundle identifier. The game never makes it current.
//
// "Data" carries the record bytes as Base64 (FormDataCodec), and a non-empty load answer is read
// the same way. An answer with a status other than 2xx, or larger than MaxAnswerBytes, fails the
// request with the reason; an answer after the time-out is dropped and its transfer cancelled.
class VorquelworksServerStorageAdapter : public StorageAdapter {
public:
    static constexpr const char* userIdFieldName = "UserId";
    static constexpr const char* gameBundleFieldName = "GameBundle";
    static constexpr const char* dataFieldName = "Data";

    // Settings read by Initialize; a missing one leaves the field as it is.
    static constexpr const char* LoadingUrlSettingKey = "VorquelworksServer.LoadingUrl";
    static constexpr const char* SavingUrlSettingKey = "VorquelworksServer.SavingUrl";
    static constexpr const char* UseCustomBundleIdentifierSettingKey =
        "VorquelworksServer.UseCustomBundleIdentifier";
    static constexpr const char* CustomBundleIdentifierSettingKey =
        "VorquelworksServer.CustomBundleIdentifier";
    // The application's package identifier, for the bundle field when no custom one is used.
    static constexpr const char* ApplicationIdentifier = "com.vorquelworks.fendrel";
    static constexpr std::size_t MaxAnswerBytes = 1024 * 1024;

    std::string loadingUrl;
    std::string savingUrl;
    bool useCustomBundleIdentifier = false;
    std::string customBundleIdentifier;
    float timeout = 2.5f;

    bool HasOwnGUI() const override { return false; }
    bool IsInitialized() const override { return isInitialized; }
    float Timeout() const override { return timeout; }
    void Initialize() override;

    // "UserId" and "GameBundle"; nullopt when the games-services identity has no user identifier.
    std::optional<engine::HttpClient::FormFields> CreateBasicRequestForm() const;

protected:
    void LoadData() override;
    void SaveData(std::vector<std::byte> data) override;
    void LoadDataWithOwnGUI() override;
    void SaveDataWithOwnGUI(std::vector<std::byte> data) override;
    // Keeps the server's record in the data directory ("web-save.unreadable").
    utility::Result<std::filesystem::path> KeepUndecodableAside(
        std::span<const std::byte> storedBytes) override;

private:
    using Ticket = RequestTickets::Ticket;
    engine::HttpOptions TransferOptions() const;
    engine::Routine StartDownloadingData(Ticket ticket);
    engine::Routine StartUploadingData(Ticket ticket, std::vector<std::byte> data);

    bool isInitialized = false;
    RequestTickets loads;
    RequestTickets saves;
};

}  // namespace VorquelEntity
