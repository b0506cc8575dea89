/*
 * Passes each call on to every animator in a public list, whose entries must not be null, as they
 * are used unchecked.
 */
#include "framework/ui/animation/animator_groups.h"

namespace ombrila {

void KPXStartStopAnimationScript::playAnimations(std::string_view name, WrapMode wrapMode) {
    for (Animator* animation : animations) animation->play(name, wrapMode);
}

void KPXStartStopAnimationScript::stopAnimations() {
    for (Animator* animation : animations) animation->stop();
}

void KPXStartStopAnimScript::playAnimations(std::string_view state, float speed) {
    for (Animator* animator : animators) {
        // The speed is stored in the animator itself, and nothing here puts the earlier one back.
        animator->speed = speed;
        animator->play(state);
    }
}

void KPXStartStopAnimScript::whenAwake() {
    for (Animator* animator : animators) animator->stop();
}

}  // namespace ombrila
