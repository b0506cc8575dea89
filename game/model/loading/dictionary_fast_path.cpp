#include "game/model/loading/dictionary_fast_path.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "engine/base/utf8.h"

namespace ombrila {
namespace {

// About the bytes of an entry in a real dictionary, to size the table once.
constexpr std::size_t kBytesPerEntry = 64;

/// Reads from the front of the text, and turns false at the first thing outside the shape.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_{text} {}

    bool atEnd() {
        skipBlanks();
        return at_ == text_.size();
    }

    bool take(char expected) {
        skipBlanks();
        if (at_ == text_.size() || text_[at_] != expected) return false;
        ++at_;
        return true;
    }

    /// A JSON text with the short escapes only; \u and raw control characters are left to the full reader.
    /// Without a place to put it, the text is only checked.
    bool text(std::string* into) {
        if (!take('"')) return false;
        if (into) into->clear();
        while (at_ < text_.size()) {
            // A loop of our own: find_first_of would search the set of two for every byte.
            std::size_t plain = at_;
            while (plain < text_.size() && text_[plain] != '"' && text_[plain] != '\\') {
                if (static_cast<unsigned char>(text_[plain]) < 0x20) return false;
                ++plain;
            }
            if (plain == text_.size()) return false;
            if (into) into->append(text_.substr(at_, plain - at_));
            at_ = plain + 1;
            if (text_[plain] == '"') return true;
            if (at_ == text_.size()) return false;
            const char escaped = unescaped(text_[at_++]);
            if (escaped == 0) return false;
            if (into) *into += escaped;
        }
        return false;
    }

    std::size_t position() {
        skipBlanks();
        return at_;
    }

    bool integer(int& into) {
        skipBlanks();
        const char* first = text_.data() + at_;
        const char* last = text_.data() + text_.size();
        // JSON allows neither a plus sign nor leading zeros; from_chars would.
        const char* digits = first != last && *first == '-' ? first + 1 : first;
        if (digits == last || *digits < '0' || *digits > '9' ||
            (*digits == '0' && digits + 1 != last && digits[1] >= '0' && digits[1] <= '9')) {
            return false;
        }
        const auto [end, error] = std::from_chars(first, last, into);
        if (error != std::errc{} || (end != last && (*end == '.' || *end == 'e' || *end == 'E')))
            return false;
        at_ = static_cast<std::size_t>(end - text_.data());
        return true;
    }

private:
    static char unescaped(char letter) {
        switch (letter) {
            case '"': return '"';
            case '\\': return '\\';
            case '/': return '/';
            case 'b': return '\b';
            case 'f': return '\f';
            case 'n': return '\n';
            case 'r': return '\r';
            case 't': return '\t';
            default: return 0;
        }
    }

    void skipBlanks() {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t')) {
            ++at_;
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

bool readLines(Scanner& scanner, std::vector<std::string>* lines) {
    if (!scanner.take('[')) return false;
    if (scanner.take(']')) return true;
    do {
        if (!scanner.text(lines ? &lines->emplace_back() : nullptr)) return false;
    } while (scanner.take(','));
    return scanner.take(']');
}

/// Reads an entry into `entry`, or with none only checks it and reads its name into `name`.
bool readEntry(Scanner& scanner, DictionaryModel* entry, std::string& name, std::string& key) {
    if (!scanner.take('{')) return false;
    bool hasName = false;
    bool hasId = false;
    bool hasLines = false;
    int id = 0;
    do {
        if (!scanner.text(&key) || !scanner.take(':')) return false;
        // A value that does not read ends the entry: going on could take the key a second time.
        bool isRead = false;
        if (key == "name" && !hasName) {
            isRead = hasName = scanner.text(entry ? &entry->word : &name);
        } else if (key == "id" && !hasId) {
            isRead = hasId = scanner.integer(entry ? entry->wordID : id);
        } else if (key == "desc" && !hasLines) {
            isRead = hasLines = readLines(scanner, entry ? &entry->wordsList : nullptr);
        }
        if (!isRead) return false;
    } while (scanner.take(','));
    return hasName && hasId && hasLines && scanner.take('}');
}

DictionaryPtr readCheckedEntry(std::string_view entryText) {
    Scanner scanner{entryText};
    auto entry = std::make_shared<DictionaryModel>();
    std::string name;
    std::string key;
    return readEntry(scanner, entry.get(), name, key) ? entry : nullptr;
}

}  // namespace

std::optional<Dictionary> readDictionaryFastPath(std::shared_ptr<const std::string> owned) {
    const std::string_view text = *owned;
    // The full reader refuses text that is not UTF-8; so must this one, which keeps bytes as they are.
    if (text.size() > std::numeric_limits<std::uint32_t>::max() || !utf8::isValid(text)) return std::nullopt;
    Scanner scanner{text};
    std::string name;
    std::string key;
    if (!scanner.take('{') || !scanner.text(&key) || key != "entries" || !scanner.take(':') ||
        !scanner.take('[')) {
        return std::nullopt;
    }
    Dictionary dictionary{owned, readCheckedEntry};
    dictionary.reserve(text.size() / kBytesPerEntry);
    if (!scanner.take(']')) {
        do {
            const std::size_t start = scanner.position();
            if (!readEntry(scanner, nullptr, name, key)) return std::nullopt;
            dictionary.addUnread(name, static_cast<std::uint32_t>(start),
                                 static_cast<std::uint32_t>(scanner.position() - start));
        } while (scanner.take(','));
        if (!scanner.take(']')) return std::nullopt;
    }
    if (!scanner.take('}') || !scanner.atEnd()) return std::nullopt;
    return dictionary;
}

}  // namespace ombrila
