#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/save/json.h"

namespace ombrila {

/// A record that turns itself into a JSON object and back.
class JsonSerializableBase {
public:
    virtual ~JsonSerializableBase() = default;

    virtual Json getJSON() const;
    /// Returns false when some of it, or of a record inside it, could not be read. That is how the
    /// loader knows to keep a copy of the file before the next save replaces it.
    virtual bool fromJSON(const Json& /*jsonData*/) { return true; }

    virtual void decrypt() {}
    virtual void encrypt() {}
};

/// A record that is saved as a file of its own: Base64 of its encrypted JSON.
class KPXSavable : public JsonSerializableBase {
public:
    template <class T>
    using Records = std::vector<std::shared_ptr<T>>;

    std::int16_t apiSaveVersion = 1;
    std::int16_t saveVersion = 1;
    /// The number of saves so far.
    std::int64_t saveSync = 0;

    /// The file's name is this plus ".save".
    virtual std::string getSaveName() const { return "gameSave.save"; }
    void incSync() { ++saveSync; }

    std::string getJSONSaveString() const;
    /// Returns whether the record was read whole. A text that cannot be decoded is logged, and
    /// leaves the record as it was.
    static bool fromJSONSaveString(KPXSavable* record, std::string_view fromJSON);

    // Typed readers. A missing key gives the default; a value of another kind throws.

    static int readInt(std::string_view key, const Json& dict, int defValue = 0);
    static std::int64_t readLong(std::string_view key, const Json& dict, std::int64_t defValue = 0);
    static std::int16_t readShort(std::string_view key, const Json& dict, std::int16_t defValue = 0);
    static std::uint8_t readByte(std::string_view key, const Json& dict, std::uint8_t defValue = 0);
    static bool readBool(std::string_view key, const Json& dict, bool defValue = false);
    static float readFloat(std::string_view key, const Json& dict, float defValue = 0);
    /// JSON null is the empty text.
    static std::string readString(std::string_view key, const Json& dict, const std::string& defValue = {});

    // A missing key gives `defSize` zeros; an element out of range throws.

    static std::vector<std::uint8_t> readByteArray(std::string_view key, const Json& dict, int defSize);
    static std::vector<std::int16_t> readShortArray(std::string_view key, const Json& dict, int defSize);
    static std::vector<std::int64_t> readLongArray(std::string_view key, const Json& dict, int defSize);
    static std::vector<std::uint16_t> readUShortArray(std::string_view key, const Json& dict, int defSize);
    static std::vector<std::uint32_t> readUIntArray(std::string_view key, const Json& dict, int defSize);

    // A missing key or JSON null gives an empty result.

    static std::vector<int> readIntArray(std::string_view key, const Json& dict);
    static std::vector<int> readIntList(std::string_view key, const Json& dict);
    static std::vector<std::uint8_t> readByteList(std::string_view key, const Json& dict);
    static std::vector<std::string> readStringList(std::string_view key, const Json& dict);
    static std::map<std::string, std::string> readDictionaryArray(std::string_view key, const Json& dict);
    static Json readDictionary(std::string_view key, const Json& dict);

    // Records inside records. The readers return what the inner `fromJSON`s did.

    static void addObjectToDict(const std::string& key, const JsonSerializableBase* record, Json& dict);
    static void addIntArrayToDict(const std::string& key, const std::vector<int>& values, Json& dict);

    /// Stores nothing for an empty list.
    template <class T>
    static void addObjectListToDict(const std::string& key, const Records<T>& records, Json& dict) {
        if (records.empty()) return;
        Json& list = startList(key, dict);
        for (const auto& record : records) append(record.get(), list);
    }
    template <class T>
    static void addObjectArrayToDict(const std::string& key, const Records<T>& records, Json& dict) {
        addObjectListToDict(key, records, dict);
    }
    template <class T>
    static void addDictionaryAsListToDict(const std::string& key,
                                          const std::map<int, std::shared_ptr<T>>& records, Json& dict) {
        Json& list = startList(key, dict);
        for (const auto& entry : records) append(entry.second.get(), list);
    }

    template <class T>
    static bool readObject(std::string_view key, std::shared_ptr<T>& record, const Json& dict) {
        const Json* value = findNonNull(key, dict);
        record = value ? std::make_shared<T>() : nullptr;
        return !value || record->fromJSON(*value);
    }
    template <class T>
    static bool readListOfObjects(std::string_view key, Records<T>& records, const Json& dict) {
        bool isWhole = true;
        records.clear();
        forEachElement(key, dict, [&](const Json& element) {
            isWhole = records.emplace_back(std::make_shared<T>())->fromJSON(element) && isWhole;
        });
        return isWhole;
    }
    /// A missing key gives `defSize` empty slots.
    template <class T>
    static bool readArrayOfObjects(std::string_view key, Records<T>& records, const Json& dict, int defSize) {
        if (findNonNull(key, dict)) return readListOfObjects(key, records, dict);
        records.assign(defSize, nullptr);
        return true;
    }

private:
    static const Json* findNonNull(std::string_view key, const Json& dict);
    static void forEachElement(std::string_view key, const Json& dict,
                               const std::function<void(const Json&)>& visit);
    static Json& startList(const std::string& key, Json& dict);
    static void append(const JsonSerializableBase* record, Json& list);
};

}  // namespace ombrila
