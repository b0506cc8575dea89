#pragma once

#include <cstdint>
#include <string>

#include "engine/draw/picture.h"
#include "engine/scene/component.h"

namespace ombrila {

// Labels that show a price or another value. The last three write into the label of their own node.

class Image;
class Text;
class VelqoLabel;

/// A picture with a number or a text beside it.
class ImageValueScript final : public Component {
public:
    Image* image = nullptr;
    /// May be absent.
    VelqoLabel* lValue = nullptr;

    void setAs(const Picture& picture, std::int64_t value) const { setAs(picture, std::to_string(value)); }
    void setAs(const Picture& picture, const std::string& text) const;
    void show() const;
    void hide() const;
};

/// "+" and a number of the tuning data.
class ShowValueFromDataScript final : public Component {
public:
    std::string keyFromData;

    void updateValue() const;

private:
    void whenAwake() override;
    void whenEnabled() override { updateValue(); }
    void whenStarted() override { updateValue(); }

    Text* lValue = nullptr;
};

enum class GameValueTypes { costRandomLetter = 0 };

/// The price of a letter or, for any other type, the tuning data's number under `dataValue`.
class SetCorrectValueScript final : public Component {
public:
    VelqoLabel* lLabel = nullptr;
    std::string dataValue;
    GameValueTypes gameValueType = GameValueTypes::costRandomLetter;

    void setValue() const;

private:
    void whenAwake() override;
    void whenStarted() override { setValue(); }
};

/// The price of a definition.
class SetPriceForButton final : public Component {
public:
    void updateLabel() const;

private:
    void whenAwake() override;
    void whenStarted() override { updateLabel(); }

    VelqoLabel* lLabel = nullptr;
};

}  // namespace ombrila
