/*
 * Keeps the record on a web server, loading and saving through form posts that run as coroutines.
 * Both kinds of request carry the player's identifier and a bundle name, and a save adds the
 * encoded record as one more field. Each coroutine waits until its transfer is done or its ticket
 * has run out, and reports a result only while the ticket still counts. When no request can be
 * made, nothing is reported and the time-out ends the wait. Initialize takes the addresses and the
 * bundle choice from the settings, so it belongs before the first request.
 */
#include "framework/storage/backends/VorquelworksServerStorageAdapter.h"

#include "framework/services/GooglePlayIdentityAdapter.h"
#include "framework/services/IdentityManager.h"
#include "framework/services/VorquelUnit.h"
#include "framework/storage/backends/ByteCopies.h"
#include "framework/storage/backends/FormDataCodec.h"
#include "framework/storage/backends/NotImplementedException.h"
#include "framework/storage/backends/UnreadableData.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "utility/Exceptions.h"

namespace VorquelEntity {

namespace {

constexpr const char* NotOffered = "Operation is not valid due to the current state of the object.";
constexpr const char* NotImplemented = "The method or operation is not implemented.";
// The transfer outlives the game's own time-out a little, so the time-out is what the player sees,
// yet a server that never answers cannot hold a worker for ever.
constexpr double TransferGraceSeconds = 1.0;

}  // namespace

void VorquelworksServerStorageAdapter::Initialize() {
    loadingUrl = engine::Settings::GetString(LoadingUrlSettingKey, loadingUrl);
    savingUrl = engine::Settings::GetString(SavingUrlSettingKey, savingUrl);
    // The flag travels as an integer: the present value goes in as 1 or 0, and any number other
    // than 0 that comes back turns it on.
    useCustomBundleIdentifier =
        engine::Settings::GetInt(UseCustomBundleIdentifierSettingKey, useCustomBundleIdentifier ? 1 : 0) != 0;
    customBundleIdentifier =
        engine::Settings::GetString(CustomBundleIdentifierSettingKey, customBundleIdentifier);
    isInitialized = true;
}

// Needs an identity manager, a games-services adapter in it and a user identifier that is not
// empty. If one is lacking, it logs which and returns nullopt, and the callers stop there without
// a notification.
std::optional<engine::HttpClient::FormFields> VorquelworksServerStorageAdapter::CreateBasicRequestForm()
    const {
    const IdentityManager* identity = VorquelUnit::Identity();
    if (!identity) {
        engine::Log::Warning(TypeName() + ": there is no identity manager, so no request is made.");
        return std::nullopt;
    }
    const GooglePlayIdentityAdapter* adapter =
        identity->FindIdentityAdapterOfType<GooglePlayIdentityAdapter>();
    if (!adapter) {
        // The lookup throws in the manager; here it only means no request, so a save is never left
        // in progress by an exception.
        engine::Log::Error(TypeName() +
                           ": there is no games-services identity adapter, so no request is made.");
        return std::nullopt;
    }
    const std::string user = adapter->UserIdentifier();
    if (user.empty()) {
        engine::Log::Warning(TypeName() +
                             ": the player has no games-services identifier yet, so no request is made.");
        return std::nullopt;
    }
    return engine::HttpClient::FormFields{
        {userIdFieldName, user},
        {gameBundleFieldName,
         useCustomBundleIdentifier ? customBundleIdentifier : std::string(ApplicationIdentifier)}};
}

engine::HttpOptions VorquelworksServerStorageAdapter::TransferOptions() const {
    engine::HttpOptions options;
    // A Timeout() of 10 seconds, for example, gives the transfer 11.
    options.timeoutSeconds = static_cast<double>(Timeout()) + TransferGraceSeconds;
    options.maxResponseBytes = MaxAnswerBytes;
    return options;
}

void VorquelworksServerStorageAdapter::LoadData() {
    // Taking a ticket makes this the latest load, so an earlier one still under way no longer
    // counts and gives up at its next check. Saves have a counter of their own, so a load does not
    // cut off a save.
    StartCoroutine(StartDownloadingData(loads.Next(Timeout())));
}

void VorquelworksServerStorageAdapter::SaveData(std::vector<std::byte> data) {
    StartCoroutine(StartUploadingData(saves.Next(Timeout()), std::move(data)));
}

engine::Routine VorquelworksServerStorageAdapter::StartDownloadingData(Ticket ticket) {
    const std::optional<engine::HttpClient::FormFields> form = CreateBasicRequestForm();
    if (!form) co_return;  // the request ends through its time-out
    std::shared_ptr<engine::HttpOperation> operation =
        engine::HttpClient::PostFormAsync(loadingUrl, *form, TransferOptions());
    if (!operation) co_return;
    // The lambda refers to operation and ticket, which live in the coroutine's frame and so stay
    // valid while it is suspended. Testing the ticket here as well ends the wait at the deadline
    // even if the server has not answered.
    co_await engine::WaitUntil([&] { return operation->isDone() || !loads.IsLive(ticket); });
    if (!loads.IsLive(ticket)) co_return;  // dropping the operation cancels its transfer
    const engine::HttpResult& response = operation->response();
    if (!response) co_return NotifyLoadFail(response.Error());
    // An empty body means there is no record yet, which is kept apart from a failed transfer and
    // from a body that does not decode.
    if (response->body.empty()) co_return NotifyLoadEmpty();
    std::optional<std::vector<std::byte>> bytes = FormDataCodec::Decode(response->body);
    if (!bytes) co_return NotifyLoadFail("The server's answer is not a stored record.");
    NotifyLoadSuccess(std::move(*bytes));
}

// The bytes are taken by value, so the coroutine owns them after SaveData has returned.
engine::Routine VorquelworksServerStorageAdapter::StartUploadingData(Ticket ticket,
                                                                     std::vector<std::byte> data) {
    std::optional<engine::HttpClient::FormFields> form = CreateBasicRequestForm();
    if (!form) co_return;
    form->emplace_back(dataFieldName, FormDataCodec::Encode(data));
    std::shared_ptr<engine::HttpOperation> operation =
        engine::HttpClient::PostFormAsync(savingUrl, *form, TransferOptions());
    if (!operation) co_return;
    co_await engine::WaitUntil([&] { return operation->isDone() || !saves.IsLive(ticket); });
    if (!saves.IsLive(ticket)) co_return;
    const engine::HttpResult& response = operation->response();
    // The result of the transfer alone decides; the body of the answer is not looked at.
    if (!response) co_return NotifySaveFail(response.Error());
    NotifySaveSuccess();
}

utility::Result<std::filesystem::path> VorquelworksServerStorageAdapter::KeepUndecodableAside(
    std::span<const std::byte> storedBytes) {
    // "web-save" serves only as the stem for the copies' names, so the first one is
    // web-save.unreadable in the persistent data directory.
    return UnreadableData::KeepCopyLogged(TypeName(), "the record on the server", "it stays there and ",
                                          engine::Application::persistentDataPath() / "web-save",
                                          AsUint8(storedBytes));
}

void VorquelworksServerStorageAdapter::LoadDataWithOwnGUI() {
    NotifyLoadFail(NotOffered);  // so the adapter is not left loading forever
    throw utility::InvalidOperationException(NotOffered);
}

// This throws a different type from the load above: a handler for InvalidOperationException does
// not catch it. The failure is notified first, since nothing after the throw would run.
void VorquelworksServerStorageAdapter::SaveDataWithOwnGUI(std::vector<std::byte>) {
    NotifySaveFail(NotImplemented);
    throw NotImplementedException(NotImplemented);
}

}  // namespace VorquelEntity
