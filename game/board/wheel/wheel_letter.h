#pragma once

#include <string>
#include <string_view>

#include "engine/input/pointer_events.h"
#include "engine/tween/tween.h"
#include "framework/ui/panels/functions_base.h"
#include "game/board/wheel/stroke_line.h"

namespace ombrila {

class LetterInputManager;
class VelqoLabel;

/// One letter of the wheel.
class LetterInputScript final : public Component, public PointerListener {
public:
    explicit LetterInputScript(LetterInputManager& wheel) : wheel_(wheel) {}

    Image* selectedBackground = nullptr;
    VelqoLabel* lLetter = nullptr;
    MouseMovableLineScript* lineScript = nullptr;

    int letterID = -1;
    /// Part of the running stroke.
    bool isSelected = false;

    void create();
    /// It stays out of sight until `playShowAnimation`.
    void assignLetterToButton(int id, std::string_view letter);
    void resize(float side);
    void playShowAnimation();

    void unselectLetter();
    void resetAndClear();
    void startFadingOutAnim();

    const std::string& getLetter() const;
    /// In the world.
    Vec2 getLetterPosition() const;
    Node& getLineObject() const { return lineScript->stroke.node(); }
    void pinLineTo(Vec2 point) const { lineScript->pinLine(point); }
    void unPin() const { lineScript->allowDrawing(); }
    void onMoveOut() { canRemove = isSelected; }

private:
    void whenPressed(const PointerEvent& event) override;
    void whenReleased(const PointerEvent& event) override;
    void whenEntered(const PointerEvent& event) override;
    void whenLeft(const PointerEvent& event) override;

    void onPressButton();
    void onMoveMouse();
    void selectLetter();
    void selectGfx();
    void unselectGfx(bool isAnimated);
    Tween& animate(Node& part);

    LetterInputManager& wheel_;
    /// The stroke has left it since it was selected, so coming back takes the last letter off.
    bool canRemove = false;
    LazyAnimID animID;
};

/// The wheel between its letters, where a stroke may begin too. It keeps the state of the stroke.
class DragableAreaScript final : public Component, public PointerListener {
public:
    explicit DragableAreaScript(LetterInputManager& wheel) : wheel_(wheel) {}

    bool wasStartedFromCircle = false;
    bool isPointerDown = false;

private:
    void whenPressed(const PointerEvent& event) override;
    void whenReleased(const PointerEvent& event) override;

    LetterInputManager& wheel_;
};

}  // namespace ombrila
