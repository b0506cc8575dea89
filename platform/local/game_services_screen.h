#pragma once

#include <string>
#include <vector>

namespace ombrila {

struct GameServicesRow {
    std::string sprite;
    std::string title;
    std::string value;
};

/// Shows a list on the platform's layer, in place of the one that may be there. Without rows it
/// shows the text of `emptyKey`.
void showGameServicesScreen(const std::string& titleKey, const std::vector<GameServicesRow>& rows,
                            const std::string& emptyKey);

}  // namespace ombrila
