/*
 * Maps lower-case words to entries and puts off parsing: addUnread stores only a byte range of the
 * shared text, and find and forEach go through entryOf, which reads the range on demand and keeps
 * the result in the slot.
 */
#include "game/model/data/dictionary.h"

#include <algorithm>

#include "engine/base/utf8.h"

namespace ombrila {
namespace {

std::string keyOf(const std::string& word) {
    // Most words are in lower case already, and a dictionary holds tens of thousands of them.
    const bool isLower = std::ranges::none_of(word, [](char byte) {
        // A byte of 0x80 or more belongs to a multi-byte UTF-8 character, which may be a capital
        // such as É, so "École" takes the slow path while "table" is returned as it is.
        return (byte >= 'A' && byte <= 'Z') || static_cast<unsigned char>(byte) >= 0x80;
    });
    return isLower ? word : utf8::toLower(word);
}

}  // namespace

Dictionary::Dictionary(std::shared_ptr<const std::string> text, EntryReader read)
    : text_{std::move(text)}, read_{read} {}

void Dictionary::add(DictionaryPtr entry) {
    // The key has to be taken before the move on the next line, which leaves entry null.
    std::string key = keyOf(entry->word);
    slots_.try_emplace(std::move(key), Slot{std::move(entry)});
}

void Dictionary::addUnread(const std::string& word, std::uint32_t offset, std::uint32_t length) {
    slots_.try_emplace(keyOf(word), Slot{nullptr, offset, length});
}

void Dictionary::clear() {
    slots_.clear();
    text_.reset();
}

DictionaryPtr Dictionary::find(const std::string& lowerCaseWord) const {
    const auto found = slots_.find(lowerCaseWord);
    return found == slots_.end() ? nullptr : entryOf(found->second);
}

void Dictionary::forEach(const std::function<void(const std::string&, const DictionaryPtr&)>& visit) const {
    for (const auto& [key, slot] : slots_) visit(key, entryOf(slot));
}

const DictionaryPtr& Dictionary::entryOf(const Slot& slot) const {
    // The result is cached in a mutable field, so even a const lookup writes. Entries passed to
    // add are already set and never need the text.
    if (!slot.entry && text_ && read_)
        slot.entry = read_(std::string_view{*text_}.substr(slot.offset, slot.length));
    return slot.entry;
}

}  // namespace ombrila
