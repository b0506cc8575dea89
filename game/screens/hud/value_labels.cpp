/*
 * Writes prices and tuning numbers into labels. The components that find their own label do so on
 * waking and fill it at once, then again on start, so a value that changed in between is picked
 * up.
 */
#include "game/screens/hud/value_labels.h"

#include <fmt/format.h>

#include "engine/draw/image.h"
#include "engine/scene/node.h"
#include "framework/core/data/tuning_data.h"
#include "framework/ui/text/label.h"
#include "game/model/gc.h"

namespace ombrila {

void ImageValueScript::setAs(const Picture& picture, const std::string& text) const {
    image->picture = picture;
    if (lValue) lValue->setText(text);
}

void ImageValueScript::show() const {
    node().setActive(true);
}

void ImageValueScript::hide() const {
    node().setActive(false);
}

void ShowValueFromDataScript::whenAwake() {
    lValue = node().get<Text>();
    updateValue();
}

void ShowValueFromDataScript::updateValue() const {
    constexpr int kWithoutData = 10;
    // A stored 25 shows as "+25"; a key without a number falls back to "+10".
    lValue->setText(fmt::format("+{}", KPX::data()->getInt(keyFromData, kWithoutData)));
}

void SetCorrectValueScript::whenAwake() {
    // A label assigned beforehand is kept.
    if (!lLabel) lLabel = node().get<VelqoLabel>();
    setValue();
}

void SetCorrectValueScript::setValue() const {
    // For a letter's price dataValue is not read at all.
    const bool isLetterPrice = gameValueType == GameValueTypes::costRandomLetter;
    lLabel->setText(
        std::to_string(isLetterPrice ? GameData::Data_costRandomLetter : KPX::data()->getInt(dataValue)));
}

void SetPriceForButton::whenAwake() {
    lLabel = node().get<VelqoLabel>();
    updateLabel();
}

void SetPriceForButton::updateLabel() const {
    lLabel->setText(std::to_string(GameData::Data_buttonHintDefinitionPrice));
}

}  // namespace ombrila
