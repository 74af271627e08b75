#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/Routine.h"

namespace engine {

// Where an engine's routines wait between resumptions, so that a frame costs only the routines it
// may resume. A routine waiting a frame, on a condition or on another routine is tested each
// frame, in start order; one waiting for the end of the frame likewise at the frame's end; one
// waiting on game time or real time sits in that clock's deadline queue and costs nothing until
// it is due.
//
// Leaving is lazy: every entry carries the ticket its record had when it was filed, and a record
// that leaves (resumed elsewhere, stopped, finished) takes another ticket, so its old entries read
// as stale and are dropped when met.
class RoutineQueues {
public:
    struct Entry {
        RoutineRecord* record = nullptr;
        std::uint64_t ticket = 0;
        std::uint64_t sequence = 0;  // the record's start order when it was filed
    };

    // Files the record under its current wait. A record filed again under the list it is in keeps
    // its place there (its start order does not change).
    void File(RoutineRecord& record);
    // The record leaves whatever queue it is in.
    void Withdraw(RoutineRecord& record);
    static bool IsCurrent(const Entry& entry) {
        return entry.ticket != 0 && entry.record->ticket == entry.ticket;
    }

    // The routines tested this frame, in start order, those filed since the last pass merged in.
    // Nothing is added to the list until the next call: routines filed meanwhile wait for it.
    std::vector<Entry>& PerFrame() { return Merged(perFrame, perFrameJoining); }
    std::vector<Entry>& EndOfFrame() { return Merged(endOfFrame, endOfFrameJoining); }
    // Moves the routines whose deadline has come by the clocks' readings into `due`, in start
    // order. A wait begun in `frame` itself is not due before the next frame, however short.
    void TakeDue(double gameTime, double realTime, std::int64_t frame, std::vector<Entry>& due);

    // Routines waiting on a deadline, stale entries included (the benchmarks report it).
    std::size_t DeadlineCount() const { return deadlines[0].size() + deadlines[1].size(); }

private:
    struct Deadline {
        double until = 0;
        Entry entry;
    };
    enum Clock { GameClock = 0, RealClock = 1 };

    std::vector<Entry>& Merged(std::vector<Entry>& list, std::vector<Entry>& joining);
    void Join(std::vector<Entry>& joining, RoutineRecord& record, RoutineRecord::Queue queue);
    void AddDeadline(Clock clock, RoutineRecord& record);
    void TakeDueOf(Clock clock, double now, std::int64_t frame, std::vector<Entry>& due);
    void Leave(RoutineRecord& record);

    std::uint64_t lastTicket = 0;
    std::vector<Entry> perFrame, perFrameJoining;
    std::vector<Entry> endOfFrame, endOfFrameJoining;
    std::vector<Entry> mergeScratch;
    std::vector<Deadline> deadlines[2];  // min-heaps by deadline, then start order
    std::size_t staleDeadlines[2] = {0, 0};
    std::vector<Deadline> notYetDue;
};

}  // namespace engine
