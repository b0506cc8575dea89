/*
 * Reads and writes records as plain JSON text and passes another logger's messages on. `SaveCFG`
 * and `LoadConfig` get their path from `pathOfSave`, while `readConfigObjectFromFile` and
 * `writeObjectToFile` take a finished one.
 */
#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "framework/core/data/json_text.h"
#include "framework/core/files/files_utils.h"
#include "framework/core/log/attempt.h"
#include "game/model/game_root.h"

namespace ombrila {

std::string GameRoot::pathOfSave(const std::string& name) {
    return KPXFilesUtils::pathOf(name + KPXFilesUtils::kSaveEnding);
}

void GameRoot::SaveCFG(const GameConfig& state, const std::string& fileName) {
    attempt("Error while saving config",
            [&] { writeAtomically(pathOfSave(fileName), state.getJSONAsString()); });
}

bool GameRoot::readObjectInto(JsonSerializableBase& object, const std::string& path) {
    // A file that cannot be read counts as empty text, so it fails the object test below just as
    // damaged text does, and `readConfigObjectFromFile` then returns null.
    const Json json = parseJsonOrNull(KPXFilesUtils::readByteFromFile(path).value_or(""));
    if (json.is_object() && object.fromJSON(json)) return true;
    e("Error while reading config file - making a cpy!");
    return false;
}

void GameRoot::writeObjectToFile(const JsonSerializableBase& object, const std::string& path) {
    if (!KPXFilesUtils::writeByteToFile(object.getJSON().dump(), path)) e("writeObjectToFile: " + path);
}

void GameRoot::VelqoLog::LogFormat(LogType logType, std::string_view text) {
    // Plain messages are dropped; the other types, warnings among them, go out at the error level.
    if (logType != LogType::Log) KPXLogController::loge(text);
}

void GameRoot::VelqoLog::LogException(const std::exception& error) {
    KPXLogController::logexc(&error, "Catched exception!");
}

}  // namespace ombrila
