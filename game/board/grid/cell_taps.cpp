/*
 * Turns a tap on a cell into the dialog that suits its state: a hint for a locked or starred cell,
 * a video offer for a video mark, the definitions for an open one. The grid's word selection and
 * the unlock mode are set before the hint dialog opens and undone by the callback given to it.
 */
#include <utility>

#include "framework/ui/text/localization.h"
#include "game/board/grid/grid_manager.h"
#include "game/model/gc.h"
#include "game/model/rules/hint_words.h"

namespace ombrila {

void OneGridItemScript::onClickOnLetter() {
    const GridMapType state = getGridMapType();
    if (host_.dontAllowForClick() || GC::isThisAStartLevel() || state == GridMapType::Empty) return;
    host_.playClickButton();
    if (isLockedOrStar(state)) {
        clickedOnEmptyGridItem();
    } else if (state == GridMapType::AdsHint) {
        clickedOnAdsHintDefinition();
    } else if (isOpen(state)) {
        DictionaryList entries = GameConfig::lookForDictionaryWordWith(ID);
        if (!entries.empty()) host_.openDefinitions(std::move(entries));
    }
}

void OneGridItemScript::clickedOnEmptyGridItem() {
    // The step is taken out of the host before it runs, so it runs once and may itself set the
    // next one.
    if (const Action tutorialStep = std::exchange(host_.tutorialDelegateForDictionary, nullptr))
        tutorialStep();
    const auto words = GameConfig::lookForLockedDictionaryWordWith(ID);
    if (words.empty()) {
        host_.showWarning(KPXLoc::Get("global_warning_no_dictionary_available"));
        return;
    }
    // Where two locked words cross, only the first one found is offered.
    const auto& [word, entry] = words.front();
    openHintDialogFor(HintWordHelper{word, entry, word->getCoordinates()});
}

void OneGridItemScript::clickedOnHintDefinition() {
    openHintDialogFor(WordUtils::getWordForHintByPosAt(ID));
}

void OneGridItemScript::openHintDialogFor(const std::optional<HintWordHelper>& hint) {
    if (!hint || !hint->word) return;
    // This mode holds until `_reloadHintAndSave` runs, which also takes the selection off the
    // word.
    GC::unlockButtonMode = GameUnlockMapType::UnlockMapHint;
    grid_.selectWordForHint(*hint->word);
    // A definition is recorded as bought under the word without its accents.
    const bool isBought = GC::game()->isHintAlreadyBoughtOrUnlocked(hint->word->wordToEqual);
    host_.openDefinitionHint(*hint, isBought,
                             whileAlive(*this, [this, word = hint->word] { _reloadHintAndSave(*word); }));
}

void OneGridItemScript::_reloadHintAndSave(const WordModel& word) {
    GC::unlockButtonMode = GameUnlockMapType::UnlockMapNone;
    grid_.unselectWordForHint(word, GC::save);
}

void OneGridItemScript::clickedOnAdsHintDefinition() {
    // The cell is marked only if the host takes up the request; the callback later fades the mark
    // with the slow time.
    if (host_.askForAdsDefinitionHint(ID, whileAlive(*this, [this] { hideBorderWithADelay(); }))) {
        markSelectedItem();
    }
}

}  // namespace ombrila
