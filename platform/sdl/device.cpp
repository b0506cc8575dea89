/*
 * Gathers the facts about the machine once, in the constructor, from the environment, the system's
 * files, uname and SDL. The gyroscope is opened only on demand, and the angular velocity stays
 * zero until that has succeeded.
 */
#include "platform/sdl/device.h"

#include <cstdlib>
#include <fstream>

#include <SDL.h>
#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>
#include <sys/utsname.h>

#include "engine/base/owned.h"
#include "platform/sdl/subsystem.h"

namespace ombrila {
namespace {

std::string firstLineOf(const char* file) {
    // Stays empty when the file cannot be opened.
    std::string line;
    std::getline(std::ifstream{file}, line);
    return line;
}

/// The locale of messages, by the usual order of precedence.
std::string_view localeName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset: with LC_ALL empty and LANG at de_DE.UTF-8, the latter
        // is returned. The view points into the environment, so it should be used at once.
        if (value != nullptr && *value != '\0') return value;
    }
    return "en";
}

std::string processorName() {
    std::ifstream facts{"/proc/cpuinfo"};
    for (std::string line; std::getline(facts, line);) {
        const std::size_t colon = line.find(": ");
        // The first match is enough, as Linux repeats the line for each logical processor. Where
        // there is no such line the name is empty.
        if (line.starts_with("model name") && colon != std::string::npos) return line.substr(colon + 2);
    }
    return {};
}

/// The machine's own id is not meant to leave it, so the game uses a shorter digest (FNV-1a).
std::string machineIdentifier() {
    const std::string machineId = firstLineOf("/etc/machine-id");
    // A digest of the prefix alone would be the same on every machine without an id.
    if (machineId.empty()) return {};
    std::uint64_t digest = 0xCBF29CE484222325;
    for (const char byte : "ombrila" + machineId) {
        // The cast keeps a negative char from being sign-extended into the upper bits. The product
        // wraps at 64 bits, as the hash expects.
        digest = (digest ^ static_cast<std::uint8_t>(byte)) * 0x100000001B3;
    }
    return fmt::format("{:016x}", digest);
}

}  // namespace

// Members go in reverse order, so the sensor is closed before its subsystem stops.
struct SdlDevice::Gyroscope {
    Subsystem sensors{SDL_INIT_SENSOR};
    Owned<SDL_Sensor, SDL_SensorClose> sensor;
};

SdlDevice::SdlDevice(Screen pretendedScreen) {
    screen = pretendedScreen;
    language = languageOfLocale(localeName());
    if (utsname system{}; uname(&system) == 0) {
        name = system.nodename;
        operatingSystem = fmt::format("{} {}", &system.sysname[0], &system.release[0]);
        model = fmt::format("{} {}", SDL_GetPlatform(), &system.machine[0]);
    }
    processor = processorName();
    processorCount = SDL_GetCPUCount();
    memoryMegabytes = SDL_GetSystemRAM();
    identifier = machineIdentifier();
}

SdlDevice::~SdlDevice() = default;

// SDL samples a sensor at a rate of its own.
bool SdlDevice::enableGyroscope(float /*samplesPerSecond*/) {
    if (gyroscope_) return true;
    // Kept only once a sensor has opened. Otherwise it is dropped on return, subsystem included,
    // and a later call tries again.
    auto gyroscope = std::make_unique<Gyroscope>();
    for (int index = 0; index < SDL_NumSensors() && !gyroscope->sensor; ++index) {
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_GYRO) gyroscope->sensor.reset(SDL_SensorOpen(index));
    }
    if (gyroscope->sensor) gyroscope_ = std::move(gyroscope);
    return gyroscope_ != nullptr;
}

glm::vec3 SdlDevice::angularVelocity() {
    glm::vec3 velocity{0};
    if (gyroscope_)
        SDL_SensorGetData(gyroscope_->sensor.get(), glm::value_ptr(velocity), glm::vec3::length());
    return velocity;
}

bool SdlDevice::launch(const std::string& link) {
    return SDL_OpenURL(link.c_str()) == 0;
}

}  // namespace ombrila
