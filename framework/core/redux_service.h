#pragma once

#include <utility>

#include "framework/core/kpx.h"

namespace ombrila {

/// A service whose state changes only through the actions sent to it.
template <class State, class ServiceAction, class Panel>
class ReduxServiceBase : public Mortal {
public:
    virtual ~ReduxServiceBase() = default;

    void send(const ServiceAction& action) { onActionRedux(action, nullptr); }
    /// Handles the action in the next frame; the panel is null if it is gone by then.
    void sendUI(ServiceAction action, Panel* panelUI) {
        KPX::runOnMain(whileAlive(*this, [this, action = std::move(action), panel = Handle<Panel>(panelUI)] {
            onActionRedux(action, panel.get());
        }));
    }

    State state{};

protected:
    virtual void onActionRedux(const ServiceAction& action, Panel* panel) = 0;
};

}  // namespace ombrila
