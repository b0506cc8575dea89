/*
 * Exercises what the engine asks of the machine: workers, the job line, stored preferences, links
 * and the locale. Time is the TestEngine's virtual clock, while the jobs run on real threads, so
 * the job line test steers them with a mutex and a condition instead of waiting for time to pass.
 */
#include <condition_variable>
#include <set>
#include <thread>

#include <gmock/gmock.h>

#include "engine/base/errors.h"
#include "engine/base/files.h"
#include "engine/machine/job_line.h"
#include "tests/support/test_engine.h"

namespace ombrila {
namespace {

TEST(Workers, SleepOnTheVirtualClockAndAreWokenByAQuit) {
    // Declared before the engine, so it outlives the worker that counts in it.
    int naps = 0;
    TestEngine run;
    run.engine().workers().start([&] {
        while (Worker::sleep(1s)) ++naps;
    });
    run.runFor(3500ms);
    EXPECT_EQ(naps, 3);
    // The quit interrupts the fourth sleep, which then returns false and ends the loop without
    // another count.
    run.engine().quit();
    EXPECT_EQ(naps, 3);
}

TEST(JobLine, RunsJobsInTheirOrderOffTheCallersThreadAndOnlyTheLatestOfAKey) {
    TestEngine run;
    JobLine line{run.engine().workers()};
    std::mutex mutex;
    std::condition_variable opened;
    bool isOpen = false;
    bool hasBegun = false;
    std::vector<std::string> ran;
    std::set<std::thread::id> threads;
    // Each job holds the line until isOpen is set. The name is copied because the job runs after
    // this call has returned.
    const auto job = [&](const std::string& name) {
        return [&, name] {
            std::unique_lock lock{mutex};
            hasBegun = true;
            opened.notify_all();
            opened.wait(lock, [&] { return isOpen; });
            ran.push_back(name);
            threads.insert(std::this_thread::get_id());
        };
    };
    // The first is under way when the others come, so no later one takes its place.
    line.give("a", job("a1"));
    {
        std::unique_lock lock{mutex};
        opened.wait(lock, [&] { return hasBegun; });
    }
    line.give("b", job("b1"));
    line.give("a", job("a2"));
    line.give("b", job("b2"));
    line.give("c", job("c1"));
    {
        const std::lock_guard lock{mutex};
        isOpen = true;
    }
    opened.notify_all();
    line.waitUntilDone();
    // b2 took over the place of b1, ahead of a2, instead of joining at the end. a2 could not
    // replace a1, which was already running.
    EXPECT_THAT(ran, testing::ElementsAre("a1", "b2", "a2", "c1"));
    EXPECT_FALSE(threads.contains(std::this_thread::get_id()));

    run.engine().workers().stopAndJoin();
    // isOpen is still true, so the job does not block the calling thread, on which it now runs.
    line.give("a", job("a3"));
    EXPECT_EQ(ran.back(), "a3") << "with the workers stopped, a job runs at once";
}

TEST(Preferences, LastOverARestartWithTheirTypes) {
    TestEngine run;
    run.engine().preferences().setInt("count", -3);
    // Too large for 32 bits, so a long that was stored as an int would not come back.
    run.engine().preferences().setLong("seconds", 3'000'000'000);
    run.engine().preferences().setFloat("share", 2);
    run.engine().preferences().setText("word", "año");
    run.restart();
    const Preferences& preferences = run.engine().preferences();
    EXPECT_EQ(preferences.getInt("count", 0), -3);
    EXPECT_EQ(preferences.getLong("seconds", 0), 3'000'000'000);
    EXPECT_EQ(preferences.getFloat("share", 0), 2);
    EXPECT_EQ(preferences.getText("word", ""), "año");
    // A value of another type counts as absent, and the default is returned.
    EXPECT_EQ(preferences.getInt("word", 7), 7);
}

TEST(Preferences, EachDamagedFileIsKeptAndTheStoreGoesOn) {
    const TempFolder folder;
    int errors = 0;
    setErrorHandler([&](std::string_view /*what*/) { ++errors; });
    // Text that breaks off, a list where an object is needed, and a number beyond the signed
    // 64-bit range. Each kept copy gets a name of its own, so a later one does not overwrite an
    // earlier one.
    const struct {
        const char* bytes;
        const char* keptAs;
    } cases[] = {
        {"{\"a\": 1", "p.damaged"}, {"[]", "p.damaged2"}, {"{\"a\": 18446744073709551615}", "p.damaged3"}};
    for (const auto& [bytes, keptAs] : cases) {
        Preferences preferences{folder.write("p", bytes)};
        EXPECT_FALSE(preferences.has("a"));
        preferences.setInt("b", 2);
        preferences.save();
        EXPECT_EQ(readFile(folder / keptAs), bytes);
        // Reading the repaired file again must report nothing, or the total below would exceed
        // three.
        EXPECT_EQ(Preferences{folder / "p"}.getInt("b", 0), 2);
    }
    EXPECT_EQ(errors, 3);
    // The handler refers to the local errors, so it is removed before that goes out of scope.
    setErrorHandler(nullptr);
}

TEST(Device, OpensOnlyWebAndMailLinks) {
    TestEngine run;
    setErrorHandler([](std::string_view /*what*/) {});
    for (const char* link :
         {"https://example.com/a?b", "file:///etc/passwd", "--help", "", "http://a b", "mailto:a@b"}) {
        run.device.openLink(link);
    }
    EXPECT_THAT(run.device.openedLinks, testing::ElementsAre("https://example.com/a?b", "mailto:a@b"));
}

TEST(Device, TakesItsLanguageFromTheLocale) {
    // The encoding after the dot plays no part. The region is dropped for fr_CA, while zh_TW has a
    // language of its own and zh_MO falls back to plain Chinese.
    const struct {
        const char* locale;
        const char* language;
    } cases[] = {{"fr_CA.UTF-8", "French"},
                 {"es", "Spanish"},
                 {"C.UTF-8", "English"},
                 {"zh_TW.UTF-8", "ChineseTraditional"},
                 {"zh_MO", "Chinese"},
                 {"xx_FR", "Unknown"},
                 {"", "Unknown"}};
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(nameOf(languageOfLocale(locale)), language) << locale;
}

}  // namespace
}  // namespace ombrila
