/*
 * Picks the store id for the running platform and prints an item as lines of C++ source.
 */
#include "services/game_center/game_center_item.h"

#include <fmt/format.h>

#include "framework/core/utils/utils.h"

namespace ombrila {

KPXGameCenterItem::KPXGameCenterItem(std::string key, bool achievement, std::string iOSId,
                                     std::string androidId)
    : _ski(std::move(key)),
      isAchievement(achievement),
      idIOS(std::move(iOSId)),
      idGooglePlay(std::move(androidId)) {}

const std::string& KPXGameCenterItem::SKI() const {
    return KPXUtils::isiOS() ? idIOS : idGooglePlay;
}

// Doubled braces print as single ones: key `top`, no achievement, ids `a` and `b` give `{top,
// false, "a", "b"},`. The key is unquoted, as it names the constant that `toCodeVar` prints.
std::string KPXGameCenterItem::toCode() const {
    return fmt::format(R"({{{}, {}, "{}", "{}"}},)", _ski, isAchievement, idIOS, idGooglePlay);
}

std::string KPXGameCenterItem::toCodeVar() const {
    return fmt::format(R"(static constexpr const char* {0} = "{0}";)", _ski);
}

std::string KPXGameCenterItem::toCodeDict() const {
    return fmt::format(R"(addToShopProd(ids, {}, "{}");)", _ski, SKI());
}

}  // namespace ombrila
