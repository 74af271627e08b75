#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/services/games/SavedGameStatus.h"
#include "utility/EnumName.h"

namespace services {

// The calls of the games-services client, as its call log names them.
enum class GamesCall : int {
    Configure = 0,
    Activate,
    IsSignedIn,
    SignIn,
    SignOut,
    Open,
    Read,
    Commit,
    FetchAll,
    ShowPicker,
    UnlockAchievement,
    SetAchievementSteps,
    ShowAchievements,
    ReportScore,
    LoadScores,
    ShowLeaderboard,
};
inline constexpr std::size_t GamesCallCount = 16;
BOOST_DESCRIBE_ENUM(GamesCall, Configure, Activate, IsSignedIn, SignIn, SignOut, Open, Read, Commit, FetchAll,
                    ShowPicker, UnlockAchievement, SetAchievementSteps, ShowAchievements, ReportScore,
                    LoadScores, ShowLeaderboard)

inline const char* GamesCallName(GamesCall call) {
    return utility::EnumName(call, "Unknown");
}

// How the stand-in answers calls of one kind. Behaviours only touch calls that answer through a
// callback (the achievements and leaderboard screens have none); a call that fails or never
// answers changes nothing in the cloud.
struct CallBehaviour {
    enum class Kind { Answer, Fail, Never };

    Kind kind = Kind::Answer;
    SavedGameStatus failStatus = SavedGameStatus::InternalError;
    float delaySeconds = 0;  // real time after the call; the answer still waits for a later frame
    int times = -1;          // how many calls it governs, -1 for every later one

    static CallBehaviour Normal() { return {}; }
    // A sign-in that fails is refused; a picker that fails closes with an error of its own.
    static CallBehaviour Fail(SavedGameStatus status = SavedGameStatus::InternalError) {
        return {Kind::Fail, status, 0, -1};
    }
    static CallBehaviour Late(float seconds) {
        return {Kind::Answer, SavedGameStatus::InternalError, seconds, -1};
    }
    static CallBehaviour Never() { return {Kind::Never, SavedGameStatus::InternalError, 0, -1}; }

    CallBehaviour After(float seconds) const {
        CallBehaviour copy = *this;
        copy.delaySeconds = seconds;
        return copy;
    }
    CallBehaviour Times(int count) const {
        CallBehaviour copy = *this;
        copy.times = count;
        return copy;
    }
};

// One entry of the call log: the call and its arguments in words ("Open", "EncryptedData NetworkOnly
// LastKnownGood").
struct GamesCallRecord {
    GamesCall call;
    std::string detail;

    // "Open(EncryptedData NetworkOnly LastKnownGood)"
    std::string ToString() const;
};

// What the player does in the saved-game picker.
struct PickerAnswer {
    PickerStatus status = PickerStatus::ClosedByUser;
    std::string fileName;  // with SavedGameChosen: the chosen saved game; empty for the new-save entry

    static PickerAnswer Choose(std::string name) { return {PickerStatus::SavedGameChosen, std::move(name)}; }
    static PickerAnswer ChooseNewSave() { return {PickerStatus::SavedGameChosen, {}}; }
    static PickerAnswer Close() { return {}; }
};

// The test controls of the stand-in: how each kind of call answers, what the player does in the
// picker and in the sign-in prompt, and the ordered log of every call. Main thread only.
class GamesServicesControls {
public:
    GamesServicesControls();

    void Set(GamesCall call, CallBehaviour behaviour);
    // Every call answers normally again and the picker closes; the call log stays.
    void ResetBehaviours();
    // The behaviour of the next call of this kind; counts it against a limited behaviour.
    CallBehaviour TakeBehaviour(GamesCall call);

    void SetPickerAnswer(PickerAnswer answer) { picker = std::move(answer); }
    const PickerAnswer& pickerAnswer() const { return picker; }
    // The saved-game names the picker showed the last time, in its order.
    const std::vector<std::string>& LastPickerEntries() const { return pickerEntries; }
    void SetLastPickerEntries(std::vector<std::string> entries) { pickerEntries = std::move(entries); }

    void Record(GamesCall call, std::string detail = {});
    const std::vector<GamesCallRecord>& CallLog() const { return log; }
    // The log as "Call(detail)" texts, in call order.
    std::vector<std::string> CallTexts() const;
    // The log's call names only, in call order, leaving out IsSignedIn queries unless asked.
    std::vector<std::string> CallNames(bool withQueries = false) const;
    int CountOf(GamesCall call) const;
    void ClearCallLog() { log.clear(); }

    // The log keeps at most this many of the latest calls.
    static constexpr std::size_t MaxLogEntries = 10000;

private:
    std::array<CallBehaviour, GamesCallCount> behaviours;
    PickerAnswer picker;
    std::vector<std::string> pickerEntries;
    std::vector<GamesCallRecord> log;
};

}  // namespace services
