/*
 * Reads, writes, tests and deletes files under the save folder, and reads resources. Save names
 * and paths alike are resolved through pathOf, and file access runs inside resultOr or succeeds,
 * which turn a thrown failure into a console line and a neutral answer. Three stored forms exist
 * side by side, each with its own writer and reader: plain save text, byte records and encrypted
 * string records.
 */
#include "framework/core/files/files_utils.h"

#include <filesystem>
#include <stdexcept>

#include "engine/base/files.h"
#include "engine/base/utf8.h"
#include "engine/engine.h"
#include "framework/core/files/binary_record.h"
#include "framework/core/game_settings.h"
#include "framework/core/kpx.h"
#include "framework/core/log/console.h"
#include "framework/core/save/cipher.h"

namespace ombrila {
namespace {

namespace fs = std::filesystem;
using Bytes = std::optional<std::string>;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// The operation's result; or, when it throws, a line on the console and `neutral`.
template <class Result, class Operation>
Result resultOr(Result neutral, const std::string& failure, Operation operation) {
    // Catches what derives from std::exception; anything else passes through. Callers resolve
    // their paths inside the operation, so that a refused path is reported like a failed read.
    try {
        return operation();
    } catch (const std::exception& error) {
        console::write(LogType::Error, failure + "\n" + error.what());
        return neutral;
    }
}

template <class Operation>
bool succeeds(const std::string& failure, Operation operation) {
    return resultOr(false, failure, [&] {
        operation();
        return true;
    });
}

void requireInside(std::string_view name) {
    if (!staysInsideFolder(name)) throw std::invalid_argument("The name leads out of its folder");
}

// Turns a full path back into a name and lets pathOf check it. With the folder "/s/", the path
// "/s//a.save" has its name at 4 and gives "a.save", while "/s/" alone gives ".", the folder
// itself. While the save folder is still empty, any path passes the prefix test and pathOf throws.
fs::path insideSaveFolder(const std::string& path) {
    const std::string& folder = KPXGameSettings::gameSavePath;
    if (!path.starts_with(folder)) throw std::invalid_argument("The path is not in the save folder");
    const std::size_t nameAt = path.find_first_not_of('/', folder.size());
    return KPXFilesUtils::pathOf(nameAt == std::string::npos ? "." : path.substr(nameAt));
}

fs::path insideResources(const std::string& fileName) {
    requireInside(fileName);
    return engine().resourceFolder() / fileName;
}

/// A saved record, the player's state in a few kilobytes or an old one.
constexpr std::size_t kLargestSaveText = std::size_t{4} << 20U;
/// A binary record: the largest are a language's newer levels, about 1 MB, and cached pictures of 2 MB.
constexpr std::size_t kLargestBinaryRecord = std::size_t{16} << 20U;

std::string readWhole(const fs::path& path, std::size_t limit) {
    if (Bytes bytes = readFile(path, limit)) return std::move(*bytes);
    throw std::runtime_error("The file cannot be read, is no regular file, or is too large");
}

// Pictures have a vector of their own, apart from encryptVector, which a game may replace.
AesVector saveImgVector() {
    return cipher::vectorSetting("imageVector");
}

}  // namespace

std::string KPXFilesUtils::pathOf(std::string_view fileName) {
    if (KPXGameSettings::gameSavePath.empty()) throw std::invalid_argument("There is no save folder yet");
    requireInside(fileName);
    return KPXGameSettings::gameSavePath + std::string(fileName);
}

// The parts are joined as they stand, so `dir` must bring its own slash: "a" in "b/" becomes
// "b/a.save".
bool KPXFilesUtils::ExistSave(const std::string& fileName, const std::string& dir) {
    return ExistFile(dir + fileName + kSaveEnding);
}

bool KPXFilesUtils::ExistFile(const std::string& fileName) {
    return _exist(KPXGameSettings::gameSavePath + fileName);
}

bool KPXFilesUtils::ExistInStreamAssets(const std::string& fileName) {
    return resultOr(true, "ExistInStreamAssets: " + fileName,
                    [&] { return fs::exists(insideResources(fileName)); });
}

void KPXFilesUtils::DeleteSave(const std::string& fileName, const std::string& dir) {
    _deleteFile(KPXGameSettings::gameSavePath + dir + fileName + kSaveEnding);
}

// A failed test counts as existing, so the deletion is then tried and reports its own failure.
void KPXFilesUtils::deleteIfExist(const std::string& fileName) {
    if (ExistFile(fileName)) {
        _deleteFile(KPXGameSettings::gameSavePath + fileName);
    } else {
        KPX::i("File doesn't exist - skipping... " + fileName);
    }
}

void KPXFilesUtils::CreateFolder(const std::string& folderName) {
    succeeds("CreateFolder: " + folderName, [&] {
        const fs::path folder = insideSaveFolder(folderName);
        if (!fs::exists(folder)) fs::create_directories(folder);
    });
}

bool KPXFilesUtils::_exist(const std::string& folderName) {
    return resultOr(true, "_exist: " + folderName, [&] { return fs::exists(insideSaveFolder(folderName)); });
}

void KPXFilesUtils::_deleteFile(const std::string& folderName) {
    // Removing a missing file is no error, but a folder that still has contents throws.
    succeeds("_deleteFile: " + folderName, [&] { fs::remove(insideSaveFolder(folderName)); });
}

std::int64_t KPXFilesUtils::getSizeOfFile(const std::string& folderName) {
    // A missing file is a failure here: it is logged and gives 0, the same answer as for an empty
    // file.
    return resultOr<std::int64_t>(0, "getSizeOfFile: " + folderName, [&] {
        return static_cast<std::int64_t>(fs::file_size(insideSaveFolder(folderName)));
    });
}

Bytes KPXFilesUtils::readResource(const std::string& fileName) {
    return resultOr(Bytes{}, "readResource: " + fileName,
                    [&] { return readFile(insideResources(fileName)); });
}

bool KPXFilesUtils::writeSaveStringToFile(std::string_view toWrite, const std::string& fileName) {
    return succeeds("writeSaveStringToFile: " + fileName, [&] {
        writeAtomically(pathOf(fileName), std::string(kByteOrderMark).append(toWrite).append("\n"));
    });
}

Bytes KPXFilesUtils::readSaveStringFromFile(const std::string& fileName) {
    return resultOr(Bytes{}, "readSaveStringFromFile: " + fileName, [&]() -> Bytes {
        const std::string bytes = readWhole(pathOf(fileName), kLargestSaveText);
        const std::string_view text = utf8::withoutByteOrderMark(bytes);
        // The slice is tested first, since it is empty for an empty text too and front() needs a
        // character. The stored line end counts: a saved "a" comes back as two characters, while a
        // saved empty text leaves one and gives nothing.
        if (utf8::slice(text, 1, 1).empty() || text.front() == '\0') return std::nullopt;
        return std::string(text);
    });
}

bool KPXFilesUtils::writeByteToFile(std::string_view toWrite, const std::string& filePath,
                                    bool forceCreationNewFile) {
    return succeeds("writeByteToFile: " + filePath, [&] {
        const fs::path path = insideSaveFolder(filePath);
        // An earlier file that cannot be read throws here, before the write, and so stays as it
        // was.
        const std::string earlier =
            !forceCreationNewFile && fs::exists(path) ? readWhole(path, kLargestBinaryRecord) : "";
        writeAtomically(path, earlier + binary_record::packBytes(toWrite));
    });
}

Bytes KPXFilesUtils::readByteFromFile(const std::string& filePath) {
    return resultOr(Bytes{}, "readByteFromFile: " + filePath, [&]() -> Bytes {
        const fs::path path = insideSaveFolder(filePath);
        // Asked first, so that a missing file gives nothing without a line on the console.
        if (!fs::exists(path)) return std::nullopt;
        // The view points into the temporary from readWhole, so it must be copied within this
        // statement.
        return std::string(binary_record::unpackBytes(readWhole(path, kLargestBinaryRecord)));
    });
}

Bytes KPXFilesUtils::LoadFastBinary(const std::string& fileName, const std::string& dir) {
    return readByteFromFile(KPXGameSettings::gameSavePath + dir + fileName + kSaveEnding);
}

bool KPXFilesUtils::ReSaveFastBinaryImage(const std::string& fileName, std::string_view imgToCompress) {
    if (imgToCompress.empty()) {
        KPX::e("Image to compress is empty!");
        return false;
    }
    // writeByteToFile guards itself, but its arguments are worked out before it is entered. This
    // guard covers a failed encryption or a refused name.
    return resultOr(false, "ReSaveFastBinaryImage: " + fileName, [&] {
        return writeByteToFile(cipher::encrypt(imgToCompress, saveImgVector()),
                               pathOf("backgrounds/" + fileName));
    });
}

Bytes KPXFilesUtils::LoadFastBinaryImage(const std::string& pathToFile) {
    const Bytes encrypted = readByteFromFile(pathToFile);
    // Decryption lies outside the guard of readByteFromFile, so its exceptions reach the caller.
    return encrypted ? Bytes{cipher::decrypt(*encrypted, saveImgVector())} : std::nullopt;
}

bool KPXFilesUtils::writeStringToFile(std::string_view toWrite, const std::string& filePath) {
    return succeeds("writeStringToFile: " + filePath, [&] {
        // Encryption, then Base64, then the record; readStringFromFile undoes them in reverse and
        // needs the same encryptVector.
        const std::string text = cipher::toBase64(cipher::encrypt(toWrite, KPXGameSettings::encryptVector));
        writeAtomically(insideSaveFolder(filePath), binary_record::packString(text));
    });
}

Bytes KPXFilesUtils::readStringFromFile(const std::string& filePath) {
    return resultOr(Bytes{}, "readStringFromFile: " + filePath, [&] {
        // The limit applies to the stored form, which Base64 makes about a third larger than the
        // encrypted bytes. `stream` must outlive the view that unpackString returns.
        const std::string stream = readWhole(insideSaveFolder(filePath), kLargestSaveText);
        return cipher::decrypt(cipher::fromBase64(binary_record::unpackString(stream)),
                               KPXGameSettings::encryptVector);
    });
}

}  // namespace ombrila
