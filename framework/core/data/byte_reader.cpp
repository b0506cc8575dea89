/*
 * Hands out the text from one offset that the line, dictionary and CSV readers share, so each goes
 * on where the last one stopped. For CSV, lines are fed to a scanner until it reports a complete
 * record, and the fields gather in a vector that the next record reuses.
 */
#include "framework/core/data/byte_reader.h"

#include <algorithm>

#include "engine/base/files.h"
#include "framework/core/utils/strings.h"

namespace ombrila {
namespace {

constexpr char kQuote = '"';

std::string withLineBreaks(std::string_view text) {
    return strings::replaceAll(text, "\\n", "\n");
}

/// Cuts one record into fields, from as many lines as its quoted fields span.
class RecordScanner {
public:
    explicit RecordScanner(std::vector<std::string>& fields) : fields_(fields) {}

    bool isInsideQuotes() const { return isInsideQuotes_; }

    /// Returns whether the record is complete.
    bool addLine(std::string_view line) {
        // `ReadLine` drops the line's end, so it is put back when a quoted field goes on. The scan
        // then resumes at `position_`, not at the start of the text.
        if (isInsideQuotes_) text_ += '\n';
        text_ += withLineBreaks(line);
        for (; position_ < text_.size(); ++position_) {
            if (text_[position_] == ',' && !isInsideQuotes_) {
                fields_.push_back(text_.substr(fieldStart_, position_ - fieldStart_));
                fieldStart_ = position_ + 1;
            } else if (text_[position_] == kQuote) {
                isInsideQuotes_ ? takeInnerQuote() : openQuotes();
            }
        }
        // A comma at the very end adds no empty field: "a,b," gives two fields.
        if (fieldStart_ >= text_.size()) return true;
        if (!isInsideQuotes_) fields_.push_back(text_.substr(fieldStart_));
        return !isInsideQuotes_;
    }

private:
    void openQuotes() {
        isInsideQuotes_ = true;
        fieldStart_ = position_ + 1;
    }

    void takeInnerQuote() {
        // The end of the line closes a field as a comma does.
        const char next = position_ + 1 < text_.size() ? text_[position_ + 1] : ',';
        // A doubled quote is stepped over as a pair here and made single when the whole field is
        // taken.
        if (next == kQuote) {
            ++position_;
            return;
        }
        const auto quoted = std::string_view(text_).substr(fieldStart_, position_ - fieldStart_);
        fields_.push_back(strings::replaceAll(quoted, "\"\"", "\""));
        isInsideQuotes_ = false;
        // Steps onto the comma, which the loop then passes, so that it does not end a second,
        // empty field. In "a,b",c the closing quote is at 4, the comma at 5, and the next field
        // starts at 6.
        if (next == ',') fieldStart_ = ++position_ + 1;
    }

    std::vector<std::string>& fields_;
    std::string text_;
    std::size_t position_ = 0;
    std::size_t fieldStart_ = 0;
    bool isInsideQuotes_ = false;
};

}  // namespace

std::optional<KPXByteReader> KPXByteReader::Open(const std::string& path) {
    auto bytes = readFile(path);
    if (!bytes) return std::nullopt;
    return KPXByteReader{std::move(*bytes)};
}

// The comparison is unsigned because UTF-8 bytes above 127 would be negative in a signed char and
// be skipped as control bytes. Skipping also disposes of the LF that a CR LF leaves behind.
std::optional<std::string> KPXByteReader::ReadLine(bool skipEmptyLines) {
    while (skipEmptyLines && canRead() && static_cast<unsigned char>(mBuffer[mOffset]) < ' ') ++mOffset;
    if (!canRead()) return std::nullopt;
    const std::size_t start = mOffset;
    const std::size_t end = std::min(mBuffer.find_first_of("\r\n", start), mBuffer.size());
    // This may end up one past the buffer's size, which `canRead` takes as the end.
    mOffset = end + 1;
    return ReadLine(mBuffer, start, end - start);
}

std::map<std::string, std::string> KPXByteReader::ReadDictionary() {
    std::map<std::string, std::string> values;
    while (const auto line = ReadLine()) {
        const std::string_view text = *line;
        const std::size_t sign = text.find('=');
        // Passes over lines with no sign, no key or nothing after the sign. The line is never
        // empty here, so the subtraction cannot wrap. Only the first sign splits: "a=b=c" gives
        // "b=c" for "a".
        if (text.starts_with("//") || sign == 0 || sign >= text.size() - 1) continue;
        values[std::string(strings::trim(text.substr(0, sign)))] =
            withLineBreaks(strings::trim(text.substr(sign + 1)));
    }
    return values;
}

const std::vector<std::string>* KPXByteReader::ReadCSV() {
    mTemp.clear();
    RecordScanner record{mTemp};
    // Inside quotes an empty line belongs to the field and must not be skipped.
    while (const auto line = ReadLine(/*skipEmptyLines=*/!record.isInsideQuotes())) {
        if (record.addLine(*line)) return &mTemp;
    }
    // A record whose quotes are still open when the text runs out is dropped too.
    return nullptr;
}

}  // namespace ombrila
