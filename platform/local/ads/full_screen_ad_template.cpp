/*
 * Lays out the two kinds of full-screen ad from a shared frame: backdrop, ad mark, close button,
 * postcard and an empty footer that each kind fills for itself. The builders also fill in the
 * pointers that the ad's own code uses once it is enabled, so they have to finish before the node
 * is activated. Buttons do nothing but close the ad; the reward is reported by the running video,
 * not by a tap.
 */
#include "framework/ui/kit/kit.h"
#include "platform/local/ads/full_screen_ad.h"

namespace ombrila {
namespace {

constexpr Vec2 kCardSize{660, 720};
constexpr float kCardLift = 60;
constexpr float kFrame = 16;
constexpr float kPictureHeight = 440;
constexpr float kPictureRadius = 34;
constexpr float kTitleHeight = 96;
constexpr float kTitleSize = 72;
constexpr float kLineHeight = 56;
constexpr Vec2 kMarkSize{180, 56};

constexpr Vec2 kFooterSize{600, 190};
constexpr float kFooterGap = 40;
constexpr float kProgressHeight = 22;
constexpr float kTrackOpacity = 0.2f;

void closeWith(KPXButton* button, FullScreenAd& ad) {
    // The guard ties the click to the ad's lifetime, because the lambda holds a bare reference to
    // an ad that destroys itself on closing.
    button->addOnClickDelegate(whileAlive(ad, [&ad] { ad.close(); }));
}

// Needs `ad.card` to be set already, and sets `ad.picture`, whose focus a video moves sideways as
// it runs.
void addPostcard(FullScreenAd& ad, const Advert& advert) {
    Node& card = *ad.card;
    kit::dropShadow(card);
    kit::shape(card, "paper", "rounded_large", theme::cream);
    ad.picture = &kit::group(card, "picture", kit::topBand(kFrame, kPictureHeight, kFrame))
                      .add<Image>(advert.picture(), theme::white, ImageFit::Cover);
    ad.picture->corners = CornerRadii::all(kPictureRadius);

    // The bands stack downwards: the picture ends at 456, the title follows after one gap, and the
    // slogan starts 96 below the title's top. The invitation is measured from the bottom edge
    // instead.
    const float titleTop = kFrame + kPictureHeight + theme::gap;
    kit::text(card, "lTitle", theme::title.sized(kTitleSize), kit::topBand(titleTop, kTitleHeight, kFrame),
              advert.title());
    kit::text(card, "lSlogan", theme::body.oneLine(),
              kit::topBand(titleTop + kTitleHeight, kLineHeight, theme::cardPadding), advert.slogan());
    kit::captionText(card, "lInvitation", kit::bottomBand(theme::screenMargin, kLineHeight, kFrame),
                     kit::key("ad_invitation"));
}

/// All that the two kinds share. Returns the empty place below the card.
Node& buildAd(FullScreenAd& ad, const Advert& advert) {
    Node& root = ad.node();
    kit::nightBackdrop(root);
    Node& area = kit::safeArea(root);
    // Places give an element's centre relative to its anchor, hence the half sizes here: the
    // mark's centre is 90 to the right of the margin, so its left edge lies on the margin.
    const float barCentre = -theme::topBarHeight / 2;
    addAdMark(area, {anchor::topLeft, {theme::screenMargin + kMarkSize.x / 2, barCentre}, kMarkSize});
    closeWith(
        kit::roundButton(area, "btnCloseAd", "icon_close",
                         {anchor::topRight, {-theme::screenMargin - theme::roundButtonSize / 2, barCentre}}),
        ad);

    // Must come before the postcard, which is built through this pointer.
    ad.card = &kit::group(area, "card", {anchor::center, {0, kCardLift}, kCardSize});
    addPostcard(ad, advert);
    // The centre lies 135 below the card's bottom edge, so the footer's top is 40 below it. As a
    // child of the card the footer also takes part in the card's entry scaling.
    return kit::group(*ad.card, "footer",
                      {anchor::bottom, {0, -kFooterGap - kFooterSize.y / 2}, kFooterSize});
}

}  // namespace

FullScreenAd& buildInterstitialAd(Node& root, const Advert& advert) {
    auto& ad = root.add<FullScreenAd>();
    Node& footer = buildAd(ad, advert);
    closeWith(kit::button(footer, "btnContinueAd", theme::primary, {}, {kit::key("privacy_btn_continue")}),
              ad);
    return ad;
}

// Every pointer that the progress display uses is set here, because enabling the node calls it at
// once.
FullScreenAd& buildVideoAd(Node& root, const Advert& advert) {
    auto& ad = root.add<VideoAd>();
    Node& footer = buildAd(ad, advert);
    const kit::Place headline = kit::topBand(0, kLineHeight);

    ad.whileRunning = &kit::group(footer, "whileRunning");
    ad.lCountdown = kit::text(*ad.whileRunning, "lCountdown", theme::body.oneLine().light(), headline);
    ad.progress = kit::progressBar(
        *ad.whileRunning, "progress",
        kit::topBand(kLineHeight + theme::gap, kProgressHeight, theme::cardPadding), theme::blue);
    // Fades only the image on the bar's own node, so the track looks dimmer than the blue fill.
    ad.progress->node().get<Image>()->color = theme::white.withAlpha(kTrackOpacity);
    kit::text(*ad.whileRunning, "lWatchToEnd", theme::caption.oneLine().colored(theme::sand),
              kit::bottomBand(theme::gap, kLineHeight), kit::key("ad_watch_to_end"));

    // Shares the footer with the running group; the headline sits in the same band in both, so the
    // text changes in place when the video ends.
    ad.afterEnd = &kit::group(footer, "afterEnd");
    kit::text(*ad.afterEnd, "lEarned", theme::body.oneLine().light().colored(theme::gold), headline,
              kit::key("ad_reward_earned"));
    // Half the button's height plus half a gap puts its lower edge half a gap above the footer's
    // bottom.
    closeWith(kit::button(*ad.afterEnd, "btnCollectAd", theme::primary,
                          {anchor::bottom, {0, theme::buttonSize.y / 2 + theme::gap / 2}},
                          {kit::key("global_dialog_btn_claim")}),
              ad);
    return ad;
}

}  // namespace ombrila
