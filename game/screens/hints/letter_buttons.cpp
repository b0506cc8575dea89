/*
 * Switches between the free and the paid letter button by the number of free letters held, except
 * in tutorial levels, where the level alone decides.
 */
#include "game/screens/hints/letter_buttons.h"

#include "framework/ui/text/label.h"
#include "game/model/gc.h"

namespace ombrila {

namespace {

constexpr std::int64_t kLargestCountShown = 99;

}  // namespace

void PaidFreeButtonScript::onUpdateButtons() const {
    if (GC::isThisATutorialLevel()) {
        btnPaid->setActive(false);
        // Level 1 shows neither button; later tutorial levels show the free one, without a count.
        btnFree->setActive(GC::activeLevel.level > 1);
        iconCount->setActive(false);
        return;
    }
    const std::int64_t freeLetters = GC::game()->userSpecial_freeLetters;
    lCount->setText(freeLetters > kLargestCountShown ? "99+" : std::to_string(freeLetters));
    btnPaid->setActive(freeLetters <= 0);
    btnFree->setActive(freeLetters > 0);
    iconCount->setActive(freeLetters > 0);
}

}  // namespace ombrila
