#pragma once

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <vector>

#include "utility/Event.h"

namespace utility {

// Subscribes to an event for its own lifetime and keeps a copy of the arguments of every raise,
// so tests can check how often and with what an event was raised.
template <class... Args>
class EventRecorder {
public:
    using Record = std::tuple<std::decay_t<Args>...>;

    explicit EventRecorder(Event<Args...>& event)
        : connection(event.Subscribe([this](Args... args) { records.emplace_back(args...); })) {}

    std::size_t Count() const { return records.size(); }
    const std::vector<Record>& Records() const { return records; }
    const Record& Last() const { return records.back(); }
    void Reset() { records.clear(); }

private:
    std::vector<Record> records;
    Connection connection;
};

}  // namespace utility
