#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "utility/DateTime.h"
#include "utility/TimeSpan.h"

namespace services {

// What the games services tell about one saved game. A metadata handed out by an open is "open"
// on the client that opened it until it is committed; read and commit need an open one. Listings
// and the picker hand out closed ones, which only name a saved game.
struct SavedGameMetadata {
    std::string fileName;
    std::string description;
    utility::TimeSpan totalTimePlayed;
    utility::DateTime lastModifiedTimestamp;  // UTC; the default date when never committed
    std::int64_t version = 0;                 // 0 until the first commit
    std::uint64_t openHandle = 0;             // nonzero while open

    bool IsOpen() const { return openHandle != 0; }
};

// The metadata changes a commit applies; an empty update changes nothing but the data.
struct SavedGameMetadataUpdate {
    std::optional<std::string> description;
    std::optional<utility::TimeSpan> totalTimePlayed;

    bool IsEmpty() const { return !description && !totalTimePlayed; }
};

}  // namespace services
