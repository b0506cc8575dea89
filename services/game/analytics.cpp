/*
 * Returns the running analytics as the game's type, or null if it is another type.
 */
#include "services/game/analytics.h"

#include "game/model/gc.h"

namespace ombrila {

GCAnalytics* GC::analytics() {
    return dynamic_cast<GCAnalytics*>(KPX::analytics());
}

}  // namespace ombrila
