/*
 * Checks when and on which thread work runs: actions posted to the main thread, timers that follow
 * real or scaled time, and worker jobs with their polls. Tests queue work, run frames and compare
 * a string to which each event adds one letter, so that a single comparison covers both number and
 * order. To prove that an idle frame takes no lock, the program also defines its own
 * pthread_mutex_lock, which counts and then calls the library's.
 */
#include <atomic>
#include <thread>

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <pthread.h>

#include "framework/core/jobs/frame_timer.h"
#include "framework/core/jobs/thread.h"
#include "framework/core/utils/utils.h"
#include "tests/support/test_game.h"
#include "tools/bench/allocations.h"

// ThreadSanitizer has its own stand-in for the C library's pthread_mutex_lock.
#if defined(__SANITIZE_THREAD__)
#define OMBRILA_HAS_OWN_LOCK 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define OMBRILA_HAS_OWN_LOCK 1
#endif
#endif

namespace {

// One counter per thread, so counting needs no lock itself and the workers' locks don't mix with
// those of the main thread.
thread_local int locksOfThread = 0;

}  // namespace

#ifdef OMBRILA_HAS_OWN_LOCK
constexpr bool kCountsLocks = false;
#else
constexpr bool kCountsLocks = true;

// Stands in for the C library's in this program, to count the locks that each thread takes.
extern "C" int pthread_mutex_lock(pthread_mutex_t* mutex) {
    // Constant, so it needs no guard, which could take a lock in its turn.
    static constinit std::atomic<void*> libraryLock = nullptr;
    ++locksOfThread;
    // RTLD_NEXT finds the definition after this program's own; a plain lookup could return this
    // very function and recurse without end. Two threads may both get here first, but they store
    // the same address.
    if (!libraryLock) libraryLock = dlsym(RTLD_NEXT, "pthread_mutex_lock");
    return reinterpret_cast<int (*)(pthread_mutex_t*)>(libraryLock.load())(mutex);
}
#endif

namespace ombrila {
namespace {

// Counts the calling thread alone. Where the lock isn't replaced, the result is always 0.
template <class Work>
int locksDuring(const Work& work) {
    const int before = locksOfThread;
    work();
    return locksOfThread - before;
}

using testing::ElementsAre;

class Jobs : public testing::Test {
protected:
    Action note(char event) {
        return [this, event] { order += event; };
    }

