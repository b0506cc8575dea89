/*
 * Pins down the bytes of the files that the game writes, and what reading and writing do when a
 * file is missing, damaged, too large, of another kind or outside its folder. Pictures and old
 * saves are encrypted and then wrapped in a binary record, while save texts are plain text behind
 * a mark. The expected bytes are spelled out instead of being made by the packing code, so a
 * change that packing and unpacking share still shows up.
 */
#include "engine/base/files.h"

#include <filesystem>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "framework/core/files/binary_record.h"
#include "framework/core/files/files_utils.h"
#include "tests/framework/core/known_keys.h"
#include "tests/support/test_game.h"

namespace ombrila {
namespace {

using namespace std::string_literals;
using Files = KPXFilesUtils;

// The s suffix keeps the NUL bytes; a plain literal would end at the first of them. The constants
// below are built from this one, so it has to come first.
const std::string kHeader = "\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF\x01\x00\x00\x00\x00\x00\x00\x00"s;
const std::string kArray = kHeader + "\x0F\x01\x00\x00\x00"s;
const std::string kString = kHeader + "\x06\x01\x00\x00\x00"s;
const std::string kEnd = "\x0B";
/// "JPEG"
const std::string kEncryptedPicture = "\x8d\x59\xef\x9d\x62\xab\x20\xec\x33\x88\x39\x46\x49\xae\xd3\x93"s;
/// "old"
const std::string kEncryptedText = "Eqp0MgOm96s82PrLlxO+/w==";

TEST(BinaryRecords, MatchTheLayoutByteForByte) {
    const std::string content(300, 'x');
    EXPECT_EQ(binary_record::packBytes(""), kArray + "\x00\x00\x00\x00\x02"s + kEnd);
    // The length is 300 as four bytes, lowest first: 0x2C + 1 * 256.
    const std::string array = kArray + "\x2C\x01\x00\x00\x02"s + content + kEnd;
    EXPECT_EQ(binary_record::packBytes(content), array);
    EXPECT_EQ(binary_record::unpackBytes(array), content);
    // Here the same 300 is written in groups of seven bits, lowest first, the high bit meaning
    // that more follow: 0x2C + 2 * 128.
    const std::string text = kString + "\xAC\x02" + content + kEnd;
    EXPECT_EQ(binary_record::packString(content), text);
    EXPECT_EQ(binary_record::unpackString(text), content);
}

TEST(BinaryRecords, AreRefusedWhenCutShortOrWhenTheirLengthLies) {
    const std::string whole = binary_record::packBytes("abc");
    // Tries every shorter length, from nothing at all to one byte missing.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_THROW(binary_record::unpackBytes(whole.substr(0, size)), std::runtime_error) << size;
    }
    // The first claims far more than is there, the second is negative as a signed number, and the
    // third is one short, which leaves "z" where the end mark belongs.
    for (const std::string& length : {"\xFF\xFF\xFF\x7F"s, "\xFF\xFF\xFF\xFF"s, "\x02\x00\x00\x00"s}) {
        EXPECT_THROW(binary_record::unpackBytes(kArray + length + "\x02xyz" + kEnd), std::runtime_error);
    }
    // The first needs more than 32 bits. The second says zero, but in seven bytes.
    for (const std::string& length : {"\xFF\xFF\xFF\xFF\x7F"s, "\x80\x80\x80\x80\x80\x80\x00"s}) {
        EXPECT_THROW(binary_record::unpackString(kString + length + kEnd), std::runtime_error);
    }
}

TEST(Files, PicturesAreCachedEncrypted) {
    TestGame game{knownKeys()};
    const std::string path = Files::pathOf("backgrounds/1-forest.bck");
    // The save does not create its folder, so it fails until CreateFolder has run.
    EXPECT_FALSE(Files::ReSaveFastBinaryImage("1-forest.bck", "JPEG")) << "no folder yet";
    Files::CreateFolder(Files::pathOf("backgrounds"));
    EXPECT_FALSE(Files::ReSaveFastBinaryImage("1-forest.bck", ""));
    EXPECT_EQ(Files::LoadFastBinaryImage(path), std::nullopt);

    EXPECT_TRUE(Files::ReSaveFastBinaryImage("1-forest.bck", "JPEG"));
    // The length is 16, not 4, because the record counts the encrypted bytes.
    EXPECT_EQ(readFile(path), kArray + "\x10\x00\x00\x00\x02"s + kEncryptedPicture + kEnd);
    EXPECT_EQ(Files::LoadFastBinaryImage(path), "JPEG");

    // A sound record with content that was never encrypted. That throws, whereas a missing file
    // gives nullopt.
    Files::writeByteToFile("not encrypted", path);
    EXPECT_THROW(Files::LoadFastBinaryImage(path), std::runtime_error);
}

TEST(Files, AnOldSaveIsOneEncryptedStringRecord) {
    TestGame game{knownKeys()};
    const std::string path = KPXGameSettings::gameSavePath + "/old.save";
    EXPECT_TRUE(Files::writeStringToFile("old", path));
    EXPECT_EQ(readFile(path), kString + "\x18" + kEncryptedText + kEnd);
    EXPECT_EQ(Files::readStringFromFile(path), "old");

    // This load expects a record of bytes, so the string record in the same file gives nothing and
    // leaves a console line.
    EXPECT_EQ(Files::LoadFastBinary("old"), std::nullopt);
    EXPECT_TRUE(game.console.has("readByteFromFile: "));
}

TEST(Files, ASaveTextNeedsTwoCharactersAndNoLeadingNul) {
    TestGame game;
    const std::string mark = "\xEF\xBB\xBF";
    // In characters: "é" is two bytes.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"", std::nullopt},          {"\n", std::nullopt},
        {mark + "\n", std::nullopt}, {mark + "é", std::nullopt},
        {"\0a\n"s, std::nullopt},    {"a\n", "a\n"},
        {mark + "é\n", "é\n"},       {mark + " text \r\n", " text \r\n"},
    };
    for (const auto& [bytes, text] : cases) {
        writeAtomically(Files::pathOf("text.save"), bytes);
        EXPECT_EQ(Files::readSaveStringFromFile("text.save"), text) << bytes;
    }
    // Writing adds the mark and a newline, so even a text of one letter has the two characters
    // that reading asks for.
    EXPECT_TRUE(Files::writeSaveStringToFile("é", "text.save"));
    EXPECT_EQ(readFile(Files::pathOf("text.save")), mark + "é\n");

