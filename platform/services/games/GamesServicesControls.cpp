/*
 * Keeps one CallBehaviour per GamesCall, the picker's answer and the call log. A test changes the
 * answers through Set and SetPickerAnswer; TakeBehaviour hands them out and uses up limited ones,
 * while Record feeds the log that CallTexts, CallNames and CountOf read.
 */
#include "platform/services/games/GamesServicesControls.h"

#include <algorithm>

namespace services {

std::string GamesCallRecord::ToString() const {
    return std::string(GamesCallName(call)) + "(" + detail + ")";
}

GamesServicesControls::GamesServicesControls() {
    ResetBehaviours();
}

void GamesServicesControls::Set(GamesCall call, CallBehaviour behaviour) {
    // The enum value is the index and is not range-checked, so GamesCall must run from 0 without
    // gaps and GamesCallCount must match it.
    behaviours[static_cast<std::size_t>(call)] = behaviour;
}

void GamesServicesControls::ResetBehaviours() {
    behaviours.fill(CallBehaviour::Normal());
    picker = PickerAnswer::Close();
}

CallBehaviour GamesServicesControls::TakeBehaviour(GamesCall call) {
    CallBehaviour& slot = behaviours[static_cast<std::size_t>(call)];
    const CallBehaviour taken = slot;
    // With Times(2) the first take leaves 1; the second reaches 0 and resets the slot, yet still
    // returns the limited behaviour copied above.
    if (slot.times > 0 && --slot.times == 0) slot = CallBehaviour::Normal();
    return taken;
}

void GamesServicesControls::Record(GamesCall call, std::string detail) {
    log.push_back({call, std::move(detail)});
}

std::vector<std::string> GamesServicesControls::CallTexts() const {
    std::vector<std::string> texts;
    texts.reserve(log.size());
    for (const GamesCallRecord& record : log) texts.push_back(record.ToString());
    return texts;
}

std::vector<std::string> GamesServicesControls::CallNames(bool withQueries) const {
    std::vector<std::string> names;
    for (const GamesCallRecord& record : log)
        if (withQueries || record.call != GamesCall::IsSignedIn)
            names.emplace_back(GamesCallName(record.call));
    return names;
}

int GamesServicesControls::CountOf(GamesCall call) const {
    return static_cast<int>(std::count_if(
        log.begin(), log.end(), [call](const GamesCallRecord& record) { return record.call == call; }));
}

}  // namespace services
