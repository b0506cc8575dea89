#pragma once

#include <atomic>
#include <memory>

#include "engine/base/handle.h"
#include "engine/base/run_end.h"

namespace ombrila {

/// What the controller of the screen flow does whatever its type: it begins the game once start-up
/// is over, hides all panels and stops the game's time.
class KPXUIControllerBase : public Mortal {
public:
    virtual ~KPXUIControllerBase() = default;

    virtual void startGame(bool isFreshStart);

    /// Posts one hiding of all panels, however often it is asked for meanwhile. Any thread may call it.
    void hideAllWindows();
    void hideAllUI() { hideAllWindows(); }

    static void pauseGame();
    static void resumeGame();
    static bool isGamePaused();

    static void showWaitingUI();
    static void hideWaitingUI();

protected:
    virtual void onAwake() {}
    virtual void justStartGameNormal(bool /*isFreshStart*/) {}
    virtual void justStartGameFirst() {}

    /// The part of construction that needs the finished object.
    void begin();

private:
    std::atomic<bool> isWorking = false;
};

/// Base of the game's controller T, of which there is one, made on first use.
template <class T>
class KPXUIController : public KPXUIControllerBase {
public:
    static T& UI() {
        static const OnRunEnd forget{[] { instance.reset(); }};
        if (!instance) {
            instance = std::make_unique<T>();
            instance->begin();
        }
        return static_cast<T&>(*instance);
    }
    static T& getUI() { return UI(); }

private:
    static inline std::unique_ptr<KPXUIController> instance;
};

}  // namespace ombrila