    Files::deleteIfExist("text.save");
    // The second call finds nothing to delete and accounts for the one console line counted below.
    Files::deleteIfExist("text.save");
    EXPECT_FALSE(Files::ExistFile("text.save"));
    EXPECT_EQ(game.console.count("File doesn't exist - skipping... text.save"), 1);
}

TEST(Files, AFailedWriteLeavesTheOldRecord) {
    TestGame game;
    const std::string path = Files::pathOf("data/levels");
    ASSERT_TRUE(Files::writeByteToFile("old", path));
    // New content goes to a ".new" file first. A folder of that name makes this step fail, before
    // the old record is touched.
    std::filesystem::create_directory(path + ".new");
    EXPECT_FALSE(Files::writeByteToFile("new", path));
    EXPECT_EQ(Files::readByteFromFile(path), "old");
}

TEST(Files, OnlyRegularFilesWithinTheirLimitAreRead) {
    const TempFolder folder;
    // Opening a fifo that nobody writes to would normally block, so a read that doesn't check the
    // kind of file would hang here.
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder / "zeros");
    folder.write("text", "four");
    EXPECT_EQ(readFile(folder / "fifo"), std::nullopt);
    EXPECT_EQ(readFile(folder / "zeros"), std::nullopt);
    EXPECT_EQ(readFile(folder / "text", 3), std::nullopt);
    // The limit is inclusive: four bytes pass a limit of 4.
    EXPECT_EQ(readFile(folder / "text", 4), "four");
    EXPECT_FALSE(appendToFile(folder / "fifo", "x"));
    EXPECT_TRUE(appendToFile(folder / "text", "+"));
    EXPECT_TRUE(appendToFile(folder / "new", "made"));
    EXPECT_EQ(readFile(folder / "text"), "four+");
    EXPECT_EQ(readFile(folder / "new"), "made");
}

TEST(Files, NoNameLeadsOutOfItsFolder) {
    const TempFolder around;
    // A valid record, so that a read which did get out of the folder would succeed and fail the
    // test.
    const std::string record = binary_record::packBytes("secret");
    const std::string outside = around.write("outside.save", record);
    // Creates the backgrounds folder. Without it the picture save below would fail for want of a
    // folder and prove nothing about its name.
    around.write("saves/backgrounds/.keep", "");
    TestGame game{{.saveFolder = around / "saves"}};

    EXPECT_EQ(Files::LoadFastBinary("outside", "../"), std::nullopt);
    EXPECT_EQ(Files::readByteFromFile(outside), std::nullopt);
    EXPECT_EQ(Files::readSaveStringFromFile("data/../../outside.save"), std::nullopt);
    EXPECT_FALSE(Files::ReSaveFastBinaryImage("../../outside.save", "JPEG"));
    EXPECT_FALSE(Files::writeSaveStringToFile("text", outside));
    Files::deleteIfExist("../outside.save");
    Files::DeleteSave("outside", "../");
    EXPECT_EQ(readFile(outside), record);
    Files::CreateFolder(KPXGameSettings::gameSavePath + "../made");
    EXPECT_FALSE(std::filesystem::exists(around / "made"));

    // Shows that the file is there, so the next line can only fail because of the way its path is
    // written.
    EXPECT_NE(Files::readResource("settings.json"), std::nullopt);
    EXPECT_EQ(Files::readResource("../resources/settings.json"), std::nullopt);
}

}  // namespace
}  // namespace ombrila
