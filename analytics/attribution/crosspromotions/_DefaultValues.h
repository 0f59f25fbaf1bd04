/*
 * Keeps the fixed texts in one place for the providers that fill cross-promotion calls. They go
 * out as written, so changing one changes what is reported.
 */
#pragma once

namespace QV_AppsFlyer::CrossPromotions {

// The fixed values of cross-promotion clicks and impressions.
struct _DefaultValues {
    static constexpr const char* Pid = "Cross Promo";
    // The look-back windows are texts that carry their own unit, days here and hours for views.
    static constexpr const char* ClickLookback = "7d";
    static constexpr const char* ViewThroughLookback = "24h";
    static constexpr const char* MediaType = "app";
    // Text rather than a bool, because providers return maps of strings.
    static constexpr const char* IsRetargeting = "false";
    static constexpr const char* NewsfeedChannel = "Velmora_Newsfeed";
    static constexpr const char* LobbyButtonChannel = "Velmora_Lobby_Button";
    static constexpr const char* IncentivizedLobbyButtonChannel = "Velmora_Lobby_Button_Incentivized";
    static constexpr const char* Urgent = "urgent";
    static constexpr const char* NonUrgent = "non_urgent";
    static constexpr const char* Playable = "playable";
    static constexpr const char* Video = "video";
    static constexpr const char* Banner = "banner";
};

}  // namespace QV_AppsFlyer::CrossPromotions
