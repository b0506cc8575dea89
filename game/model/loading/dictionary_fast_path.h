#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/model/data/dictionary.h"

namespace ombrila {

/// Reads the dictionary in the one shape that the level maker writes: {"entries":[...]} whose entries have a
/// text "name", an integer "id" of 32 bits and a list of texts "desc", each once, with no escape but the
/// short ones. Gives nothing for any other text, even valid JSON, which is then the full reader's to judge,
/// so that a damaged file is handled as before. A tenth of the full reader's time, with no tree in between.
/// The dictionary keeps the text.
std::optional<Dictionary> readDictionaryFastPath(std::shared_ptr<const std::string> text);

}  // namespace ombrila
