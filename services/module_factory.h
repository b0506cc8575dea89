#pragma once

#include <functional>
#include <memory>

namespace ombrila {

/// Makes the platform module behind a manager. Whoever assembles the scene hands one to each
/// manager, so that no manager knows what it runs on.
template <class Module>
using ModuleFactory = std::function<std::unique_ptr<Module>()>;

}  // namespace ombrila
