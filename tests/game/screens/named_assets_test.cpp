// Every picture and sound that the code names is there. A sprite that the atlas lacks is logged as
// an exception, which fails the test. The files that the zones name have their tests under tools/.

#include <set>

#include <gmock/gmock.h>

#include "engine/audio/audio_output.h"
#include "engine/draw/image.h"
#include "game/model/gc.h"
#include "game/screens/dialogs/language_dialog.h"
#include "game/screens/effects/effect_manager.h"
#include "game/screens/sounds.h"
#include "game/screens/templates.h"
#include "tests/support/test_player.h"

namespace ombrila {
namespace {

// Visits the node and then its children, depth first. A node without an Image, or with an Image
// that has no picture, is passed over, but its children are still visited.
void expectPicturesDecode(const Node& node) {
    if (const auto* image = node.get<Image>(); image && image->picture) {
        EXPECT_GT(image->picture.size().x, 0) << image->picture.name() << " of " << node.name();
    }
    for (const auto& child : node.children()) expectPicturesDecode(*child);
}

TEST(NamedAssets, EveryScreenDialogAndEffectHasItsPictures) {
    TestPlayer player;
    player.enterLevel();
    // These name pictures only as they fill their lists.
    LanguageDialog::getLanguageDialog(true)->onShow();
    player.tap("btnEnglish");
    player.tap("btnClose");
    player.tap("btnPlane");
    player.wait(1s);
    player.tap(Vec2{375, 300});
    ASSERT_TRUE(player.waitUntil([] { return TestPlayer::sees("MissionsUI"); }));

    Node& copies = engine().scene().panelLayer().addChild("copies", false).stretch();
    // Instantiating the templates brings in screens that the taps above never opened, so their
    // pictures are checked too.
    for (const Template& recipe : screenTemplates()) recipe.instantiate(copies);
    const auto effects = GCEffectMgr::GetPrefabList<KPXEffect>();
    // With an empty list the loop below would check nothing and still pass.
    EXPECT_FALSE(effects.empty());
    for (const Template* recipe : effects) recipe->instantiate(copies);
    expectPicturesDecode(engine().scene().canvas());
}

// Stands in for the audio device and notes the files it is asked to play, in order. Music and
// sounds share one list, and the calls for volume, pause and stop do nothing.
class Recorder final : public AudioOutput {
public:
    std::vector<std::filesystem::path> heard;

    void playSound(VoiceId /*voice*/, const std::filesystem::path& file, float /*volume*/) override {
        heard.push_back(file);
    }
    void playMusic(VoiceId voice, const std::filesystem::path& file, float volume) override {
        playSound(voice, file, volume);
    }
    void setVolume(VoiceId /*voice*/, float /*volume*/) override {}
    void setPaused(VoiceId /*voice*/, bool /*isPaused*/) override {}
    void stop(VoiceId /*voice*/) override {}
};

// The actions keep a reference to sounds, so it must outlive the returned list.
std::vector<Action> everythingThatSounds(FactorySound& sounds) {
    std::vector<Action> events{[&] { sounds.playFoundANewWord(3, true); }, [&] { sounds.playCoins(1); },
                               [&] { sounds.playCoins(20); }};
    for (const auto play : {&FactorySound::playStartLevel, &FactorySound::playClickButton,
                            &FactorySound::playUsedHint, &FactorySound::playRandomLetters,
                            &FactorySound::playBallonPop, &FactorySound::playClickedOnDailyReward,
                            &FactorySound::playWrongWord, &FactorySound::playWonLevel}) {
        // play is captured by value because the loop variable is gone by the time the action runs.
        // The same holds for length below.
        events.emplace_back([&, play] { (sounds.*play)(); });
    }
    // Selecting counts from 0, unselecting starts at 2 letters and a found word at 3. A wheel of 7
    // letters, for example, would give 7 + 6 + 5 = 18 actions here.
    for (int length = 1; length <= LevelModel::kMaxWheelLetters; ++length) {
        events.emplace_back([&, length] { sounds.playSelectedLetter(length - 1); });
        if (length >= 2) events.emplace_back([&, length] { sounds.playUnselectedLetter(length); });
        if (length >= 3) events.emplace_back([&, length] { sounds.playFoundANewWord(length, false); });
    }
    return events;
}

TEST(NamedAssets, EveryEventHasItsSoundAndEverySoundItsEvent) {
    // Declared before the player, and so destroyed after it, because the player's engine is given
    // a pointer to it.
    Recorder recorder;
    TestPlayer player{{.audioOutput = &recorder}};
    player.enterLevel();
    EXPECT_THAT(recorder.heard, testing::Contains(engine().resourceFolder() / "Music/Menu.ogg"));

    std::set<std::filesystem::path> played;
    for (const Action& event : everythingThatSounds(FactorySound::FS())) {
        // Drops what was heard before, so that the count below belongs to this event alone.
        recorder.heard.clear();
        event();
        player.wait(200ms);
        // Exactly one file per event. This has to be an ASSERT, as front() on an empty list is
        // undefined.
        ASSERT_EQ(recorder.heard.size(), 1u) << "after " << testing::PrintToString(played);
        played.insert(recorder.heard.front());
    }
    const std::filesystem::directory_iterator files{engine().resourceFolder() / "Sounds"};
    // Equality works both ways: a file that no event plays fails, and so does an event whose file
    // is not in the folder. Events may share a file, since a set keeps it once.
    EXPECT_EQ(played, std::set<std::filesystem::path>(begin(files), end(files)));
}

}  // namespace
}  // namespace ombrila
