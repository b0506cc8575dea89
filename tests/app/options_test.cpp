/*
 * Checks how the program takes its command line, its settings file and its save folder. Bad input
 * must throw a `std::runtime_error` whose message contains the telling part, so rewording a
 * message can break a case here. The files used lie in temporary folders.
 */
#include "app/options.h"

#include <array>
#include <vector>

#include <CLI/CLI.hpp>
#include <gmock/gmock.h>

#include "app/save_folder.h"
#include "tests/support/temp_folder.h"

namespace ombrila {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Covers a misspelt option, a value outside the choices, missing and empty values, and a stray
// word.
TEST(Options, ABadCommandLineIsRefusedWithItsReason) {
    const struct {
        std::vector<const char*> words;
        const char* reason;
    } cases[] = {
        {{"--sav-dir", "x"}, "--sav-dir"}, {{"--device", "watch"}, "watch not in"},
        {{"--device"}, "--device"},        {{"--save-dir", ""}, "the path is empty"},
        {{"--settings="}, "--settings"},   {{"level"}, "level"},
    };
    for (const auto& [words, reason] : cases) {
        // The first word is the program's name, which the parser does not read as an option.
        std::vector<const char*> argv{"ombrila"};
        argv.insert(argv.end(), words.begin(), words.end());
        // A new parser for each case, since parsing registers the options on it and a second
        // registration would clash.
        CLI::App program;
        Options options;
        EXPECT_THAT([&] { options.parse(program, static_cast<int>(argv.size()), argv.data()); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(reason)))
            << words.front();
    }

    const std::array argv{"ombrila", "--device", "tablet", "--save-dir", "saves"};
    CLI::App program;
    Options options;
    EXPECT_EQ(options.parse(program, argv.size(), argv.data()), std::nullopt);
    EXPECT_EQ(options.screen.width, Screen::tablet().width);
    // A relative folder is resolved against the working directory.
    EXPECT_EQ(options.saveFolderFor(Settings{}), std::filesystem::absolute("saves"));
}

// Each case breaks one rule. The `saveVector` text has 32 characters that are hexadecimal digits
// except the last, a "g", so it is the character that is refused and not the length.
TEST(Options, ABadSettingsFileIsRefusedWithItsReason) {
    const struct {
        const char* bytes;
        const char* reason;
    } cases[] = {
        {"{", "not a JSON object"},
        {R"({"ads": 1})", "not a text"},
        {R"({"adds": "fill"})", "no setting \"adds\""},
        {R"({"buildType": "Debug"})", "\"buildType\" must be"},
        {R"({"saveKey": "short"})", "\"saveKey\" must be"},
        {R"({"saveVector": "0123456789abcdef0123456789abcdeg"})", "\"saveVector\" must be"},
        {R"({"backend": "ftp://example.com"})", "\"backend\" must be"},
    };
    const TempFolder folder;
    for (const auto& [bytes, reason] : cases) {
        // Every case overwrites the same file.
        const Options options{.settingsFile = folder.write("settings.json", bytes)};
        EXPECT_THAT([&] { options.loadSettings(); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
    }
}

// `XDG_DATA_HOME` points at the temporary folder, so the default save folder falls inside it and
// not among the user's own data. The file sets the build type alone: the key stays that of the
// release, while the backend and the save folder change.
TEST(Options, OtherBuildsKeepTheRestOfTheSettingsAndSaveApart) {
    const TempFolder folder;
    ::setenv("XDG_DATA_HOME", folder.path().c_str(), 1);
    const Options options{.settingsFile = folder.write("settings.json", R"({"buildType": "Test"})")};
    const Settings release = Options{}.loadSettings();
    const Settings test = options.loadSettings();
    EXPECT_EQ(test.text("saveKey"), release.text("saveKey"));
    EXPECT_THAT(test.text("backend"), testing::StartsWith("file:///"));
    EXPECT_EQ(options.saveFolderFor(release), folder / "ombrila");
    EXPECT_NE(options.saveFolderFor(test), folder / "ombrila");
}

TEST(SaveFolder, IsHeldByOneGameAtATimeAndMustBeWritable) {
    const TempFolder folder;
    {
        // Holds the folder until the end of this block; missing parents are created on the way.
        const SaveFolder first{folder / "new/save"};
        EXPECT_THAT([&] { SaveFolder{folder / "new/save"}; },
                    ThrowsMessage<std::runtime_error>(HasSubstr("another game")));
        // Holding the folder leaves no file of its own in it.
        EXPECT_TRUE(std::filesystem::is_empty(first.path()));
    }
    // Succeeds because `first` has released the folder.
    EXPECT_NO_THROW(SaveFolder{folder / "new/save"});
    // The parent is a plain file, so no folder can be made beneath it, whoever runs the test.
    EXPECT_THAT([&] { SaveFolder{folder.write("file", "") / "save"}; },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot write")));
    EXPECT_THROW(SaveFolder{"/proc"}, std::runtime_error);
}

}  // namespace
}  // namespace ombrila
