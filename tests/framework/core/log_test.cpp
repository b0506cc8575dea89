/*
 * Writes entries through the game's logger and compares what arrives in log.log. Entries are
 * buffered, so entriesOf flushes on both sides of an action and returns just the part the file has
 * grown by. The tests use it to compare the levels, a release and several threads, while others
 * read the file directly to see when the buffer empties and what a start does to an old file.
 */
#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "framework/core/files/files_utils.h"
#include "framework/core/jobs/thread.h"
#include "framework/core/log/log_controller.h"
#include "framework/core/utils/strings.h"
#include "framework/core/utils/utils.h"
#include "tests/support/test_game.h"

namespace ombrila {
namespace {

using testing::HasSubstr;
using testing::Not;

std::string logFile() {
    return readFile(KPXFilesUtils::pathOf("log.log")).value_or("");
}

/// What `write` adds to the file, without the time stamps.
std::string entriesOf(const Action& write) {
    // Entries from before may still wait in the buffer. Flushed now, they count into `before` and
    // stay out of the result.
    KPXFilesUtils::flushLog();
    const std::size_t before = logFile().size();
    write();
    KPXFilesUtils::flushLog();
    // The stamp to remove is made after the writing, so it only matches while the clock still
    // shows the time at which the entries were stamped.
    return strings::replaceAll(logFile().substr(before), KPXUtils::getFormatedRightNowTime() + " | ", "");
}

void logAtEveryLevel() {
    KPX::fd("d", "filter");
    KPX::i("i");
    KPX::w("w");
    KPX::e("e");
    KPX::exc(std::out_of_range("why"), "x");
    // Without an exception, this text goes to the console and not to the file, which is why the
    // expected entries below lack it.
    KPX::exc("console only");
}

TEST(Log, TheLevelNeverSilencesErrors) {
    TestGame game;
    const std::string errors = "E: e\nEXC: x\nwhy\nEXC: out_of_range\n";
    EXPECT_EQ(entriesOf(logAtEveryLevel), "I: i\nW: w\n" + errors);
    KPXLogController::logLevel = KPXLogLevel::Debug;
    EXPECT_EQ(entriesOf(logAtEveryLevel), "D: filter> d\nI: i\nW: w\n" + errors);
    KPXLogController::logLevel = KPXLogLevel::Disabled;
    EXPECT_EQ(entriesOf(logAtEveryLevel), errors);
}

TEST(Log, AReleaseWritesOnlyErrorsAndNothingToTheConsole) {
    TestGame game{{}, [](Node& node) {
                      node.add<TestRoot>();
                      node.add<KPXGameSettings>().gameVersionType = KPXVersionType::Release;
                  }};
    EXPECT_THAT(entriesOf(logAtEveryLevel), testing::StartsWith("E: e\n"));
    EXPECT_FALSE(game.console.has("console only"));
}

TEST(Log, EntriesWaitUntilTheBufferIsFullOrTheGameQuits) {
    TestGame game;
    KPXFilesUtils::flushLog();
    const std::size_t before = logFile().size();
    // The stamp, the separator of three characters, this text and the line break make exactly 100
    // bytes. Six entries stay in memory, and the seventh sends all 700 bytes to the file together.
    const std::string hundredWhenStamped(96 - KPXUtils::getFormatedRightNowTime().size(), 'x');
    for (int entry = 0; entry < 6; ++entry) KPXFilesUtils::attachToLog(hundredWhenStamped);
    EXPECT_EQ(logFile().size(), before);
    KPXFilesUtils::attachToLog(hundredWhenStamped);
    EXPECT_EQ(logFile().size(), before + 700);

    KPX::e("last words");
    engine().quit();
    EXPECT_THAT(logFile(), testing::EndsWith(" | E: last words\n"));
}

TEST(Log, EachStartAddsAHeaderAndDropsAFileOverTheCap) {
    // One byte decides: a file of 1,537,023 bytes is kept and the header follows at that offset,
    // while one of 1,537,024 is dropped and the header starts at 0.
    for (const auto& [size, keptSize] : {std::pair{1'537'023, 1'537'023}, std::pair{1'537'024, 0}}) {
        const TempFolder folder;
        folder.write("log.log", std::string(size, '.'));
        folder.write("logs.log", "");
        TestGame game{{.language = SystemLanguage::Greek, .saveFolder = folder.path()}};
        EXPECT_EQ(logFile().find("\n\n" + std::string(44, '=') + "\nNEW LOG FILE\n\nDevice Name: "),
                  keptSize);
        EXPECT_THAT(logFile().substr(keptSize), HasSubstr("\nResSize: 750x1334\n"));
        EXPECT_THAT(logFile().substr(keptSize), HasSubstr("\nLang: JR\n"));
        EXPECT_FALSE(KPXFilesUtils::ExistFile("logs.log"));
    }
}

TEST(Log, EntriesOfSeveralThreadsStayWhole) {
    TestGame game;
    const std::string entries = entriesOf([&] {
        const auto chatter = [] {
            for (int line = 0; line < 100; ++line) KPX::i("chatter");
        };
        KPXThread::onStart(chatter);
        KPXThread::onStart(chatter);
        chatter();
        // The frames run inside the measured action, since the entries of both workers must be in
        // before entriesOf flushes for the last time.
        game.run.runFrames();
    });
    // The size shows that no entry was lost, and the empty rest below that none was torn by
    // another thread's.
    EXPECT_EQ(entries.size(), 300 * std::string("I: chatter\n").size());
    EXPECT_EQ(strings::replaceAll(entries, "I: chatter\n", ""), "");
}

TEST(Log, NeverHoldsTheKeyOrAVector) {
    TestGame game;
    TestConfig config;
    const std::string saved = config.getJSONSaveString();
    // Decrypted with a vector of zeros, the first block is a known text mixed with the real vector.
    const AesVector real = std::exchange(KPXGameSettings::encryptVector, {});
    const std::string entries =
        entriesOf([&] { EXPECT_FALSE(KPXSavable::fromJSONSaveString(&config, saved)); });
    // In CBC mode a wrong vector spoils only the first block of 16 bytes. The log may therefore
    // show the decrypted text from byte 16 on, but not the block from which the vector could be
    // worked out.
    EXPECT_THAT(entries, testing::StartsWith("E: fromJSONSaveString dictionary save is null!!\n" +
                                             cipher::decrypt(cipher::fromBase64(saved), real).substr(16)));
    for (const char* key : {"saveKey", "defaultSaveVector"}) {
        EXPECT_THAT(logFile(), Not(HasSubstr(engine().settings().text(key))));
    }
}

}  // namespace
}  // namespace ombrila
