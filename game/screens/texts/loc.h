#pragma once

#include <string>

#include "framework/ui/text/localization.h"

namespace ombrila {

/// The game's texts by name. For the key "winui_title", `Loc::winui_title()` is its text in the
/// interface language and `Loc::localize_winui_title` is the key itself.
struct Loc {
#define TEXT_KEY(name, key)                              \
    static constexpr const char* localize_##name = key;  \
    static std::string name() {                          \
        return KPXExtensions::localise(localize_##name); \
    }
#include "game/screens/texts/text_keys.inc"
#undef TEXT_KEY
};

}  // namespace ombrila
