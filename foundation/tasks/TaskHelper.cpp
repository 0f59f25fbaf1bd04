#include "foundation/tasks/TaskHelper.h"

#include <exception>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Delay.h"
#include "foundation/tasks/AggregateException.h"
#include "foundation/tasks/TaskExtensions.h"

namespace Velmora::Core {

namespace {

// The last attempt's error; locked because a loop left running after a time-out may still write
// it while Retry reads it.
class LastError {
public:
    void Set(std::exception_ptr error) {
        std::lock_guard lock(mutex);
        last = std::move(error);
    }
    std::exception_ptr Get() const {
        std::lock_guard lock(mutex);
        return last;
    }

private:
    mutable std::mutex mutex;
    std::exception_ptr last;
};

Engine::Task<void> RetryLoop(TaskHelper::Operation operation, double retryInterval, Engine::CancellationToken token,
                             std::shared_ptr<LastError> lastError) {
    while (!token.IsCancellationRequested()) {
        bool succeeded = false;
        try {
            Engine::Task<void> attempt = operation();
            co_await std::move(attempt);
            succeeded = true;
        } catch (...) {
            // A cancelled attempt did not succeed either.
            lastError->Set(std::current_exception());
        }
        if (succeeded) co_return;
        co_await Engine::DelayUnscaled(retryInterval, token);
    }
}

}  // namespace

Engine::Task<void> TaskHelper::Retry(Operation operation, TimeSpan retryInterval, TimeSpan timeout) {
    Engine::CancellationTokenSource loopSource;
    auto lastError = std::make_shared<LastError>();
    std::exception_ptr failure;
    try {
        co_await TaskExtensions::TimeoutAfter(RetryLoop(std::move(operation), retryInterval.count(), loopSource.Token(), lastError), timeout);
    } catch (...) {
        failure = std::current_exception();
    }
    loopSource.Cancel();
    if (!failure) co_return;
    if (std::exception_ptr last = lastError->Get()) throw AggregateException({failure, last});
    std::rethrow_exception(failure);
}

}  // namespace Velmora::Core
