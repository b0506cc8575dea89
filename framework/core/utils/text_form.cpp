/*
 * Turns type information and floating-point numbers into text for `textForm`.
 */
#include "framework/core/utils/text_form.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>
#include <fmt/format.h>

namespace ombrila {

std::string typeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence `free`; on failure it gives null and the raw name
    // is used.
    const std::unique_ptr<char, void (*)(void*)> demangled{
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free};
    const std::string name = demangled ? demangled.get() : type.name();
    // Searching back from the first '<' spares scopes inside template arguments: "a::Box<b::Item>"
    // gives "Box<b::Item>".
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

std::string numberText(float number) {
    return fmt::to_string(number);
}

std::string numberText(double number) {
    return fmt::to_string(number);
}

}  // namespace ombrila
