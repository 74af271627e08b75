#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "utility/Event.h"

namespace core {

class CharacterManager;
class StageManager;

// Fetches every hero and stage definition of the catalogues, one at a time, and reports the share
// done. A pass ends at the first definition that fails; the start-up sequence then offers a retry
// and starts another pass. Lives beside the Preloader in the first scene; main thread only.
class BundleDownloader : public engine::Component {
public:
    // The catalogues are the hub's unless named here (tests).
    BundleDownloader() = default;
    BundleDownloader(CharacterManager* characters, StageManager* stages);

    utility::Event<> OnLoadFail;
    utility::Event<> OnLoadSuccess;

    bool IsDone() const { return isDone; }
    bool IsFail() const { return fail; }
    // Whole percent, "45%".
    std::string Percentage() const;
    float PercentageValue() const { return percentage; }
    // The failure text of the definition that ended the latest pass; empty when none failed.
    const std::string& LastFailMessage() const { return lastFailMessage; }

    // Clears isDone and starts one loading pass.
    void StartLoad();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine LoadingPass();
    void OnDefinitionFailed(const std::string& message);

    engine::Ref<CharacterManager> characterManager;
    engine::Ref<StageManager> stageManager;
    utility::Connection characterSuccess;
    utility::Connection characterFail;
    utility::Connection stageSuccess;
    utility::Connection stageFail;

    bool waitingRetrieval = false;
    bool fail = false;
    float percentage = 0.0f;
    bool isDone = false;
    std::string lastFailMessage;
};

}  // namespace core
