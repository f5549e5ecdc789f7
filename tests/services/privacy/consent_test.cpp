// The region, the consent that it calls for, and the way through the popups that ask for it.
#include <map>

#include <fmt/format.h>

#include "engine/platform/device.h"
#include "services/privacy/gdpr_feature.h"
#include "services/privacy/locale_service.h"
#include "services/privacy/privacy_fixture.h"
#include "support/journal_reader.h"
#include "support/loopback_server.h"
#include "support/photograph.h"
#include "support/tracked_events.h"
#include "support/ui_checks.h"
#include "ui/views/view_factories.h"

namespace halvane::test {
namespace {

using namespace testing;
using enum GdprStatus;

// Adds shortcuts for reading the consents and the region to the launching and tapping that the
// privacy fixture offers.
class ConsentTest : public PrivacyTest {
protected:
    // The order is advertising, analytics, age, and the tests that compare the three one by one
    // rely on it.
    static std::array<GdprStatus, 3> Consents() {
        return {App().gdprAdvertising().Value, App().gdprAnalytics().Value, App().gdprAge().Value};
    }

    std::string RegionAtNextStart() {
        Launch();
        return LocaleService::Instance().CountryCode();
    }
};

TEST_F(ConsentTest, TheRegionIsTheServersOrElseTheLastKnownOrElseTheLocales) {
    const Reply poland{.Headers = {{"X-Client-Region", "PL"}}};
    // In turn: no region header, a header that is no country code, a good header under an error
    // status, and a good header on a connection that breaks off. The body never counts as a
    // region.
    const Reply failures[] = {{.Body = "DE"},
                              {.Headers = {{"x-client-region", "<html>"}}},
                              {.Status = 503, .Headers = {{"x-client-region", "DE"}}},
                              {.Body = "cut short", .Headers = {{"x-client-region", "DE"}}, .DropsConnection = true}};
    LoopbackServer server;
    PatchConfig("App Config", "RegionUrl", server.Url("/geo"));
    SetLocale("ja", "JP");
    // In the first round nothing is known yet, so failures fall back to the locale's JP. The good
    // answer at its end is saved, and in the second round the same failures yield PL.
    for (const char* fallback : {"JP", "PL"}) {
        for (const Reply& failure : failures) {
            server.SetReply(failure);
            EXPECT_EQ(RegionAtNextStart(), fallback) << failure.Status << " " << failure.Body;
        }
        server.SetReply(poland);
        EXPECT_EQ(RegionAtNextStart(), "PL");
    }
    EXPECT_TRUE(App().isUserAffectedByGdpr());
    EXPECT_EQ(Saves().GetString("Halvane.Locale.Region"), "PL");
    // Two rounds of four failures and one success make ten requests, one per start. A failed
    // lookup is therefore not repeated within a run.
    EXPECT_THAT(server.Requests(), AllOf(SizeIs(10), Each(FieldsAre("GET", "/geo/b.txt", _, ""))));
}

TEST_F(ConsentTest, TheStartDoesNotWaitForARegionServerThatNeverAnswers) {
    LoopbackServer server({.Headers = {{"x-client-region", "PL"}}});
    // The server would say PL but holds its answer, so the start has to go on with the region of
    // the locale.
    server.Hold();
    PatchConfig("App Config", "RegionUrl", server.Url(""));
    EXPECT_EQ(RegionAtNextStart(), "US");
    server.Release();
}

TEST_F(ConsentTest, TheRegionDecidesWhichRulesApply) {
    struct Case {
        const char* Country;
        bool IsForced, Gdpr, Ccpa, LimitsAttribution;
    };
    // Liechtenstein falls under the GDPR without being in the EU, and Switzerland does not. An
    // unknown country gets neither popup nor CCPA but still limits attribution. The last case
    // forces the popup where the region alone would not call for it.
    for (const Case& c : {Case{"LI", false, true, false, true}, Case{"US", false, false, true, false},
                          Case{"CH", false, false, false, true}, Case{"", false, false, false, true},
                          Case{"CH", true, true, true, true}}) {
        SCOPED_TRACE(c.Country);
        Saves().SetInt(kForceGdprPopupKey, c.IsForced);
        // A consent left by the previous case would otherwise be taken as the player's answer and
        // keep the popup away.
        for (const char* key : {"Advertising", "Analytics", "Age"}) {
            Saves().DeleteKey(std::string("Halvane.Gdpr.Consent.") + key);
        }
        LaunchIn(c.Country);
        EXPECT_EQ(App().isUserAffectedByGdpr(), c.Gdpr);
        EXPECT_EQ(App().isUserAffectedByCcpa(), c.Ccpa);
        EXPECT_EQ(App().isUserAffectedByLimitedAdjustTracking(), c.LimitsAttribution);
        // Where the GDPR applies, everything counts as refused until the player answers, and the
        // game is not ready until then.
        EXPECT_THAT(Consents(), Each(c.Gdpr ? OptOut : NotAffected));
        EXPECT_EQ(IsShown("GdprPopup"), c.Gdpr);
        EXPECT_EQ(App().isGameReady(), !c.Gdpr);
    }
}

// The locale of the player's place decides, from LC_ALL when it names a country and else from LANG. The languages that
// they read do not move them: a German who reads English is still in Germany.
TEST_F(ConsentTest, TheRegionIsWhereTheLocalePutsThePlayerWhateverTheyRead) {
    struct Case {
        std::map<std::string, std::string> Environment;
        const char *Country, *Language;
        bool IsAsked;
    };
    // LC_ALL=de.UTF-8 names a language but no country, so the country comes from LANG=it_CH while
    // the language stays German. The 419 in es_419 is an area and no country, which leaves SE to
    // LANG. LANGUAGE changes only the language, and counts for nothing when the locale is C, POSIX
    // or unset, as the last two cases show.
    const Case cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, "DE", "German", true},
        {{{"LANGUAGE", "en_US"}, {"LANG", "de_DE.UTF-8"}}, "DE", "English", true},
        {{{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, "DE", "English", true},
        {{{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "DE", "English", true},
        {{{"LC_ALL", "fr_FR.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "FR", "French", true},
        {{{"LC_ALL", "de.UTF-8"}, {"LANG", "it_CH.UTF-8"}}, "CH", "German", false},
        {{{"LC_ALL", "es_419"}, {"LANG", "sv_SE"}}, "SE", "Spanish", true},
        {{{"LANGUAGE", "de_AT:fr"}, {"LANG", "en_US.UTF-8"}}, "US", "German", false},
        {{{"LANGUAGE", "de_DE"}, {"LC_ALL", "POSIX"}, {"LANG", "C.UTF-8"}}, "", "English", false},
        {{{"LANGUAGE", "de_DE"}}, "", "English", false},
    };
    for (const auto& [environment, country, language, isAsked] : cases) {
        std::string shown;
        for (const auto& [name, value] : environment) shown += fmt::format("{}={} ", name, value);
        SCOPED_TRACE(shown);
        for (const char* key : {"Advertising", "Analytics", "Age"}) {
            Saves().DeleteKey(std::string("Halvane.Gdpr.Consent.") + key);
        }
        // Stands in for the process environment: a null pointer means that the variable is not
        // set, as with getenv. The strings belong to the table above, so nothing is copied here.
        Platform().ReadLocales([&environment](const char* name) {
            const auto found = environment.find(name);
            return found != environment.end() ? found->second.c_str() : nullptr;
        });
        Launch();
        Advance(1);
        EXPECT_EQ(engine::Device::Instance().Country(), country);
        EXPECT_EQ(LocaleService::Instance().CountryCode(), country);
        EXPECT_EQ(App().language().Value, language);
        EXPECT_EQ(Saves().GetInt("Halvane.Gdpr.Consent.Age"), static_cast<int>(isAsked ? OptOut : NotAffected));
        EXPECT_EQ(IsShown("GdprPopup"), isAsked);
    }
}

TEST_F(ConsentTest, AnOlderVersionsConsentIsCarriedOverButNotItsRefusal) {
    // The old single value is spread over all three consents. A 2 lets the game start at once,
    // while a 1 becomes OptOut and the player is asked again. The old key has to be gone
    // afterwards, or it would override later choices at the next start.
    for (const auto& [legacy, status] : {std::pair{1, OptOut}, {2, OptIn}}) {
        Saves().SetInt("Halvane.Gdpr.Consent", legacy);
        LaunchIn("DE");
        EXPECT_THAT(Consents(), Each(status));
        EXPECT_EQ(App().isGameReady(), status == OptIn);
        EXPECT_FALSE(Saves().HasKey("Halvane.Gdpr.Consent"));
    }
}

TEST_F(ConsentTest, NoServiceStartsBeforeThePlayerHasAgreedAndTheyAreAskedOnlyOnce) {
    JournalReader journal(*this);
    LaunchIn("DE");
    // Reading the age details and going back does not count as agreeing: the start button stays
    // disabled until the age button itself is tapped.
    TapInTurn({"AdvertisingButton", "AnalyticsButton", "AgeDetailsButton", "GdprPrivacyPolicyPopup/BackButton"});
    EXPECT_FALSE(IsEnabled("StartButton"));
    TapInTurn({"AgeButton"});
    EXPECT_FALSE(App().doInitializeServices());
    // The journal must still be empty here, before the start button is tapped; the user id appears
    // only after that.
    EXPECT_THAT(journal.Take(), IsEmpty());

    Tap("StartButton");
    AdvanceUntilReady();
    EXPECT_THAT(journal.Take(), Contains(StartsWith("suite user_id")));
    // A crash leaves no chance to save on the way out, so the answers must have been stored when
    // they were given.
    CrashAndRestart();
    EXPECT_THAT(Consents(), Each(OptIn));
}

TEST_F(ConsentTest, ARefusalCannotBeDismissedUnsettledAndKeepsTheJournalEmpty) {
    // Neither the back key, a click beside the card nor a swipe answers for the player.
    const auto expectToStay = [&](const char* view) {
        EXPECT_FALSE(IsShown("BackButton")) << view;
        PressBack();
        Click({5, 5});
        // Drags from the left edge across the screen, the gesture that would go back. The second
        // after it gives a popup that wrongly closes time to vanish.
        Drag({5, 480}, {500, 480});
        Advance(1);
        EXPECT_TRUE(IsShown(view));
    };
    LaunchIn("FR");
    expectToStay("GdprPopup");
    // Analytics is left out, so the start button leads to the opt-out popup and not into the game.
    TapInTurn({"AgeButton", "AdvertisingButton", "StartButton"});
    expectToStay("GdprOptOutPopup");
    TapInTurn({"SaveButton"});
    expectToStay("GdprOptOutConfirmationScreen");
    EXPECT_FALSE(IsShown("GdprOptOutPopup"));

    TapInTurn({"GoBackButton"});
    // Going back from the confirmation must bring up the choices as they were made, not reset
    // switches.
    EXPECT_TRUE(IsOn("GdprOptOutPopup/AdvertisingSwitch"));
    EXPECT_FALSE(IsOn("GdprOptOutPopup/AnalyticsSwitch"));
    // Goes to the confirmation, back and there again. Saving alone settles nothing, and services
    // wait for the confirm button.
    TapInTurn({"SaveButton", "GoBackButton", "SaveButton"});
    EXPECT_FALSE(App().doInitializeServices());

    TapInTurn({"ConfirmButton"});
    AdvanceUntilReady();
    TapInTurn({"PlayButton"});
    Restart();
    EXPECT_THAT(Consents(), ElementsAre(OptIn, OptOut, OptIn));
    // Analytics stayed refused, so neither playing nor the restart may have written to the
    // journal.
    EXPECT_THAT(JournalReader(*this).Take(), IsEmpty());
}

TEST_F(ConsentTest, UnderTheCcpaConsentStandsUntilItIsWithdrawnInTheSettings) {
    LaunchIn("US");
    TapInTurn({"SettingsButton", "GdprButton"});
    // The stored status is NotAffected, which the switches show as consent.
    EXPECT_TRUE(IsOn("AdvertisingSwitch") && IsOn("AnalyticsSwitch"));
    // Turns analytics off, but leaving with the back key discards the change.
    TapInTurn({"AnalyticsButton"});
    PressBack();
    EXPECT_THAT(Consents(), Each(NotAffected)) << "closed without saving";

    TapInTurn({"GdprButton", "AdvertisingButton", "SaveButton"});
    // Once a withdrawal has been saved, the back key no longer leads past the confirmation.
    PressBack();
    EXPECT_TRUE(IsShown("GdprOptOutConfirmationScreen"));
    TapInTurn({"ConfirmButton", "SettingsScreen/BackButton"});
    // Only the two switches are settled here; the age was never asked for and keeps NotAffected.
    EXPECT_THAT(Consents(), ElementsAre(OptOut, OptIn, NotAffected));
    EXPECT_THAT(TrackedEvents(Log(), "TrackGdpr"), ElementsAre("TrackGdprOptOut advertising False, analytics True"));

    Advance(5);
    // The reminder shows after a withdrawal. Giving consent back needs no confirmation, and with
    // both consents in place the reminder goes away.
    TapInTurn({"GdprReminderButton", "AdvertisingButton", "SaveButton"});
    Advance(5);
    EXPECT_THAT(Consents(), ElementsAre(OptIn, OptIn, NotAffected));
    EXPECT_FALSE(IsShown("GdprReminderButton"));
}

TEST_F(ConsentTest, TheAlertAnswersEveryRequestOnceAndPromptsOnlyWhenAllowed) {
    struct Case {
        int PopupType;  // 0 for none
        const char* Button;
        std::vector<std::string> Events;
    };
    // Without a popup in front, the alert is shown at once. Allow leads on to it, whereas Deny and
    // Later end the matter before it, so their event lists have no TrackConsentAlertShow.
    const Case cases[] = {
        {0, nullptr, {"TrackConsentAlertShow: ad", "TrackConsentAlertOk: ad"}},
        {2,
         "ConsentAlertPrePopup2/AllowButton",
         {"TrackPreConsentAlertShow: ad", "TrackPreConsentAlertOk: ad", "TrackConsentAlertShow: ad",
          "TrackConsentAlertOk: ad"}},
        {1, "ConsentAlertPrePopup1/DenyButton", {"TrackPreConsentAlertShow: ad", "TrackPreConsentAlertCancel: ad"}},
        {1, "LaterButton", {"TrackPreConsentAlertShow: ad", "TrackPreConsentAlertLater: ad"}},
    };
    for (const Case& c : cases) {
        PatchConfig("App Config", "ConsentAlertShowPreConsent", c.PopupType != 0);
        PatchConfig("App Config", "ConsentAlertPopupType", c.PopupType);
        LaunchIn("US");
        Log().Clear();
        std::vector<TrackingAuthorizationStatus> answers;
        // The callback collects into a list, so that a second answer to the same request would
        // show.
        App().SetShowConsentAlert("ad", [&](TrackingAuthorizationStatus status) { answers.push_back(status); });
        Advance(1);
        if (c.Button) {
            // The back key must not count as a choice, or the request would be answered before the
            // button is tapped.
            PressBack();
            EXPECT_THAT(answers, IsEmpty()) << "answered by the back key";
            TapInTurn({c.Button});
        }

        auto events = TrackedEvents(Log());
        // Keeps only the events that end with the name given in the request, as other tracking
        // goes on at the same time.
        std::erase_if(events, [](const std::string& event) { return !event.ends_with(": ad"); });
        EXPECT_EQ(events, c.Events);
        // The answer is Authorized even after Deny or Later: they only keep the alert from being
        // shown.
        EXPECT_THAT(answers, ElementsAre(TrackingAuthorizationStatus::Authorized));
        EXPECT_FALSE(App().hasShowConsentAlert() || IsShown("AllowButton"));
    }
}

TEST_F(ConsentTest, EveryPopupFitsInEveryLanguage) {
    Start();
    for (const char* language : kLanguagesToFit) {
        // The language changes while the game runs, so each view has to be created anew to be
        // measured with the new texts.
        App().ReplaceLanguage(language);
        for (const std::string name :
             {"GdprPopup", "GdprAdvertisingPartnersPopup", "GdprAnalyticsPartnersPopup", "GdprPrivacyPolicyPopup",
              "GdprDetailsPopup", "GdprOptOutPopup", "GdprOptOutConfirmationScreen", "GdprAccessDataPopup",
              "GdprDeleteDataPopup", "GdprFailPopup", "ConsentAlertPrePopup1", "ConsentAlertPrePopup2",
              "ReachabilityPopup", "AppRatingPopup", "NoAdsPopup"}) {
            // The suffix of the name selects the factory, so a new entry in the list has to follow
            // that naming.
            GameEntity& view = name.ends_with("Screen") ? CreateAppScreen(Game(), name) : CreateAppPopup(Game(), name);
            Advance(1);
            // Has to be an ASSERT, because the next line dereferences what FindShown returns.
            ASSERT_TRUE(IsShown(name)) << name;
            EXPECT_THAT(FindUiFaults(*FindShown(name)), IsEmpty()) << name << " in " << language;
            Photograph(*this, name);
            // The view must be gone before the next one opens, or the two would overlap in the
            // check and in the picture.
            view.isDestroyed(true);
            Advance(1);
        }
    }
}

}  // namespace
}  // namespace halvane::test
