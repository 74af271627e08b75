// The player record's JSON, as the save pipeline reads it once the bytes are unscrambled.
#include <cstddef>
#include <cstdint>

#include "core/model/PersistentData.h"
#include "fuzz/FuzzSupport.h"
#include "platform/engine/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::QuietLog();
    const utility::Result<engine::Json> json = engine::ParseJson(fuzzsupport::Text(data, size));
    if (!json) return 0;
    try {
        const core::PersistentData record = core::PersistentData::FromJson(*json);
        // What the game writes back must read back as the same record.
        if (core::PersistentData::FromJson(record.ToJson()) != record) __builtin_trap();
    } catch (const engine::JsonDecodeError&) {
        // A record of the wrong shape: the load fails with the message, the game goes on.
    }
    return 0;
}
