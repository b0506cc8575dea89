/*
 * Passes small affix and stem files, written as strings, through possibleForms and compares the
 * whole set that comes out, so a surplus form fails a test just as a missing one does.
 */
#include "tools/levels/affixes.h"

#include <sstream>

#include <gmock/gmock.h>

namespace ombrila::levels {
namespace {

using testing::UnorderedElementsAre;

std::set<Text> formsOf(const char* language, const char* affixes, const char* stems) {
    std::istringstream affixFile{affixes};
    std::istringstream stemFile{stems};
    return possibleForms(affixFile, stemFile, languageNamed(language));
}

TEST(Affixes, PrefixesAndTwoSuffixesCombine) {
    const char* affixes =
        "FLAG UTF-8\n"
        "PFX r Y 1\nPFX r 0 re .\n"
        "SFX ñ Y 2\nSFX ñ ar ó ar\nSFX ñ ar ado/S ar\n"
        "SFX S Y 1\nSFX S 0 s .\n";
    // From atar, ñ makes ató and atado, and the S that atado carries makes atados; r puts re
    // before those four, and año adds two, ten in all.
    EXPECT_THAT(formsOf("spanish", affixes, "2\natar/ñr\naño/S\n"),
                UnorderedElementsAre(U"atar", U"ató", U"atado", U"atados", U"reatar", U"reató", U"reatado",
                                     U"reatados", U"año", U"años"));
}

TEST(Affixes, AStemThatIsNoWordStillGivesItsForms) {
    // The bare stem l is not listed, only l + est.
    EXPECT_THAT(formsOf("english", "SFX T N 1\nSFX T 0 est .\n", "1\nl/T\n"), UnorderedElementsAre(U"lest"));
}

TEST(Affixes, OnlyPlainWordsAreListed) {
    const char* affixes =
        "FLAG long\nKEEPCASE ||\nNOSUGGEST --\n"
        "PFX L' Y 1\nPFX L' 0 l' .\n"
        "SFX S. Y 2\nSFX S. 0 0/L' .\nSFX S. 0 s/L' .\n";
    const char* stems =
        "9\n"
        "œuf/S.L' po:nom\n"
        "an/S. po:nom\n"
        "éléphant/S. po:nom\n"
        "Paris po:npr\n"
        "déjà-vu/L' po:nom\n"
        "min/|| po:nom\n"
        "jusqu/-- po:prep\n"
        "italo/L' po:pfx\n"
        "km/S. po:nom\n";
    // Of an and éléphant only the forms of three to eight letters remain, and no form with l'
    // does. The stems flagged || or -- give nothing.
    EXPECT_THAT(formsOf("french", affixes, stems),
                UnorderedElementsAre(U"œuf", U"œufs", U"ans", U"éléphant"));
}

}  // namespace
}  // namespace ombrila::levels
