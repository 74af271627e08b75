#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "utility/Event.h"
#include "utility/Result.h"

namespace core {

class CharacterManager;
class GameCharacter;
class GameManager;
class StageDefinition;
class StageManager;

// Prepares the fight of every play mode: refuses without energy, makes sure both heroes'
// definitions and then the stage definition are loaded, and hands them over through its ready
// event. It also keeps the level overrides the launcher and the versus result read.
//
// A preparation counts only the answers to its own requests, so a hero screen's preview load or
// the start-up download never makes it ready early or on the wrong stage. It ends with exactly one
// of its two events: ready, or fail with a message (a hero or stage that cannot be had, or no
// answer within the time-out), so the menu that waits on it never stays locked.
//
// The catalogues and the player record are the hub's (GameManager).
class FightManager : public engine::Component {
public:
    // Seconds a preparation may wait for the catalogues before it fails (unscaled time).
    static constexpr const char* PreparationTimeoutSetting = "FightManager.PreparationTimeout";
    static constexpr float DefaultPreparationTimeout = 30.0f;
    static constexpr std::int32_t MinimumLevel = 0;
    static constexpr std::int32_t MaximumLevel = 5;

    static constexpr const char* InsufficientEnergy = "Insufficient energy";
    static constexpr const char* CharacterNotLoaded = "One of the characters was not loaded. ";
    static constexpr const char* StageNotLoaded = "The stage was not loaded. ";

    // The insufficient-energy dialog (which offers the shop) lives in the menus, above the core:
    // they install it here. Without one a refusal is only logged and raised.
    using InsufficientEnergyDialog = std::function<void()>;
    static void SetInsufficientEnergyDialog(InsufficientEnergyDialog dialog);

    // Starts a preparation, replacing any that is running, or refuses. When every definition is
    // loaded already, the ready event is raised before this returns. The level overrides are not
    // touched: one set for an earlier fight holds for this one too until it is changed.
    void RequestFight(std::int32_t playerCharacterId, std::int32_t foeCharacterId, std::int32_t stageId);

    // Clamped to 0..5.
    void SetPlayerCustomLevel(std::int32_t level);
    void SetFoeCustomLevel(std::int32_t level);
    void SetPlayerRegularLevel();
    void SetFoeRegularLevel();
    // The override when it is on, else the prepared hero's saved level (0 for a locked hero or
    // no prepared hero).
    std::int32_t PlayerEffectiveLevel();
    std::int32_t FoeEffectiveLevel();

    GameCharacter* PlayerGameCharacter() const { return playerGameCharacter; }
    GameCharacter* FoeGameCharacter() const { return foeGameCharacter; }
    bool IsPreparing() const { return preparation.has_value(); }

    // The prepared fight: set together when a preparation is ready, kept until the next one is.
    GameCharacter* playerGameCharacter = nullptr;
    GameCharacter* foeGameCharacter = nullptr;
    std::shared_ptr<core::StageDefinition> stageDefinition;

    // The level overrides, kept until they are changed.
    bool isPlayerLevelOverriden = false;
    std::int32_t playerLevelOverrideValue = 0;
    bool isFoeLevelOverriden = false;
    std::int32_t foeLevelOverrideValue = 0;

    // Progress of the running preparation.
    std::int32_t loadedCharacters = 0;
    bool loadedStage = false;

    utility::Event<> OnFightPreparationReady;
    utility::Event<std::string> OnFightPreparationFail;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // One hero load this preparation asked for; `request` is the catalogue's request identifier.
    struct HeroLoad {
        std::int32_t hero = 0;
        std::int32_t request = 0;
        bool answered = false;
    };
    struct Preparation {
        std::uint64_t generation = 0;
        std::int32_t player = 0;
        std::int32_t foe = 0;
        std::int32_t stage = 0;
        float timeout = 0;
        double deadline = 0;  // unscaled time
        std::vector<HeroLoad> heroLoads;
        bool stageAsked = false;
        bool inStageCall = false;  // answers raised inside LoadStageDefinition are this call's
        std::optional<std::int32_t> stageRequest;
        std::shared_ptr<core::StageDefinition> stageAnswer;
        std::optional<utility::Failure> failure;  // the first failure, raised by the routine
    };

    CharacterManager* Characters() const;
    StageManager* Stages() const;
    void BindCatalogues();
    static float PreparationTimeout();

    engine::Routine Prepare(std::uint64_t generation);
    bool IsCurrent(std::uint64_t generation) const {
        return preparation && preparation->generation == generation;
    }
    // Whether the running preparation can go on; when it cannot, why: a recorded failure, a
    // request the catalogue dropped without an answer, or the time-out.
    utility::Status CanGoOn(bool waitingForStage) const;
    void StopPreparation();
    void Fail(const std::string& message);
    void Refuse(const std::string& message);
    void BecomeReady();
    std::int32_t EffectiveLevel(bool isOverriden, std::int32_t overrideValue, const GameCharacter* character);

    void OnCharacterLoaded(std::int32_t hero);
    void OnCharacterFailed(const std::string& message);
    void OnStageLoaded(const std::shared_ptr<core::StageDefinition>& definition);
    void OnStageFailed(const std::string& message);
    bool IsStageAnswerOurs() const;

    std::optional<Preparation> preparation;
    std::uint64_t nextGeneration = 1;
    engine::Coroutine routine;

    engine::Ref<CharacterManager> boundCharacters;
    engine::Ref<StageManager> boundStages;
    utility::Connection characterSuccess;
    utility::Connection characterFail;
    utility::Connection stageSuccess;
    utility::Connection stageFail;
};

}  // namespace core
