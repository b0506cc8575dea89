#pragma once

#include "framework/ui/effects/sprite_registry.h"

namespace ombrila {

/// The pictures that the game's screens share.
class GlobalSprites final : public KPXFactorySprites {
public:
    Picture selectedTab = Picture::sprite("rounded");
    Picture normalTab = Picture::sprite("rounded_outline");
    Picture coinIco = Picture::sprite("coin");

    /// Null unless the scene's registry is one of these.
    static GlobalSprites* factory() { return dynamic_cast<GlobalSprites*>(FS()); }
    const Picture& getMoney() const { return coinIco; }
};

}  // namespace ombrila
