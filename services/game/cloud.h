#pragma once

#include "services/cloud/assets.h"
#include "services/cloud/cloud.h"

namespace ombrila {

class GCCloud : public KPXCloud {
public:
    using KPXCloud::KPXCloud;

    static GCCloud* get() { return dynamic_cast<GCCloud*>(Instance()); }

protected:
    /// The game's tuning values are compiled in, and never come from the server.
    void onLoadKPXDataAfterRemoteConfigFetch(KPXData& /*data*/, bool /*needToResave*/) override {}
};

class GCAssets : public KPXAssets {
public:
    void loadMap() {}
};

class GCApi : public Component {};

}  // namespace ombrila
