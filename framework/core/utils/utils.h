#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/keyboard.h"
#include "engine/scene/node.h"
#include "framework/core/log/log_controller.h"

namespace ombrila {

/// Time, chance, the device and the scene, in the forms that the whole game uses.
class KPXUtils {
public:
    // The calendar, in UTC and whole units. Any thread.

    /// Since 1970.
    static std::int64_t getTimeInMiliseconds();
    static std::int64_t getTimeInSeconds();
    static std::int64_t getTimeInMinutes();
    /// Since 2010.
    static std::int64_t getTimeInMilisecondsShort();
    static std::int64_t getTimeInMSAsInt() { return getTimeInMilisecondsShort(); }
    static int getTimeInSecondsAsInt();
    static int getTimeInMinutesAsInt();
    /// The day of the year, from 1.
    static int getTodaysDay();
    /// Today's date as a count of days since 1 January 1970, by UTC and by the local clock. Unlike
    /// a day of the month or of the year, no later day has the same.
    static int getTodaysDate();
    static int getTodaysLocalDate();
    /// Counts from 3600 at midnight.
    static std::int64_t getTimeInSSinceBeginingOfTheDay();

    // The calendar, in local time. Any thread.

    /// Sunday is 0.
    static int getDayOfWeek();
    /// "12/31/2026 9:05:00"
    static std::string getFormatedRightNowTime();
    /// "12312026_090500"
    static std::string getFormatedNowAsFileName();
    /// Minutes since 1970 as "2026-12-31 09:05:00", on the 12-hour clock.
    static std::string formatDate(std::int64_t minutes);

    // Chance.

    /// Never `max`, unless it equals `min`.
    static int random(int min, int max);
    /// Both ends included.
    static float random(float min, float max);
    /// Draws elements out of `allElements`; nothing when it has too few.
    template <class T>
    static std::optional<std::vector<T>> randomFrom(std::vector<T>& allElements, int countToRandom) {
        if (std::ssize(allElements) < countToRandom) {
            KPXLogController::loge("Not enought items!!");
            return std::nullopt;
        }
        std::vector<T> drawn;
        while (std::ssize(drawn) < countToRandom) {
            const auto pick = allElements.begin() + random(0, static_cast<int>(allElements.size()));
            drawn.push_back(std::move(*pick));
            allElements.erase(pick);
        }
        return drawn;
    }

    // The device and the build.

    /// In pixels.
    static int getWidth();
    static int getHeight();
    /// The longer side over the shorter.
    static float getRatio();
    static float DeviceDiagonalSizeInInches();
    static bool isBigScreen();
    static bool isiPad();
    static bool isiPhoneXFamily();
    static bool isAndroid();
    static bool isiOS();
    static bool isEditor();
    static bool isDevVersion();
    static bool isReleaseVersion();
    static int getSceneID();
    /// Whether the key went down in this frame.
    static bool GetKey(Key key);
    /// Whether the key is held.
    static bool GetKeyDown(Key key);
    /// Sets the time scale.
    static void updateTime(float newTime);
    static std::string getUniqueID();
    static std::string getDeviceInfoForLogString();
    static void printFullInfo();
    static void takeAScreenshot(Component* /*parent*/) {}
    static void takeAScreenshotOfUI(Component* /*parent*/) {}
    static void takeAScreenshotOfGame(Component* /*parent*/) {}

    // Languages and letters.

    /// Sets the interface language that goes with a country code, and returns whether it knew one.
    static bool isLanguageSet(std::string_view lang);
    static bool isSmallLanguage(std::string_view lang);
    static bool isEmptyGridItem(std::string_view letter);

    // The scene. All accept null; `enable` and `disable` switch a component's whole node.

    static void enable(Node* go) { setActive(go, true); }
    static void enable(Component* go) { setActive(go ? &go->node() : nullptr, true); }
    static void disable(Node* go) { setActive(go, false); }
    static void disable(Component* go) { setActive(go ? &go->node() : nullptr, false); }
    static void StopAllCoroutines(Component* parentToStop);

    /// The T of the child with that name or path.
    template <class T>
    static T* findComponentFromChild(Node* parent, std::string_view childName) {
        Node* child = parent ? parent->find(childName) : nullptr;
        return child ? child->get<T>() : nullptr;
    }
    template <class T>
    static std::vector<T> populateArrayWithValue(int size, const T& value) {
        return std::vector<T>(size, value);
    }

    // Conversions.

    static std::vector<std::uint8_t> getByteArray(std::string_view data) {
        return {data.begin(), data.end()};
    }
    static std::string getString(const std::vector<std::uint8_t>& data) { return {data.begin(), data.end()}; }
    /// Throws std::runtime_error on a text that is not Base64.
    static std::string Base64Decode(std::string_view base64EncodedData);
    /// Without its dot.
    static std::string getExtension(std::string_view fileNameOrPath);
    static std::string readAllBytes(std::istream& reader);

private:
    static void setActive(Node* go, bool isActive);
};

}  // namespace ombrila
