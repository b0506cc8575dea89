/*
 * Makes a uniquely named folder under the system's temporary one and owns it until destruction.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace ombrila {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::string pattern = fs::temp_directory_path() / "ombrila-XXXXXX";
    // The call replaces the six X's in the string's own buffer, so `pattern` then holds the real
    // name.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("Cannot make " + pattern);
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // With an error code the removal does not throw on a file system error.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

fs::path TempFolder::write(const fs::path& name, std::string_view bytes) const {
    fs::create_directories((path_ / name).parent_path());
    std::ofstream{path_ / name, std::ios::binary} << bytes;
    return path_ / name;
}

}  // namespace ombrila
