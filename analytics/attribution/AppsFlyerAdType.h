#pragma once

namespace QV_AppsFlyer {

// The kind of ad an ad-revenue report is for.
enum class AppsFlyerAdType { BANNER = 0, INTERSTITIAL = 1, REWARDED = 2 };

}  // namespace QV_AppsFlyer
