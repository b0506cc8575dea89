#pragma once

#include <set>
#include <unordered_map>
#include <vector>

#include "tools/levels/language.h"

namespace ombrila::levels {

/// Finds everything that can be spelled from a wheel. Wheels are in alphabetical order (Language::wheelOf).
template <class Item>
class Anagrams {
public:
    void add(const Text& wheel, Item item) { items_[wheel].push_back(std::move(item)); }

    /// The items that need all of the wheel's letters or some of them, from least to greatest.
    std::set<Item> within(const Text& wheel) const {
        std::set<Item> found;
        for (unsigned chosen = 1; chosen < 1u << wheel.size(); ++chosen) {
            Text letters;
            for (std::size_t i = 0; i < wheel.size(); ++i) {
                if (chosen >> i & 1) letters += wheel[i];
            }
            if (const auto match = items_.find(letters); match != items_.end()) {
                found.insert(match->second.begin(), match->second.end());
            }
        }
        return found;
    }

private:
    std::unordered_map<Text, std::vector<Item>> items_;
};

}  // namespace ombrila::levels
