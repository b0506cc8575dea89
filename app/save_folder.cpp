#include "app/save_folder.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace ombrila {
namespace {

/// Tried rather than asked, because permissions alone say yes to root anywhere.
void requireWritable(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) {
        std::string probe = folder / ".probe-XXXXXX";
        if (const int descriptor = ::mkstemp(probe.data()); descriptor >= 0) {
            ::close(descriptor);
            ::unlink(probe.c_str());
            return;
        }
        error = {errno, std::generic_category()};
        // A full disk may be freed while the game runs, and until then the old save stays whole.
        if (error == std::errc::no_space_on_device) return;
    }
    throw std::runtime_error("cannot write to the save folder " + folder.string() + ": " + error.message());
}

}  // namespace

SaveFolder::SaveFolder(std::filesystem::path path) : path_(std::move(path)) {
    requireWritable(path_);
    // The lock is on the folder itself, so it leaves no file and ends with the process however that ends.
    descriptor_ = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) {
        throw std::runtime_error("cannot open the save folder " + path_.string() + ": " +
                                 std::generic_category().message(errno));
    }
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(descriptor_);
        throw std::runtime_error("another game is running on the save folder " + path_.string());
    }
}

SaveFolder::~SaveFolder() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace ombrila
