/*
 * Keeps levels as text lines and builds one on access, sharing it through a weak pointer for as
 * long as someone holds it. ids_ and entries_ run in parallel, so whatever adds to one must add to
 * the other.
 */
#include "game/model/data/level_list.h"

#include <algorithm>

#include "game/model/loading/level_text.h"

namespace ombrila {
namespace {

constexpr std::size_t kLevelsKeptBuilt = 8;

}  // namespace

void LevelList::addLine(int id, std::string line) {
    ids_.push_back(id);
    entries_.push_back({.line = std::move(line)});
}

void LevelList::add(LevelPtr level) {
    ids_.push_back(level->lvlID);
    entries_.push_back({.given = std::move(level)});
}

LevelPtr LevelList::operator[](std::size_t index) const {
    // An index out of range throws.
    const Entry& entry = entries_.at(index);
    if (entry.given) return entry.given;
    if (LevelPtr held = entry.built.lock()) return held;

    LevelPtr level = readLevelLine(entry.line, language_);
    entry.built = level;
    lastBuilt_.push_back(level);
    // When a ninth level is built the oldest is released, and it survives only if a caller still
    // holds it.
    if (lastBuilt_.size() > kLevelsKeptBuilt) lastBuilt_.pop_front();
    return level;
}

LevelPtr LevelList::find(int id) const {
    const auto found = std::ranges::find(ids_, id);
    return found == ids_.end() ? nullptr : (*this)[static_cast<std::size_t>(found - ids_.begin())];
}

}  // namespace ombrila
