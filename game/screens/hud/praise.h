#pragma once

#include <string>
#include <vector>

#include "framework/ui/panels/functions_base.h"
#include "game/screens/effects/bonus_label.h"

namespace ombrila {

class KPXAspectRatioViews;

/// Follows the streak of words found without a miss, praises it, and pays for long words.
class CollectMessageSuccessScript final : public Component {
public:
    VelqoLabel* lText = nullptr;
    /// The plate that pops up with the text, and its part that takes the zone's colour.
    Node* background = nullptr;
    Image* backgroundTint = nullptr;
    KPXAspectRatioViews* aspectRatioViews = nullptr;

    /// For a new level.
    void initScript();
    /// Takes the number of letters of a word just found.
    void increment(int wordCount) { perfectScore.push_back(wordCount); }
    void clear() { perfectScore.clear(); }
    void showIfWeCan();
    void reset();
    /// Also praise that is about to show.
    void hide();
    static bool showAfterHintMotivation() { return false; }

private:
    void whenAwake() override { initScript(); }
    bool areLastWordsLonger(int words, int thanLetters) const;
    void payBonus(int coins, CoinEffectType kind);
    void show(const std::string& text);
    void playShowSequence();

    /// The lengths of the streak's words, oldest first.
    std::vector<int> perfectScore;
    int numberOfNiceShowed = 0;
    LazyAnimID animID;
};

}  // namespace ombrila
