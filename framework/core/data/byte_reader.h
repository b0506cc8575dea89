#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ombrila {

/// Reads UTF-8 text as lines, as "key = value" lines or as comma-separated records.
class KPXByteReader {
public:
    explicit KPXByteReader(std::string bytes) : mBuffer(std::move(bytes)) {}
    /// Nothing when the file cannot be read.
    static std::optional<KPXByteReader> Open(const std::string& path);

    bool canRead() const { return mOffset < mBuffer.size(); }

    static std::string ReadLine(std::string_view buffer, std::size_t start, std::size_t count) {
        return std::string(buffer.substr(start, count));
    }
    /// A line ends at one CR or LF. Skipping passes over all control bytes before it.
    std::optional<std::string> ReadLine(bool skipEmptyLines = true);
    /// All the remaining lines, except those that begin with "//".
    std::map<std::string, std::string> ReadDictionary();
    /// The next record's fields, valid until the next call; null at the end. A quoted field may
    /// hold commas, doubled quotes and line ends, and a backslash with an n is a line break.
    const std::vector<std::string>* ReadCSV();

private:
    std::string mBuffer;
    std::size_t mOffset = 0;
    std::vector<std::string> mTemp;
};

}  // namespace ombrila