    TestGame game;
    std::string order;
};

TEST_F(Jobs, PostedActionsRunOnceInOrderDespiteOneThatThrows) {
    KPX::runOnMain([this] {
        // Posted while a frame is running its actions, so it waits for the next frame and comes
        // after b. The exception ends this action but not the round: b still runs in the same
        // frame.
        KPX::runOnMain(note('c'));
        order += 'a';
        throw std::runtime_error("broken");
    });
    KPX::runOnMain(note('b'));
    game.run.runFrames();
    EXPECT_EQ(order, "ab");
    game.run.runFrames(3);
    EXPECT_EQ(order, "abc");
    EXPECT_THAT(game.console.failures(), ElementsAre("Error in threadUpdate!"));
}

TEST_F(Jobs, NoPostIsLostWhileFramesRun) {
    constexpr int kEach = 500;
    // Changed by the posted actions alone, which run on this thread, so it needs no atomic. A lost
    // post would keep the loop below from ending.
    int count = 0;
    const auto post = [&] {
        for (int time = 0; time < kEach; ++time) KPX::runOnMain([&] { ++count; });
    };
    const std::jthread first{post};
    const std::jthread second{post};
    while (count < 2 * kEach) game.run.runFrames();
}

TEST_F(Jobs, OnlyFrameTimersFollowTheTimeScale) {
    // With time standing still, the two frame timers wait while the others go off by their due
    // time, not in the order they were added.
    KPXUtils::updateTime(0);
    KPXSyncThread::onPostStart(95, note('t'));
    KPXSyncThread::onPostStart(95, note('u'));
    KPXThread::onPostStart(200, note('c'));
    KPXThread::onPostStart(50, note('b'));
    KPXThread::onPostStart(0, note('a'));
    KPXThread::onPostStart(0, nullptr);
    EXPECT_EQ(order, "");
    game.run.runFor(190ms);
    EXPECT_EQ(order, "ab");
    game.run.runFor(10ms);
    EXPECT_EQ(order, "abc");

    KPXUtils::updateTime(1);
    // Nothing counted for t and u while the scale was 0, so their 95 ms begin here: not over after
    // 90, over after 100.
    game.run.runFor(90ms);
    EXPECT_EQ(order, "abc");
    game.run.runFor(10ms);
    EXPECT_EQ(order, "abctu");
}

TEST_F(Jobs, ATimerMayAddRemoveAndClearTimers) {
    KPXSyncThread::Ptr first;
    KPXSyncThread::Ptr second;
    // Reads both handles when it fires, in runFrames, by which time they are set. The timer it
    // destroys was due in the same round yet never runs, while the one it adds still runs, behind
    // a.
    first = KPXSyncThread::onPostStart(0, [&] {
        first->destroy();
        second->destroy();
        KPXSyncThread::onPostStart(0, note('b'));
    });
    second = KPXSyncThread::onPostStart(0, note('x'));
    KPXSyncThread::onPostStart(0, note('a'));
    game.run.runFrames();
    EXPECT_EQ(order, "ab");
    EXPECT_EQ(first->ID, 2);

    // Clearing from inside a timer also drops those that were still to come in the same round.
    KPXSyncThread::onPostStart(0, [&] { game.root().clearTimers(); });
    KPXSyncThread::onPostStart(0, note('x'));
    game.run.runFrames(2);
    EXPECT_EQ(order, "ab");
}

TEST_F(Jobs, ATimerThatThrowsPutsTheRestOffByAFrameWithoutALogLine) {
    const int exceptionsBefore = KPXLogController::exceptionsLogged;
    KPXSyncThread::onPostStart(0, [&] {
        order += 'a';
        throw std::runtime_error("broken");
    });
    // The exception ends the round, so b waits for the next frame; the timer that threw is not run
    // again.
    KPXSyncThread::onPostStart(0, note('b'));
    game.run.runFrames();
    EXPECT_EQ(order, "a");
    game.run.runFrames(2);
    EXPECT_EQ(order, "ab");
    EXPECT_EQ(KPXLogController::exceptionsLogged, exceptionsBefore);
    EXPECT_THAT(game.console.failures(), ElementsAre("broken"));
}

TEST_F(Jobs, AWorkerIsPolledEachFrameAndFinishesOnTheMainThread) {
    std::thread::id worker;
    KPXThread::onStart(
        [&] {
            KPXThread::wait(30);
            worker = std::this_thread::get_id();
        },
        [&] { order += worker != std::thread::id{} && worker != std::this_thread::get_id() ? 'f' : '?'; },
        note('u'));
    game.run.runFor(100ms);
    EXPECT_EQ(order, "uuuf");
}

TEST_F(Jobs, NeverFinishWhenTheyThrowAreAbortedOrLoseTheirHost) {
    KPXThread::onStart([] { throw std::runtime_error("broken"); }, note('t'));
    // Not a std::exception, and it must still be caught and reported like one.
    KPXThread::onStart([] { throw 42; }, note('n'));
    std::atomic<bool> hasStopped = false;
    // The wait returns false once the job is aborted, which lets the loop end and set the flag.
    KPXThread::onStart(
        [&] {
            while (KPXThread::wait(10)) continue;
            hasStopped = true;
        },
        note('w'))
        ->Abort();
    KPXThread::onPostStart(20, note('d'))->Abort();

    const auto doneButUnpolled = KPXThread::onStart([] {}, note('p'));
    // Lets the worker finish without running a frame, so the job is done but nothing has polled it
    // yet. Aborting at that point must still hold back its finish.
    game.run.clock.advance(0ms);
    EXPECT_TRUE(doneButUnpolled->IsDone());
    doneButUnpolled->Abort();

    Component& host = game.run.panels().addChild("Panel").add<Component>();
    KPXThread::onPostStart(host, 20, note('h'));
    // Disabling the host ends its timer for good; enabling it again doesn't bring the timer back.
    KPXUtils::disable(&host);
    KPXUtils::enable(&host);

    game.run.runFor(100ms);
    EXPECT_EQ(order, "");
    EXPECT_TRUE(hasStopped);
    EXPECT_THAT(game.console.failures(), ElementsAre("Error in a worker job", "Error in a worker job"));
}

TEST_F(Jobs, AQuietFrameTakesNoLockAndAllocatesNothing) {
    ASSERT_TRUE(game.start());
    // Timers that are pending but not due, so the measured frames have to look at them without
    // running them. The two frames after that keep first-time work out of the count.
    KPXThread::onPostStart(5000, note('d'));
    KPXSyncThread::onPostStart(5000, note('t'));
    game.run.runFrames(2);
    int locks = 0;
    int allocations = 0;
    for (int frame = 0; frame < 100; ++frame) {
        // Not while the clock moves: that waits for the workers.
        game.run.clock.advance(TestEngine::kFrame);
        locks += locksDuring([&] { allocations += allocationsDuring([] { engine().runFrame(); }); });
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(locks, 0);
    // A check on the counters themselves: posting must register in both, or the zeros above would
    // mean nothing. Where the lock isn't replaced, the lock count has to stay 0.
    EXPECT_GT(allocationsDuring([&] { KPXThread::onPostStart(0, nullptr); }), 0);
    EXPECT_EQ(locksDuring([] { KPX::runOnMain([] {}); }) > 0, kCountsLocks);
    EXPECT_EQ(order, "");
}

}  // namespace
}  // namespace ombrila
