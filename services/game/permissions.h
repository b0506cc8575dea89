/*
 * Gives the game its own permissions type, with the base's constructors.
 */
#pragma once

#include "services/consent/permissions.h"

namespace ombrila {

class GCPermissions : public KPXPermissions {
public:
    using KPXPermissions::KPXPermissions;
};

}  // namespace ombrila
