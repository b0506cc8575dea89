/*
 * Saves and loads records through the game root and checks the bytes on the disk. The Saving
 * fixture runs a game with known keys, so its files can be compared with fixtures made by openssl.
 * A save is encrypted, written by a worker to a ".new" file, synced and renamed over the old one;
 * the replaced C calls below make the last two steps fail on demand. A file that cannot be read
 * whole is moved to a ".damaged" name before a new save takes its place. The last tests cover the
 * game config, the typed JSON readers and lists of records.
 */
#include <atomic>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/base/files.h"
#include "framework/core/files/files_utils.h"
#include "framework/core/jobs/thread.h"
#include "framework/core/log/attempt.h"
#include "framework/core/save/reward_item.h"
#include "tests/framework/core/known_keys.h"
#include "tests/support/test_game.h"

namespace {

// The flags and the thread id are atomic because the test sets or reads them while a worker may be
// in the middle of a save.
std::atomic<bool> doesSyncFail = false;
std::atomic<bool> doesRenameFail = false;
std::atomic<std::thread::id> lastSyncingThread;

// Fails the way the C calls do, with -1 as the result and the reason in errno.
int failedCall() {
    errno = EIO;
    return -1;
}

}  // namespace

// These two stand in for the C library's in this program, since no real file makes them fail.

extern "C" int fdatasync(int descriptor) {
    lastSyncingThread = std::this_thread::get_id();
    // Calling fdatasync here would end up in this function again, so the real work goes to fsync,
    // which syncs at least as much.
    return doesSyncFail ? failedCall() : fsync(descriptor);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    // With AT_FDCWD for both folders renameat does just what rename does, without coming back to
    // this function.
    return doesRenameFail ? failedCall() : renameat(AT_FDCWD, from, AT_FDCWD, to);
}

namespace ombrila {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// The UTF-8 byte order mark. A save is written with it in front of the Base64 text, but a load
// also takes a file without it.
const std::string kMark = "\xEF\xBB\xBF";
/// {"word":"pâté","coins":150,"sync":1}
const std::string kWholeSave = "LXhHwdJ3B1yTksOKsND35znSafjgxU8KRuRm6FIzjofHEu3Oah2E8qqXONI/vvQH";
/// {"word":"kept","coins":5.0,"sync":7}
const std::string kPartlyReadableSave = "oQ1+RVVm7+MmXWxCxM92sTcAxXAoHsfGsEhpvXVxPkCW+DnkvlhGZWXitjv+Ws8f";
/// [1,2]
const std::string kSaveOfAList = "5Sy2wM+Y60sVd0xN/aNkkw==";
const std::string kSaveWithAnotherVector = "Lg7G05WhzIG0kzh2nB6Qnc0r9cPXS1rP2haCRvCOKNO7qeraDBFia8B9qAX0As/Y";

struct Purse : KPXSavable {
    std::string word;
    int coins = 0;

    std::string getSaveName() const override { return "purse"; }
    // The order of the keys matters: the encrypted text is compared byte for byte with one made
    // from word, coins, sync.
    Json getJSON() const override { return {{"word", word}, {"coins", coins}, {"sync", saveSync}}; }
    bool fromJSON(const Json& dict) override {
        // The fields are read one after the other, and the first that throws ends the reading.
        // From {"word":"kept","coins":5.0,"sync":7} the word is taken, readInt refuses 5.0, and
        // coins and saveSync keep what they had.
        return attempt("Error in Purse", [&] {
            word = readString("word", dict);
            coins = readInt("coins", dict);
            saveSync = readLong("sync", dict);
        });
    }
};

class Saving : public testing::Test {
protected:
    // Runs before the members are destroyed, so the faults are off again when the game ends and
    // writes what still waits. It also keeps a test that stops early from passing its fault on to
    // the next.
    ~Saving() override { doesSyncFail = doesRenameFail = false; }

