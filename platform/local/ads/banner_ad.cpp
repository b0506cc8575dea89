/*
 * Builds the bottom ad strip in two steps: first an empty strip with a transparent background,
 * later a card on it for one advert. The second step uses the background from the first as the
 * card's parent, so the strip has to exist before an advert is shown.
 */
#include "platform/local/ads/banner_ad.h"

namespace ombrila {
namespace {

constexpr Vec2 kCardSize{680, 100};
constexpr Vec2 kPictureSize{176, 84};
constexpr float kPictureRadius = 16;
constexpr float kPadding = 8;
constexpr float kTextLeft = kPadding + kPictureSize.x + theme::gap;
constexpr float kTitleHeight = 46;
constexpr Vec2 kMarkSize{104, 32};
constexpr float kMarkInset = 14;

}  // namespace

BannerAd& buildBannerAd(Node& root) {
    auto& banner = root.add<BannerAd>();
    banner.background = kit::shape(kit::safeArea(root), "strip", "white", theme::white.withAlpha(0),
                                   kit::bottomBand(0, BannerAd::kHeight));
    return banner;
}

// Adds a card and removes none, so a second call on the same banner would stack another on top.
void BannerAd::showAdvert(const Advert& advert) const {
    // The centre lies 50 below the strip's top edge, which leaves 12 of the strip's 112 free under
    // the card.
    Node& card =
        background->node().addChild("card", false).place(anchor::top, {0, -kCardSize.y / 2}, kCardSize);
    card.hitArea = HitArea::box();
    kit::dropShadow(card);
    kit::shape(card, "paper", "rounded", theme::cream);
    kit::group(card, "picture", {anchor::left, {kPadding + kPictureSize.x / 2, 0}, kPictureSize})
        .add<Image>(advert.picture(), theme::white, ImageFit::Cover)
        .corners = CornerRadii::all(kPictureRadius);

    // The title takes 8 to 54 and keeps 132 free at the right for the mark; the slogan starts at
    // 54, below the mark's lower edge at 46, and can run on under it.
    const float belowTitle = kPadding + kTitleHeight;
    kit::text(card, "lTitle", theme::body.oneLine().aligned(anchor::left),
              Insets{kTextLeft, kPadding, kMarkSize.x + 2 * kMarkInset, kCardSize.y - belowTitle},
              advert.title());
    kit::text(card, "lSlogan", theme::caption.oneLine().aligned(anchor::left),
              Insets{kTextLeft, belowTitle, kMarkInset, kPadding}, advert.slogan());
    addAdMark(card, {anchor::topRight, -kMarkSize / 2.0f - kMarkInset, kMarkSize});
    card.setActive(true);
}

}  // namespace ombrila
