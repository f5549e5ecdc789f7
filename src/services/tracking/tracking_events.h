// The names of events and parameters that the trackers share.
#pragma once

namespace halvane::TrackingEvents {

// Currency.
inline constexpr char CurrencyReceive[] = "currency_receive";
// The constant says trigger but the reported name is "source". The text is what ends up in a
// report: renaming a constant changes nothing there, while changing its text starts a new name.
inline constexpr char ParameterCurrencyTrigger[] = "source";
inline constexpr char ParameterCurrencyAmount[] = "amount";
inline constexpr char ParameterCurrencyBalance[] = "balance";

// Levels.
inline constexpr char LevelAllComplete[] = "level_all_complete";
// The level events share the prefix "level_", while most of their parameters below do without it.
inline constexpr char LevelStart[] = "level_start";
inline constexpr char LevelComplete[] = "level_complete";
inline constexpr char LevelFail[] = "level_fail";
inline constexpr char LevelRetry[] = "level_retry";
inline constexpr char LevelHint[] = "level_hint";
inline constexpr char LevelSkip[] = "level_skip";
// "level", "shown_level" and "level_id" are three separate parameters, so take care which constant
// a number is sent under.
inline constexpr char LevelParamLevel[] = "level";
inline constexpr char LevelParamShownLevel[] = "shown_level";
inline constexpr char LevelParamReused[] = "reused";
// The same text as Duration in the session group. The two are separate constants, and changing one
// leaves the other as it is.
inline constexpr char LevelParamDuration[] = "duration";
inline constexpr char LevelParamFails[] = "fails";
inline constexpr char LevelParamRetries[] = "retries";
// "skipped" and "hint" are parameters and differ from the events "level_skip" and "level_hint".
inline constexpr char LevelParamSkipped[] = "skipped";
inline constexpr char LevelParamHint[] = "hint";
inline constexpr char LevelParamLevelId[] = "level_id";
inline constexpr char LevelParamPreviousResult[] = "previous_result";
inline constexpr char LevelParamProgression[] = "progression";
inline constexpr char LevelParamStartTimestamp[] = "level_start_ts";
// The constant says EndResult, but the name sent is plain "result", the counterpart of
// "previous_result".
inline constexpr char LevelParamEndResult[] = "result";
inline constexpr char LevelParamCurrentSessionLength[] = "current_session_length";
inline constexpr char LevelParamCurrencyReceived[] = "currency_received";

// Skins and theme.
inline constexpr char SkinUnlocked[] = "skin_unlocked";
// The skin events share the prefix "skin_". Theme, at the end of the group, is a name of its own
// without it.
inline constexpr char SkinSelected[] = "skin_selected";
inline constexpr char SkinSelectorButton[] = "skin_selector_button";
inline constexpr char SkinInstagram[] = "skin_instagram";
inline constexpr char Theme[] = "theme";

// Ads.
inline constexpr char InterstitialShow[] = "interstitial_show";
// There are two sets of ad events. This one names the ad format in the event, as in
// "interstitial_fail" or "rewarded_video_fail".
inline constexpr char InterstitialFail[] = "interstitial_fail";
inline constexpr char RewardedVideoShow[] = "rewarded_video_show";
inline constexpr char RewardedVideoComplete[] = "rewarded_video_complete";
inline constexpr char RewardedVideoFail[] = "rewarded_video_fail";
// A different text from "ad_fail_reason" below, so the two do not end up under one name.
inline constexpr char ParameterError[] = "error";
// The second set has one name for all formats, with "ad_type" there to tell them apart. The click
// is "ad_clicked", while its siblings are "ad_show", "ad_complete" and "ad_fail".
inline constexpr char AdClick[] = "ad_clicked";
inline constexpr char AdShow[] = "ad_show";
inline constexpr char AdComplete[] = "ad_complete";
inline constexpr char AdFail[] = "ad_fail";
inline constexpr char ParameterAdType[] = "ad_type";
inline constexpr char ParameterAdLocation[] = "ad_location";
inline constexpr char ParameterAdFunnel[] = "ad_funnel";
inline constexpr char ParameterAdFailReason[] = "ad_fail_reason";
// From here to the ad unit the names have no "ad_" prefix.
inline constexpr char ParameterAdRevenue[] = "revenue";
inline constexpr char ParameterAdCountry[] = "country";
inline constexpr char ParameterAdNetwork[] = "network";
// Written in camel case, unlike the other names here. Names are plain text, so the spelling has to
// stay exactly so to match.
inline constexpr char ParameterAdUnitId[] = "adUnitId";
inline constexpr char UserPropertyTotalInterstitials[] = "total_interstitials";
inline constexpr char UserPropertyTotalRewarded[] = "total_rewarded";

// Rating and consent alert.
inline constexpr char Rate[] = "rate";
// These two carry no "ca_" prefix, unlike the alert events below.
inline constexpr char ConsentAlertAppStart[] = "app_start";
inline constexpr char ConsentAlertAd[] = "ad";
inline constexpr char ParameterConsentTrigger[] = "trigger";
// The prefix "ca_pre_" keeps the question asked beforehand apart from the alert itself, whose
// events start with "ca_" alone.
inline constexpr char PreConsentAlertShow[] = "ca_pre_show";
inline constexpr char PreConsentAlertOk[] = "ca_pre_ok";
inline constexpr char PreConsentAlertCancel[] = "ca_pre_cancel";
inline constexpr char PreConsentAlertLater[] = "ca_pre_later";
inline constexpr char ConsentAlertShow[] = "ca_show";
inline constexpr char ConsentAlertOk[] = "ca_ok";
// The text is "ca_deny", not "ca_cancel", although the earlier question uses "ca_pre_cancel".
inline constexpr char ConsentAlertCancel[] = "ca_deny";

// Links, messages, consent.
inline constexpr char DeeplinkOpen[] = "deeplink_open";
// The same text as ParameterMessageId. Only the event tells a link's identifier from a message's.
inline constexpr char ParameterDeeplinkId[] = "id";
inline constexpr char NotificationOpen[] = "notification_open";
inline constexpr char ParameterMessageId[] = "id";
inline constexpr char GdprOptOut[] = "gdpr_optout";
inline constexpr char ParameterGdprAdvertising[] = "advertising";
inline constexpr char ParameterGdprAnalytics[] = "analytics";

// Permission, authorisation and lifetime value.
inline constexpr char NotificationPermission[] = "notification_permission";
inline constexpr char NotificationPermissionParamGranted[] = "granted";
inline constexpr char TrackingAuthStatus[] = "tracking_auth_status";
inline constexpr char LtvPrediction[] = "ltv_prediction";
// The name carries the unit, so the value has to be in seconds. DebugTracker spells this name and
// the prediction names below out in its own text, so a change here does not reach its log line.
inline constexpr char ParameterTimeSinceInstall[] = "seconds_since_install";
inline constexpr char ParameterPredictedLtv[] = "predicted_ltv";
inline constexpr char ParameterConversionValue[] = "conversion_value";
inline constexpr char ParameterSegment[] = "segment";
inline constexpr char ParameterModelVersion[] = "model_version";
inline constexpr char ParameterPreAttUser[] = "pre_att_user";
// "country_id" here, but "country" for the ad events.
inline constexpr char ParameterCountryCode[] = "country_id";
inline constexpr char ParameterApiVersion[] = "api_version";
// The event is "user_ltv" and its amount goes under "value", a text that ParameterGuiElementValue
// uses too.
inline constexpr char Ltv[] = "user_ltv";
inline constexpr char ParameterLtv[] = "value";
inline constexpr char ParameterCurrency[] = "currency";

// Network, safe area, sessions, interface, cross-promotion.
inline constexpr char UserPropertyNetworkStatus[] = "network_status";
inline constexpr char SafeArea[] = "safe_area";
// Event and parameter share one text but stay separate constants, so that each can be used for its
// own role.
inline constexpr char ParameterSafeArea[] = "safe_area";
inline constexpr char SessionStart[] = "session_start";
inline constexpr char SessionEnd[] = "session_end";
inline constexpr char Duration[] = "duration";
inline constexpr char GuiInteraction[] = "gui_interaction";
inline constexpr char ParameterGuiElement[] = "gui_element";
inline constexpr char ParameterGuiElementValue[] = "value";
inline constexpr char Xpromo[] = "xpromo";

}  // namespace halvane::TrackingEvents
