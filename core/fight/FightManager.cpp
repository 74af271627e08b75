/*
 * Prepares one fight at a time as a coroutine that loads the heroes first, then the stage, and
 * finally publishes the result. RequestFight creates the Preparation record and starts the
 * routine; the catalogue handlers only note answers in that record, and the routine looks at them
 * once per frame and raises the closing event. Each preparation carries a generation number, which
 * the routine must check after each point where other code may have run, because the record can by
 * then be gone or belong to a newer request.
 */
#include "core/fight/FightManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/GameManager.h"
#include "core/catalog/CharacterManager.h"
#include "core/catalog/GameCharacter.h"
#include "core/catalog/StageManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "utility/Format.h"
#include "utility/IntegerExtensions.h"

namespace core {

namespace {

// One dialog is shared by all fight managers. Being created on first use, it can be installed
// before any manager exists.
FightManager::InsufficientEnergyDialog& EnergyDialog() {
    static FightManager::InsufficientEnergyDialog dialog;
    return dialog;
}

double Now() {
    return engine::Engine::Current().time().unscaledTime;
}

// The second item of a pair is the request identifier, for heroes and stages alike. A request that
// is no longer listed has been answered or dropped; callers tell the two apart by their own flags.
template <class Pairs>
bool IsPending(const Pairs& pairs, std::int32_t request) {
    return std::any_of(pairs.begin(), pairs.end(), [&](const auto& pair) { return pair.Item2() == request; });
}

}  // namespace

void FightManager::SetInsufficientEnergyDialog(InsufficientEnergyDialog dialog) {
    EnergyDialog() = std::move(dialog);
}

void FightManager::Awake() {
    BindCatalogues();
}

void FightManager::OnDestroy() {
    characterSuccess.Disconnect();
    characterFail.Disconnect();
    stageSuccess.Disconnect();
    stageFail.Disconnect();
    // Without a preparation IsCurrent is false for every generation, so a routine resumed after
    // this leaves at its next check.
    preparation.reset();
}

CharacterManager* FightManager::Characters() const {
    GameManager* hub = GameManager::Of(*this);
    return hub ? hub->CharacterManager() : nullptr;
}

StageManager* FightManager::Stages() const {
    GameManager* hub = GameManager::Of(*this);
    return hub ? hub->StageManager() : nullptr;
}

void FightManager::BindCatalogues() {
    // The hub's template may add the catalogues after this manager, and a catalogue may be replaced:
    // the handlers follow whichever catalogues the hub holds now.
    CharacterManager* characters = Characters();
    // An unchanged catalogue keeps its subscriptions, so calling this before each request never
    // attaches a handler twice.
    if (boundCharacters.Get() != characters) {
        characterSuccess.Disconnect();
        characterFail.Disconnect();
        boundCharacters = characters;
        if (characters) {
            characterSuccess = characters->OnCharacterDefinitionDownloadSuccess.Subscribe(
                [this](std::int32_t hero) { OnCharacterLoaded(hero); });
            characterFail = characters->OnCharacterDefinitionDownloadFail.Subscribe(
                [this](const std::string& message) { OnCharacterFailed(message); });
        }
    }
    StageManager* stages = Stages();
    if (boundStages.Get() != stages) {
        stageSuccess.Disconnect();
        stageFail.Disconnect();
        boundStages = stages;
        if (stages) {
            stageSuccess = stages->OnStageLoadSuccess.Subscribe(
                [this](const std::shared_ptr<core::StageDefinition>& definition) {
                    OnStageLoaded(definition);
                });
            stageFail = stages->OnStageLoadFail.Subscribe(
                [this](const std::string& message) { OnStageFailed(message); });
        }
    }
}

float FightManager::PreparationTimeout() {
    const float seconds = engine::Settings::GetFloat(PreparationTimeoutSetting, DefaultPreparationTimeout);
    // A setting that is zero, negative, infinite or not a number falls back to 30 seconds, so the
    // deadline is always finite.
    return std::isfinite(seconds) && seconds > 0 ? seconds : DefaultPreparationTimeout;
}

void FightManager::RequestFight(std::int32_t playerCharacterId, std::int32_t foeCharacterId,
                                std::int32_t stageId) {
    GameManager* hub = GameManager::Of(*this);
    if (!hub) {
        Refuse("The fight cannot be prepared: the game hub is missing.");
        return;
    }
    // The energy check comes before StopPreparation: a refused request leaves a preparation that
    // is already running untouched.
    if (hub->PersistentData().currentEnergy <= 0) {
        if (const InsufficientEnergyDialog& dialog = EnergyDialog()) dialog();
        Refuse(InsufficientEnergy);
        return;
    }

    StopPreparation();
    BindCatalogues();
    loadedStage = false;
    loadedCharacters = 0;
    // Moved in whole: clang does not take a nested struct with member initialisers as default
    // constructible from inside its enclosing class, which is where std::optional asks.
    Preparation& running = preparation.emplace(Preparation{});
    running.generation = nextGeneration++;
    running.player = playerCharacterId;
    running.foe = foeCharacterId;
    running.stage = stageId;
    running.timeout = PreparationTimeout();
    running.deadline = Now() + static_cast<double>(running.timeout);
    // A copy is needed because the routine may finish inside StartCoroutine and reset the record,
    // leaving `running` dangling.
    const std::uint64_t generation = running.generation;
    const engine::Coroutine preparing = StartCoroutine(Prepare(generation));
    // Only a preparation still running owns the routine: one that ended inside the call (ready,
    // failed, or replaced by a request from a handler) must not take the handle of its successor.
    if (!IsCurrent(generation)) return;
    // The preparation is still current but no routine was started, so nothing would ever end it;
    // it has to fail here.
    if (!preparing) {
        Fail("The fight cannot be prepared: the fight manager is inactive.");
        return;
    }
    routine = preparing;
}

// Runs inside RequestFight until its first wait, so it reaches BecomeReady without passing a frame
// when nothing has to be loaded.
engine::Routine FightManager::Prepare(std::uint64_t generation) {
    CharacterManager* characters = Characters();
    StageManager* stages = Stages();
    if (!characters || !stages) {
        Fail("The fight cannot be prepared: the hub has no hero or stage catalogue.");
        co_return;
    }

    // Heroes first; the same hero on both sides is counted, or asked for, twice.
    for (const std::int32_t hero : {preparation->player, preparation->foe}) {
        if (!characters->IsCharacterAvailable(hero)) {
            Fail(CharacterNotLoaded + ("The character " + std::to_string(hero) + " does not exist."));
            co_return;
        }
        // With one hero loaded and the other not, the count starts at 1 and heroLoads holds a
        // single entry, whose answer brings it to 2.
        if (characters->IsCharacterDownloaded(hero)) {
            ++loadedCharacters;
            continue;
        }
        // The list's size before the call shows afterwards whether a new request was really added;
        // without that check the last pair could be someone else's.
        const std::size_t requestsBefore = characters->pendingRequests.size();
        try {
            characters->RetrieveFullCharacter(hero);
        } catch (const std::exception& error) {
            Fail(CharacterNotLoaded + std::string(error.what()));
            co_return;
        }
        // The catalogue appends the pair of the load it just started.
        if (characters->pendingRequests.size() <= requestsBefore) {
            Fail(CharacterNotLoaded + std::string("The catalogue did not start the load."));
            co_return;
        }
        // The identifier ties later answers to this preparation, since other callers may be
        // loading the same hero.
        preparation->heroLoads.push_back(HeroLoad{hero, characters->pendingRequests.back().Item2(), false});
    }
    for (;;) {
        // Checked before the count, so a recorded failure or a passed deadline ends the
        // preparation even if both heroes are loaded.
        if (const utility::Status going = CanGoOn(false); !going) {
            Fail(going.Error());
            co_return;
        }
        if (loadedCharacters >= 2) break;
        co_await engine::NextFrame();
        // During the wait this preparation may have been stopped or replaced, so the record must
        // not be touched before this check.
        if (!IsCurrent(generation)) co_return;
    }

    // Then the stage, which may be answered inside the call.
    const std::size_t requestsBefore = stages->stageRequests.size();
    preparation->stageAsked = true;
    // An answer raised inside the call arrives before its request identifier can be stored, so
    // this flag is what marks it as ours.
    preparation->inStageCall = true;
    try {
        stages->LoadStageDefinition(preparation->stage);
    } catch (const std::exception& error) {
        // If a listener replaced the preparation before the exception, calling Fail would stop the
        // new one instead.
        if (IsCurrent(generation)) Fail(StageNotLoaded + std::string(error.what()));
        co_return;
    }
    if (!IsCurrent(generation)) co_return;  // a listener of the catalogue requested another fight
    preparation->inStageCall = false;
    // An identifier is stored only when the call left the stage unanswered and added a request. If
    // it did neither, stageRequest stays empty and CanGoOn reports that the load never started.
    if (!loadedStage && !preparation->failure && stages->stageRequests.size() > requestsBefore)
        preparation->stageRequest = stages->stageRequests.back().Item2();
    for (;;) {
        if (const utility::Status going = CanGoOn(true); !going) {
            Fail(going.Error());
            co_return;
        }
        if (loadedStage) break;
        co_await engine::NextFrame();
        if (!IsCurrent(generation)) co_return;
    }
    BecomeReady();
}

// Returns the status by value, so the message is still there when Fail resets the record it was
// copied from. A recorded failure comes first because it carries the catalogue's own reason.
utility::Status FightManager::CanGoOn(bool waitingForStage) const {
    if (preparation->failure) return *preparation->failure;
    if (!waitingForStage) {
        if (const CharacterManager* characters = boundCharacters.Get()) {
            for (const HeroLoad& load : preparation->heroLoads)
                if (!load.answered && !IsPending(characters->pendingRequests, load.request))
                    return utility::Fail(CharacterNotLoaded +
                                         std::string("The catalogue dropped the request."));
        } else {
            return utility::Fail(CharacterNotLoaded + std::string("The hero catalogue is gone."));
        }
    } else if (!loadedStage) {
        const StageManager* stages = boundStages.Get();
        if (!stages) return utility::Fail(StageNotLoaded + std::string("The stage catalogue is gone."));
        if (!preparation->stageRequest)
            return utility::Fail(StageNotLoaded + std::string("The catalogue did not start the load."));
        if (!IsPending(stages->stageRequests, *preparation->stageRequest))
            return utility::Fail(StageNotLoaded + std::string("The catalogue dropped the request."));
    }
    // One deadline covers both phases: with 30 seconds in all, heroes that take 20 leave the stage
    // 10.
    if (Now() >= preparation->deadline)
        return utility::Fail((waitingForStage ? StageNotLoaded : CharacterNotLoaded) +
                             utility::Format("No answer came within {0} s.", preparation->timeout));
    return {};
}

// While the routine is still in its first run the handle is empty, so only the record is dropped.
// Afterwards IsPreparing is false.
void FightManager::StopPreparation() {
    if (routine) StopCoroutine(routine);
    routine = {};
    preparation.reset();
}

// The preparation is cleared before the event is raised, so a handler that requests the next fight
// does not have its new preparation wiped on return.
void FightManager::Fail(const std::string& message) {
    StopPreparation();
    Refuse(message);
}

void FightManager::Refuse(const std::string& message) {
    engine::Log::Warning("[FightManager] " + message);
    OnFightPreparationFail.Raise(message);  // last: a handler may request the next fight
}

void FightManager::BecomeReady() {
    CharacterManager* characters = boundCharacters.Get();
    // Frames may have passed since the heroes were checked, so they are looked up again before
    // their addresses are kept.
    if (!characters || !characters->IsCharacterAvailable(preparation->player) ||
        !characters->IsCharacterAvailable(preparation->foe)) {
        Fail(CharacterNotLoaded + std::string("The hero catalogue changed during the preparation."));
        return;
    }
    playerGameCharacter = &characters->GetCharacter(preparation->player);
    foeGameCharacter = &characters->GetCharacter(preparation->foe);
    // Must be copied before StopPreparation, which destroys the record holding the answer. All
    // three results are in place before the event, for its handlers to read.
    stageDefinition = preparation->stageAnswer;
    StopPreparation();
    OnFightPreparationReady.Raise();  // last: a handler may request the next fight
}

void FightManager::SetPlayerCustomLevel(std::int32_t level) {
    isPlayerLevelOverriden = true;
    // A level of 9 becomes 5 and -2 becomes 0.
    playerLevelOverrideValue = utility::IntegerExtensions::ClampTo(level, MinimumLevel, MaximumLevel);
}

void FightManager::SetFoeCustomLevel(std::int32_t level) {
    isFoeLevelOverriden = true;
    foeLevelOverrideValue = utility::IntegerExtensions::ClampTo(level, MinimumLevel, MaximumLevel);
}

void FightManager::SetPlayerRegularLevel() {
    // Only the flag is cleared; the stored value stays but is ignored while the flag is off.
    isPlayerLevelOverriden = false;
}

void FightManager::SetFoeRegularLevel() {
    isFoeLevelOverriden = false;
}

std::int32_t FightManager::PlayerEffectiveLevel() {
    return EffectiveLevel(isPlayerLevelOverriden, playerLevelOverrideValue, playerGameCharacter);
}

std::int32_t FightManager::FoeEffectiveLevel() {
    return EffectiveLevel(isFoeLevelOverriden, foeLevelOverrideValue, foeGameCharacter);
}

std::int32_t FightManager::EffectiveLevel(bool isOverriden, std::int32_t overrideValue,
                                          const GameCharacter* character) {
    // The override wins even when no hero has been prepared yet.
    if (isOverriden) return overrideValue;
    if (!character) return 0;
    GameManager* hub = GameManager::Of(*this);
    return hub ? character->Level(hub->PersistentData()) : 0;
}

void FightManager::OnCharacterLoaded(std::int32_t hero) {
    if (!preparation) return;
    const CharacterManager* characters = boundCharacters.Get();
    if (!characters) return;
    // Ours when it is one of our loads of this hero whose request the catalogue has just settled.
    for (HeroLoad& load : preparation->heroLoads) {
        // Matching relies on the catalogue having removed the pair before it raises the event.
        // With the same hero on both sides as requests 11 and 12, an event that finds only 11 gone
        // settles the first load and leaves the second waiting.
        if (load.answered || load.hero != hero || IsPending(characters->pendingRequests, load.request))
            continue;
        load.answered = true;
        ++loadedCharacters;
        // One event settles one load, so two loads of the same hero need two events.
        return;
    }
}

// The message names no hero, so the first unanswered load whose request has left the pending list
// is taken as the failed one. The failure is only recorded here; the routine raises it at its next
// check.
void FightManager::OnCharacterFailed(const std::string& message) {
    if (!preparation) return;
    const CharacterManager* characters = boundCharacters.Get();
    if (!characters) return;
    for (HeroLoad& load : preparation->heroLoads) {
        if (load.answered || IsPending(characters->pendingRequests, load.request)) continue;
        load.answered = true;
        if (!preparation->failure) preparation->failure = utility::Fail(CharacterNotLoaded + message);
        return;
    }
}

// The first answer decides: once the stage is loaded or a failure is recorded, later ones are
// ignored. Outside the call, an answer is ours only if our own request has left the catalogue's
// list.
bool FightManager::IsStageAnswerOurs() const {
    if (!preparation || !preparation->stageAsked || loadedStage || preparation->failure) return false;
    if (preparation->inStageCall) return true;
    const StageManager* stages = boundStages.Get();
    return stages && preparation->stageRequest &&
           !IsPending(stages->stageRequests, *preparation->stageRequest);
}

void FightManager::OnStageLoaded(const std::shared_ptr<core::StageDefinition>& definition) {
    if (!IsStageAnswerOurs()) return;
    loadedStage = true;
    preparation->stageAnswer = definition;
}

void FightManager::OnStageFailed(const std::string& message) {
    if (!IsStageAnswerOurs()) return;
    preparation->failure = utility::Fail(StageNotLoaded + message);
}

}  // namespace core
