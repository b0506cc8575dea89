#pragma once

#include "framework/ui/panels/panel.h"
#include "game/model/data/dictionary_model.h"

namespace ombrila {

class BackgroundDarkScript;
class OneButtonDictionaryScript;
class OneDictionaryItem;

enum class DictionaryType {
    /// The bonus words found in the level being played.
    DictionaryNormal = 0,
    /// A list that was handed in.
    DictionaryAlreadySet = 1,
};

/// Shows definitions one at a time, the newest first.
class DictionaryUI final : public VelqoPanel {
public:
    static constexpr const char* kName = "DictionaryUI";
    /// The bottom inset of `panelDependsOnBanner`.
    static constexpr float kInsetWithBanner = 600;
    static constexpr float kInsetWithoutBanner = 460;

    OneDictionaryItem* textItem = nullptr;
    /// Shown in the place of the text when there are no entries.
    Node* emptyNote = nullptr;
    OneButtonDictionaryScript* btnLeft = nullptr;
    OneButtonDictionaryScript* btnRight = nullptr;
    Node* bottomControls = nullptr;
    Node* scrollViewRect = nullptr;
    BackgroundDarkScript* darkScript = nullptr;
    Node* panelDependsOnBanner = nullptr;

    static DictionaryUI* create();
    /// The list is oldest first. An empty one stands for the level's bonus words.
    DictionaryUI& onShowWithDict(DictionaryList list);

private:
    void onAwake(KPXData& data) override;
    void onShowUpdate() override;

    void updateControlsVisibility(bool isVisible) const;
    void showEntry(int position);
    void checkButtons();
    void onRefreshDictionaryText() const;
    /// As high as the entry needs, so that a short one leaves no empty sheet and a long one need not
    /// be scrolled, as far as the screen allows.
    void fitCardToEntry() const;
    static float bannerInset();
    void onClickedLeft() { showEntry(activeID - 1); }
    void onClickedRight() { showEntry(activeID + 1); }
    void onClickClose();

    DictionaryType dictionaryType = DictionaryType::DictionaryNormal;
    DictionaryList unlockedWords;
    int activeID = 0;
};

}  // namespace ombrila
