#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/text/fonts.h"

namespace ombrila {

class KPXLabel;

enum class KPXFontType {
    FontNormal,
    FontOutline,
    FontShadow,
    FontCustom1,
    FontCustom2,
    FontCustom3,
    FontCustom4,
    FontCustom5,
};

/// The font of one language, and its material for each style.
struct KPXFontData {
    using Materials = std::vector<std::pair<KPXFontType, const TextMaterial*>>;

    bool isDefaultFont = false;
    std::string fontLanguage;
    const Font* fontAsset = nullptr;
    Materials materialDict;

    const TextMaterial* getMaterialFor(KPXFontType matType) const;
    /// The first style whose material's name is part of that name, else the normal one.
    KPXFontType getFontTypeFromName(std::string_view materialName) const;
};

/// Knows the fonts by language and all living labels, and brings the whole interface up to date when
/// the language changes. It picks from the engine's fonts and materials.
class KPXFontMgr : public Component {
public:
    using MaterialNames = std::vector<std::pair<KPXFontType, std::string>>;

    void addFontData(const std::string& language, const std::string& fontName,
                     const MaterialNames& preparedMaterialDict, bool isDefaultFont = false);
    /// With `refreshLabels`, also localises every registered panel and label.
    void refreshFontDataForCurrentLanguage(const std::string& currentLanguage, bool refreshLabels);

    void addLabel(KPXLabel& rLabel);
    void removeLabel(const KPXLabel& rLabel);
    void clearLabelsForCurrentScene() { listOfLabels.clear(); }
    const std::vector<Handle<KPXLabel>>& labels() const { return listOfLabels; }
    static void setFontForLabel(const KPXFontData* fontData, KPXLabel& rLabel);
    void refreshAllLabelsFont();

    const KPXFontData* getFontDataForLanguage(const std::string& currLang) const;
    const KPXFontData* getDefaultFontData() const;
    KPXFontType getFontTypeFromName(std::string_view materialName) const;
    const TextMaterial* getFontMaterialForName(KPXFontType materialFontType) const;

private:
    static const Font* getFontAssetWithName(const std::string& fontName);
    static const TextMaterial* getMaterialWithName(const std::string& fontName, const std::string& matName);
    static KPXFontData::Materials prepareAllMaterials(const std::string& fontName,
                                                      const MaterialNames& materialsToPrepare);

    /// A deque, so that its entries keep their addresses.
    std::deque<KPXFontData> availableFontData;
    const KPXFontData* currentActiveFontData = nullptr;
    std::vector<Handle<KPXLabel>> listOfLabels;
};

class VelqoFontMgr : public KPXFontMgr {};

}  // namespace ombrila
