#include "framework/storage/backends/GooglePlayStorageAdapter.h"

#include <algorithm>
#include <utility>

#include "framework/services/GamesServicesSignIn.h"
#include "framework/storage/backends/ByteCopies.h"
#include "framework/storage/backends/UnreadableData.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/services/games/CloudStore.h"
#include "platform/services/games/GamesServicesClient.h"
#include "utility/Format.h"

namespace VorquelEntity {

namespace {

constexpr const char* CannotAuthenticate = "Cannot authenticate with Google Play Games.";
constexpr const char* AnotherSave = "There is another saving process in progress.";
constexpr const char* CannotFetch = "Cannot fetch existing save games in Google Play Games.";

std::string LoadingError(const char* status) {
    return utility::Format("Loading error: {0}.", status);
}
std::string SavingError(const char* status) {
    return utility::Format("Saving error: {0}.", status);
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n\v\f");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n\v\f");
    return text.substr(first, last - first + 1);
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

bool GooglePlayStorageAdapter::Counts(Answering kind, const Ticket& ticket) {
    switch (kind) {
        case Answering::Load:
            return loads.IsLive(ticket);
        case Answering::Save:
            return saves.IsLive(ticket);
        case Answering::SaveHoldingItsBytes:
            if (saves.IsLive(ticket)) return true;
            if (savingDataRequest == ticket.number) savingData.reset();
            return false;
    }
    return false;
}

engine::Routine GooglePlayStorageAdapter::ReleaseSavingDataAtTimeout(std::uint64_t request) {
    co_await engine::WaitForSeconds(Timeout());
    if (savingData && savingDataRequest == request) {
        savingData.reset();
        engine::Log::Info(TypeName() + ": a cloud save ran out of time; its data is let go.");
    }
}

bool GooglePlayStorageAdapter::HoldSavingData(std::vector<std::uint8_t> bytes, const Ticket& ticket) {
    // An earlier save still holding its bytes is under way, unless its time is up (its release may
    // come later in this very frame).
    if (savingData && RequestTickets::IsBefore(savingDataDeadline)) {
        NotifySaveFail(AnotherSave);
        return false;
    }
    savingData = std::move(bytes);
    savingDataRequest = ticket.number;
    savingDataDeadline = ticket.deadline;
    return true;
}

void GooglePlayStorageAdapter::FailSave(const std::string& message) {
    savingData.reset();
    NotifySaveFail(message);
}

void GooglePlayStorageAdapter::TryAuthenticate(std::function<void(bool)> callback) {
    SignInFirst(Client(), std::move(callback));
}

void GooglePlayStorageAdapter::SignInThenLoad(std::function<void(GooglePlayStorageAdapter&, Ticket)> next) {
    const Ticket ticket = loads.Next(Timeout());
    TryAuthenticate(Answer(Answering::Load, ticket,
                           [ticket, next = std::move(next)](GooglePlayStorageAdapter& adapter, bool success) {
                               if (!success) return adapter.NotifyLoadFail(CannotAuthenticate);
                               next(adapter, ticket);
                           }));
}

void GooglePlayStorageAdapter::SignInThenSave(
    std::vector<std::byte> data,
    std::function<void(GooglePlayStorageAdapter&, Ticket, std::vector<std::uint8_t>)> next) {
    const Ticket ticket = saves.Next(Timeout());
    StartCoroutine(ReleaseSavingDataAtTimeout(ticket.number));
    TryAuthenticate(Answer(Answering::Save, ticket,
                           [ticket, bytes = CopyAsUint8(data), next = std::move(next)](
                               GooglePlayStorageAdapter& adapter, bool success) mutable {
                               if (!success) return adapter.NotifySaveFail(CannotAuthenticate);
                               next(adapter, ticket, std::move(bytes));
                           }));
}

void GooglePlayStorageAdapter::LoadData() {
    SignInThenLoad([](GooglePlayStorageAdapter& adapter, Ticket ticket) {
        adapter.OpenAndRead(adapter.defaultFileName, ticket);
    });
}

void GooglePlayStorageAdapter::LoadDataWithOwnGUI() {
    SignInThenLoad([](GooglePlayStorageAdapter& self, Ticket ticket) {
        self.Client().ShowSelectSavedGameUI(
            self.ownGUITitle, self.maximumSavesToShow, false, self.allowDeleteInOwnLoadGUI,
            self.Answer(Answering::Load, ticket,
                        [ticket](GooglePlayStorageAdapter& adapter, services::PickerStatus status,
                                 const services::SavedGameMetadata& chosen) {
                            if (status != services::PickerStatus::SavedGameChosen)
                                return adapter.NotifyLoadFail(
                                    LoadingError(services::PickerStatusName(status)));
                            adapter.OpenAndRead(chosen.fileName, ticket);
                        }));
    });
}

template <class Handler>
void GooglePlayStorageAdapter::Open(const std::string& name, Answering kind, Ticket ticket, Handler handler) {
    Client().OpenWithAutomaticConflictResolution(name, services::DataSource::NetworkOnly,
                                                 services::ConflictStrategy::LastKnownGood,
                                                 Answer(kind, ticket, std::move(handler)));
}

void GooglePlayStorageAdapter::OpenAndRead(const std::string& name, Ticket ticket) {
    Open(name, Answering::Load, ticket,
         [ticket](GooglePlayStorageAdapter& self, services::SavedGameStatus opening,
                  const services::SavedGameMetadata& opened) {
             if (opening != services::SavedGameStatus::Success)
                 return self.NotifyLoadFail(LoadingError(services::SavedGameStatusName(opening)));
             self.Client().ReadBinaryData(
                 opened, self.Answer(Answering::Load, ticket,
                                     [](GooglePlayStorageAdapter& adapter, services::SavedGameStatus status,
                                        const std::vector<std::uint8_t>& bytes) {
                                         if (status != services::SavedGameStatus::Success)
                                             return adapter.NotifyLoadFail(
                                                 LoadingError(services::SavedGameStatusName(status)));
                                         if (bytes.empty()) return adapter.NotifyLoadEmpty();
                                         adapter.NotifyLoadSuccess(CopyAsBytes(bytes));
                                     }));
         });
}

utility::Result<std::filesystem::path> GooglePlayStorageAdapter::KeepUndecodableAside(
    std::span<const std::byte> storedBytes) {
    const std::string name = services::CloudStore::IsValidName(defaultFileName) ? "cloud-" + defaultFileName
                                                                                : std::string("cloud-save");
    return UnreadableData::KeepCopyLogged(
        TypeName(), "the saved game " + defaultFileName, "it stays in the cloud and ",
        engine::Application::persistentDataPath() / name, AsUint8(storedBytes));
}

void GooglePlayStorageAdapter::SaveData(std::vector<std::byte> data) {
    SignInThenSave(std::move(data),
                   [](GooglePlayStorageAdapter& adapter, Ticket ticket, std::vector<std::uint8_t> bytes) {
                       if (!adapter.HoldSavingData(std::move(bytes), ticket)) return;
                       adapter.OpenAndCommit(adapter.defaultFileName, ticket);
                   });
}

void GooglePlayStorageAdapter::SaveDataWithOwnGUI(std::vector<std::byte> data) {
    SignInThenSave(
        std::move(data), [](GooglePlayStorageAdapter& self, Ticket ticket, std::vector<std::uint8_t> bytes) {
            self.Client().FetchAllSavedGames(
                services::DataSource::NetworkOnly,
                self.Answer(Answering::Save, ticket,
                            [ticket, bytes = std::move(bytes)](
                                GooglePlayStorageAdapter& adapter, services::SavedGameStatus status,
                                const std::vector<services::SavedGameMetadata>& all) mutable {
                                if (status != services::SavedGameStatus::Success)
                                    return adapter.NotifySaveFail(CannotFetch);
                                adapter.savedGamesList.clear();
                                for (const services::SavedGameMetadata& entry : all)
                                    adapter.savedGamesList.push_back(entry.fileName);
                                if (!adapter.HoldSavingData(std::move(bytes), ticket)) return;
                                adapter.ChooseAndCommit(ticket);
                            }));
        });
}

void GooglePlayStorageAdapter::ChooseAndCommit(Ticket ticket) {
    const bool offerNewSave = savedGamesList.size() < maximumSavesToShow;
    Client().ShowSelectSavedGameUI(
        ownGUITitle, maximumSavesToShow, offerNewSave, allowDeleteInOwnSaveGUI,
        Answer(Answering::SaveHoldingItsBytes, ticket,
               [ticket](GooglePlayStorageAdapter& adapter, services::PickerStatus status,
                        const services::SavedGameMetadata& chosen) {
                   if (status != services::PickerStatus::SavedGameChosen)
                       return adapter.FailSave(SavingError(services::PickerStatusName(status)));
                   std::string name = Trimmed(chosen.fileName);
                   if (name.empty()) name = adapter.GetFirstAvailableFilename();
                   adapter.OpenAndCommit(name, ticket);
               }));
}

void GooglePlayStorageAdapter::OpenAndCommit(const std::string& name, Ticket ticket) {
    Open(name, Answering::SaveHoldingItsBytes, ticket,
         [ticket](GooglePlayStorageAdapter& self, services::SavedGameStatus opening,
                  const services::SavedGameMetadata& opened) {
             if (opening != services::SavedGameStatus::Success)
                 return self.FailSave(SavingError(services::SavedGameStatusName(opening)));
             std::vector<std::uint8_t> bytes = std::move(*self.savingData);
             self.savingData.reset();
             self.Client().CommitUpdate(
                 opened, services::SavedGameMetadataUpdate{}, std::move(bytes),
                 self.Answer(Answering::Save, ticket,
                             [](GooglePlayStorageAdapter& adapter, services::SavedGameStatus status,
                                const services::SavedGameMetadata&) {
                                 if (status != services::SavedGameStatus::Success)
                                     return adapter.NotifySaveFail(
                                         SavingError(services::SavedGameStatusName(status)));
                                 adapter.NotifySaveSuccess();
                             }));
         });
}

}  // namespace VorquelEntity
