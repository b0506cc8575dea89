/*
 * Reads and writes single named values in the engine's preferences. The writers go through
 * changeAndSave, which saves the store after each change, while the readers fall back to the
 * caller's default. An empty name is never passed on: a write does nothing and a read returns the
 * default.
 */
#include <cmath>
#include <string>

#include "engine/engine.h"
#include "framework/core/kpx.h"

namespace ombrila {
namespace {

// Change gets the store by reference and runs before save, so a change that throws is not followed
// by a save.
template <class Change>
void changeAndSave(const std::string& name, Change change) {
    if (name.empty()) return;
    change(engine().preferences());
    engine().preferences().save();
}

}  // namespace

void KPX::saveIntSetting(const std::string& name, std::int64_t value) {
    changeAndSave(name, [&](Preferences& store) { store.setLong(name, value); });
}

void KPX::saveFloatSetting(const std::string& name, float value) {
    // The file has no way to write one, and would read as damaged.
    if (!std::isfinite(value)) {
        // With an empty name the value is dropped without a message, as in the other writers.
        if (!name.empty()) e("The preference " + name + " cannot hold " + std::to_string(value));
        return;
    }
    changeAndSave(name, [&](Preferences& store) { store.setFloat(name, value); });
}

void KPX::saveTextSetting(const std::string& name, std::string_view value) {
    changeAndSave(name, [&](Preferences& store) { store.setText(name, std::string(value)); });
}

void KPX::settingsDelete(const std::string& name) {
    changeAndSave(name, [&](Preferences& store) { store.remove(name); });
}

// The type of the default picks the overload and so the getter: 0 reads an int, 0.5F a float. Pass
// a default of the type the caller wants back.
int KPX::settingsGet(std::string_view name, int defValue) {
    return name.empty() ? defValue : engine().preferences().getInt(name, defValue);
}

std::int64_t KPX::settingsGet(std::string_view name, std::int64_t defValue) {
    return name.empty() ? defValue : engine().preferences().getLong(name, defValue);
}

float KPX::settingsGet(std::string_view name, float defValue) {
    return name.empty() ? defValue : engine().preferences().getFloat(name, defValue);
}

std::string KPX::settingsGet(std::string_view name, const std::string& defValue) {
    return name.empty() ? defValue : engine().preferences().getText(name, defValue);
}

}  // namespace ombrila
