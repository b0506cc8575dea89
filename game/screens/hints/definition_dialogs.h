#pragma once

#include "framework/ui/panels/panel.h"
#include "game/model/data/dictionary_model.h"

namespace ombrila {

class BackgroundDarkScript;
class VelqoButton;
class VelqoLabel;

/// Offers the definition of a hidden word: the first of a level for nothing, the others for coins
/// or a video. If it is taken, the close callback runs when the definition is closed.
class BuyHintDialogUI final : public VelqoPanel {
public:
    static constexpr const char* kName = "BuyHintDialogUI";

    /// The free one.
    VelqoButton* btnOpt2 = nullptr;
    VelqoButton* btnOpt3Buy = nullptr;
    VelqoButton* btnOpt3WatchAds = nullptr;
    /// The free offer's group, and that of the other two.
    Node* firstBuy = nullptr;
    Node* adsBuy = nullptr;
    VelqoLabel* lTitle = nullptr;
    /// Stands in for the buttons when neither can be offered.
    VelqoLabel* lNoOffer = nullptr;

    static BuyHintDialogUI& onShowAsHint(const HintWordHelper& helper);

    void onLocalize() override;

private:
    void onAwake(KPXData& data) override;
    void layOutOffers() const;
    /// The action of a button that takes something from the player.
    Action whenIdle(void (BuyHintDialogUI::*pay)());
    void claimFree();
    void payWithCoins();
    void payWithVideo();
    void openDefinition(const char* analyticsEvent);

    HintWordHelper wordHelper;
};

/// Shows the definition of a hidden word, which is the player's from then on.
class HintDialogUI final : public VelqoPanel {
public:
    static constexpr const char* kName = "DialogHintUI";
    static constexpr float kWellBottom = 32;

    /// Stands over the wheel, which waits meanwhile, and leaves the grid with the word in view.
    Node* card = nullptr;
    VelqoLabel* tvDesc = nullptr;
    /// Stays empty: the word is for the player to find.
    VelqoLabel* tvAnswer = nullptr;
    BackgroundDarkScript* darkScript = nullptr;

    static HintDialogUI& onShowAs(const HintWordHelper& helper);

private:
    void onAwake(KPXData& data) override;
    void onShowUpdate() override;
    void showDefinition(const std::string& text);
    /// As high as the words need, up to the wheel's area, whose middle it keeps.
    void placeCard(float textHeight) const;

    HintWordHelper wordHelper;
};

}  // namespace ombrila
