#pragma once

#include <filesystem>

namespace ombrila {

/// The save folder, made if need be and kept from other games for as long as this lives.
class SaveFolder {
public:
    /// Throws std::runtime_error when the folder cannot be written, or another game has it.
    explicit SaveFolder(std::filesystem::path path);
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;
    ~SaveFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    int descriptor_ = -1;
};

}  // namespace ombrila
