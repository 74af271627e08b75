#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace services {

// Moves the answers of `pending` that are due at `now` into `due` (emptied first), ordered by their
// due time and then by the order they were made in (`sequence`); the others keep their order. The
// stand-ins answer on the main thread this way, never inside the call that asked.
template <class Answer>
void TakeDueAnswers(std::vector<Answer>& pending, std::vector<Answer>& due, double now) {
    due.clear();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < pending.size(); ++i) {
        if (pending[i].due <= now)
            due.push_back(std::move(pending[i]));
        else if (kept != i)
            pending[kept++] = std::move(pending[i]);
        else
            ++kept;
    }
    pending.resize(kept);
    std::sort(due.begin(), due.end(), [](const Answer& a, const Answer& b) {
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
}

}  // namespace services
