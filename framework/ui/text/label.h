#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "framework/ui/text/font_manager.h"

namespace ombrila {

/// A text whose font follows the interface language, and which shrinks a little to fit its node.
class KPXLabel : public Text {
public:
    void show() { node().setActive(true); }
    void hide() { node().setActive(false); }

    void refreshText(std::string_view newTitle) { setText(newTitle); }
    /// Neither has anything to do, since a text is laid out anew whenever that would change it.
    void refreshText() {}
    void updateFontSize() {}
    /// Gives it another designed size. Setting `style.fontSize` does not reach a label that shrinks to fit.
    void setFontSize(float size);
    /// Puts its pivot level with its parent's.
    void scrollToTop();
    /// Sets labels that stand side by side in one size: the largest at which each of them fits, so
    /// that a long word in one language does not leave one smaller than its neighbours.
    static void shareFittingSize(const std::vector<KPXLabel*>& labels);

    void setAsNormal() { setStyle(KPXFontType::FontNormal); }
    void setAsShadow() { setStyle(KPXFontType::FontShadow); }
    void setAsStroke() { setStyle(KPXFontType::FontOutline); }
    void setAsOutline() { setAsStroke(); }
    /// Null leaves the font or the material as it is.
    void setNewFontMaterial(const TextMaterial* newFontMaterial);
    void refreshFont(const Font* fontAsset, const TextMaterial* newFontMaterial);

    /// As designed, before any shrinking; learnt when the label wakes.
    int startFontSize = 0;
    std::string startMaterialName;

    KPXFontType getFontType() const { return fontType; }
    const std::string& getStartFontName() const { return material().name; }
    static KPXFontMgr* fontMgr();

protected:
    void whenAwake() override;
    void whenDestroyed() override;

private:
    void shrinkToFit();
    void setStyle(KPXFontType type);

    KPXFontType fontType = KPXFontType::FontNormal;
};

class VelqoLabel : public KPXLabel {};

}  // namespace ombrila
