#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "game/model/data/dictionary_model.h"

namespace ombrila {

/// Entries by their word in lower case. Those that a dictionary file holds are read when first asked for,
/// so that a load of tens of thousands costs little more than finding where each one is.
class Dictionary {
public:
    /// Makes the entry whose text was checked when the dictionary was made.
    using EntryReader = DictionaryPtr (*)(std::string_view entryText);

    Dictionary() = default;
    /// For entries that stand in `text`, still to be read by `read`.
    Dictionary(std::shared_ptr<const std::string> text, EntryReader read);

    /// The first entry of a word stays.
    void add(DictionaryPtr entry);
    /// The entry of `word` still to be read: the bytes [offset, offset + length) of the text.
    void addUnread(const std::string& word, std::uint32_t offset, std::uint32_t length);
    void reserve(std::size_t count) { slots_.reserve(count); }
    void clear();

    /// Null when the word has no entry. The main thread's only, since it may read the entry.
    DictionaryPtr find(const std::string& lowerCaseWord) const;
    std::size_t size() const { return slots_.size(); }
    bool empty() const { return slots_.empty(); }
    /// Every entry, each read if need be, in no particular order.
    void forEach(const std::function<void(const std::string& key, const DictionaryPtr& entry)>& visit) const;

private:
    struct Slot {
        mutable DictionaryPtr entry;
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
    };

    const DictionaryPtr& entryOf(const Slot& slot) const;

    std::shared_ptr<const std::string> text_;
    EntryReader read_ = nullptr;
    std::unordered_map<std::string, Slot> slots_;
};

}  // namespace ombrila
