#include "app/options.h"

#include <gmock/gmock.h>

#include "app/save_folder.h"
#include "tests/support/temp_folder.h"

namespace ombrila {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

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
        const Options options{.settingsFile = folder.write("settings.json", bytes)};
        EXPECT_THAT([&] { options.loadSettings(); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
    }
}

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
        const SaveFolder first{folder / "new/save"};
        EXPECT_THAT([&] { SaveFolder{folder / "new/save"}; },
                    ThrowsMessage<std::runtime_error>(HasSubstr("another game")));
        EXPECT_TRUE(std::filesystem::is_empty(first.path()));
    }
    EXPECT_NO_THROW(SaveFolder{folder / "new/save"});
    EXPECT_THAT([&] { SaveFolder{folder.write("file", "") / "save"}; },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot write")));
    EXPECT_THROW(SaveFolder{"/proc"}, std::runtime_error);
}

}  // namespace
}  // namespace ombrila
