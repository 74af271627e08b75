#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>

#include "platform/engine/Json.h"

namespace core {

// One unlocked hero of the player record. The fields are the stored form: the JSON keys are their
// names, in the order of the description below the class.
class PersistentCharacterData {
public:
    PersistentCharacterData() = default;
    explicit PersistentCharacterData(std::int32_t character) : identifier(character) {}
    PersistentCharacterData(std::int32_t character, std::int32_t heroLevel)
        : identifier(character), level(heroLevel) {}

    engine::Json ToJson() const;
    // Missing fields read as 0; a field of the wrong type throws engine::JsonDecodeError.
    static PersistentCharacterData FromJson(const engine::Json& json);

    friend bool operator==(const PersistentCharacterData&, const PersistentCharacterData&) = default;

    std::int32_t identifier = 0;
    std::int32_t level = 0;
    std::int32_t experiencePoints = 0;  // gathered since the last promotion
};

BOOST_DESCRIBE_STRUCT(PersistentCharacterData, (), (identifier, level, experiencePoints))

}  // namespace core
