/*
 * Draws the ad tag as a pill whose text size follows its height: 32 high gives about 18.6, 56 high
 * about 32.5.
 */
#include "platform/local/ads/adverts.h"

namespace ombrila {
namespace {

constexpr float kMarkTextShare = 0.58f;

}  // namespace

void addAdMark(Node& parent, const kit::Place& place) {
    Node& mark = kit::shape(parent, "adMark", "pill", theme::gold, place)->node();
    kit::text(mark, "lAdMark", theme::title.sized(mark.size().y * kMarkTextShare), kit::fill,
              kit::key("ad_mark"));
}

}  // namespace ombrila
