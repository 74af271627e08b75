/*
 * Sorts waiting routines into queues by the kind of wait and yields them in start order. Waits
 * checked per frame or at the frame's end go into joining lists that Merged folds into the sorted
 * ones, while timed waits go into one heap for each clock, from which TakeDue takes those whose
 * time has come. Leaving a queue clears the record's ticket, and the entry left behind is
 * recognised as stale through IsCurrent.
 */
#include "platform/engine/RoutineQueues.h"

#include <algorithm>

#include "platform/engine/EngineInternal.h"

namespace engine {

namespace {

bool EarlierStart(const RoutineQueues::Entry& a, const RoutineQueues::Entry& b) {
    return a.sequence < b.sequence;
}

// Past this many stale deadlines, and when they are the larger part of their queue, the queue is
// rebuilt without them: a scene of sleeping routines unloaded leaves no garbage behind.
constexpr std::size_t StaleDeadlinesBeforeRebuild = 256;

// The heaps keep the earliest deadline in front; equal deadlines go in start order.
bool Later(const auto& a, const auto& b) {
    // The standard heap functions put the largest element in front, so the comparison is reversed:
    // of deadlines 5 and 3, the 5 counts as later and the 3 comes out first.
    return a.until > b.until || (a.until == b.until && a.entry.sequence > b.entry.sequence);
}

}  // namespace

void RoutineQueues::File(RoutineRecord& record) {
    using Queue = RoutineRecord::Queue;
    switch (record.kind) {
        case WaitKind::NextFrame:
        case WaitKind::Until:
        case WaitKind::While:
        case WaitKind::Routine:
            // Already in the right list: the entry keeps its ticket and place instead of being
            // added twice.
            if (record.queue == Queue::PerFrame) return;
            Leave(record);
            Join(perFrameJoining, record, Queue::PerFrame);
            return;
        case WaitKind::EndOfFrame:
            if (record.queue == Queue::EndOfFrame) return;
            Leave(record);
            Join(endOfFrameJoining, record, Queue::EndOfFrame);
            return;
        case WaitKind::GameTime:
            // Refiled even within the same heap, because the old entry holds the previous value of
            // until.
            Leave(record);
            AddDeadline(GameClock, record);
            return;
        case WaitKind::RealTime:
            Leave(record);
            AddDeadline(RealClock, record);
            return;
        default:
            Leave(record);
            return;
    }
}

void RoutineQueues::Withdraw(RoutineRecord& record) {
    Leave(record);
}

void RoutineQueues::Leave(RoutineRecord& record) {
    using Queue = RoutineRecord::Queue;
    const Queue was = record.queue;
    record.queue = Queue::None;
    record.ticket = 0;
    // A record whose entry TakeDueOf has already popped arrives with queue None, so nothing is
    // counted as stale in the heap.
    if (was != Queue::GameTime && was != Queue::RealTime) return;
    const Clock clock = was == Queue::GameTime ? GameClock : RealClock;
    std::vector<Deadline>& heap = deadlines[clock];
    ++staleDeadlines[clock];
    // With 300 stale of 500 entries, 600 is not below 500 and the heap is rebuilt; with 300 of 700
    // it stays. The ticket was cleared above, so this record's own entry goes too.
    if (staleDeadlines[clock] < StaleDeadlinesBeforeRebuild || 2 * staleDeadlines[clock] < heap.size())
        return;
    std::erase_if(heap, [](const Deadline& deadline) { return !IsCurrent(deadline.entry); });
    std::make_heap(heap.begin(), heap.end(), Later<Deadline, Deadline>);
    staleDeadlines[clock] = 0;
}

void RoutineQueues::Join(std::vector<Entry>& joining, RoutineRecord& record, RoutineRecord::Queue queue) {
    record.queue = queue;
    record.ticket = ++lastTicket;
    joining.push_back({&record, record.ticket, record.sequence});
}

void RoutineQueues::AddDeadline(Clock clock, RoutineRecord& record) {
    record.queue = clock == GameClock ? RoutineRecord::Queue::GameTime : RoutineRecord::Queue::RealTime;
    record.ticket = ++lastTicket;
    std::vector<Deadline>& heap = deadlines[clock];
    heap.push_back({record.until, {&record, record.ticket, record.sequence}});
    std::push_heap(heap.begin(), heap.end(), Later<Deadline, Deadline>);
}

std::vector<RoutineQueues::Entry>& RoutineQueues::Merged(std::vector<Entry>& list,
                                                         std::vector<Entry>& joining) {
    if (joining.empty()) return list;
    std::erase_if(joining, [](const Entry& entry) { return !IsCurrent(entry); });
    std::sort(joining.begin(), joining.end(), EarlierStart);
    // Sequences 2, 5, 9 and 10, 11 join by appending; 2, 5, 9 and 4, 11 need the merge to stay in
    // start order.
    if (list.empty() || joining.empty() || list.back().sequence < joining.front().sequence) {
        list.insert(list.end(), joining.begin(), joining.end());
    } else {
        mergeScratch.clear();
        std::merge(list.begin(), list.end(), joining.begin(), joining.end(), std::back_inserter(mergeScratch),
                   EarlierStart);
        list.swap(mergeScratch);
    }
    joining.clear();
    return list;
}

void RoutineQueues::TakeDue(double gameTime, double realTime, std::int64_t frame, std::vector<Entry>& due) {
    TakeDueOf(GameClock, gameTime, frame, due);
    TakeDueOf(RealClock, realTime, frame, due);
    // The heaps yield by deadline, one clock after the other, so start order has to be restored
    // here.
    if (due.size() > 1) std::sort(due.begin(), due.end(), EarlierStart);
}

void RoutineQueues::TakeDueOf(Clock clock, double now, std::int64_t frame, std::vector<Entry>& due) {
    std::vector<Deadline>& heap = deadlines[clock];
    while (!heap.empty() && heap.front().until <= now + detail::TimeEpsilon) {
        std::pop_heap(heap.begin(), heap.end(), Later<Deadline, Deadline>);
        const Deadline deadline = heap.back();
        heap.pop_back();
        if (!IsCurrent(deadline.entry)) {
            if (staleDeadlines[clock] > 0) --staleDeadlines[clock];
            continue;
        }
        if (deadline.entry.record->frame >= frame) {
            // A wait begun in this frame is set aside, not pushed back at once: it would return to
            // the front and the loop would not end.
            notYetDue.push_back(deadline);
            continue;
        }
        // Out of the queue; the ticket stays until the routine is resumed or withdrawn.
        deadline.entry.record->queue = RoutineRecord::Queue::None;
        due.push_back(deadline.entry);
    }
    for (const Deadline& deadline : notYetDue) {
        heap.push_back(deadline);
        std::push_heap(heap.begin(), heap.end(), Later<Deadline, Deadline>);
    }
    notYetDue.clear();
}

}  // namespace engine
