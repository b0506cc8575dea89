#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/save/cipher.h"

namespace ombrila {

/// Named tuning values of six kinds. Each kind has its own keys. Main thread only.
class KPXInterfaceData {
public:
    template <class T>
    using Values = std::map<std::string, T, std::less<>>;

    virtual ~KPXInterfaceData() = default;

    void addString(const std::string& key, std::string value) { dictionaryString[key] = std::move(value); }
    void addInt(const std::string& key, int value) { dictionaryInt[key] = value; }
    void addFloat(const std::string& key, float value) { dictionaryFloat[key] = value; }
    void addBool(const std::string& key, bool value) { dictionaryBool[key] = value; }
    void addIArray(const std::string& key, std::vector<int> value) {
        dictionaryIntArray[key] = std::move(value);
    }
    void addFArray(const std::string& key, std::vector<float> value) {
        dictionaryFloatArray[key] = std::move(value);
    }

    // A missing key logs a warning, and gives the default or null.

    std::string getString(std::string_view key, const std::string& defValue = {}) const;
    int getInt(std::string_view key, int defValue = 0) const;
    float getFloat(std::string_view key, float defValue = 0) const;
    bool getBool(std::string_view key, bool defValue = false) const;
    const std::vector<int>* getIArray(std::string_view key) const;
    const std::vector<float>* getFArray(std::string_view key) const;
    int getIArrayValue(std::string_view key, int position, int defValue = 0) const;
    float getFArrayValue(std::string_view key, int position, float defValue = 0) const;

    virtual void printAllInfo() const {}
    /// Logs every entry as "key = value".
    void logValues() const;

    Values<std::string> dictionaryString;
    Values<int> dictionaryInt;
    Values<float> dictionaryFloat;
    Values<bool> dictionaryBool;
    Values<std::vector<int>> dictionaryIntArray;
    Values<std::vector<float>> dictionaryFloatArray;
};

/// The store with its loaders. The kinds are "i", "f", "b", "s", "a" or "ai", and "af".
class KPXData : public KPXInterfaceData {
public:
    /// The vector of the data file: the setting "dataVector".
    static AesVector mainDataByte();

    /// Reads a tuning list: a JSON array of objects with "ID", "TYPE" and "VALUE". A failure is
    /// logged and gives false; the values before it stay.
    bool loadFromCloudJson(std::string_view text);
    /// Loads the downloaded file if it parses and the built-in resource if not, and tells the settings.
    void loadFromResourceFile(const std::string& defaultName, const std::string& updatedName);
    /// Keeps a tuning list as the data file `name`.
    static void saveToResourceFile(std::string_view text, const std::string& name);
    /// The resource "Data/" + name, with or without the ending ".txt"; empty when there is none.
    static std::string loadFileFromResources(const std::string& name);
    static void loadFromFileForGeneratingOnly(const std::string& /*path*/) {}

    // These throw std::invalid_argument on a value that does not parse.

    /// Lines of key, kind and value, with tabs between them.
    static void parseCSVData(KPXInterfaceData& data, std::string_view text);
    static void parseGlobalData(KPXInterfaceData& data, const std::string& key, std::string_view value,
                                std::string_view kind);
    static std::vector<int> toInt(std::string_view list);
    static std::vector<float> toFloat(std::string_view list);
    static std::vector<bool> toBool(std::string_view list);
    static std::vector<std::int64_t> toLong(std::string_view list);

    static std::string pathForData();
    /// Throws std::runtime_error when the bytes do not decrypt.
    static std::string readFromDec(std::string_view bytes);
    static std::string writeToEnc(std::string_view text);
};

}  // namespace ombrila
