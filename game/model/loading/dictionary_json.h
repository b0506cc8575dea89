#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/model/data/dictionary.h"

namespace ombrila {

/// Reads {"entries": [{"name": ..., "id": ..., "desc": [...]}, ...]}. A damaged entry is logged and
/// left out; a text of another shape gives nothing. Any thread.
std::optional<Dictionary> readDictionaryJson(std::shared_ptr<const std::string> text);
/// The same, of a text that the dictionary may not keep.
std::optional<Dictionary> readDictionaryJson(std::string_view text);

}  // namespace ombrila
