/*
 * Answers questions about the screen, the platform and the keyboard by reading the engine's device
 * at each call. The shape and size tests build on the longer and shorter side, so turning the
 * device does not change their answers. Only the diagonal is remembered between calls, and it is
 * forgotten when a run ends.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/base/run_end.h"
#include "engine/engine.h"
#include "framework/core/game_settings.h"
#include "framework/core/interface_root.h"
#include "framework/core/kpx.h"
#include "framework/core/utils/utils.h"

namespace ombrila {
namespace {

constexpr float kLargestPhoneInches = 6.5f;

/// Kept only once the game has started: before that the screen may still settle.
float knownDiagonal = -1;
// -1 means not measured yet, since the reader accepts only values above 0.
const OnRunEnd forgetDiagonal{[] { knownDiagonal = -1; }};

float longerSide() {
    return static_cast<float>(std::max(KPXUtils::getWidth(), KPXUtils::getHeight()));
}

float shorterSide() {
    return static_cast<float>(std::min(KPXUtils::getWidth(), KPXUtils::getHeight()));
}

}  // namespace

int KPXUtils::getWidth() {
    return engine().device().screen.width;
}

int KPXUtils::getHeight() {
    return engine().device().screen.height;
}

float KPXUtils::getRatio() {
    return longerSide() / shorterSide();
}

float KPXUtils::DeviceDiagonalSizeInInches() {
    if (knownDiagonal > 0) return knownDiagonal;
    const float dpi = engine().device().screen.dpi;
    // An unknown density gives infinity, which counts as a big screen and so as an iPad too.
    // Otherwise 2436x1125 at 458 dpi gives about 5.86 inches. Infinity is above 0, so it is
    // remembered like a measured size.
    const float diagonal = dpi > 0 ? std::hypot(longerSide() / dpi, shorterSide() / dpi)
                                   : std::numeric_limits<float>::infinity();
    if (KPXGameSettings::isGameStarted) knownDiagonal = diagonal;
    return diagonal;
}

bool KPXUtils::isBigScreen() {
    return DeviceDiagonalSizeInInches() > kLargestPhoneInches;
}

bool KPXUtils::isiPad() {
    const double ratio = getRatio();
    // 2048x1536 gives 1.333 and passes whatever its size; other shapes pass only by a diagonal
    // above 6.5 inches.
    const bool isFourByThree = ratio > 1.32 && ratio < 1.35;
    return isFourByThree || isBigScreen();
}

bool KPXUtils::isiPhoneXFamily() {
    // Cutting off the fraction makes the upper bound cover all below 0.466. 1125x2436 gives 461
    // and passes, 1080x1920 gives 562 and does not.
    const float thousandths = std::trunc(shorterSide() / longerSide() * 1000);
    return thousandths >= 459 && thousandths <= 465;
}

bool KPXUtils::isAndroid() {
    return engine().device().platform == Platform::Android;
}

bool KPXUtils::isiOS() {
    return engine().device().platform == Platform::iOS;
}

bool KPXUtils::isEditor() {
    return engine().device().platform == Platform::Editor;
}

bool KPXUtils::GetKey(Key key) {
    return engine().keyboard().wentDown(key);
}

bool KPXUtils::GetKeyDown(Key key) {
    return engine().keyboard().isHeld(key);
}

std::string KPXUtils::getDeviceInfoForLogString() {
    const Device& device = engine().device();
    return fmt::format(
        "\nDevice Name: {}\nDevice Model: {}\nSystem: {}\nLang: {}\nVersion: {}\nResSize: {}x{}"
        "\nResSizeCorr: {}x{}\nisXSized: {}",
        device.name, device.model, device.operatingSystem, KPX::country(), KPX::getGameVersion(), getWidth(),
        getHeight(), KPXRoot::getWidthUI(), KPXRoot::getHeightUI(), textForm(isiPhoneXFamily()));
}

void KPXUtils::printFullInfo() {
    KPX::i(getDeviceInfoForLogString());
}

}  // namespace ombrila
