#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/draw/picture.h"

namespace ombrila {

class PictureCodec;

/// Makes the pictures that have a texture of their own. Any thread may use it.
class PictureFiles {
public:
    PictureFiles(std::filesystem::path resourceFolder, PictureCodec& codec)
        : resourceFolder_(std::move(resourceFolder)), codec_(codec) {}

    /// Shares the picture with whoever holds it already. With `decodeAhead`, a worker starts on it.
    Picture fromResource(std::string_view name, bool decodeAhead);
    Picture fromBytes(std::string bytes);

private:
    std::shared_ptr<const Sprite> open(std::string_view name) const;

    std::filesystem::path resourceFolder_;
    PictureCodec& codec_;
    std::mutex mutex_;
    std::map<std::string, std::weak_ptr<const Sprite>, std::less<>> opened_;
};

}  // namespace ombrila
