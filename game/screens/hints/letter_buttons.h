#pragma once

#include "engine/scene/component.h"

namespace ombrila {

class VelqoLabel;

/// Shows the letter button that fits: the one that counts free letters, or the one with a price.
class PaidFreeButtonScript final : public Component {
public:
    Node* btnFree = nullptr;
    Node* btnPaid = nullptr;
    Node* iconCount = nullptr;
    VelqoLabel* lCount = nullptr;

    void onUpdateButtons() const;
};

}  // namespace ombrila