    // The cast holds because the maker passed here creates nothing but a Purse. The result is null
    // when the file gave no record to work with.
    std::shared_ptr<Purse> load() {
        return std::static_pointer_cast<Purse>(
            game.root().customLoadFrom("purse", [] { return std::make_shared<Purse>(); }));
    }
    void save(int coins) {
        saveInTheBackground(coins);
        game.root().waitUntilSaved();
    }
    void saveInTheBackground(int coins) {
        // This record is gone when the function returns, while the writing may still be ahead.
        // customSaveAs has to take its content before it returns.
        Purse purse;
        purse.word = "pâté";
        purse.coins = coins;
        game.root().customSaveAs(&purse);
    }
    // Puts raw bytes in the place of the save, past the encryption and the queue.
    void plant(const std::string& bytes) { writeAtomically(file, bytes); }

    // The game comes before the path, since members are built in this order and pathOf answers for
    // the save folder of the running game.
    TestGame game{knownKeys()};
    const std::string file = KPXFilesUtils::pathOf("purse.save");
};

TEST_F(Saving, TheFileIsWhatOpensslWritesAndReads) {
    save(150);
    EXPECT_EQ(readFile(file), kMark + kWholeSave + "\n");

    // The mark, the line break and blanks around the text are optional for a load, so none of the
    // three counts as damaged.
    for (const std::string& bytes : {kMark + kWholeSave + "\n", kWholeSave, " " + kWholeSave + "\r\n"}) {
        plant(bytes);
        const auto purse = load();
        EXPECT_EQ(purse->word, "pâté");
        EXPECT_EQ(purse->coins, 150);
    }
    EXPECT_FALSE(fs::exists(file + ".damaged"));
}

TEST_F(Saving, TheDiskIsLeftToAWorkerAndALoadFindsTheLatestSave) {
    saveInTheBackground(1);
    EXPECT_TRUE(KPX::existCustomSaveFrom("purse")) << "a first save counts before it is on the disk";
    // The load does not wait for the test to call waitUntilSaved, and still must not find an older
    // save than the last one asked for.
    for (int coins = 2; coins <= 3; ++coins) saveInTheBackground(coins);
    EXPECT_EQ(load()->coins, 3);
    EXPECT_NE(lastSyncingThread.load(), std::this_thread::get_id());

    saveInTheBackground(4);
    game.restart();
    EXPECT_EQ(load()->coins, 4) << "a game that ends writes what waits";
}

TEST_F(Saving, AMissingRecordIsMadeAndSavedAtOnce) {
    EXPECT_FALSE(KPX::existCustomSaveFrom("purse"));
    const auto purse = load();
    // The first load made the record and saved it, which set saveSync to 1. This second load only
    // reads, and the save below raises it to 2.
    EXPECT_EQ(load()->saveSync, 1);
    game.root().customSaveAs(purse.get());
    EXPECT_EQ(load()->saveSync, 2);
}

TEST_F(Saving, AFailureAtAnyStepLeavesTheOldRecord) {
    const auto limitFileSize = [](bool isLimited) {
        // At 20 bytes a write stops partway through the save. The signal is ignored because it
        // would otherwise end the program instead of letting the write fail. Only the soft limit
        // is changed, so it can be raised again afterwards.
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = isLimited ? 20 : limit.rlim_max;
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    // Each entry turns its fault on with true and off with false. A directory in the place of the
    // ".new" file is what makes the opening fail.
    const std::pair<const char*, std::function<void(bool)>> faults[] = {
        {"open", [&](bool on) { on ? fs::create_directory(file + ".new") : fs::remove(file + ".new"); }},
        {"half a write", limitFileSize},
        {"sync", [](bool on) { doesSyncFail = on; }},
        {"rename", [](bool on) { doesRenameFail = on; }},
    };
    // Each round begins with a good save of 1, so the 1 found after the failed save of 2 is the
    // old record, still whole.
    for (const auto& [step, setFault] : faults) {
        save(1);
        setFault(true);
        save(2);
        setFault(false);
        EXPECT_EQ(load()->coins, 1) << step;
        EXPECT_FALSE(fs::exists(file + ".new")) << step;
    }
    EXPECT_EQ(game.console.count("writeSaveStringToFile: purse.save"), 4);
    save(3);
    EXPECT_EQ(load()->coins, 3);
}

TEST_F(Saving, EachDamagedSaveIsKeptUnderANameOfItsOwn) {
    // A word of nullopt stands for a load that returns null, an empty one for a record with its
    // defaults, and "kept" for one read up to its broken field. The first 44 characters of a save
    // decode to 33 bytes, which is no whole number of blocks.
    const struct {
        std::string bytes;
        std::optional<std::string> loadedWord;
    } cases[] = {
        {"", std::nullopt},           {kMark + "\n", std::nullopt},   {std::string(64, '\0'), std::nullopt},
        {"not Base64!", ""},          {kWholeSave.substr(0, 44), ""}, {kSaveOfAList, ""},
        {kSaveWithAnotherVector, ""}, {kPartlyReadableSave, "kept"},
    };
    for (const auto& [bytes, loadedWord] : cases) {
        plant(bytes);
        const auto purse = load();
        EXPECT_EQ(purse ? std::optional{purse->word} : std::nullopt, loadedWord) << bytes;
        EXPECT_EQ(readFile(file), bytes) << "the next start must not be a first open";
        // The load has left the damaged file where it was. This save moves it aside first and then
        // writes the new record.
        save(9);
        EXPECT_EQ(load()->coins, 9);
    }
    // The first one kept is ".damaged" and the later ones count on from 2, so the eight cases end
    // at ".damaged8" and none overwrites another.
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        EXPECT_EQ(readFile(file + ".damaged" + (index ? std::to_string(index + 1) : "")), cases[index].bytes);
    }
    EXPECT_EQ(game.console.count("purse.save could not be read whole"), std::ssize(cases));
}

TEST_F(Saving, AnUnreadableSaveIsKeptToo) {
    // A directory under the save's name exists but cannot be read as a file, so it is treated as
    // damaged and not as missing.
    fs::create_directory(file);
    EXPECT_EQ(load(), nullptr);
    save(9);
    EXPECT_TRUE(fs::is_directory(file + ".damaged"));
    EXPECT_EQ(load()->coins, 9);
}

TEST_F(Saving, ADamagedSaveIsNotReplacedUntilItCanBeKept) {
    plant(kPartlyReadableSave);
    // Without a rename the damaged file cannot be moved aside, and the save of 8 is given up
    // rather than written over it.
    doesRenameFail = true;
    load();
    save(8);
    EXPECT_EQ(game.console.count("so it is not replaced"), 2);
    EXPECT_EQ(readFile(file), kPartlyReadableSave);

    doesRenameFail = false;
    save(9);
    EXPECT_EQ(readFile(file + ".damaged"), kPartlyReadableSave);
    EXPECT_EQ(load()->coins, 9);
}

TEST_F(Saving, SavesFromSeveralThreadsTakeTurns) {
    const auto purse = load();
    const auto saveOften = [root = &game.root(), purse] {
        // The load above saved the record once, and three threads add ten saves each, which makes
        // 31. Two saves that raised the same number would leave less.
        for (int time = 0; time < 10; ++time) root->customSaveAs(purse.get());
    };
    KPXThread::onStart(saveOften);
    KPXThread::onStart(saveOften);
    saveOften();
    game.run.runFrames();
    EXPECT_EQ(load()->saveSync, 31);
}

TEST_F(Saving, TheDefaultConfigSurvivesARestartButIsNotSavedInTheBackground) {
    EXPECT_TRUE(KPXGameSettings::isFirstOpen);
    // This value is beyond what a signed 64-bit number holds, so it only comes back if it is never
    // read as one.
    KPX::conf()->userExp = std::numeric_limits<std::uint64_t>::max();
    KPX::conf()->advertiseUtilsData = {{"3", "166_2"}};
    Json before = KPX::conf()->getJSON();
    game.run.clock.advance(72h);
    game.restart();
    EXPECT_FALSE(KPXGameSettings::isFirstOpen);
    before["q9"] = before["q9"].get<int>() + 1;
    EXPECT_EQ(KPX::conf()->getJSON(), before);
    EXPECT_EQ(KPX::conf()->retention_firstOpenDayOfTheYear, 5644);

    KPX::conf()->isSound = false;
    // While the game is in the background the config is not written, so the change to isSound is
    // lost in the restart. The purse is saved all the same.
    KPXGameSettings::isInBackground = true;
    save(5);
    game.restart();
    EXPECT_TRUE(KPX::conf()->isSound);
    EXPECT_EQ(load()->coins, 5);
}

TEST_F(Saving, TheRateRequestWaitsMoreThanTwoDays) {
    KPXSavableGameConfig config;
    EXPECT_FALSE(config.canShowRateDialog());
    // Exactly 48 hours are not enough yet; the time has to be exceeded.
    game.run.clock.advance(48h);
    EXPECT_FALSE(config.canShowRateDialog());
    game.run.clock.advance(1min);
    EXPECT_TRUE(config.canShowRateDialog());
    config.wasRateClicked = true;
    EXPECT_FALSE(config.canShowRateDialog());
}

TEST(TypedReaders, ConvertWhatFitsAndThrowOnTheRest) {
    using S = KPXSavable;
    const Json dict = Json::parse(R"({"big": 4294967301, "real": 5.0, "null": null, "text": "a",
                                      "list": [1, 2.0, 300], "ints": [257], "texts": {"k": "v"}})");
    // The number is 2^32 + 5, and an int keeps just its low 32 bits: 5. In the same way 257
    // becomes 1 in a list of bytes below.
    EXPECT_EQ(S::readInt("big", dict), 5);
    EXPECT_EQ(S::readLong("big", dict), 4294967301);
    EXPECT_EQ(S::readFloat("big", dict), 4294967301.0f);
    EXPECT_EQ(S::readInt("missing", dict, 7), 7);
    // A default stands in for a missing key only. A null that is present is read as an empty text.
    EXPECT_EQ(S::readString("null", dict, "default"), "");
    // An array in the record keeps its own three entries, whatever length is asked for. The length
    // counts when the key is missing, as in the next line, which gives two zeros.
    EXPECT_THAT(S::readShortArray("list", dict, 9), ElementsAre(1, 2, 300));
    EXPECT_THAT(S::readLongArray("missing", dict, 2), ElementsAre(0, 0));
    EXPECT_THAT(S::readByteList("ints", dict), ElementsAre(1));
    EXPECT_THAT(S::readIntList("null", dict), ElementsAre());
    EXPECT_THAT(S::readDictionaryArray("texts", dict), ElementsAre(testing::Pair("k", "v")));

