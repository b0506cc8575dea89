#include <mutex>
#include <utility>

#include "engine/base/files.h"
#include "engine/base/run_end.h"
#include "engine/engine.h"
#include "framework/core/files/files_utils.h"
#include "framework/core/game_settings.h"
#include "framework/core/log/console.h"
#include "framework/core/utils/utils.h"

namespace ombrila {
namespace {

constexpr std::size_t kFullBufferSize = 512;
constexpr std::int64_t kLargestFileKilobytes = 1500;
constexpr const char* kFormerLogName = "logs.log";

std::mutex bufferMutex;
/// Whole entries, each with its line end.
std::string logToAdd;

const OnRunEnd dropBuffer{[] { logToAdd.clear(); }};

std::string logPath() {
    return KPXGameSettings::gameSavePath + KPXFilesUtils::LOG_NAME;
}

bool append(const std::string& path, std::string_view text) {
    return appendToFile(path, text);
}

void reportFailedWrite(const std::string& path) {
    console::write(LogType::Error, "writeLogToFile: cannot write " + path);
}

/// Empties the buffer into the file, or into nothing while there is no save folder.
void writeOut(std::unique_lock<std::mutex> lock) {
    const bool isLost =
        !logToAdd.empty() && !KPXGameSettings::gameSavePath.empty() && !append(logPath(), logToAdd);
    logToAdd.clear();
    // The console's handler may log in its turn.
    lock.unlock();
    if (isLost) reportFailedWrite(logPath());
}

}  // namespace

void KPXFilesUtils::attachToLog(std::string_view oneLine, bool alwaysSave) {
    // Outside a run there is neither a clock nor a file.
    if (!Engine::current()) return;
    std::unique_lock lock{bufferMutex};
    const bool isDue = alwaysSave || logToAdd.size() >= kFullBufferSize;
    logToAdd.append(KPXUtils::getFormatedRightNowTime()).append(" | ").append(oneLine).append("\n");
    if (isDue) writeOut(std::move(lock));
}

void KPXFilesUtils::flushLog() {
    writeOut(std::unique_lock{bufferMutex});
}

void KPXFilesUtils::writeLogToFile(std::string_view toWrite, const std::string& filePath,
                                   bool forceCreationNewFile) {
    if (forceCreationNewFile) _deleteFile(logPath());
    if (!append(filePath, std::string(toWrite) + "\n")) reportFailedWrite(filePath);
}

void KPXFilesUtils::createNewLogFile() {
    if (KPXGameSettings::gameSavePath.empty()) return reportFailedWrite(LOG_NAME);
    deleteIfExist(kFormerLogName);
    // One that is no regular file takes no lines; it is kept as a damaged one would be.
    if (std::error_code error; ExistFile(LOG_NAME) && !std::filesystem::is_regular_file(logPath(), error)) {
        setAside(logPath());
    }
    if (ExistFile(LOG_NAME)) {
        const std::int64_t kilobytes = getSizeOfFile(logPath()) / 1024;
        console::write(LogType::Log, "SIZE OF LOG FILE: " + std::to_string(kilobytes));
        if (kilobytes > kLargestFileKilobytes) _deleteFile(logPath());
    }
    writeLogToFile("\n\n============================================\nNEW LOG FILE\n" +
                       KPXUtils::getDeviceInfoForLogString() +
                       "\nDATE: " + KPXUtils::getFormatedRightNowTime() + "\n",
                   logPath());
}

void KPXFilesUtils::removeLogFile() {
    _deleteFile(logPath());
    createNewLogFile();
}

void KPXFilesUtils::addBeforeSending() {
    attachToLog("Sending logs....", /*alwaysSave=*/true);
}

}  // namespace ombrila
