/*
 * Registers the ads component with a factory that picks the mode from the setting "ads" at the
 * moment it runs.
 */
#include "engine/engine.h"
#include "platform/local/ads/local_ads.h"
#include "platform/local/local_services.h"
#include "services/game/game_ads.h"

namespace ombrila {

void addLocalAds(Node& root) {
    root.add<GameAds>(
        [] { return std::make_unique<LocalAds>(LocalAds::modeNamed(engine().settings().text("ads"))); });
}

}  // namespace ombrila
