#pragma once

#include <cstddef>
#include <deque>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "game/model/data/level_model.h"

namespace ombrila {

/// The levels of one language. Built, they would fill some 25 MB, so each is kept as its line of
/// text and built when it is asked for. Whoever asks while another holds it gets the same object.
class LevelList {
public:
    class Iterator {
    public:
        using iterator_concept = std::input_iterator_tag;
        using value_type = LevelPtr;
        using difference_type = std::ptrdiff_t;

        LevelPtr operator*() const { return (*list)[index]; }
        Iterator& operator++() { return ++index, *this; }
        Iterator operator++(int) { return {list, index++}; }
        bool operator==(const Iterator&) const = default;

        const LevelList* list = nullptr;
        std::size_t index = 0;
    };

    LevelList() = default;
    /// `language` decides which accents a spelled word may leave out.
    explicit LevelList(std::string language) : language_(std::move(language)) {}

    /// The line must have been checked, so that building it cannot fail.
    void addLine(int id, std::string line);
    void add(LevelPtr level);

    std::size_t size() const { return ids_.size(); }
    bool empty() const { return ids_.empty(); }
    /// In the list's order. Builds no level.
    const std::vector<int>& ids() const { return ids_; }

    LevelPtr operator[](std::size_t index) const;
    /// The first with that id, or null.
    LevelPtr find(int id) const;
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }

private:
    struct Entry {
        std::string line;
        /// For a level that came without a line.
        LevelPtr given;
        mutable std::weak_ptr<LevelModel> built;
    };

    std::string language_;
    std::vector<int> ids_;
    std::vector<Entry> entries_;
    /// Keeps the latest alive for callers who look their level up each time.
    mutable std::deque<LevelPtr> lastBuilt_;
};

}  // namespace ombrila
