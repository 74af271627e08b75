#include "framework/storage/backends/GooglePlayStorageAdapter.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "framework/storage/backends/UnreadableData.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/services/games/CloudStore.h"
#include "platform/services/games/GamesServicesClient.h"
#include "utility/Format.h"

namespace VorquelEntity {

namespace {

constexpr const char* CannotAuthenticate = "Cannot authenticate with Google Play Games.";
constexpr const char* AnotherSave = "There is another saving process in progress.";
constexpr const char* CannotFetch = "Cannot fetch existing save games in Google Play Games.";
// The base's time-outs fire on summed frame times; a request counts as over a hair before.
constexpr double TimeEpsilon = 1e-6;

std::string LoadingError(const char* status) {
    return utility::Format("Loading error: {0}.", status);
}
std::string SavingError(const char* status) {
    return utility::Format("Saving error: {0}.", status);
}

std::vector<std::byte> AsBytes(const std::vector<std::uint8_t>& bytes) {
    std::vector<std::byte> out(bytes.size());
    if (!bytes.empty()) std::memcpy(out.data(), bytes.data(), bytes.size());
    return out;
}

std::vector<std::uint8_t> AsUint8(const std::vector<std::byte>& bytes) {
    std::vector<std::uint8_t> out(bytes.size());
    if (!bytes.empty()) std::memcpy(out.data(), bytes.data(), bytes.size());
    return out;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n\v\f");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n\v\f");
    return text.substr(first, last - first + 1);
}

double Now() {
    return engine::Time::timeAsDouble();
}

}  // namespace

void GooglePlayStorageAdapter::Initialize() {
    Client().Configure(services::ClientConfigurationBuilder().EnableSavedGames().Build());
    isInitialized = true;
}

services::GamesServicesClient& GooglePlayStorageAdapter::Client() const {
    return engine().Service<services::GamesServicesClient>();
}

std::string GooglePlayStorageAdapter::GetFirstAvailableFilename() const {
    for (std::uint32_t n = 1; n <= maximumSavesToShow; ++n) {
        const std::string name = utility::Format("{0}-{1}", defaultFileName, n);
        if (std::find(savedGamesList.begin(), savedGamesList.end(), name) == savedGamesList.end())
            return name;
    }
    return {};
}

// --- Requests and their answers -------------------------------------------------------------------

GooglePlayStorageAdapter::Ticket GooglePlayStorageAdapter::NewLoadTicket() {
    return {++loadRequest, Now() + Timeout()};
}

GooglePlayStorageAdapter::Ticket GooglePlayStorageAdapter::NewSaveTicket() {
    const Ticket ticket{++saveRequest, Now() + Timeout()};
    StartCoroutine(ReleaseSavingDataAtTimeout(ticket.number));
    return ticket;
}

engine::Routine GooglePlayStorageAdapter::ReleaseSavingDataAtTimeout(std::uint64_t request) {
    co_await engine::WaitForSeconds(Timeout());
    if (savingData && savingDataRequest == request) {
        savingData.reset();
        engine::Log::Info(TypeName() + ": a cloud save ran out of time; its data is let go.");
    }
}

void GooglePlayStorageAdapter::HoldSavingData(std::vector<std::uint8_t> bytes, const Ticket& ticket) {
    savingData = std::move(bytes);
    savingDataRequest = ticket.number;
    savingDataDeadline = ticket.deadline;
}

bool GooglePlayStorageAdapter::IsLive(const Ticket& ticket, std::uint64_t currentNumber) const {
    return ticket.number == currentNumber && Now() < ticket.deadline - TimeEpsilon;
}

bool GooglePlayStorageAdapter::SaveIsLive(const Ticket& ticket) const {
    return IsLive(ticket, saveRequest);
}

bool GooglePlayStorageAdapter::SaveHoldsOn(const Ticket& ticket) {
    if (SaveIsLive(ticket)) return true;
    if (savingDataRequest == ticket.number) savingData.reset();
    return false;
}

void GooglePlayStorageAdapter::TryAuthenticate(std::function<void(bool)> callback) {
    services::GamesServicesClient& client = Client();
    if (client.IsSignedIn()) return callback(true);
    client.SignIn(std::move(callback));
}

