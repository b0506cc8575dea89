#pragma once

#include "framework/ui/kit/kit.h"
#include "game/screens/effects/coin_counter.h"
#include "game/screens/effects/highlights.h"
#include "game/screens/effects/random_effects.h"
#include "game/screens/widgets/slides.h"

namespace ombrila {

// What the game's screens add to the kit: widgets that come with their animations.
namespace kit {

/// A band along the top of the safe area, with its places for buttons and the coins. They are the
/// same on every screen, so that nothing jumps when one screen follows another.
Node& topBar(Node& safeArea);
/// Counted from 0 at the left.
Place topBarSlot(int index);
Place topBarRight(Vec2 size = theme::counterSize);

/// The game's name, gently breathing. It has the same place on the loading screen and the menu.
Node& logo(Node& parent);
/// The version number on a small plate, named "lVersion".
void versionTag(Node& parent, const Place& place);

/// Named "coinCounter", with its ring.
CoinCounter* coinCounter(Node& parent, const Place& place = topBarRight());

/// A ring about the middle of `parent` that grows to that diameter.
EffectCircleScaleOut* ring(Node& parent, std::string name, float diameter, Color color = theme::white);
/// A streak across `face`, which has its size already: a pill's or a round button's face.
EffectShine* shine(Node& face, std::string name = "shine");
/// Golden rays that turn slowly about the middle of `parent`, behind a prize.
void sunburst(Node& parent, float diameter, float opacity = 0.45f);
/// One star that twinkles when it is played.
EffectStarShine* twinkle(Node& parent, std::string name, const Place& place);
/// Stars at those offsets from the middle of `parent`, which twinkle by themselves now and then.
VelqoRandomEffectPlayer* twinkles(Node& parent, std::initializer_list<Vec2> offsets);

struct SlideOptions {
    /// Where it starts, from its place.
    Vec2 from{0, 0};
    float delay = 0;
    float duration = 0.4f;
};

/// Adds a group over the whole parent that fades in and slides to its place. Fill its `node()`.
AnimMoveToButtons* slideIn(Node& parent, std::string name, const SlideOptions& options);

/// `dialogCard` whose backdrop dims the screen as it opens.
Card dimmedCard(Node& root, const CardOptions& options = {});

}  // namespace kit

}  // namespace ombrila
