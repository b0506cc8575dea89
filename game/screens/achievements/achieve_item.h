#pragma once

#include <cstdint>

#include "engine/draw/picture.h"
#include "framework/ui/list/list_item.h"

namespace ombrila {

class Animator;
class Image;
class VelqoLabel;

/// One reward of the reveal: an icon with its amount.
class AchieveBtnScript final : public KPXButtonBaseScript {
public:
    Image* icoSprite = nullptr;
    VelqoLabel* tvCount = nullptr;
    Animator* effectAnimator = nullptr;
    Node* effectObj = nullptr;

    void updateButton(const std::any& /*data*/, int /*position*/) override { shrink(); }
    void attachValues(std::int64_t amount, const Picture& picture) const;
    /// Grows while it flies there, in world units.
    void showButton(Vec2 target);
    void tweenCompleteShow() const;

private:
    void onAwake() override;
    void shrink() const;
};

}  // namespace ombrila
