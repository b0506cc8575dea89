#pragma once

#include <memory>

#include "engine/machine/device.h"

namespace ombrila {

/// The machine that the game runs on, as if it had the given screen.
class SdlDevice final : public Device {
public:
    explicit SdlDevice(Screen pretendedScreen = Screen::phone());
    ~SdlDevice() override;

    bool enableGyroscope(float samplesPerSecond) override;
    glm::vec3 angularVelocity() override;

private:
    struct Gyroscope;

    bool launch(const std::string& link) override;

    std::unique_ptr<Gyroscope> gyroscope_;
};

}  // namespace ombrila
