#pragma once

#include <cstdint>

namespace VorquelEntity {

// A back end's own count of one kind of its requests (its loads, or its saves). An answer counts
// only for the latest request and only until that request's time is up, so a late answer can
// neither answer a later request nor land after the game was told the request failed.
class RequestTickets {
public:
    struct Ticket {
        std::uint64_t number = 0;
        double deadline = 0;  // game time
    };

    // A new latest request, due `timeoutSeconds` of game time from now.
    Ticket Next(float timeoutSeconds);
    bool IsLive(const Ticket& ticket) const { return ticket.number == latest && IsBefore(ticket.deadline); }

    // Whether game time has not yet reached `deadline`. The storage base's time-outs fire on summed
    // frame times, so a request counts as over a hair before its deadline.
    static bool IsBefore(double deadline);

private:
    std::uint64_t latest = 0;
};

}  // namespace VorquelEntity
