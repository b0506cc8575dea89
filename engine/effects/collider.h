#pragma once

#include "engine/scene/component.h"

namespace ombrila {

/// Marks its node as solid while it is enabled. The engine has no physics that would act on it.
class Collider2D final : public Component {};

}  // namespace ombrila
