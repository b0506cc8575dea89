#include <filesystem>
#include <utility>

#include "engine/base/files.h"
#include "framework/core/files/files_utils.h"
#include "framework/core/game_settings.h"
#include "framework/core/kpx.h"
#include "framework/core/log/attempt.h"
#include "framework/core/save/savable_game_config.h"

namespace ombrila {
namespace {

constexpr const char* kDefaultConfigFile = "gameConfigSave.save";
constexpr const char* kLoadFailed = "Error while loading config";

}  // namespace

void KPX::customSaveAs(KPXSavable* record) {
    if (!record) return;
    try {
        writeRecord(*record, record->getSaveName() + KPXFilesUtils::kSaveEnding);
    } catch (const std::exception& error) {
        exc(error, "Error while saving config -> " + textForm(*record));
    }
}

std::shared_ptr<KPXSavable> KPX::customLoadFrom(const std::string& saveName,
                                                const GenerateNewCustomSaveFile& generateNewObject) {
    std::shared_ptr<KPXSavable> record;
    attempt(kLoadFailed, [&] {
        if (existCustomSaveFrom(saveName)) {
            record = readRecord(saveName + KPXFilesUtils::kSaveEnding, generateNewObject);
        } else {
            i(saveName + " doesn't exist");
            record = generateNewObject();
            customSaveAs(record.get());
        }
    });
    return record;
}

bool KPX::existCustomSaveFrom(const std::string& saveName) {
    // A first save may still be on its way to the disk.
    if (KPX* root = instance()) root->waitUntilSaved();
    return KPXFilesUtils::ExistSave(saveName);
}

void KPX::saveConfig() {
    _saveConfigAs(kDefaultConfigFile);
}

void KPX::_saveConfigAs(const std::string& fileName) {
    if (KPXGameSettings::isInBackground) return;
    attempt("Error while saving config", [&] {
        const std::lock_guard lock{fileLockThis};
        if (!configGame) configGame = createNewGameConfig();
        writeRecord(*configGame, fileName);
    });
}

bool KPX::loadConfig() {
    waitUntilSaved();
    attempt(kLoadFailed, [this] {
        const std::lock_guard lock{fileLockThis};
        KPXGameSettings::isFirstOpen = !KPXFilesUtils::ExistFile(kDefaultConfigFile);
        configGame = createNewGameConfig();
        if (KPXGameSettings::isFirstOpen) {
            i("Config doesn't exist - it is first open");
            saveConfig();
        } else {
            readRecord(kDefaultConfigFile, [this] { return configGame; });
        }
    });
    return KPXGameSettings::isFirstOpen;
}

void KPX::writeRecord(KPXSavable& record, const std::string& fileName) {
    const std::lock_guard lock{fileLockThis};
    record.incSync();
    if (unkeptSaves_.contains(fileName) && !keepDamagedSave(fileName)) return;
    // A frame that finds a word saves, and must not wait for the disk to confirm the bytes.
    savesOnDisk_.give(fileName, [fileName, text = record.getJSONSaveString()] {
        const bool isWritten = KPXFilesUtils::writeSaveStringToFile(text, fileName);
        // The file layer tells only the console, which a release has switched off.
        if (!isWritten) e("Could not write " + fileName + "; the earlier save stands");
        runOnMain([isWritten] {
            if (KPX* root = instance()) root->noteWrite(isWritten);
        });
    });
}

void KPX::noteWrite(bool isWritten) {
    // Once is enough while the disk stays full, but a player who made room must hear of the next.
    if (isWritten) {
        isSavingFailureTold_ = false;
        return;
    }
    // Start-up hides what opens before the first screen; the next failure after it tells.
    if (!isFirstScreenShown_ || std::exchange(isSavingFailureTold_, true)) return;
    onSavingFails();
}

std::shared_ptr<KPXSavable> KPX::readRecord(const std::string& fileName,
                                            const GenerateNewCustomSaveFile& generate) {
    const std::lock_guard lock{fileLockThis};
    waitUntilSaved();
    const auto text = KPXFilesUtils::readSaveStringFromFile(fileName);
    std::shared_ptr<KPXSavable> record = text ? generate() : nullptr;
    if (!text || !KPXSavable::fromJSONSaveString(record.get(), *text)) keepDamagedSave(fileName);
    return record;
}

bool KPX::keepDamagedSave(const std::string& fileName) {
    const std::string path = KPXFilesUtils::pathOf(fileName);
    if (const auto kept = setAside(path)) {
        // Under its own name too until a save replaces it, or a run that ended before that save
        // would make the next one a first open.
        std::error_code ignored;
        std::filesystem::create_hard_link(*kept, path, ignored);
        e(fileName + " could not be read whole; it is kept as " + kept->filename().string());
    } else if (KPXFilesUtils::ExistFile(fileName)) {
        unkeptSaves_.insert(fileName);
        e(fileName + " could not be read whole nor kept under another name, so it is not replaced");
        return false;
    }
    unkeptSaves_.erase(fileName);
    return true;
}

}  // namespace ombrila
