/*
 * Translates SDL's events into calls on the engine's pointer and keyboard. Mouse and touch share
 * one conversion from window to world, so both give the same point for the same spot, and the
 * finger number tells them apart.
 */
#include "platform/sdl/input.h"

#include <optional>

#include "engine/engine.h"
#include "engine/input/pointer.h"

namespace ombrila {
namespace {

// Fingers are numbered from zero.
constexpr Pointer::Finger kMouse = -1;

// The function keys need their own cases, since their codes carry the scancode mask and would be
// refused below. A code without the mask is cast as it is, so 97 for the letter a becomes the Key
// of value 97.
std::optional<Key> keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_F1: return Key::F1;
        case SDLK_F2: return Key::F2;
        case SDLK_F3: return Key::F3;
        case SDLK_F4: return Key::F4;
        default: break;
    }
    const bool typesCharacter = (code & SDLK_SCANCODE_MASK) == 0;
    return typesCharacter ? std::optional{static_cast<Key>(code)} : std::nullopt;
}

void forwardKey(const SDL_KeyboardEvent& event, Keyboard& keyboard) {
    const std::optional<Key> key = keyOf(event.keysym.sym);
    if (!key) return;
    // The repeats that SDL sends for a held key arrive as further presses.
    if (event.state == SDL_PRESSED) {
        keyboard.press(*key);
    } else {
        keyboard.release(*key);
    }
}

}  // namespace

void forwardInput(const SDL_Event& event, Vec2 windowSize, Engine& engine) {
    // Half the height of the fitted canvas is one world unit. A 400 by 800 canvas in a 1000 by 800
    // window gives 400, so the pixel (700, 400) becomes (0.5, 0) and (500, 0) becomes (0, 1), with
    // y pointing up.
    const float unitLength = fitInto(windowSize, engine.scene().canvas().size()).y / 2;
    const auto toWorld = [&](Vec2 point) { return (point - windowSize / 2.f) * Vec2{1, -1} / unitLength; };
    // SDL reports fingers as fractions of the window, so they are scaled to its size first.
    const auto fingerPlace = [&] { return toWorld(Vec2{event.tfinger.x, event.tfinger.y} * windowSize); };
    Pointer& pointer = engine.pointer();

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                pointer.press(toWorld({event.button.x, event.button.y}), kMouse);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                pointer.release(toWorld({event.button.x, event.button.y}), kMouse);
            break;
        // Moves are passed on whether or not a button is held.
        case SDL_MOUSEMOTION: pointer.move(toWorld({event.motion.x, event.motion.y}), kMouse); break;
        case SDL_MOUSEWHEEL:
            pointer.wheel(toWorld({event.wheel.mouseX, event.wheel.mouseY}), event.wheel.preciseY);
            break;
        case SDL_FINGERDOWN: pointer.press(fingerPlace(), event.tfinger.fingerId); break;
        case SDL_FINGERMOTION: pointer.move(fingerPlace(), event.tfinger.fingerId); break;
        case SDL_FINGERUP: pointer.release(fingerPlace(), event.tfinger.fingerId); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: forwardKey(event.key, engine.keyboard()); break;
        default: break;
    }
}

}  // namespace ombrila
