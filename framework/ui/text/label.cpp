/*
 * Reads a label's style from its starting material when it wakes, registers it with the font
 * manager, and applies later changes of font, material and size. The manager calls back through
 * refreshFont, both on registration and on a change of language. The style in fontType is what
 * survives such a change, as the manager looks up the new material by it.
 */
#include "framework/ui/text/label.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "framework/core/game_settings.h"
#include "framework/core/kpx.h"

namespace ombrila {
namespace {

constexpr float kMostShrinking = 10;
constexpr float kSmallestFontSize = 1;

// The names stand in the order of the enum, since its value is the index; `at` throws for a value
// beyond them.
const char* nameOf(KPXFontType type) {
    constexpr std::array kNames{"FontNormal",  "FontOutline", "FontShadow",  "FontCustom1",
                                "FontCustom2", "FontCustom3", "FontCustom4", "FontCustom5"};
    return kNames.at(static_cast<std::size_t>(type));
}

}  // namespace

KPXFontMgr* KPXLabel::fontMgr() {
    return KPX::fontMgr();
}

void KPXLabel::whenAwake() {
    startFontSize = static_cast<int>(style.fontSize);
    if (KPXGameSettings::autoSetAutoFont && !style.autoSize) shrinkToFit();
    // Name and style are read before addLabel, which may replace the material at once and asks for
    // the style to do so.
    startMaterialName = material().name;
    if (!fontMgr()) return;
    fontType = fontMgr()->getFontTypeFromName(startMaterialName);
    KPX::d("Adding font: " + node().name() + " > " + nameOf(fontType) + " mat: " + startMaterialName);
    fontMgr()->addLabel(*this);
}

void KPXLabel::whenDestroyed() {
    if (fontMgr()) fontMgr()->removeLabel(*this);
}

void KPXLabel::setFontSize(float size) {
    style.fontSize = size;
    startFontSize = static_cast<int>(size);
    if (style.autoSize) shrinkToFit();
}

void KPXLabel::shrinkToFit() {
    // A size of 36.5 gives the range 26 to 36. A size of 8 gives 1 to 8, as the lower end stops at
    // 1.
    const float designed = std::max(std::trunc(style.fontSize), kSmallestFontSize);
    style.autoSize = FontSizeRange{std::max(designed - kMostShrinking, kSmallestFontSize), designed};
}

void KPXLabel::shareFittingSize(const std::vector<KPXLabel*>& labels) {
    float shared = std::numeric_limits<float>::max();
    for (KPXLabel* label : labels) {
        // A label without a range gets its own size as the minimum, so its range starts with no
        // room to shrink.
        const float least = label->style.autoSize ? label->style.autoSize->min : label->style.fontSize;
        // Its whole range again, since the last language may have needed less of it.
        label->style.autoSize = FontSizeRange{least, label->style.fontSize};
        shared = std::min(shared, label->shownFontSize());
    }
    // A second pass, because the smallest size is known only after each label was measured: if
    // they show 36 and 30, both get 30 as their maximum.
    for (KPXLabel* label : labels) label->style.autoSize->max = shared;
}

void KPXLabel::scrollToTop() {
    node().setLocalPosition({node().localPosition().x, 0});
}

void KPXLabel::setStyle(KPXFontType type) {
    // Remembered, so that a change of language does not take the label back to its first style.
    fontType = type;
    if (fontMgr()) setNewFontMaterial(fontMgr()->getFontMaterialForName(type));
}

void KPXLabel::setNewFontMaterial(const TextMaterial* newFontMaterial) {
    if (fontMgr() && newFontMaterial) setMaterial(*newFontMaterial);
}

void KPXLabel::refreshFont(const Font* fontAsset, const TextMaterial* newFontMaterial) {
    // A font that is already in use is not set again.
    if (fontMgr() && fontAsset && fontAsset != &font()) setFont(*fontAsset);
    setNewFontMaterial(newFontMaterial);
}

}  // namespace ombrila