    EXPECT_THROW(S::readInt("real", dict), std::runtime_error);
    EXPECT_THROW(S::readInt("null", dict), std::runtime_error);
    EXPECT_THROW(S::readBool("text", dict), std::runtime_error);
    EXPECT_THROW(S::readString("big", dict), std::runtime_error);
    // A byte array refuses 300, unlike a byte list, which wraps a number that is too large.
    EXPECT_THROW(S::readByteArray("list", dict, 0), std::runtime_error);
    EXPECT_THROW(S::readIntList("big", dict), std::runtime_error);
    EXPECT_THROW(S::readInt("big", dict["list"]), std::runtime_error);
}

TEST_F(Saving, RecordsInsideARecordComeBackAndReportTheirDamage) {
    // The null in the middle is left out of the JSON, so three entries are written and two come
    // back.
    const KPXSavable::Records<KPXRewardItem> written{KPXRewardItem::create(5'000'000'000, 2, {}), nullptr,
                                                     KPXRewardItem::create(7, 1, {})};
    Json dict;
    KPXSavable::addObjectListToDict("all", written, dict);
    EXPECT_EQ(dict.dump(), R"({"all":[{"r1":2,"r2":5000000000,"r3":""},{"r1":1,"r2":7,"r3":""}]})");

    KPXSavable::Records<KPXRewardItem> read;
    EXPECT_TRUE(KPXSavable::readListOfObjects("all", read, dict));
    EXPECT_EQ(read.at(0)->getReward(), 5'000'000'000);
    // The damage sits in the second field of the first record. The reader answers false, but keeps
    // what came before it and goes on to the next record.
    dict["all"][0]["r2"] = "many";
    EXPECT_FALSE(KPXSavable::readArrayOfObjects("all", read, dict, 5));
    EXPECT_EQ(read.at(0)->getRewardType(), 2);
    EXPECT_EQ(read.at(1)->getReward(), 7);
}

}  // namespace
}  // namespace ombrila
