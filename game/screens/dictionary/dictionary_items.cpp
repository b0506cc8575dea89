#include "game/screens/dictionary/dictionary_items.h"

#include "engine/base/utf8.h"
#include "engine/scene/node.h"
#include "engine/widgets/scroll_view.h"
#include "framework/ui/text/label.h"

namespace ombrila {

void OneDictionaryItem::updateButton(const DictionaryModel& entry) const {
    tvTitle->setText(utf8::toUpper(entry.word));
    tvDesc->setText("\n\n\n" + entry.getFormatedDesc() + "\n");
    tvDesc->scrollToTop();
    mainScrollView->stopMovement();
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
