/*
 * Starts jobs on a real Worker and waits with waitUntil for their reports to come back to the
 * test's own thread. Semaphores, rather than delays, fix the moment of a cancellation, and a job's
 * returned Subscription is what a test keeps in order to cancel it.
 */
#include "platform/worker/Worker.h"

#include "support/core/RealTime.h"

#include <QSemaphore>
#include <QThread>

#include <gmock/gmock.h>

#include <memory>
#include <vector>

namespace tamo {
namespace {

TEST(Worker, WorksOnAnotherThreadAndReportsOnTheCallers)
{
    Worker worker;
    std::vector<QThread*> threads;
    const Subscription order = worker.run(&QThread::currentThread, [&](QThread* jobThread) {
        threads = {jobThread, QThread::currentThread()};
    });

    ASSERT_TRUE(waitUntil([&] { return !threads.empty(); }));
    EXPECT_THAT(threads,
                testing::ElementsAre(testing::Ne(QThread::currentThread()), QThread::currentThread()));
}

TEST(Worker, SkipsACancelledJobAndKeepsQuietAboutOneCancelledInHand)
{
    QSemaphore begun;
    QSemaphore mayEnd;
    bool hasSkippedJobRun = false;
    std::vector<int> reports;
    const auto report = [&](int number) { reports.push_back(number); };
    // Declared after everything the jobs and the report capture, so it is destroyed before those
    // locals, even when an ASSERT returns early.
    Worker worker;

    Subscription inHand = worker.run(
        [&] {
            begun.release();
            mayEnd.acquire();
            return 1;
        },
        report);
    Subscription waiting = worker.run([&] { return hasSkippedJobRun = true; }, report);
    const Subscription wanted = worker.run([] { return 3; }, report);
    // Cancelling before this point could hit a first job that has not begun, and the case of a job
    // in hand would go untested.
    begun.acquire();
    inHand.cancel();
    waiting.cancel();
    mayEnd.release();

    // The third job serves as the marker: a report of 1 from the first job would show up in the
    // list beside its 3.
    ASSERT_TRUE(waitUntil([&] { return !reports.empty(); }));
    EXPECT_THAT(reports, testing::ElementsAre(3));
    EXPECT_FALSE(hasSkippedJobRun);
}

TEST(Worker, LetsGoOfAnOutcomeOnceItIsReported)
{
    Worker worker;
    // A weak pointer does not keep the integer alive, so it expires only when the last shared copy
    // is gone.
    std::weak_ptr<int> outcome;
    bool isReported = false;
    const Subscription order = worker.run([] { return std::make_shared<int>(); },
                                          [&](const std::shared_ptr<int>& made) {
                                              outcome = made;
                                              isReported = true;
                                          });

    ASSERT_TRUE(waitUntil([&] { return isReported; }));
    EXPECT_TRUE(outcome.expired());
}

} // namespace
} // namespace tamo
