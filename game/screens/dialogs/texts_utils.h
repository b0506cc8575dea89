#pragma once

namespace ombrila {

struct TextsUtils {
    /// The credits, in a markup of bracketed colours and bold runs.
    static constexpr const char* settings_about =
        "[FFFF00][b]Publisher[/b][-]\nThe Ombrila team\n\n"
        "[FFFF00][b]Programming[/b][-]\nThe Ombrila team\n\n"
        "[FFFF00][b]Graphics[/b][-]\nThe Ombrila team\n\n"
        "[FFFF00][b]Music[/b][-]\nThe Ombrila team\n\n"
        "[FFFF00][b]Help and testing[/b][-]\nOur first players\n\n"
        "Thank you for playing!\n"
        "Ombrila";
};

}  // namespace ombrila
