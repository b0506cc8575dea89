/*
 * Finds the program's folders from the path of the running executable, so that the working
 * directory does not matter. The folder functions build on one another and look afresh at each
 * call, and the backend URL rests on their result.
 */
#include "app/installation.h"

#include <cctype>

#include <fmt/format.h>

#include "engine/machine/settings.h"

namespace ombrila {
namespace {

// Goes byte by byte, so a UTF-8 "é" becomes "%C3%A9", while slashes stay and keep the path's parts
// apart.
std::string escapedForUrl(const std::filesystem::path& path) {
    std::string escaped;
    for (const char character : path.string()) {
        const auto byte = static_cast<unsigned char>(character);
        const bool isPlain = (byte < 0x80 && std::isalnum(byte) != 0) ||
                             std::string_view{"/-._~"}.find(character) != std::string_view::npos;
        escaped += isPlain ? std::string{character} : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

}  // namespace

std::filesystem::path programFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path dataFolder() {
    const std::filesystem::path program = programFolder();
    std::error_code error;
    if (std::filesystem::is_directory(program / "resources", error)) return program;
    return program.parent_path() / "share" / "ombrila";
}

std::filesystem::path installedResources() {
    return dataFolder() / "resources";
}

void resolveBackend(Settings& settings) {
    constexpr std::string_view kScheme = "file:";
    const std::string backend = settings.text("backend");
    if (!backend.starts_with(kScheme) || backend.starts_with("file:/")) return;
    settings.set("backend", "file://" + escapedForUrl(dataFolder()) + "/" + backend.substr(kScheme.size()));
}

}  // namespace ombrila
