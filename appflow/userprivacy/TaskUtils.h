#pragma once

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace Velmora::UserPrivacy {

// Time limits for the privacy library's requests: after the given seconds of scaled game time
// the source is cancelled, unless it was answered first. Main thread.
class TaskUtils {
public:
    template <class T>
    static Engine::TaskCompletionSource<T>& Timeout(Engine::TaskCompletionSource<T>& source, double seconds,
                                                    Engine::CancellationToken /*token: the delay is not cancellable*/ = {}) {
        CancelAfter(source, seconds).Forget();
        return source;
    }

private:
    template <class T>
    static Engine::Task<void> CancelAfter(Engine::TaskCompletionSource<T> source, double seconds) {
        co_await Engine::Delay(seconds);
        source.TrySetCanceled();
    }
};

}  // namespace Velmora::UserPrivacy
