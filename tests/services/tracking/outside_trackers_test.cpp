// The names and parameters under which each event reaches the outside services. Their reports depend on every one.
#include <gmock/gmock.h>

#include "app/config/xpromo_entry.h"
#include "services/tracking/tracking_service.h"
#include "support/app_test.h"
#include "support/journal_reader.h"

namespace halvane::test {
namespace {

using Lines = JournalReader::Lines;

// Calls the tracking service directly inside a started app and compares whole journal lines, made
// of the service, the event and its parameters as JSON. The strings are the contract: a renamed
// key, another order or a number turned into text makes a test fail.
class OutsideTrackersTest : public FrameworkTest {
protected:
    void SetUp() override {
        Start();
        // Appears as "progression" in the suite's level events.
        Game().ReplaceLevelType("Normal");
        // The suite gets whole seconds, cut and not rounded: 1,700,000,000,900 milliseconds become
        // 1700000000, where rounding would end in 1.
        Game().ReplaceLevelStartTimestamp(DateTime::FromUnixTime(std::chrono::milliseconds(1'700'000'000'900)));
        // Throws away what the start itself sent, so that a test sees the lines of its own calls
        // and no others.
        _journal.Take();
    }

    static TrackingService& Tracking() { return TrackingService::Instance(); }

    JournalReader _journal{*this};
};

TEST_F(OutsideTrackersTest, ACompletedLevelReachesEachServiceInItsOwnForm) {
    // Makes the session 90.8 seconds old. The attribution line expects "90", so the fraction is
    // dropped here too.
    App().ReplaceSessionStart(App().sessionStart().Value - std::chrono::milliseconds(90'800));
    // Level numbers go in counted from zero and come out counted from one: 2 becomes 3, and 40
    // becomes 41. The same duration takes three forms: "1,234.50" for social and engine, the
    // number 1234.5 for the suite and the text "1234" for attribution. The reused flag is the text
    // "True" everywhere but in the engine line, where it is a JSON boolean.
    Tracking().TrackLevelComplete(2, 40, true, {.Fails = 1, .Duration = 1234.5f, .Retries = 2, .Hint = true});
    // clang-format off
    EXPECT_EQ(_journal.Take(), (Lines{
        R"(social level_complete {"level":"3","shown_level":"41","reused":"True","duration":"1,234.50","fails":"1","retries":"2","skipped":"False","hint":"True"})",
        R"(suite level_end {"level":3,"level_id":3,"shown_level":41,"reused":"True","duration":1234.5,"skipped":"False","hint":"True","progression":"Normal","level_start_ts":1700000000,"result":"complete","version":2})",
        R"(attribution level_complete {"level":"3","shown_level":"41","reused":"True","duration":"1234","fails":"1","retries":"2","skipped":"False","hint":"True","current_session_length":"90","total_sessions":"1","total_inters":"0","total_rewarded_inters":"0"})",
        R"(engine level_complete {"level_index":3,"shown_level":41,"reused":true,"duration":"1,234.50","fails":"1","retries":"2","skipped":"False","hint":"True"})"}));
    // clang-format on

    Tracking().TrackLevelComplete(0, 0, false, {.Duration = 13.5f, .Skipped = true});
    // The entries come in the order social, suite, attribution, engine, so index 1 is the suite
    // and index 2 is attribution.
    const auto skipped = _journal.TakeEntries();
    // A skipped level is still reported through level_end, and only the result tells it from a
    // completed one.
    EXPECT_EQ(skipped.at(1)["parameters"]["result"], "skip");
    // Halves go to the even neighbour: 13.5 becomes 14, while 1234.5 above became 1234. Rounding
    // halves up would give 1235 there.
    EXPECT_EQ(skipped.at(2)["parameters"]["duration"], "14");
}

// Each case pairs a function with the complete lines it must add to the journal, so a service that
// is not listed must receive nothing. One call can bear different names: a retry is level_retry
// for social, level_end with the result "retry" for the suite and level_quit for the engine. Level
// events add one to the level they are given, but skin_selected and tutorial_complete pass it on
// as it is.
TEST_F(OutsideTrackersTest, EveryOtherEventKeepsItsNamesAndParameters) {
    TrackingService& t = Tracking();
    // The predicted value, the conversion value, the segment and the model version, in that order,
    // as the ltv_prediction line below shows.
    const LtvPredictionResponse prediction{0.25f, 7, "high", "m2"};
    // Shows up as pre_att_user in the conversion cases. Other cases depend on state as well: the
    // interstitial counter is set to 9 so that the next show is the tenth, which gives "10_inters"
    // and a total of 10. That show passes its revenue of 0.5 on as value_to_sum, while a rewarded
    // show has no revenue yet and uses 0.02. The rewarded total rises when a video is completed,
    // not when it is shown.
    App().ReplacePreAttUser(true);
    // clang-format off
    const std::pair<std::function<void()>, Lines> cases[] = {
        {[&] { t.TrackCurrencyReceived("bonus", 5, 30); }, {
            R"(suite currency_receive {"source":"bonus","amount":5,"balance":30,"version":1})"}},
        {[&] { t.TrackAllLevelsCompleted(59, false); }, {
            R"(social level_all_complete {"level":"60","reused":"False"})",
            R"(engine level_all_complete {"level":60,"reused":false})"}},
        {[&] { t.TrackLevelStart(0, 1, false); }, {
            R"(social level_start {"level":"1","shown_level":"2","reused":"False"})",
            R"(suite level_start {"level_id":1,"shown_level":2,"reused":"False","level_start_ts":1700000000,"previous_result":"app_start","progression":"Normal","version":2})",
            R"(engine level_start {"level_index":1,"shown_level":2,"reused":false})"}},
        {[&] { t.TrackLevelRetry(0, 1, false, {}); }, {
            R"(social level_retry {"level":"1","shown_level":"2","reused":"False"})",
            R"(suite level_end {"level":1,"level_id":1,"shown_level":2,"reused":"False","duration":0.0,"skipped":"False","hint":"False","progression":"Normal","level_start_ts":1700000000,"result":"retry","version":2})",
            R"(engine level_quit {"level_index":1,"shown_level":2,"reused":false})"}},
        {[&] { t.TrackLevelHint(0, 1, false); }, {
            R"(social level_hint {"level":"1","shown_level":"2","reused":"False"})",
            R"(suite level_hint {"level":1,"shown_level":2,"reused":"False","version":1})",
            R"(engine level_hint {"level":1,"shown_level":2,"reused":false})"}},
        {[&] { t.TrackLevelSkip(0, 1, false, {}); }, {
            R"(social level_skip {"level":"1","shown_level":"2","reused":"False"})",
            R"(engine level_skip {"level_index":1,"shown_level":2,"reused":false})"}},
        {[&] { t.TrackSkinSelected("Ring", "Nut", 4); }, {
            R"(social skin_selected {"id":"Ring_Nut","skinType":"Ring","skinId":"Nut","level":"4"})",
            R"(suite skin_selected {"id":"Ring_Nut","skin_type":"Ring","skinId":"Nut","version":1})",
            R"(attribution skin_selected {"id":"Ring_Nut","skinType":"Ring","skinId":"Nut","level":"4"})"}},
        {[&] { t.TrackSkinSelectorButton(); t.TrackInstagramSkinButton(); t.TrackSafeArea("0,0"); }, {
            "social skin_selector_button {}", "social skin_instagram {}", R"(social safe_area {"safe_area":"0,0"})"}},
        {[&] { App().ReplaceTotalInterstitials(9); t.TrackInterstitialShow("end", "f", 0.5, "DE", "net", "unit"); }, {
            R"(social fb_mobile_level_achieved {"fb_level":"10_inters"})",
            R"(social AdImpression {"ad_type":"inters","fb_content_type":"end","revenue":0.5,"country":"DE","network":"net","adUnitId":"unit","theme":"Default","value_to_sum":0.5})",
            R"(suite user_property {"total_interstitials":"10"})",
            R"(suite ad_show {"ad_type":"interstitial","ad_funnel":"f","ad_location":"end","revenue":0.5,"country":"DE","network":"net","adUnitId":"unit","version":1})",
            R"(engine interstitial_show {"theme":"Default"})"}},
        {[&] { t.TrackInterstitialClick("end", "f"); }, {
            R"(social AdClick {"ad_type":"inters","fb_content_type":"end","value_to_sum":0.1})",
            R"(suite ad_clicked {"ad_type":"interstitial","ad_funnel":"f","ad_location":"end","version":1})",
            R"(attribution ad_clicked {"ad_type":"interstitial","ad_location":"end"})"}},
        {[&] { t.TrackInterstitialFail("end", "2", "f"); }, {
            R"(social interstitial_fail {"error":"2","fb_content_type":"end"})",
            R"(suite ad_fail {"ad_type":"interstitial","ad_funnel":"f","ad_fail_reason":"2","ad_location":"end","version":2})",
            R"(engine interstitial_fail {"error":"2"})"}},
        {[&] { t.TrackBannerClick("bar", "f"); }, {
            R"(suite ad_clicked {"ad_type":"banner","ad_funnel":"f","ad_location":"bar","version":1})"}},
        {[&] { t.TrackRewardedVideoShow("skip", "f"); }, {
            R"(social AdImpression {"ad_type":"rewarded_video","fb_content_type":"skip","theme":"Default","value_to_sum":0.02})",
            R"(suite ad_show {"ad_type":"rewarded","ad_funnel":"f","ad_location":"skip","version":1})",
            R"(engine rewarded_video_show {"theme":"Default"})"}},
        {[&] { t.TrackRewardedVideoComplete("skip", "f", 0.5, "DE", "net", "unit"); }, {
            R"(social rewarded_video_complete {"ad_type":"rewarded_video","fb_content_type":"skip","revenue":0.5,"country":"DE","network":"net","adUnitId":"unit"})",
            R"(suite user_property {"total_rewarded":"1"})",
            R"(suite ad_complete {"ad_type":"rewarded","ad_funnel":"f","ad_location":"skip","revenue":0.5,"country":"DE","network":"net","adUnitId":"unit","version":1})"}},
        {[&] { t.TrackRewardedVideoClick("skip", "f"); }, {
            R"(social AdClick {"ad_type":"rewarded_video","fb_content_type":"skip","value_to_sum":0.1})",
            R"(suite ad_clicked {"ad_type":"rewarded","ad_funnel":"f","ad_location":"skip","version":1})",
            R"(attribution ad_clicked {"ad_type":"rewarded","ad_location":"skip"})"}},
        {[&] { t.TrackRewardedVideoFail("skip", "2", "f"); }, {
            R"(social rewarded_video_fail {"error":"2","fb_content_type":"skip"})",
            R"(suite ad_fail {"ad_type":"rewarded","ad_funnel":"f","ad_location":"skip","version":1})",
            R"(engine rewarded_video_fail {"error":"2"})"}},
        {[&] { t.TrackRate(); }, {"social rate {}", R"(suite rate {"version":1})", "engine rate {}"}},
        {[&] { t.TrackPreConsentAlertLater("ad"); t.TrackConsentAlertCancel("ad"); }, {
            R"(suite ca_pre_later {"trigger":"ad","version":1})", R"(suite ca_deny {"trigger":"ad","version":1})"}},
        {[&] { t.TrackDeeplinkOpen("x"); }, {
            R"(social deeplink_open {"id":"x"})", R"(suite deeplink_open {"id":"x","version":1})",
            R"(attribution deeplink_open {"id":"x"})", R"(engine deeplink_open {"id":"x"})"}},
        {[&] { t.TrackGdprOptOut(true, false); }, {
            R"(social gdpr_optout {"advertising":"True","analytics":"False"})",
            R"(suite gdpr_optout {"advertising":"True","analytics":"False","version":1})"}},
        {[&] { t.TrackNotificationPermission(true); }, {
            R"(social notification_permission {"granted":true})",
            R"(suite notification_permission {"granted":"True","version":1})",
            R"(attribution notification_permission {"granted":"True"})", "engine notification_permission {}"}},
        {[&] { t.TrackConversionValue(prediction, false, 60, "DE", "1"); }, {
            R"(suite user_property {"predicted_ltv":"0.25"})", R"(suite user_property {"segment":"high"})",
            R"(suite user_property {"pre_att_user":"True"})",
            R"(suite ltv_prediction {"seconds_since_install":60,"predicted_ltv":0.25,"conversion_value":7,"segment":"high","model_version":"m2","pre_att_user":"True","country_id":"DE","api_version":"1","version":1})",
            R"(attribution conversion_value {"seconds_since_install":"60","predicted_ltv":"0.25","conversion_value":"7","segment":"high","pre_att_user":"True","country_id":"DE","api_version":"1"})"}},
        {[&] { t.TrackLtv(1.5); }, {
            R"(suite user_property {"user_ltv":"1.5"})", R"(suite user_ltv {"value":1.5,"currency":"USD","version":1})"}},
        {[&] { t.TrackButtonClicked("sound"); t.TrackButtonClicked("sound", "off"); }, {
            R"(suite gui_interaction {"gui_element":"sound","version":1})",
            R"(suite gui_interaction {"gui_element":"sound","value":"off","version":1})"}},
        {[&] { t.TracKSessionEnd(9); }, {
            R"(social session_end {"duration":9})", R"(suite session_end {"value":9,"version":1})",
            R"(engine session_end {"duration":9})"}},
        {[&] { XpromoEntry entry; entry.Name = "Other"; t.TrackXpromo(entry, {}); }, {
            R"(social fb_mobile_add_to_wishlist {"fb_content_id":"xpromo","fb_content_type":"Other"})",
            R"(suite add_to_wishlist {"content_type":"Other","version":1})", R"(engine xpromo {"xpromo":"Other"})"}},
        {[&] { t.TrackTutorialComplete(3); }, {
            R"(social tutorial_complete {"level":"3"})", R"(suite tutorial_complete {"level":3,"version":1})"}},
    };
    // clang-format on
    for (const auto& [track, expected] : cases) {
        // The functions run here, one after another on the same app, so a counter or property
        // changed by one case is still changed in the next.
        track();
        // Taking the lines empties the journal, which pins a stray event to the case that sent it.
        EXPECT_EQ(_journal.Take(), expected);
    }

    // The same call as in the table, but with the flag set to true. It puts a conversion_value
    // property in front, where the table's version begins with predicted_ltv. Only that first line
    // is compared.
    t.TrackConversionValue(prediction, true, 60, "DE", "1");
    EXPECT_EQ(_journal.Take().at(0), R"(suite user_property {"conversion_value":"7"})");
}

// The suite's skin_unlocked carries details such as the purchase type and the cost, which cannot
// be given for an unknown skin. That service is then passed over with a warning, and the failure
// must not keep the event from social and attribution.
TEST_F(OutsideTrackersTest, ASkinThatTheSuiteCannotDescribeStillReachesTheOthers) {
    // Clears the warnings of the start, because the check below allows exactly one.
    Log().Clear();
    Tracking().TrackSkinUnlocked("Ring", "Missing", 1);
    EXPECT_THAT(_journal.Take(), testing::ElementsAre(testing::StartsWith("social skin_unlocked"),
                                                      testing::StartsWith("attribution skin_unlocked")));
    EXPECT_THAT(Log().Lines(engine::LogLevel::Warn), testing::ElementsAre(testing::HasSubstr("no skin Missing")));
}

}  // namespace
}  // namespace halvane::test
