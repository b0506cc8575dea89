#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace ombrila {

enum class Platform { Desktop, Android, iOS, Editor };

enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Hindi,
    Unknown,
};

/// The language of a locale name such as "fr_CA.UTF-8".
SystemLanguage languageOfLocale(std::string_view locale);
/// The enumerator's name.
std::string_view nameOf(SystemLanguage language);

/// The screen that the game believes it is on. The window has its shape, at any size.
struct Screen {
    int width = 0;
    int height = 0;
    float dpi = 0;

    static constexpr Screen phone() { return {750, 1334, 326}; }
    static constexpr Screen tallPhone() { return {1125, 2436, 458}; }
    static constexpr Screen tablet() { return {1536, 2048, 264}; }
};

/// What the game may know of the machine, and the little that it may ask of it.
class Device {
public:
    virtual ~Device() = default;

    Platform platform = Platform::Desktop;
    Screen screen = Screen::phone();
    SystemLanguage language = SystemLanguage::English;
    std::string model;
    std::string name;
    std::string operatingSystem;
    std::string processor;
    std::string graphics;
    int processorCount = 1;
    int memoryMegabytes = 0;
    /// Stable for this machine; empty when it has none.
    std::string identifier;

    /// What the game wishes of the display; the back end follows as far as it can.
    struct FrameSettings {
        bool neverSleep = false;
        int verticalSyncEvery = 1;
        int targetFrameRate = 60;
        bool anisotropicFiltering = false;
    } frameSettings;

    /// Opens an http, https or mailto link. Any other is reported and refused.
    bool openLink(const std::string& link);

    /// Returns false when there is no gyroscope.
    virtual bool enableGyroscope(float /*samplesPerSecond*/) { return false; }
    /// Radians a second about x, y and z.
    virtual glm::vec3 angularVelocity() { return {}; }

private:
    virtual bool launch(const std::string& /*link*/) { return false; }
};

}  // namespace ombrila
