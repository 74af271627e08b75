#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <vector>

#include "platform/engine/Json.h"

namespace core {

// The stored story team: member identifiers in team order and, parallel to them, each member's
// health ratio (0..1). Stored as the fields the description below the class lists.
class PersistentStoryModeTeam {
public:
    engine::Json ToJson() const;
    // Missing lists read as empty; a field of the wrong type throws engine::JsonDecodeError.
    static PersistentStoryModeTeam FromJson(const engine::Json& json);

    friend bool operator==(const PersistentStoryModeTeam&, const PersistentStoryModeTeam&) = default;

    std::vector<std::int32_t> memberIdentifiers;
    std::vector<float> memberHealthRatios;
};

BOOST_DESCRIBE_STRUCT(PersistentStoryModeTeam, (), (memberIdentifiers, memberHealthRatios))

}  // namespace core
