#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace ombrila {

/// Keeps the label of its node on the text of one key, across changes of language.
class LocalizedText final : public Component {
public:
    explicit LocalizedText(std::string key) : key_(std::move(key)) {}

    void setKey(std::string key);

private:
    void whenAdded() override { followTable(); }
    void whenEnabled() override { followTable(); }
    void afterFrame() override { followTable(); }
    void followTable();

    std::string key_;
    std::optional<int> shownTable_;
};

}  // namespace ombrila
