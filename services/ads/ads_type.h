/*
 * Tells the kinds of ad apart for requests, events and shows.
 */
#pragma once

namespace ombrila {

enum class KPXAdsType { AdsInterstitial = 0, AdsReward = 1, AdsBanner = 2 };

}  // namespace ombrila
