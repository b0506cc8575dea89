/*
 * Joins a folder's address and a path: `h/` and `a/b` give `h/a/b`, as does `h`.
 */
#include "services/net/url.h"

#include "framework/core/kpx.h"
#include "framework/core/utils/strings.h"

namespace ombrila {

std::string urlBelow(std::string_view folderUrl, std::string_view path) {
    if (folderUrl.ends_with('/')) folderUrl.remove_suffix(1);
    std::string url{folderUrl};
    // Escaping part by part keeps the separating slashes intact.
    for (const std::string_view part : strings::split(path, "/")) url += "/" + KPX::escapeURL(part);
    return url;
}

}  // namespace ombrila
