#pragma once

#include <string>

#include "framework/ui/controls/button.h"
#include "framework/ui/list/list_item.h"
#include "game/model/data/dictionary_model.h"

namespace ombrila {

class ScrollView;
class VelqoLabel;

/// A word with its definition, which scrolls when it is long.
class OneDictionaryItem final : public Component {
public:
    ScrollView* mainScrollView = nullptr;
    /// Its first lines are left empty for the title.
    VelqoLabel* tvDesc = nullptr;
    VelqoLabel* tvTitle = nullptr;

    void updateButton(const DictionaryModel& entry) const;
    /// The height of the title and the definition at that width, without the empty lines after them.
    float wordsHeight(float width) const;
};

/// Leads to the neighbouring word, and names it.
class OneButtonDictionaryScript final : public VelqoButton {
public:
    KPXLabel* lName = nullptr;

    void setWordName(const std::string& text) const;
};

/// One dot of a page indicator.
class OneDotItem final : public KPXButtonBaseScript {
public:
    Node* selectedBack = nullptr;
    Node* normalBack = nullptr;

    void updateButton(const std::any& data, int position) override;
    void setSelectedState(bool isSelected);

private:
    bool isSelectedState = false;
};

}  // namespace ombrila
