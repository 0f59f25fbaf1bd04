#pragma once

#include <type_traits>
#include <utility>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/ScheduledWait.h"

namespace Engine {

namespace Detail {

// Waits until a predicate holds. The predicate is kept inside the wait (no allocation).
template <class Predicate>
class UntilWait final : public ScheduledWait {
public:
    UntilWait(Predicate predicate_, CancellationToken token_)
        : ScheduledWait(std::move(token_), WaitPhase::Continuations), predicate(std::move(predicate_)) {}

private:
    bool ReadyAtOnce() override { return static_cast<bool>(predicate()); }
    void Begin(TaskScheduler&) override {}
    bool IsDue(TaskScheduler&) override { return static_cast<bool>(predicate()); }

    Predicate predicate;
};

}  // namespace Detail

// co_await WaitUntil(predicate): goes on at once when the predicate already holds, otherwise
// checks it once per frame in the continuation phase. A predicate that throws ends the wait with
// that exception.
template <class Predicate>
    requires std::is_invocable_r_v<bool, Predicate&>
Detail::UntilWait<std::decay_t<Predicate>> WaitUntil(Predicate&& predicate, CancellationToken token = {}) {
    return Detail::UntilWait<std::decay_t<Predicate>>(std::forward<Predicate>(predicate), std::move(token));
}

}  // namespace Engine
