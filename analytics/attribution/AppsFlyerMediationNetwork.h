#pragma once

namespace QV_AppsFlyer {

// The mediation networks the attribution client's ad-revenue module knows, in its numbering.
enum class AppsFlyerMediationNetwork {
    GOOGLE_AD_MOB = 1,
    IRON_SOURCE = 2,
    APPLOVIN_MAX = 3,
    FYBER = 4,
    APPODEAL = 5,
    ADMOST = 6,
    TOPON = 7,
    TRADPLUS = 8,
    YANDEX = 9,
    CHART_BOOST = 10,
    UNITY = 11,
};

}  // namespace QV_AppsFlyer
