/*
 * Gives static access to the running root and what it owns, and adds build checks, log shortcuts
 * and JSON readers. The accessors go through `instance()`, so without a root they give null, and
 * the texts read from `mainSettings()` come out empty. The build checks read a static setting and
 * need no root. Log calls end in `KPXLogController`, which filters debug, info and warning lines
 * by level.
 */
#include "framework/core/kpx.h"

#include <nlohmann/json.hpp>

#include "engine/base/run_end.h"
#include "engine/engine.h"
#include "framework/core/data/plain_text.h"
#include "framework/core/data/tuning_data.h"
#include "framework/core/game_settings.h"
#include "framework/core/log/log_controller.h"
#include "framework/core/save/savable_game_config.h"
#include "framework/core/utils/strings.h"

namespace ombrila {
namespace {

std::int64_t uniqueAnimID = 1;
const OnRunEnd restartAnimIDs{[] { uniqueAnimID = 1; }};

}  // namespace

KPX::KPX() : dataGame(std::make_unique<KPXData>()), savesOnDisk_(engine().workers()) {}

// Defined here because destroying `dataGame` needs the complete `KPXData`, which the header only
// declares.
KPX::~KPX() = default;

KPX* KPX::instance() {
    return _instance.get();
}

KPXSavableGameConfig* KPX::conf() {
    // With a root the result is still null until `configGame` is set, and that case logs nothing.
    if (instance()) return instance()->configGame.get();
    e("conf() - instance is null!!");
    return nullptr;
}

KPXGameSettings* KPX::mainSettings() {
    if (!instance()) e("mainSettings() - instance is null!!");
    return ofRoot(&KPX::mainSettingsGame);
}

KPXData* KPX::data() {
    return instance() ? instance()->dataGame.get() : nullptr;
}

bool KPX::isRelease() {
    return KPXGameSettings::versionType == KPXVersionType::Release;
}

bool KPX::isTestVersion() {
    return KPXGameSettings::versionType == KPXVersionType::Test;
}

bool KPX::isDeveloperVersion() {
    return KPXGameSettings::versionType == KPXVersionType::Developer;
}

std::string KPX::gameName() {
    const KPXGameSettings* settings = mainSettings();
    return settings ? settings->gameName : "";
}

std::string KPX::feedbackEmail() {
    const KPXGameSettings* settings = mainSettings();
    return settings ? settings->feedbackEmail : "";
}

std::string KPX::getGameVersion() {
    return std::string("v") + Engine::applicationVersion();
}

std::int64_t KPX::getNewUniqueAnimID() {
    return uniqueAnimID++;
}

void KPX::increaseWatchedAds() {
    if (KPXSavableGameConfig* config = conf()) config->incrementWatchedAds();
}

void KPX::d(std::string_view text) {
    // Two gates: a release build drops the line at once, and elsewhere it still needs `logLevel`
    // at Debug or above, while the level starts at Info.
    if (!isRelease()) KPXLogController::logd(text);
}

void KPX::fd(std::string_view text, std::string_view filter) {
    // Filter "ads" with text "ready" logs "ads> ready".
    d(std::string(filter).append("> ").append(text));
}

void KPX::i(std::string_view text) {
    KPXLogController::logi(text);
}

void KPX::w(std::string_view text) {
    KPXLogController::logw(text);
}

void KPX::e(std::string_view text) {
    KPXLogController::loge(text);
}

void KPX::exc(const std::exception& error, std::string_view text) {
    KPXLogController::logexc(&error, text);
}

void KPX::exc(std::string_view text) {
    KPXLogController::logexc(nullptr, text);
}

int KPX::fromJsonToInt(std::string_view name, const Json& object) {
    const auto member = object.find(name);
    return member == object.end() ? 0 : strings::toNumber<int>(plainText(*member)).value_or(0);
}

bool KPX::fromJsonToBool(std::string_view name, const Json& object) {
    // Only a positive number counts as true: 2 gives true, while 0, -1 and a missing member give
    // false.
    return fromJsonToInt(name, object) > 0;
}

}  // namespace ombrila