void GooglePlayStorageAdapter::LoadData() {
    const Ticket ticket = NewLoadTicket();
    const engine::Ref<GooglePlayStorageAdapter> self(this);
    TryAuthenticate([self, ticket](bool success) {
        GooglePlayStorageAdapter* adapter = self.Get();
        if (!adapter || !adapter->LoadIsLive(ticket)) return;
        if (!success) return adapter->NotifyLoadFail(CannotAuthenticate);
        adapter->OpenAndRead(adapter->defaultFileName, ticket);
    });
}

void GooglePlayStorageAdapter::LoadDataWithOwnGUI() {
    const Ticket ticket = NewLoadTicket();
    const engine::Ref<GooglePlayStorageAdapter> self(this);
    TryAuthenticate([self, ticket](bool success) {
        GooglePlayStorageAdapter* adapter = self.Get();
        if (!adapter || !adapter->LoadIsLive(ticket)) return;
        if (!success) return adapter->NotifyLoadFail(CannotAuthenticate);
        adapter->Client().ShowSelectSavedGameUI(
            adapter->ownGUITitle, adapter->maximumSavesToShow, false, adapter->allowDeleteInOwnLoadGUI,
            [self, ticket](services::PickerStatus status, const services::SavedGameMetadata& chosen) {
                GooglePlayStorageAdapter* afterPick = self.Get();
                if (!afterPick || !afterPick->LoadIsLive(ticket)) return;
                if (status != services::PickerStatus::SavedGameChosen)
                    return afterPick->NotifyLoadFail(LoadingError(services::PickerStatusName(status)));
                afterPick->OpenAndRead(chosen.fileName, ticket);
            });
    });
}

void GooglePlayStorageAdapter::OpenAndRead(const std::string& name, Ticket ticket) {
    const engine::Ref<GooglePlayStorageAdapter> self(this);
    Client().OpenWithAutomaticConflictResolution(
        name, services::DataSource::NetworkOnly, services::ConflictStrategy::LastKnownGood,
        [self, ticket](services::SavedGameStatus status, const services::SavedGameMetadata& opened) {
            GooglePlayStorageAdapter* adapter = self.Get();
            if (!adapter || !adapter->LoadIsLive(ticket)) return;
            if (status != services::SavedGameStatus::Success)
                return adapter->NotifyLoadFail(LoadingError(services::SavedGameStatusName(status)));
            adapter->Client().ReadBinaryData(opened, [self, ticket](services::SavedGameStatus readStatus,
                                                                    const std::vector<std::uint8_t>& bytes) {
                GooglePlayStorageAdapter* afterRead = self.Get();
                if (!afterRead || !afterRead->LoadIsLive(ticket)) return;
                if (readStatus != services::SavedGameStatus::Success)
                    return afterRead->NotifyLoadFail(LoadingError(services::SavedGameStatusName(readStatus)));
                if (bytes.empty()) return afterRead->NotifyLoadEmpty();
                afterRead->NotifyLoadSuccess(AsBytes(bytes));
            });
        });
}

utility::Result<std::filesystem::path> GooglePlayStorageAdapter::KeepUndecodableAside(
    std::span<const std::byte> storedBytes) {
    const std::string name = services::CloudStore::IsValidName(defaultFileName) ? "cloud-" + defaultFileName
                                                                                : std::string("cloud-save");
    const std::filesystem::path file = engine::Application::persistentDataPath() / name;
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(storedBytes.data()),
                                              storedBytes.size());
    auto copy = UnreadableData::KeepCopy(file, bytes);
    if (copy)
        engine::Log::Warning(TypeName() + ": the saved game " + defaultFileName +
                             " does not decode; it stays in the cloud and a copy is kept at " +
                             copy->string() + ".");
    else
        engine::Log::Error(TypeName() + ": the saved game " + defaultFileName +
                           " does not decode and no copy could be kept aside: " + copy.Error());
    return copy;
}

void GooglePlayStorageAdapter::SaveData(std::vector<std::byte> data) {
    const Ticket ticket = NewSaveTicket();
    const engine::Ref<GooglePlayStorageAdapter> self(this);
    TryAuthenticate([self, ticket, bytes = AsUint8(data)](bool success) mutable {
        GooglePlayStorageAdapter* adapter = self.Get();
        if (!adapter || !adapter->SaveIsLive(ticket)) return;
        if (!success) return adapter->NotifySaveFail(CannotAuthenticate);
        // An earlier save still holding its bytes is under way, unless its time is up (its release
        // may come later in this very frame).
        if (adapter->savingData && Now() < adapter->savingDataDeadline - TimeEpsilon)
            return adapter->NotifySaveFail(AnotherSave);
        adapter->HoldSavingData(std::move(bytes), ticket);
        adapter->OpenAndCommit(adapter->defaultFileName, ticket);
    });
}

