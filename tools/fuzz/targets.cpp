/*
 * Feeds fuzz input to the game as one of the files it reads, then has the game load and use it.
 * Target::feed clears the player, calls the function that kTargets pairs with the target's name,
 * and turns an error left on the stand into an exception. The functions write the input where the
 * game looks for it and only then load what depends on it, since a file written after loading
 * would go unread. After that comes ordinary use, such as a level, the journey or the rewards.
 */
#include "tools/fuzz/targets.h"

#include <array>

#include "engine/base/utf8.h"
#include "framework/core/data/tuning_data.h"
#include "framework/core/files/binary_record.h"
#include "framework/core/files/files_utils.h"
#include "framework/core/game_settings.h"
#include "framework/core/log/attempt.h"
#include "framework/ui/text/localization.h"
#include "game/model/gc.h"
#include "game/model/state/word_languages.h"
#include "services/cloud/cloud.h"
#include "services/game/game_center.h"
#include "services/promotion/our_ads.h"
#include "tools/fuzz/play.h"
#include "tools/fuzz/stand.h"

namespace ombrila::fuzz {
namespace {

/// Has star cells and video cells.
constexpr int kOrdinaryLevel = 14;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// Hardly any change to an encrypted file still decrypts, so an input counts as the file itself
/// only if it begins like one. Any other is taken for the text behind the cipher.
bool isStoredForm(std::string_view input) {
    return input.starts_with(kByteOrderMark) || input.starts_with('\0');
}

// Shared by both kinds of save, which differ only in the file that holds them. The player is
// loaded first because the check and the play below use the state of the game.
void continueGame(Stand& stand) {
    stand.loadPlayer();
    require(findWordLanguage(GC::game()->mapLanguage) != nullptr, "start-up will find levels to load");
    KPXLocalization::loadLocalization();
    claimRewards();
    playLevel(stand, GC::activeLevel.level);

    // Reads into a separate config, so the running game stays as it is and cannot hide a save that
    // fails to parse.
    GameConfig reread;
    require(KPXSavable::fromJSONSaveString(&reread, GC::game()->getJSONSaveString()),
            "what the game saves is read back whole");
}

void save(Stand& stand, std::string_view input) {
    // A lambda, so that the encryption runs only for text. Without this wrapping, bytes from the
    // fuzzer would hardly ever get past the cipher to the parser.
    const auto stored = [&] {
        return cipher::toBase64(cipher::encrypt(input, KPXGameSettings::encryptVector));
    };
    stand.write("saves/newGSvg.save", isStoredForm(input) ? std::string(input) : stored());
    continueGame(stand);
}

void legacySave(Stand& stand, std::string_view input) {
    const std::string path = KPXFilesUtils::pathOf("gameConfigSaveJSON.save");
    if (isStoredForm(input)) {
        stand.write(path, input);
    } else {
        KPXFilesUtils::writeStringToFile(input, path);
    }
    continueGame(stand);
}

void binaryRecord(Stand& stand, std::string_view input) {
    require(binary_record::unpackBytes(binary_record::packBytes(input)) == input &&
                binary_record::unpackString(binary_record::packString(input)) == input,
            "a record gives back what was put in");

    // Each reader gets its turn at the same file: the tuning list's, the old save's and a picture's.
    const std::string path = KPXFilesUtils::pathOf("data/record");
    stand.write(path, isStoredForm(input) ? std::string(input)
                                          : binary_record::packBytes(KPXData::writeToEnc(input)));
    KPXData tuning;
    tuning.loadFromResourceFile("none", "record");
    tuning.logValues();
    KPXFilesUtils::readStringFromFile(path);
    attempt("Not a picture", [&] { KPXFilesUtils::LoadFastBinaryImage(path); });
}

void levelText(Stand& stand, std::string_view input) {
    stand.loadPlayer();
    stand.write(Stand::kLevels, input);
    // Downloaded levels begin with a byte-order mark, and the same text lies behind their cipher.
    if (input.starts_with(kByteOrderMark)) {
        stand.write("saves/data/ENGLISH_Levels.save",
                    binary_record::packBytes(cipher::encrypt(input, KPXGameSettings::encryptVector)));
        GC::game()->apiSaveVersion = GC::kBuiltInDataVersion + 1;
    }
    // Text without usable levels may be refused here, unlike in zones and dictionary, where
    // loading has to succeed. Past this line the list of ids must not be empty, since front() and
    // back() need an element.
    if (!stand.loadData()) return;
    walkJourney(stand);
    playLevel(stand, GameData::gameLevels.ids().front());
    playLevel(stand, GameData::gameLevels.ids().back());
}

void zones(Stand& stand, std::string_view input) {
    stand.write(Stand::kZones, input);
    require(stand.loadData(), "the levels load whatever the zones are");
    walkJourney(stand);
}

void dictionary(Stand& stand, std::string_view input) {
    stand.loadPlayer();
    stand.write(Stand::kDictionary, input);
    require(stand.loadData(), "the levels load whatever the dictionary is");
    playLevel(stand, kOrdinaryLevel);
}

void textTable(Stand& stand, std::string_view input) {
    stand.write(Stand::kTexts, input);
    KPXLocalization::loadLocalization();
    // Each text is filled in with a word and with a number, because a damaged placeholder may meet
    // either. Upper case then makes utf8::toUpper walk the same damaged bytes.
    for (const std::string& key : KPXLocalization::getAllKeys()) {
        stand.show(KPXLoc::GetFormated(key, "word"));
        stand.show(utf8::toUpper(KPXLoc::GetFormated(key, kOrdinaryLevel)));
    }
}

void preferences(Stand& stand, std::string_view input) {
    const std::filesystem::path file = engine().saveFolder() / Preferences::kFileName;
    stand.write(file, input);
    // The new preferences replace the running ones before the player loads, so what follows works
    // with the damaged file. The errors of this first reading are taken away at once and do not
    // reach feed.
    engine().preferences() = Preferences{file};
    // Damage is reported, and rightly so.
    stand.takeErrors();

    stand.loadPlayer();
    KPXOurAds::parse();
    GCGameCenter::update();
    playLevel(stand, kOrdinaryLevel);
    // Reads the file again after play. The object itself goes unused: damage reported now stays on
    // the stand, so feed fails the input.
    const Preferences reread{file};
}

void remoteConfiguration(Stand& stand, std::string_view input) {
    stand.loadPlayer();
    stand.write(Stand::kRemoteConfiguration, input);
    // After an update the last answer is not good enough.
    GC::game()->prevGameVersion.clear();
    KPXCloud& cloud = *KPX::cloud();
    stand.await([&](Action done) { cloud.fetchNewRemoteConfig(std::move(done)); });
    if (!cloud.isLatestVersion() && cloud.isForceToUpdateApp()) stand.show(cloud.getStoreLink());
    claimRewards();
    playLevel(stand, kOrdinaryLevel);
}

constexpr auto kTargets = std::to_array<Target>({
    {"save", save},
    {"legacy_save", legacySave},
    {"binary_record", binaryRecord},
    {"level_text", levelText},
    {"zones", zones},
    {"dictionary", dictionary},
    {"text_table", textTable},
    {"preferences", preferences},
    {"remote_configuration", remoteConfiguration},
});

}  // namespace

void Target::feed(Stand& stand, std::string_view input) const {
    stand.forgetPlayer();
    readAndUse(stand, input);
    // Settling comes before the errors are taken, so that work still under way can report its own.
    // Only the first error becomes the message.
    stand.settle();
    const std::vector<std::string> errors = stand.takeErrors();
    if (!errors.empty()) throw std::logic_error(errors.front());
}

std::span<const Target> targets() {
    return kTargets;
}

}  // namespace ombrila::fuzz
