#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ombrila {

/// The files of the save folder. Any thread.
///
/// A "name" is relative to the save folder, and a "path" is a full one; one that leads out of the
/// save folder is refused. Bytes are held in strings. Writes are atomic. A failure is written to
/// the console and gives false or nothing, except that a failed existence test answers true, so
/// that nobody replaces a file that may be there.
class KPXFilesUtils {
public:
    static constexpr const char* LOG_NAME = "log.log";
    static constexpr const char* kSaveEnding = ".save";

    /// Throws std::invalid_argument when the name leads out, or there is no save folder yet.
    static std::string pathOf(std::string_view fileName);

    static bool ExistSave(const std::string& fileName, const std::string& dir = {});
    static bool ExistFile(const std::string& fileName);
    static bool ExistInStreamAssets(const std::string& fileName);
    static void DeleteSave(const std::string& fileName, const std::string& dir = {});
    static void deleteIfExist(const std::string& fileName);

    // These four take paths.

    static void CreateFolder(const std::string& folderName);
    static bool _exist(const std::string& folderName);
    static void _deleteFile(const std::string& folderName);
    static std::int64_t getSizeOfFile(const std::string& folderName);

    /// A file of the resource folder, by its name with its ending. Nothing is logged for a missing one.
    static std::optional<std::string> readResource(const std::string& fileName);

    // Save texts: a byte-order mark, the text and a line end.

    static bool writeSaveStringToFile(std::string_view toWrite, const std::string& fileName);
    /// With its line end. Nothing for a text that is shorter than two characters or starts with NUL.
    static std::optional<std::string> readSaveStringFromFile(const std::string& fileName);

    // Binary records (see binary_record.h).

    static bool writeByteToFile(std::string_view toWrite, const std::string& filePath,
                                bool forceCreationNewFile = true);
    static std::optional<std::string> readByteFromFile(const std::string& filePath);
    static std::optional<std::string> LoadFastBinary(const std::string& fileName,
                                                     const std::string& dir = {});

    /// Caches a picture file, encrypted, in the folder "backgrounds", which must exist.
    static bool ReSaveFastBinaryImage(const std::string& fileName, std::string_view imgToCompress);
    /// Throws std::runtime_error when the record does not decrypt.
    static std::optional<std::string> LoadFastBinaryImage(const std::string& pathToFile);

    /// The form of old saves: the encrypted text, in Base64, as one string record.
    static bool writeStringToFile(std::string_view toWrite, const std::string& filePath);
    static std::optional<std::string> readStringFromFile(const std::string& filePath);

    // The log file (log/log_file.cpp).

    /// Adds a stamped entry. Entries are buffered until one is forced, or enough have gathered.
    static void attachToLog(std::string_view oneLine, bool alwaysSave = false);
    static void writeLogToFile(std::string_view toWrite, const std::string& filePath,
                               bool forceCreationNewFile = false);
    /// Starts this run's part of the file, after dropping a file that has grown too large.
    static void createNewLogFile();
    static void removeLogFile();
    /// Writes out the buffer and a marker; call it before reading the file.
    static void addBeforeSending();
    /// Writes out the buffer.
    static void flushLog();
};

}  // namespace ombrila
