/*
 * Drives the time-out, retry and result helpers on a manual clock, so a test that spans seconds
 * needs no real waiting. Tasks are held open with completion sources or fail on purpose, and the
 * tests step frames of 0.1 s to just before or just past a limit. Continuations get a frame to run
 * before a task's state is read.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "engine/tasks/Delay.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "foundation/tasks/AggregateException.h"
#include "foundation/tasks/OperationResult.h"
#include "foundation/tasks/TaskExtensions.h"
#include "foundation/tasks/TaskHelper.h"
#include "foundation/tasks/TimeoutException.h"
#include "tests/foundation/FoundationTestSupport.h"

namespace {

using namespace std::chrono_literals;
using Engine::Task;
using Engine::TaskCompletionSource;
using Velmora::Core::AggregateException;
using Velmora::Core::OperationResult;
using Velmora::Core::TaskExtensions;
using Velmora::Core::TaskHelper;
using Velmora::Core::TimeoutException;
using Velmora::Core::Testing::FoundationPlayer;

// Rethrows the stored exception to read its text. Call it for a faulted task only: rethrowing a
// null exception pointer is undefined behaviour.
std::string FaultOf(const Engine::Task<void>& task) {
    try {
        std::rethrow_exception(task.Exception());
    } catch (const std::exception& error) {
        return error.what();
    }
}

class TaskHelpersTest : public ::testing::Test {
protected:
    // Steps 0.1 s frames of the manual clock.
    void StepTenths(int tenths) { player.StepFrames(tenths, 0.1); }
    FoundationPlayer player;
};

TEST_F(TaskHelpersTest, TimeoutAfterPassesOnWhatEndsFirst) {
    TaskCompletionSource<int> answers;
    auto answered = TaskExtensions::TimeoutAfter(answers.GetTask(), 1s);
    StepTenths(5);
    answers.SetResult(7);
    // The answer arrives at 0.5 s, inside the limit. One more frame lets the wrapping task pick it
    // up.
    StepTenths(1);
    ASSERT_TRUE(answered.IsCompletedSuccessfully());
    EXPECT_EQ(answered.Result(), 7);

    TaskCompletionSource<int> fails;
    auto failed = TaskExtensions::TimeoutAfter(fails.GetTask(), 1s);
    fails.SetException(std::make_exception_ptr(std::runtime_error("refused")));
    StepTenths(1);
    ASSERT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.Result(), std::runtime_error);

    TaskCompletionSource<int> silent;
    auto late = TaskExtensions::TimeoutAfter(silent.GetTask(), 1s, "country lookup");
    // Nine frames reach 0.9 s, just short of the limit. The next two reach 1.1 s, so the check
    // does not hang on ten steps of 0.1 adding up to exactly 1.
    StepTenths(9);
    EXPECT_FALSE(late.IsCompleted());
    StepTenths(2);
    ASSERT_TRUE(late.IsFaulted());
    try {
        late.Result();
        FAIL() << "no time-out";
    } catch (const TimeoutException& error) {
        EXPECT_STREQ(error.what(), "The operation has timed out. country lookup");
    }

    auto done = TaskExtensions::TimeoutAfter(Task<int>::FromResult(3), 1s);
    ASSERT_TRUE(done.IsCompletedSuccessfully()) << "an ended task needs no frame";
    EXPECT_EQ(done.Result(), 3);
}

TEST_F(TaskHelpersTest, TimeoutAfterWithoutValueKeepsTheDefaultText) {
    TaskCompletionSource<void> silent;
    auto late = TaskExtensions::TimeoutAfter(silent.GetTask(), 0.5s);
    StepTenths(6);
    ASSERT_TRUE(late.IsFaulted());
    // The caller's detail is put after this text, so without a detail the trailing space remains.
    EXPECT_EQ(FaultOf(late), "The operation has timed out. ");
}

TEST_F(TaskHelpersTest, RetryEndsAtTheFirstSuccess) {
    int attempts = 0;
    // Attempts start at about 0 s, 1 s and 2 s, and the first two fail. After ten frames two have
    // been made, and ten more bring the third, which succeeds.
    auto retry = TaskHelper::Retry([&]() -> Task<void> {
        ++attempts;
        if (attempts < 3) throw std::runtime_error("attempt " + std::to_string(attempts) + " failed");
        co_return;
    }, 1s, 10s);
    StepTenths(10);
    EXPECT_EQ(attempts, 2);
    StepTenths(10);
    EXPECT_EQ(attempts, 3);
    EXPECT_TRUE(retry.IsCompletedSuccessfully()) << "no interval after the success";
}

TEST_F(TaskHelpersTest, RetryThatSucceedsAtOnceNeedsNoInterval) {
    // The interval is longer than the limit: a success still wins.
    auto retry = TaskHelper::Retry([]() -> Task<void> { co_return; }, 5s, 1s);
    StepTenths(1);
    EXPECT_TRUE(retry.IsCompletedSuccessfully());
}

TEST_F(TaskHelpersTest, RetryThatNeverSucceedsFailsWithTheTimeoutAndTheLastError) {
    int attempts = 0;
    auto retry = TaskHelper::Retry([&]() -> Task<void> {
        ++attempts;
        throw std::runtime_error("attempt " + std::to_string(attempts) + " failed");
        // Never reached, but it makes the lambda a coroutine. The throw above then goes to the
        // coroutine's promise instead of straight out of the call.
        co_return;
    }, 1s, 2.5s);
    // Three seconds pass the 2.5 s limit. Attempts at 0 s, 1 s and 2 s fit, so the third gives the
    // last error.
    StepTenths(30);
    ASSERT_TRUE(retry.IsFaulted());
    try {
        std::rethrow_exception(retry.Exception());
    } catch (const AggregateException& error) {
        // The order is fixed: the time-out comes first, then the error of the last attempt.
        ASSERT_EQ(error.InnerExceptions().size(), 2u);
        EXPECT_THROW(std::rethrow_exception(error.InnerExceptions()[0]), TimeoutException);
        EXPECT_THROW(std::rethrow_exception(error.InnerExceptions()[1]), std::runtime_error);
        EXPECT_NE(std::string(error.what()).find("attempt 3 failed"), std::string::npos) << error.what();
    }
    const int made = attempts;
    // Three more seconds would be enough for further attempts if the loop were still running.
    StepTenths(30);
    EXPECT_EQ(attempts, made) << "the loop stops with Retry";
}

TEST_F(TaskHelpersTest, RetryCountsACancelledAttemptAsAFailure) {
    int attempts = 0;
    auto retry = TaskHelper::Retry([&]() -> Task<void> {
        ++attempts;
        if (attempts == 1) throw Engine::TaskCancelledException();
        co_return;
    }, 1s, 10s);
    // At 0.5 s the first attempt has been cancelled and the interval is still running. Six more
    // frames reach 1.1 s and the second attempt.
    StepTenths(5);
    EXPECT_FALSE(retry.IsCompleted()) << "a cancelled attempt is no success";
    StepTenths(6);
    EXPECT_EQ(attempts, 2);
    EXPECT_TRUE(retry.IsCompletedSuccessfully());
}

TEST_F(TaskHelpersTest, RetryWhoseFirstAttemptOutlastsTheLimitFailsWithTheTimeoutAlone) {
    TaskCompletionSource<void> never;
    // The attempt stays pending past 2 s, so there is no failed attempt to report. The fault is
    // then the plain time-out and not an AggregateException.
    auto retry = TaskHelper::Retry([&] { return never.GetTask(); }, 1s, 2s);
    StepTenths(21);
    ASSERT_TRUE(retry.IsFaulted());
    EXPECT_EQ(FaultOf(retry), "The operation has timed out. ");
}

TEST(OperationResultTest, AFailedResultHoldsTheDefault) {
    const auto failed = OperationResult<std::string>::FailedOperationResult();
    // Result can be read even after a failure, so a caller has to look at Success to know whether
    // it means anything.
    EXPECT_FALSE(failed.Success);
    EXPECT_EQ(failed.Result, "");
}

}  // namespace
