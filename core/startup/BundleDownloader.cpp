/*
 * Walks the hero catalogue and then the stage catalogue, asking for one definition and yielding
 * frames until an answer arrives. The two halves meet in waitingRetrieval: LoadingPass raises it
 * before each request, and the subscriptions made in Awake lower it when a catalogue's event
 * fires. A failure also sets fail, which ends the pass once the wait is over. Awake has to run
 * before a pass, or no event could end the wait.
 */
#include "core/startup/BundleDownloader.h"

#include <cstdint>
#include <vector>

#include "core/GameManager.h"
#include "core/catalog/CharacterManager.h"
#include "core/catalog/StageManager.h"
#include "platform/engine/Log.h"
#include "utility/Format.h"

namespace core {

BundleDownloader::BundleDownloader(CharacterManager* characters, StageManager* stages)
    : characterManager(characters), stageManager(stages) {}

std::string BundleDownloader::Percentage() const {
    return utility::Format("{0:0}%", percentage * 100.0f);
}

void BundleDownloader::StartLoad() {
    // Cleared before the routine starts, so a caller polling IsDone() right after a retry does not
    // take the previous pass's result for the new one.
    isDone = false;
    StartCoroutine(LoadingPass());
}

void BundleDownloader::Awake() {
    // Catalogues given to the constructor win; the hub fills in only those still unset.
    if (!characterManager || !stageManager) {
        if (GameManager* hub = GameManager::Instance()) {
            if (!characterManager) characterManager = hub->CharacterManager();
            if (!stageManager) stageManager = hub->StageManager();
        }
    }
    // Any answer of the catalogues ends the wait: one definition is asked for at a time.
    if (CharacterManager* characters = characterManager.Get()) {
        characterSuccess = characters->OnCharacterDefinitionDownloadSuccess.Subscribe(
            [this](std::int32_t) { waitingRetrieval = false; });
        characterFail = characters->OnCharacterDefinitionDownloadFail.Subscribe(
            [this](const std::string& message) { OnDefinitionFailed(message); });
    }
    if (StageManager* stages = stageManager.Get()) {
        stageSuccess = stages->OnStageLoadSuccess.Subscribe(
            [this](const std::shared_ptr<StageDefinition>&) { waitingRetrieval = false; });
        stageFail = stages->OnStageLoadFail.Subscribe(
            [this](const std::string& message) { OnDefinitionFailed(message); });
    }
}

// The handlers capture this, so they are cut off here; a later catalogue event would otherwise
// reach a destroyed component.
void BundleDownloader::OnDestroy() {
    characterSuccess.Disconnect();
    characterFail.Disconnect();
    stageSuccess.Disconnect();
    stageFail.Disconnect();
}

void BundleDownloader::OnDefinitionFailed(const std::string& message) {
    waitingRetrieval = false;
    fail = true;
    // The retry dialog speaks only of the connection; a damaged bundle or a missing asset would
    // fail again on every retry, so its own reason goes to the log.
    lastFailMessage = message;
    engine::Log::Error("[BundleDownloader] A definition could not be loaded: " + message);
}

engine::Routine BundleDownloader::LoadingPass() {
    fail = false;
    lastFailMessage.clear();
    co_await engine::NextFrame();

    CharacterManager* characters = characterManager.Get();
    StageManager* stages = stageManager.Get();
    if (!characters || !stages) {
        OnDefinitionFailed("the hero or stage catalogue is missing.");
        OnLoadFail.Raise();
        isDone = true;
        co_return;
    }
    // Both lists are copies taken once: the loops suspend between items, and neither the walk nor
    // the total shifts if a catalogue changes meanwhile.
    const std::vector<std::int32_t> characterIdentifiers = characters->GetAllIdentifiers();
    const std::vector<std::int32_t> stageIdentifiers = stages->StageIdentifiers();
    const int total = static_cast<int>(characterIdentifiers.size() + stageIdentifiers.size());
    int counter = 0;

    for (int pass = 0; pass < 2; ++pass) {
        const std::vector<std::int32_t>& identifiers = pass == 0 ? characterIdentifiers : stageIdentifiers;
        for (const std::int32_t identifier : identifiers) {
            // Raised before the request: an answer given inside the call would otherwise be
            // overwritten, and the wait below would not end.
            waitingRetrieval = true;
            // The catalogues were there when the pass began; one gone since ends the pass.
            if (pass == 0) {
                if (CharacterManager* current = characterManager.Get())
                    current->RetrieveFullCharacter(identifier);
                else
                    OnDefinitionFailed("the hero catalogue is gone.");
            } else {
                if (StageManager* current = stageManager.Get())
                    current->LoadStageDefinition(identifier);
                else
                    OnDefinitionFailed("the stage catalogue is gone.");
            }
            while (waitingRetrieval) co_await engine::NextFrame();
            if (fail) {
                OnLoadFail.Raise();
                isDone = true;
                co_return;
            }
            ++counter;
            // total is at least 1 here, since the body runs only for an existing identifier. With
            // 3 heroes and 1 stage, the second hero gives 2 / 4 = 0.5, or 50%.
            percentage = static_cast<float>(counter) / static_cast<float>(total);
        }
    }
    // Two empty catalogues come straight here and count as a success.
    OnLoadSuccess.Raise();
    isDone = true;
}

}  // namespace core
