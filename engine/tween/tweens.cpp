/*
 * Owns the tweens and passes time and requests for an early end to those still live. Completing or
 * stopping a tween only marks it as ended; `advance` removes it after its loop, so indices stay
 * valid while callbacks reach back into the list. The free functions forward to the engine's one
 * list.
 */
#include "engine/tween/tweens.h"

#include "engine/base/errors.h"
#include "engine/engine.h"

namespace ombrila {

Tween& Tweens::start(Node& owner, Ease ease, std::optional<std::string> name) {
    // Each tween has its own allocation, so the returned reference survives growth of the list.
    return *running_.emplace_back(std::make_unique<Tween>(owner, ease, std::move(name)));
}

template <class Visit>
void Tweens::forEachLive(const Visit& visit) {
    // By index and only as far as the list reached at first, since callbacks start further tweens.
    for (std::size_t index = 0, count = running_.size(); index < count; ++index) {
        // Refers to the tween and not to its slot, since a callback that starts another may move
        // the slots.
        Tween& tween = *running_[index];
        if (tween.isLive()) guarded([&] { visit(tween); });
    }
}

void Tweens::advance(float scaledSeconds, float unscaledSeconds) {
    forEachLive([&](Tween& tween) { tween.advance(tween.isUnscaled_ ? unscaledSeconds : scaledSeconds); });
    std::erase_if(running_, [](const auto& tween) { return !tween->isLive(); });
}

void Tweens::complete(TweenId id, Callbacks callbacks) {
    forEachLive([&](Tween& tween) {
        // A tween without an id equals none.
        if (tween.id_ == id) tween.complete(callbacks == Callbacks::Run);
    });
}

void Tweens::stopNamed(const Node& node, Reach reach) {
    forEachLive([&](Tween& tween) {
        // A tween started by `namedTween` without a name has an empty one, which still counts
        // here.
        if (!tween.name_) return;
        if (reach == Reach::WithChildren ? tween.owner_->isWithin(node) : tween.owner_.get() == &node)
            tween.stop();
    });
}

void Tweens::stopNamed(std::string_view name) {
    forEachLive([&](Tween& tween) {
        if (tween.name_ == name) tween.stop();
    });
}

void Tweens::stopWobble(const Tween& newer, Tween::Wobble kind) {
    forEachLive([&](Tween& tween) {
        if (&tween != &newer && tween.owner_.get() == newer.owner_.get() && tween.isWobbling(kind)) {
            // Completed rather than stopped, so that its remaining steps and `onComplete` still
            // run before the newer wobble reads its resting value.
            tween.complete(true);
        }
    });
}

Tween& tween(Node& owner) {
    return engine().tweens().start(owner, Ease::OutQuad, std::nullopt);
}

void completeTweens(TweenId id, Callbacks callbacks) {
    engine().tweens().complete(id, callbacks);
}

Tween& namedTween(Node& owner, std::string name) {
    return engine().tweens().start(owner, Ease::OutExpo, std::move(name));
}

void stopTweens(const Node& node, Reach reach) {
    engine().tweens().stopNamed(node, reach);
}

void stopTweens(std::string_view name) {
    engine().tweens().stopNamed(name);
}

}  // namespace ombrila
