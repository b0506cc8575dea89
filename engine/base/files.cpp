/*
 * Reads and writes whole files through POSIX descriptors, each held by an owner that closes it on
 * early returns and exceptions too. Reading, appending and setting aside tell of failure in their
 * result, whereas the atomic write throws. That write keeps a strict order: fill a temporary file,
 * sync it, then rename it over the target.
 */
#include "engine/base/files.h"

#include <array>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ombrila {
namespace {

namespace fs = std::filesystem;

class OpenFile {
public:
    // The mode matters only when the file is created, and then lets only its owner read and write
    // it. O_CLOEXEC keeps the descriptor from programs started later.
    OpenFile(const fs::path& path, int flags) : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }

    explicit operator bool() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

void require(bool succeeded, const fs::path& path) {
    if (succeeded) return;
    // Saved before the message is built, since allocating memory may change errno.
    const int reason = errno;
    throw std::system_error(reason, std::generic_category(), "Cannot write " + path.string());
}

bool writeAll(const OpenFile& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.descriptor(), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        // A write may take less than it was given: if 4 of 10 bytes went out, the next round
        // offers the other 6.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void writeAndSync(const fs::path& path, std::string_view bytes) {
    // With O_NOFOLLOW a symbolic link under this name makes the opening fail, instead of sending
    // the bytes to wherever it points.
    const OpenFile file{path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW};
    require(static_cast<bool>(file) && writeAll(file, bytes), path);
    // Must succeed before the caller renames, or a power cut could leave the target's name on a
    // file whose contents never reached the disk.
    require(::fdatasync(file.descriptor()) == 0, path);
}

/// Opened without waiting: a FIFO would wait for its other end at the opening.
std::optional<std::size_t> regularSizeOf(const OpenFile& file) {
    struct stat facts {};
    // Asks the open descriptor and not the path, so the answer is about the very file that is then
    // used.
    if (!file || ::fstat(file.descriptor(), &facts) != 0 || !S_ISREG(facts.st_mode)) return std::nullopt;
    return static_cast<std::size_t>(facts.st_size);
}

}  // namespace

std::optional<std::string> readFile(const fs::path& path, std::size_t limit) {
    const OpenFile file{path, O_RDONLY | O_NONBLOCK};
    const std::optional<std::size_t> size = regularSizeOf(file);
    // The limit is inclusive. This size serves to refuse early and to reserve memory; the loop
    // below reads until the end, whatever was measured.
    if (!size || *size > limit) return std::nullopt;
    std::string bytes;
    bytes.reserve(*size);
    std::array<char, 1U << 16U> chunk;
    while (true) {
        const ssize_t count = ::read(file.descriptor(), chunk.data(), chunk.size());
        if (count == 0) return bytes;
        if (count > 0) {
            // It may have grown since it was measured.
            if (bytes.size() + static_cast<std::size_t>(count) > limit) return std::nullopt;
            bytes.append(chunk.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            return std::nullopt;
        }
    }
}

bool appendToFile(const fs::path& path, std::string_view bytes) {
    const OpenFile file{path, O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK};
    // A FIFO or device is refused before anything is written. False may also mean that part of the
    // bytes went in.
    return regularSizeOf(file) && writeAll(file, bytes);
}

void writeAtomically(const fs::path& target, std::string_view bytes) {
    // Beside the target, because a rename is atomic only within one file system. The name is
    // fixed, so that what a killed run leaves behind is reused by the next.
    const fs::path temporary = target.string() + ".new";
    try {
        writeAndSync(temporary, bytes);
        // Replaces the target in one step, so a reader finds either the old contents or the new,
        // never a mixture.
        require(::rename(temporary.c_str(), target.c_str()) == 0, target);
    } catch (const std::system_error&) {
        ::unlink(temporary.c_str());
        throw;
    }
}

std::optional<fs::path> setAside(const fs::path& damaged) {
    std::error_code error;
    fs::path kept = damaged.string() + ".damaged";
    // Takes the first free name of "x.damaged", "x.damaged2", "x.damaged3" and so on. The status
    // of the link itself is asked for, so a dangling link counts as taken.
    for (int number = 2; fs::exists(fs::symlink_status(kept, error)); ++number) {
        kept = damaged.string() + ".damaged" + std::to_string(number);
    }
    fs::rename(damaged, kept, error);
    if (error) return std::nullopt;
    return kept;
}

// Judges the name alone, without looking at the disk. "a/../b" is refused although it would stay
// inside, while "a..b" passes. A zero byte is refused because system calls would end the name
// there.
bool staysInsideFolder(std::string_view relativeName) {
    if (relativeName.empty() || relativeName.find('\0') != std::string_view::npos) return false;
    const fs::path path{relativeName};
    for (const fs::path& part : path) {
        if (part == "..") return false;
    }
    return path.is_relative();
}

}  // namespace ombrila
