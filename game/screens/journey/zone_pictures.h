#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/picture.h"

namespace ombrila {

/// The zones' wide pictures. They are large, so only their names are kept here, and each is in
/// memory just as long as something shows it.
class ZonePictures {
public:
    /// All those that the game ships with.
    static ZonePictures fromResources();

    /// The first whose name contains `name`, in any case; else the first of all.
    Picture getByName(std::string_view name) const;

private:
    std::vector<std::string> names_;
};

}  // namespace ombrila
