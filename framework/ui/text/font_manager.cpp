/*
 * Stores a font and its materials for each language that is added, and puts the active entry onto
 * the registered labels. Entries have to be added before refreshFontDataForCurrentLanguage picks
 * one; a label then gets that entry when it registers, or in the walk over all labels. Until the
 * first pick the active entry is null, and labels register but keep the look they have. Fonts and
 * materials are the engine's own, found by part of their name and held as plain pointers, so they
 * must outlive the entries.
 */
#include "framework/ui/text/font_manager.h"

#include <algorithm>

#include "engine/base/errors.h"
#include "engine/draw/graphics.h"
#include "engine/engine.h"
#include "framework/core/utils/strings.h"
#include "framework/ui/panels/panel.h"
#include "framework/ui/text/label.h"
#include "framework/ui/text/localization.h"

namespace ombrila {

const TextMaterial* KPXFontData::getMaterialFor(KPXFontType matType) const {
    // A linear search: if a style was prepared twice, its first material wins.
    const auto found = std::ranges::find(materialDict, matType, &Materials::value_type::first);
    return found == materialDict.end() ? nullptr : found->second;
}

KPXFontType KPXFontData::getFontTypeFromName(std::string_view materialName) const {
    // The order of the entries decides. With materials "Main" and "Main Outline" in that order,
    // the name "Main Outline" already matches the first, so the longer name has to be added
    // earlier.
    for (const auto& [type, material] : materialDict) {
        if (strings::contains(materialName, material->name)) return type;
    }
    return KPXFontType::FontNormal;
}

void KPXFontMgr::addFontData(const std::string& language, const std::string& fontName,
                             const MaterialNames& preparedMaterialDict, bool isDefaultFont) {
    // An English entry is a default even without the flag, so several may be marked;
    // getDefaultFontData takes the one added first. An entry whose font was not found is stored
    // too, with a null font, and labels then keep the font they have.
    availableFontData.push_back({.isDefaultFont = isDefaultFont || language == KPXLocalization::ENGLISH,
                                 .fontLanguage = language,
                                 .fontAsset = getFontAssetWithName(fontName),
                                 .materialDict = prepareAllMaterials(fontName, preparedMaterialDict)});
    KPX::i("Added font data for " + language + " " + fontName);
}

const Font* KPXFontMgr::getFontAssetWithName(const std::string& fontName) {
    for (const Font& font : engine().graphics().fonts().all()) {
        if (strings::contains(font.name, fontName)) return &font;
    }
    KPX::e("Did not found font with name " + fontName);
    return nullptr;
}

const TextMaterial* KPXFontMgr::getMaterialWithName(const std::string& fontName, const std::string& matName) {
    for (const TextMaterial& material : engine().graphics().fonts().materials()) {
        // Both parts must occur in the name, which keeps a style such as "Outline" from being
        // taken from another font.
        if (strings::contains(material.name, fontName) && strings::contains(material.name, matName))
            return &material;
    }
    KPX::e("Did not found material with that name " + matName);
    return nullptr;
}

KPXFontData::Materials KPXFontMgr::prepareAllMaterials(const std::string& fontName,
                                                       const MaterialNames& materialsToPrepare) {
    KPXFontData::Materials materials;
    for (const auto& [type, name] : materialsToPrepare) {
        // A style without a material is left out, so the dictionary holds no null pointers and
        // getFontTypeFromName can read each name unchecked.
        if (const TextMaterial* material = getMaterialWithName(fontName, name))
            materials.emplace_back(type, material);
    }
    return materials;
}

void KPXFontMgr::refreshFontDataForCurrentLanguage(const std::string& currentLanguage, bool refreshLabels) {
    // Set before the panels are localised, so a label that is restyled in onLocalize takes its
    // material from the new entry.
    currentActiveFontData = getFontDataForLanguage(currentLanguage);
    KPX::d("Refresh font for " + currentLanguage);
    if (!refreshLabels) return;
    for (const auto& panel : KPX::getAllActivePanels()) {
        if (panel) guarded([&] { panel->onLocalize(); });
    }
    refreshAllLabelsFont();
}

void KPXFontMgr::addLabel(KPXLabel& rLabel) {
    setFontForLabel(currentActiveFontData, rLabel);
    // Removing first keeps a label that registers twice in the list once, and drops the handles of
    // dead labels on the way.
    removeLabel(rLabel);
    listOfLabels.emplace_back(rLabel);
}

void KPXFontMgr::removeLabel(const KPXLabel& rLabel) {
    std::erase_if(listOfLabels,
                  [&](const Handle<KPXLabel>& label) { return !label || label.get() == &rLabel; });
}

void KPXFontMgr::setFontForLabel(const KPXFontData* fontData, KPXLabel& rLabel) {
    if (fontData) rLabel.refreshFont(fontData->fontAsset, fontData->getMaterialFor(rLabel.getFontType()));
}

void KPXFontMgr::refreshAllLabelsFont() {
    // The loop iterates over the list itself, so nothing that it calls may add or remove a label.
    for (const Handle<KPXLabel>& label : listOfLabels) {
        if (label) setFontForLabel(currentActiveFontData, *label);
    }
}

const KPXFontData* KPXFontMgr::getFontDataForLanguage(const std::string& currLang) const {
    const auto found = std::ranges::find(availableFontData, currLang, &KPXFontData::fontLanguage);
    if (found != availableFontData.end()) return &*found;
    // Falls back to the default entry; the result is null only when there is none of those either.
    KPX::w("Did not found fontData for language " + currLang + " -> using default!");
    return getDefaultFontData();
}

const KPXFontData* KPXFontMgr::getDefaultFontData() const {
    const auto found = std::ranges::find(availableFontData, true, &KPXFontData::isDefaultFont);
    return found == availableFontData.end() ? nullptr : &*found;
}

KPXFontType KPXFontMgr::getFontTypeFromName(std::string_view materialName) const {
    // Compares with the default entry even while another language is active, so a label's starting
    // material should carry a name from the default font.
    const KPXFontData* fontData = getDefaultFontData();
    return fontData ? fontData->getFontTypeFromName(materialName) : KPXFontType::FontNormal;
}

const TextMaterial* KPXFontMgr::getFontMaterialForName(KPXFontType materialFontType) const {
    return currentActiveFontData ? currentActiveFontData->getMaterialFor(materialFontType) : nullptr;
}

}  // namespace ombrila
