#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <typeinfo>

namespace ombrila {

/// The class's name as the source spells it, without its namespace: "DialogUI".
std::string typeName(const std::type_info& type);

/// The shortest text that reads back as the same number.
std::string numberText(float number);
std::string numberText(double number);

/// A value as the log shows it: "True" or "False", a number, a text, or else the name of its class.
template <class T>
std::string textForm(const T& value) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::integral<T>) {
        return std::to_string(value);
    } else if constexpr (std::floating_point<T>) {
        return numberText(value);
    } else if constexpr (std::convertible_to<T, std::string_view>) {
        return std::string(value);
    } else {
        return typeName(typeid(value));
    }
}

}  // namespace ombrila
