/*
 * Runs the start-up as one chain of routines, each awaited to its end before the next begins:
 * services, storage choice, definitions, record, offline credit, then the next scene. Answers from
 * outside come back through callbacks; the record's sets isSavegameLoaded, which LoadRecord polls
 * frame by frame. The time answer is handled without this object, through the hub, so it may
 * arrive after the scene has changed.
 */
#include "core/startup/Preloader.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/GameManager.h"
#include "core/services/Localization.h"
#include "core/services/TimeManager.h"
#include "core/services/TimeManagerResult.h"
#include "core/startup/BundleDownloader.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "ui/MessageBoxPopup.h"
#include "ui/PopupManager.h"
#include "utility/DateTimeExtensions.h"
#include "utility/Format.h"

namespace core {

// Takes ownership of the services. Null is accepted here, but StartupRoutine then logs an error
// and goes no further.
Preloader::Preloader(std::unique_ptr<StartupServices> startup) : services(std::move(startup)) {}

Preloader::~Preloader() = default;

namespace {

// A function-local static is built on first use, so a maker can be installed even while other
// globals are still being initialised.
std::function<void()>& FrameCounterMaker() {
    static std::function<void()> maker;
    return maker;
}

}  // namespace

// Must be called before a Preloader awakes to have an effect on it, because the maker is read
// once, in Awake.
void Preloader::SetFrameCounterMaker(std::function<void()> maker) {
    FrameCounterMaker() = std::move(maker);
}

void Preloader::Awake() {
    if (const std::function<void()>& makeFrameCounter = FrameCounterMaker()) makeFrameCounter();
    // A missing setting reads as 0 and means no cloud storage; every other value turns it on.
    isUsingCloudStorage = engine::Settings::GetInt(authModeKey, 0) != 0;
    if (services) services->InitializeServices();
    Localization::Initialize();
    StartCoroutine(StartupRoutine());
}

engine::Routine Preloader::StartupRoutine() {
    co_await engine::WaitForSeconds(0.1f);
    if (!services) {
        engine::Log::Error("[Preloader] No platform services were given: the game cannot start.");
        co_return;
    }
    co_await engine::WaitUntil([this] { return services->AreServicesInitialized(); });
    services->UseGamesServicesAchievements();
    co_await engine::WaitForSeconds(0.1f);
    // The storage is chosen before LoadRecord further down, which reads the record through the
    // same services.
    services->UseStorage(isUsingCloudStorage);
    co_await engine::NextFrame();

    co_await DownloadDefinitions();
    co_await LoadRecord();
    // Comes after LoadRecord because the credit is measured from the timestamp in the loaded
    // record.
    co_await CreditOfflineTime();

    if (GameManager* hub = GameManager::Instance()) hub->StartTimeTracking();
    engine().LoadScene(1);
}

void Preloader::SetLoadingText(const std::string& text) {
    // The label is optional: without one the start-up runs on and shows no progress.
    if (engine::Text* label = loadingText.Get()) label->SetText(text);
}

// Polls the downloader until a pass is done, and only then reads IsFail(). A failed pass leads to
// the dialog, or to a one-second wait, and then to another pass; the number of retries has no
// limit.
engine::Routine Preloader::DownloadDefinitions() {
    BundleDownloader* downloader = GetComponent<BundleDownloader>();
    if (!downloader) {
        engine::Log::Error(
            "[Preloader] The first scene has no BundleDownloader: definitions are not downloaded.");
        co_return;
    }
    const engine::Ref<BundleDownloader> downloaderRef(downloader);
    downloader->StartLoad();
    while (true) {
        // The downloader lives on this object, so it cannot go while this routine runs.
        while (!downloaderRef.Get()->IsDone()) {
            SetLoadingText(utility::Format(LoadingFormat, downloaderRef.Get()->Percentage()));
            co_await engine::NextFrame();
        }
        if (!downloaderRef.Get()->IsFail()) co_return;

        ui::PopupManager* popups = ui::PopupManager::Instance();
        ui::MessageBoxPopup* popup = popups ? popups->ShowPopup<ui::MessageBoxPopup>() : nullptr;
        if (popup) {
            popup->SetTitleText(RetryTitle);
            popup->SetCaptionText(RetryCaption);
            popup->SetButtonText(RetryButton);
            bool closed = false;
            utility::Connection onClose = popup->OnPopupClose.Subscribe([&closed] { closed = true; });
            const engine::Ref<ui::MessageBoxPopup> shown(popup);
            co_await engine::WaitUntil([&closed, shown] { return closed || !shown; });
        } else {
            // Without the dialog the player could never go on: retry after a moment instead.
            engine::Log::Error("[Preloader] The retry dialog cannot be shown; retrying the download.");
            co_await engine::WaitForSeconds(1.0f);
        }
        // StartLoad clears isDone before it returns, so the inner loop waits for the new pass
        // instead of falling through on the old failure.
        downloaderRef.Get()->StartLoad();
    }
}

engine::Routine Preloader::LoadRecord() {
    // Cleared before the request, so an answer given inside the call is not lost. The callback
    // holds a Ref rather than this, so an answer that outlives the Preloader is ignored.
    isSavegameLoaded = false;
    services->LoadRecord([ref = engine::Ref<Preloader>(this)](const StartupLoadAnswer& answer) {
        if (Preloader* self = ref.Get()) self->OnRecordLoaded(answer);
    });
    while (!isSavegameLoaded) co_await engine::NextFrame();
}

void Preloader::OnRecordLoaded(const StartupLoadAnswer& answer) {
    GameManager* hub = GameManager::Instance();
    // Success counts only with a record attached; otherwise the hub keeps the record it has, and
    // only its language is set, from the system: "es" for Spanish, "en" for anything else.
    if (answer.result == StartupLoadResult::Success && answer.record) {
        engine::Log::Info("Saved game data was loaded successfully.");
        if (hub) hub->SetPersistentData(*answer.record);
        Localization::SetCurrentLanguage(answer.record->language);
    } else {
        if (answer.result == StartupLoadResult::Fail)
            engine::Log::Info(utility::Format("Could not load the saved game data: {0}", answer.message));
        else
            engine::Log::Info("No saved game data found.");
        const std::string language =
            engine::Application::systemLanguage() == engine::SystemLanguage::Spanish ? "es" : "en";
        if (hub) hub->PersistentData().language = language;
        Localization::SetCurrentLanguage(language);
    }
    // Set last and on every path: it releases LoadRecord, and the steps after it rely on the
    // record and language being in place.
    isSavegameLoaded = true;
}

// The wait is a fixed time, not tied to the answer. An answer that takes longer is still credited
// when it comes, as the callback captures nothing and calls the static overload.
engine::Routine Preloader::CreditOfflineTime() {
    GameManager* hub = GameManager::Instance();
    if (core::TimeManager* time = hub ? hub->TimeManager() : nullptr)
        time->RequestTimeWithCallback([](TimeManagerResult result) { CreditOfflineTime(result); });
    else
        engine::Log::Error("[Preloader] The hub has no time service: the time away is not credited.");
    co_await engine::WaitForSeconds(OfflineCreditWait);
    // The hub is looked up again because it may have gone during the wait.
    if (GameManager* current = GameManager::Instance()) current->PersistentData().AccountForTime(0);
}

void Preloader::CreditOfflineTime(const TimeManagerResult& result) {
    // The answer may come after the first scene is gone; the hub's record is credited all the same.
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    // The answer's source is not looked at: network time and the device clock are credited alike.
    core::PersistentData& record = hub->PersistentData();
    const std::int64_t now = utility::DateTimeExtensions::ToUnixMillisecs(result.AsDateTime());
    // The stored stamp can hold anything up to the 64-bit limits: the difference saturates there
    // instead of wrapping into a credit of the wrong sign, and the record clamps what it gets.
    std::int64_t milliseconds = 0;
    // A subtraction overflows only when the signs differ, so the stamp's sign tells the direction.
    // A stamp at the 64-bit minimum gives a huge positive difference, which becomes the maximum.
    if (__builtin_sub_overflow(now, record.timestampLast, &milliseconds))
        milliseconds = record.timestampLast < 0 ? std::numeric_limits<std::int64_t>::max()
                                                : std::numeric_limits<std::int64_t>::min();
    // Division cuts toward zero: 90,500 ms gives 90 s, and -1,500 ms gives -1 s.
    const std::int64_t seconds = milliseconds / 1000;
    // Clamped before the cast, since a saturated difference is still far beyond 32 bits after the
    // division; the result tops out at 2,147,483,647 s.
    const std::int64_t bounded = std::clamp<std::int64_t>(seconds, std::numeric_limits<std::int32_t>::min(),
                                                          std::numeric_limits<std::int32_t>::max());
    record.AccountForTime(static_cast<std::int32_t>(bounded));
}

}  // namespace core
