#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/node.h"

namespace ombrila {

class KPXButton;
class KPXLabel;

class KPXBaseCounter : public Component {
public:
    /// The true value, from the player's state.
    virtual std::int64_t getValue() = 0;

protected:
    virtual void onAwake() {}
};

/// A number beside an icon, which can count toward its true value over a few frames.
class KPXCounter : public KPXBaseCounter {
public:
    KPXLabel* lValue = nullptr;
    Node* icoImage = nullptr;
    KPXButton* btnCounter = nullptr;
    bool clicable = false;

    /// Writes `activeCounterValue` into the label; called whenever that value has changed.
    virtual void refreshCounter();

    void addToCounter(std::int64_t amount) { toAdd += amount; }
    void setCounterValue(std::int64_t value);
    void resetCounterValue();
    std::int64_t getCounterValue() const { return activeCounterValue; }
    /// While on, it shows the true value in every frame.
    void updateAutoRefresh(bool isOn) { isAutoRefreshOn = isOn; }

    void addCounterClickDelegate(Action action);
    void playEffectPunch(float x, float y, float seconds);
    /// In world units.
    Vec2 getPosition() const { return node().worldPosition(); }
    Node& getCounter() const { return node(); }

protected:
    void whenAwake() override;
    void eachFrame() override;

    std::int64_t activeCounterValue = 0;

private:
    void countOneStep();
    void redraw();

    std::int64_t toAdd = 0;
    std::optional<std::int64_t> drawnValue;
    bool isAutoRefreshOn = false;
};

}  // namespace ombrila
