#include <gmock/gmock.h>

#include "engine/base/errors.h"
#include "engine/base/files.h"
#include "tests/support/test_engine.h"

namespace ombrila {
namespace {

TEST(Workers, SleepOnTheVirtualClockAndAreWokenByAQuit) {
    int naps = 0;
    TestEngine run;
    run.engine().workers().start([&] {
        while (Worker::sleep(1s)) ++naps;
    });
    run.runFor(3500ms);
    EXPECT_EQ(naps, 3);
    run.engine().quit();
    EXPECT_EQ(naps, 3);
}

TEST(Preferences, LastOverARestartWithTheirTypes) {
    TestEngine run;
    run.engine().preferences().setInt("count", -3);
    run.engine().preferences().setFloat("share", 2);
    run.engine().preferences().setText("word", "año");
    run.restart();
    const Preferences& preferences = run.engine().preferences();
    EXPECT_EQ(preferences.getInt("count", 0), -3);
    EXPECT_EQ(preferences.getFloat("share", 0), 2);
    EXPECT_EQ(preferences.getText("word", ""), "año");
    EXPECT_EQ(preferences.getInt("word", 7), 7);
}

TEST(Preferences, EachDamagedFileIsKeptAndTheStoreGoesOn) {
    const TempFolder folder;
    int errors = 0;
    setErrorHandler([&](std::string_view /*what*/) { ++errors; });
    const struct {
        const char* bytes;
        const char* keptAs;
    } cases[] = {{"{\"a\": 1", "p.damaged"}, {"[]", "p.damaged2"}, {"{\"a\": 99999999999}", "p.damaged3"}};
    for (const auto& [bytes, keptAs] : cases) {
        Preferences preferences{folder.write("p", bytes)};
        EXPECT_FALSE(preferences.has("a"));
        preferences.setInt("b", 2);
        preferences.save();
        EXPECT_EQ(readFile(folder / keptAs), bytes);
        EXPECT_EQ(Preferences{folder / "p"}.getInt("b", 0), 2);
    }
    EXPECT_EQ(errors, 3);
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