void GooglePlayStorageAdapter::SaveDataWithOwnGUI(std::vector<std::byte> data) {
    const Ticket ticket = NewSaveTicket();
    const engine::Ref<GooglePlayStorageAdapter> self(this);
    TryAuthenticate([self, ticket, bytes = AsUint8(data)](bool success) mutable {
        GooglePlayStorageAdapter* adapter = self.Get();
        if (!adapter || !adapter->SaveIsLive(ticket)) return;
        if (!success) return adapter->NotifySaveFail(CannotAuthenticate);
        adapter->Client().FetchAllSavedGames(
            services::DataSource::NetworkOnly,
            [self, ticket, bytes = std::move(bytes)](
                services::SavedGameStatus status,
                const std::vector<services::SavedGameMetadata>& all) mutable {
                GooglePlayStorageAdapter* afterFetch = self.Get();
                if (!afterFetch || !afterFetch->SaveIsLive(ticket)) return;
                if (status != services::SavedGameStatus::Success)
                    return afterFetch->NotifySaveFail(CannotFetch);
                afterFetch->savedGamesList.clear();
                for (const services::SavedGameMetadata& entry : all)
                    afterFetch->savedGamesList.push_back(entry.fileName);
                if (afterFetch->savingData && Now() < afterFetch->savingDataDeadline - TimeEpsilon)
                    return afterFetch->NotifySaveFail(AnotherSave);
                afterFetch->HoldSavingData(std::move(bytes), ticket);
                const bool offerNewSave = afterFetch->savedGamesList.size() < afterFetch->maximumSavesToShow;
                afterFetch->Client().ShowSelectSavedGameUI(
                    afterFetch->ownGUITitle, afterFetch->maximumSavesToShow, offerNewSave,
                    afterFetch->allowDeleteInOwnSaveGUI,
                    [self, ticket](services::PickerStatus pickStatus,
                                   const services::SavedGameMetadata& chosen) {
                        GooglePlayStorageAdapter* afterPick = self.Get();
                        if (!afterPick) return;
                        if (!afterPick->SaveHoldsOn(ticket)) return;
                        if (pickStatus != services::PickerStatus::SavedGameChosen) {
                            afterPick->savingData.reset();
                            return afterPick->NotifySaveFail(
                                SavingError(services::PickerStatusName(pickStatus)));
                        }
                        std::string name = Trimmed(chosen.fileName);
                        if (name.empty()) name = afterPick->GetFirstAvailableFilename();
                        afterPick->OpenAndCommit(name, ticket);
                    });
            });
    });
}

void GooglePlayStorageAdapter::OpenAndCommit(const std::string& name, Ticket ticket) {
    const engine::Ref<GooglePlayStorageAdapter> self(this);
    Client().OpenWithAutomaticConflictResolution(
        name, services::DataSource::NetworkOnly, services::ConflictStrategy::LastKnownGood,
        [self, ticket](services::SavedGameStatus status, const services::SavedGameMetadata& opened) {
            GooglePlayStorageAdapter* adapter = self.Get();
            if (!adapter) return;
            if (!adapter->SaveHoldsOn(ticket)) return;
            if (status != services::SavedGameStatus::Success) {
                adapter->savingData.reset();
                return adapter->NotifySaveFail(SavingError(services::SavedGameStatusName(status)));
            }
            std::vector<std::uint8_t> bytes = std::move(*adapter->savingData);
            adapter->savingData.reset();
            adapter->Client().CommitUpdate(
                opened, services::SavedGameMetadataUpdate{}, std::move(bytes),
                [self, ticket](services::SavedGameStatus commitStatus, const services::SavedGameMetadata&) {
                    GooglePlayStorageAdapter* afterCommit = self.Get();
                    if (!afterCommit || !afterCommit->SaveIsLive(ticket)) return;
                    if (commitStatus != services::SavedGameStatus::Success)
                        return afterCommit->NotifySaveFail(
                            SavingError(services::SavedGameStatusName(commitStatus)));
                    afterCommit->NotifySaveSuccess();
                });
        });
}

}  // namespace VorquelEntity
