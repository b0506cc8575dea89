#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace ombrila {

/// Where bundles of content lie: installed with the game, or downloaded into the save folder.
class KPXAssets : public Component {
public:
    static std::string getDefaultBundlePath();
    static std::string getBundlePathFor(const std::string& subFolder);
    /// The bundle's bytes; nothing when it cannot be read.
    static std::optional<std::string> getBundleFromFile(const std::string& path, const std::string& name);
    virtual void checkAndDownloadMissingAssets() {}
};

}  // namespace ombrila
