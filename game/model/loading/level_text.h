#pragma once

#include <string_view>

#include "framework/core/save/json.h"
#include "game/model/data/level_list.h"

/// Levels as text. One line is one level, with tabs between its fields:
///     id  width  height  wheel letters  word|column|row|across ...  nIG  bonus word ...
/// Every reader throws a std::exception at a level that does not parse or that the board cannot
/// hold. `language` decides which accents a spelled word may leave out.
namespace ombrila {

/// Checks every level. Lines of fewer than three fields are skipped.
LevelList readLevelText(std::string_view text, std::string_view language);
LevelPtr readLevelLine(std::string_view line, std::string_view language);
/// The form in which old versions kept the level in progress.
LevelPtr readOldLevelJson(const Json& object, std::string_view language);

}  // namespace ombrila
