/*
 * Writes C++ source from a store's values. One pass per kind appends to both texts in step, so
 * that a declaration in `statics` has its matching assignment in `updates`. Entries follow the
 * order of the maps, so the same data gives the same text.
 */
#include "framework/core/data/holder_source.h"

#include <fmt/format.h>

#include "framework/core/data/tuning_data.h"
#include "framework/core/utils/strings.h"

namespace ombrila {
namespace {

template <class T>
std::string literal(const T& value) {
    return fmt::to_string(value);
}

// The debug format adds the quotes and escapes quotes, backslashes and line breaks inside, which a
// plain copy would leave to break the literal.
std::string literal(const std::string& text) {
    return fmt::format("{:?}", text);
}

template <class T>
std::string literal(const std::vector<T>& list) {
    return fmt::format("{{{}}}", fmt::join(list, ", "));
}

template <class T>
void addKind(HolderSource& source, const KPXInterfaceData::Values<T>& values, std::string_view kind,
             std::string_view holderClass) {
    const std::string heading = "// " + strings::asciiUpper(kind) + "\n";
    // `toType` would pass "string" through unchanged, without its namespace.
    const std::string type = kind == "string" ? "std::string" : HolderSource::toType(kind);
    const std::string getter = HolderSource::getGetFromDataDepenedsOnType(kind);
    // The array getters return a pointer, while the generated field holds the list itself.
    const char* dereference = getter.ends_with("Array") ? "*" : "";
    source.statics += heading;
    source.updates += heading;
    for (const auto& [key, value] : values) {
        source.statics += fmt::format("static inline {} Data_{} = {};\n", type, key, literal(value));
        // For a float "speed" in a class Holder this writes: Holder::Data_speed =
        // data.getFloat("speed");
        source.updates +=
            fmt::format("{0}::Data_{1} = {2}data.{3}(\"{1}\");\n", holderClass, key, dereference, getter);
    }
}

}  // namespace

HolderSource::HolderSource(const KPXInterfaceData& data, std::string_view holderClass) {
    addKind(*this, data.dictionaryString, "string", holderClass);
    addKind(*this, data.dictionaryInt, "int", holderClass);
    addKind(*this, data.dictionaryFloat, "float", holderClass);
    addKind(*this, data.dictionaryBool, "bool", holderClass);
    addKind(*this, data.dictionaryIntArray, "ai", holderClass);
    addKind(*this, data.dictionaryFloatArray, "af", holderClass);
}

// Anything unrecognised counts as a string, and "string" itself relies on that. Except for "ai"
// and "af", these names are not the kinds of a tuning list: "i" would give "getString". Case is
// ignored here but not in `toType`.
std::string HolderSource::getGetFromDataDepenedsOnType(std::string_view kind) {
    const std::string lower = strings::asciiLower(kind);
    if (lower == "int") return "getInt";
    if (lower == "float") return "getFloat";
    if (lower == "bool") return "getBool";
    if (lower == "af") return "getFArray";
    if (lower == "ai") return "getIArray";
    return "getString";
}

std::string HolderSource::toType(std::string_view kind) {
    if (kind == "ai") return "std::vector<int>";
    if (kind == "af") return "std::vector<float>";
    return std::string(kind);
}

}  // namespace ombrila
