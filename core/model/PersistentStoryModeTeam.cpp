/*
 * Stores the team through the shared record helpers; reading starts from two empty lists and fills
 * them from the JSON.
 */
#include "core/model/PersistentStoryModeTeam.h"

#include "platform/engine/JsonRecord.h"

namespace core {

engine::Json PersistentStoryModeTeam::ToJson() const {
    return engine::RecordToJson(*this);
}

PersistentStoryModeTeam PersistentStoryModeTeam::FromJson(const engine::Json& json) {
    PersistentStoryModeTeam team;
    engine::ReadRecordFields(json, team);
    return team;
}

}  // namespace core
