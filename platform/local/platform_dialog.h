#pragma once

#include <functional>
#include <string>

#include "framework/ui/kit/kit.h"

namespace ombrila {

/// A card on the platform's layer, in front of all the game's panels. It is no panel, so the game
/// cannot hide it: it stays until one of its buttons is pressed.
class PlatformDialog final : public Component {
public:
    using Builder = std::function<void(PlatformDialog& dialog, const kit::Card& card)>;

    /// Shows a card with what `build` puts on it. Its close button, if it has one, just closes it.
    static PlatformDialog& show(const std::string& name, const kit::CardOptions& options,
                                const Builder& build);

    /// Has the button close the dialog and then run `chosen`. Only the first press counts.
    void closeWith(KPXButtonBase* button, Action chosen = {});
};

}  // namespace ombrila
