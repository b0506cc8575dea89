/*
 * Fills the pieces of the dictionary view: the card of a word, the name on a neighbour's button
 * and a page dot. The card can also measure its own text, which its owner uses to choose the
 * card's height.
 */
#include "game/screens/dictionary/dictionary_items.h"

#include "engine/base/utf8.h"
#include "engine/scene/node.h"
#include "engine/widgets/scroll_view.h"
#include "framework/ui/text/label.h"
#include "game/screens/texts/loc.h"

namespace ombrila {

void OneDictionaryItem::updateButton(const DictionaryModel& entry) const {
    tvTitle->setText(utf8::toUpper(entry.word));
    // A bonus word that the dictionary lacks comes as a bare entry; a blank card would look broken.
    const std::string definition = entry.wordsList.empty()
                                       ? Loc::global_warning_no_dictionary_available() + "\n\n"
                                       : entry.getFormatedDesc();
    tvDesc->setText("\n\n\n" + definition + "\n");
    // Otherwise a new entry would open where the last one was left, or go on gliding.
    tvDesc->scrollToTop();
    mainScrollView->stopMovement();
}

float OneDictionaryItem::wordsHeight(float width) const {
    const std::string text = tvDesc->text();
    // Only trailing line breaks go: "\n\n\nabc\n\n\n" is measured as its first 6 characters, so
    // the title's lines still count. The full text is put back afterwards.
    tvDesc->setText(std::string_view{text}.substr(0, text.find_last_not_of('\n') + 1));
    const float height = tvDesc->preferredSize(width).y;
    tvDesc->setText(text);
    return height;
}

void OneButtonDictionaryScript::setWordName(const std::string& text) const {
    lName->setText(text);
}

void OneDotItem::updateButton(const std::any& /*data*/, int /*position*/) {
    selectedBack->setActive(isSelectedState);
    normalBack->setActive(!isSelectedState);
}

void OneDotItem::setSelectedState(bool isSelected) {
    isSelectedState = isSelected;
    updateButton({}, btnID);
}

}  // namespace ombrila
