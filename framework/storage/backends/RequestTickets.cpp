/*
 * Numbers requests from 1 upwards and gives each a game-time deadline, which counts as reached one
 * millionth of a second early.
 */
#include "framework/storage/backends/RequestTickets.h"

#include "platform/engine/Time.h"

namespace VorquelEntity {

namespace {
constexpr double TimeEpsilon = 1e-6;
}  // namespace

RequestTickets::Ticket RequestTickets::Next(float timeoutSeconds) {
    return {++latest, engine::Time::timeAsDouble() + timeoutSeconds};
}

bool RequestTickets::IsBefore(double deadline) {
    return engine::Time::timeAsDouble() < deadline - TimeEpsilon;
}

}  // namespace VorquelEntity
