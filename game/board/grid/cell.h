#pragma once

#include <optional>
#include <string_view>

#include "engine/draw/image.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/board/board_host.h"
#include "game/board/flying_letter.h"
#include "game/model/data/states.h"

namespace ombrila {

class VelqoButton;

/// The view of one cell of the crossword. What the cell holds is in the player's saved progress.
class OneGridItemScript final : public Component {
public:
    /// Shared by the waves of all cells.
    static constexpr TweenId AnimID = -5342;
    static constexpr int kFree = -999;
    /// The side of the square in which the star and the video mark are built.
    static constexpr float kMarksSide = 100;

    OneGridItemScript(BoardHost& host, GameMapScript& grid) : host_(host), grid_(grid) {}

    /// Holds all that is seen, and is what grows, falls and is tapped.
    Node* body = nullptr;
    VelqoButton* btnClickable = nullptr;
    Image* background = nullptr;
    Picture normalTexture;
    Picture selectedTexture;
    Color normalColor;
    Image* markOverlay = nullptr;
    Node* marks = nullptr;
    Node* iconStarMark = nullptr;
    UIAnimBaseScript* effectStarShine = nullptr;
    Node* adsHelpMark = nullptr;
    Image* adsHelpPicture = nullptr;
    UIAnimBaseScript* adsEffectShine = nullptr;
    VelqoLabel* lLabel = nullptr;
    /// A copy of the letter, which keeps an open cell from going blank while a crossing word flies in.
    VelqoLabel* lLabelBought = nullptr;
    MovableLetterScript* movableLetter = nullptr;

    // Its life through a level (cell.cpp).

    /// False where there is no letter.
    bool create(std::string_view letter, int size, int margin, int index, int verticalMargin);
    void updateSize(int size, int margin, int verticalMargin);
    /// Grows into sight, in the look of its state.
    void insert();
    /// Falls out of sight.
    void deteach(bool isGameWon);
    void disable() { reset(); }

    int getID() const { return ID; }
    void attachID(int index) { ID = index; }
    void deteachID() { ID = kFree; }
    GridMapType getGridMapType() const;
    MovableLetterScript* getMovableLetter() const { return movableLetter; }
    Vec2 getLabelDefaultPosition() const;

    // Letters that land in it (cell.cpp).

    /// Makes room for a letter: a star is claimed, and all marks go.
    void prepareForUnlocking();
    /// Takes the zone's colour while a letter is on its way.
    void playColorShow(float delay, float time);
    void setItemAsFull();
    void updateStateOfItem();
    void setStateOfItemAfterAds(bool wasMarked);
    void shakeItem();

    // The overlay that shows which word a hint is about (cell_marks.cpp).

    void markSelectedItem();
    void unmarkSelectedItem(float time);
    void onCompleteUnmarkItem();
    void showBorder() { markSelectedItem(); }
    void hideBorder() { unmarkSelectedItem(kQuickUnmark); }
    void hideBorderWithADelay() { unmarkSelectedItem(kSlowUnmark); }
    void setBorderHidden() { onCompleteUnmarkItem(); }

    // The star ("hint") and the video mark ("ads hint") (cell_marks.cpp).

    void onRefreshState();
    void showHint();
    void showAdsHint();
    void hideHint() { _hideHint(kHideMarkSeconds, false); }
    void hideAdsHint() { _hideAdsHint(kHideMarkSeconds, false); }
    void hideHintsWithADelay();
    void hideHintNoAnim();

    // Taps (cell_taps.cpp).

    void onClickOnLetter();
    void clickedOnHintDefinition();

private:
    static constexpr float kQuickUnmark = 0.2f;
    static constexpr float kSlowUnmark = 0.4f;
    static constexpr float kHideMarkSeconds = 0.3f;
    static constexpr float MAX_MARK_SELECTED_ALPHA = 1;

    void reset();
    void endDeteach(bool isGameWon);
    void showPlain(const Picture& texture, Color color, bool showsLetter);
    void setLetterLight(bool isLight);
    void setItemAsEmpty();
    void setItemAsBought();
    void setItemAsHint(const Picture& texture);
    void setItemAsAdsHint(const Picture& texture);
    void setMarkedAtOnce();

    void _playHintFadingAndScalingAnimations();
    void _hideHint(float time, bool withBackground);
    void _hideAdsHint(float time, bool withBackground);
    Tween& growMark(Node& mark);
    void shrinkMark(Node& mark, float time, bool withBackground);
    Tween& fadeOverlay(Color color, float from, float to, float seconds);

    void clickedOnEmptyGridItem();
    void clickedOnAdsHintDefinition();
    void openHintDialogFor(const std::optional<HintWordHelper>& hint);
    void _reloadHintAndSave(const WordModel& word);

    BoardHost& host_;
    GameMapScript& grid_;
    int ID = -1;
    Color hintBackgroundColor;
    bool isItemMarked = false;
    /// Apart from whether the star is seen, so that it pays once however early or often it is hit.
    bool hasStarToClaim = false;
};

}  // namespace ombrila
