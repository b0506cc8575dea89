#pragma once

#include <string>
#include <string_view>

namespace ombrila {

/// The address of a file below a folder's address. Each part of the path is escaped.
std::string urlBelow(std::string_view folderUrl, std::string_view path);

}  // namespace ombrila
