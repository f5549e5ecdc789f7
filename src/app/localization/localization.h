// The texts of the current language, over those of the base table.
#pragma once

#include "app/localization/text_table.h"

namespace halvane {

// Never changes: another language is another Localization. Each accessor is named after its key.
class Localization {
public:
    explicit Localization(TextTable base, TextTable language = {})
        : _baseProperties(std::move(base)), _properties(std::move(language)) {}
    explicit Localization(std::string_view baseStrings, std::string_view strings = {})
        : Localization(TextTable(baseStrings), TextTable(strings)) {}

    // From the language's table, else from the base table, else the key itself.
    std::string Item(std::string_view key) const;
    std::string operator[](std::string_view key) const { return Item(key); }
    // The keys of the base table.
    std::vector<std::string> Keys() const { return _baseProperties.Keys(); }

    // Texts with placeholders.
    std::string GdprTitle(std::string_view productName) const;
    std::string GdprDetailsTitle(std::string_view productName) const;
    std::string ConsentAlertWelcomeTitle(std::string_view productName) const;
    std::string ConsentAlertCancelContent(std::string_view productName) const;
    std::string ConsentAlertPopup1Header(std::string_view productName) const;
    std::string SkinSelectorSkinButtonLevelLock(std::string_view current, std::string_view total) const;
    std::string SkinProgressGetSkinButton(std::string_view skinName) const;
    std::string SkinProgressProgressLabel(std::string_view progress) const;
    std::string GameMenuLevel(std::string_view level) const;
    std::string CurrencyMultiplier(std::string_view multiplier) const;
    std::string LevelCompleteBonusButton(std::string_view bonus) const;

    // Privacy.
    std::string GdprAppPrivacyPolicyTextPart1() const { return Item("Gdpr.AppPrivacyPolicy.Text.Part1"); }
    std::string GdprAppPrivacyPolicyTextPart2() const { return Item("Gdpr.AppPrivacyPolicy.Text.Part2"); }
    std::string GdprAdvertising() const { return Item("Gdpr.Advertising"); }
    std::string GdprAnalytics() const { return Item("Gdpr.Analytics"); }
    std::string GdprAge() const { return Item("Gdpr.Age"); }
    std::string GdprSubtitle() const { return Item("Gdpr.Subtitle"); }
    std::string GdprAppPrivacyPolicyTitle() const { return Item("Gdpr.AppPrivacyPolicy.Title"); }
    std::string GdprAppPrivacyPolicyLoading() const { return Item("Gdpr.AppPrivacyPolicy.Loading"); }
    std::string GdprDetailsText() const { return Item("Gdpr.Details.Text"); }
    std::string GdprDetailsTextStatistics() const { return Item("Gdpr.Details.Text.Statistics"); }
    std::string GdprDetailsTextAdvertising() const { return Item("Gdpr.Details.Text.Advertising"); }
    std::string GdprDetailsTextBugs() const { return Item("Gdpr.Details.Text.Bugs"); }
    std::string GdprDetailsText2() const { return Item("Gdpr.Details.Text2"); }
    std::string GdprDetailsTextBackButton() const { return Item("Gdpr.Details.Text.BackButton"); }
    std::string GdprAdvertisingTitle() const { return Item("Gdpr.Advertising.Title"); }
    std::string GdprAdvertisingPartners() const { return Item("Gdpr.Advertising.Partners"); }
    std::string GdprAnalyticsTitle() const { return Item("Gdpr.Analytics.Title"); }
    std::string GdprAnalyticsPartners() const { return Item("Gdpr.Analytics.Partners"); }
    std::string GdprPrivacyPolicy() const { return Item("Gdpr.PrivacyPolicy"); }
    std::string GdprText() const { return Item("Gdpr.Text"); }
    std::string GdprStartButton() const { return Item("Gdpr.StartButton"); }
    std::string GdprDetailsButton() const { return Item("Gdpr.DetailsButton"); }
    std::string GdprOptOutTitle() const { return Item("Gdpr.OptOut.Title"); }
    std::string GdprOptOutSubtitle() const { return Item("Gdpr.OptOut.Subtitle"); }
    std::string GdprOptOutAccessDataButton() const { return Item("Gdpr.OptOut.AccessDataButton"); }
    std::string GdprOptOutDeleteDataButton() const { return Item("Gdpr.OptOut.DeleteDataButton"); }
    std::string GdprOptOutSaveButton() const { return Item("Gdpr.OptOut.SaveButton"); }
    std::string GdprDataAccessTitle() const { return Item("Gdpr.Data.Access.Title"); }
    std::string GdprDataAccessSubtitle() const { return Item("Gdpr.Data.Access.Subtitle"); }
    std::string GdprDataDeleteTitle() const { return Item("Gdpr.Data.Delete.Title"); }
    std::string GdprDataDeleteSubtitle() const { return Item("Gdpr.Data.Delete.Subtitle"); }
    std::string GdprDataEmailLabel() const { return Item("Gdpr.Data.EmailLabel"); }
    std::string GdprDataEmailLabelPlaceholder() const { return Item("Gdpr.Data.EmailLabel.Placeholder"); }
    std::string GdprDataAdvertisingIdLabel() const { return Item("Gdpr.Data.AdvertisingIdLabel"); }
    std::string GdprDataAdvertisingIdLabelPlaceholder() const {
        return Item("Gdpr.Data.AdvertisingIdLabel.Placeholder");
    }
    std::string GdprDataSendButton() const { return Item("Gdpr.Data.SendButton"); }
    std::string GdprFailTitle() const { return Item("Gdpr.Fail.Title"); }
    std::string GdprFailSubtitle() const { return Item("Gdpr.Fail.Subtitle"); }
    std::string GdprFailContinueButton() const { return Item("Gdpr.Fail.ContinueButton"); }
    std::string GdprOptOutConfirmationTitle() const { return Item("Gdpr.OptOut.Confirmation.Title"); }
    std::string GdprOptOutConfirmationText() const { return Item("Gdpr.OptOut.Confirmation.Text"); }
    std::string GdprOptOutConfirmationGoBackButton() const { return Item("Gdpr.OptOut.Confirmation.GoBackButton"); }
    std::string GdprOptOutConfirmationConfirmButton() const { return Item("Gdpr.OptOut.Confirmation.ConfirmButton"); }
    std::string GdprOptOutBannerButton() const { return Item("Gdpr.OptOut.BannerButton"); }
    std::string GdprReminderButton() const { return Item("Gdpr.Reminder.Button"); }

    // Consent alert.
    std::string ConsentAlertWelcomeContent() const { return Item("ConsentAlert.Welcome.Content"); }
    std::string ConsentAlertWelcomeContinueButton() const { return Item("ConsentAlert.Welcome.ContinueButton"); }
    std::string ConsentAlertWelcomeCancelButton() const { return Item("ConsentAlert.Welcome.CancelButton"); }
    std::string ConsentAlertTitle() const { return Item("ConsentAlert.Title"); }
    std::string ConsentAlertContent() const { return Item("ConsentAlert.Content"); }
    std::string ConsentAlertContinueButton() const { return Item("ConsentAlert.ContinueButton"); }
    std::string ConsentAlertCancelButton() const { return Item("ConsentAlert.CancelButton"); }
    std::string ConsentAlertInfoTitle() const { return Item("ConsentAlert.Info.Title"); }
    std::string ConsertAlertInfoContentTitle() const { return Item("ConsertAlert.Info.Content.Title"); }
    std::string ConsertAlertInfoContentText() const { return Item("ConsertAlert.Info.Content.Text"); }
    std::string ConsertAlertInfoButton() const { return Item("ConsertAlert.Info.Button"); }
    std::string ConsentAlertAdTitle() const { return Item("ConsentAlert.Ad.Title"); }
    std::string ConsentAlertAdContinueButton() const { return Item("ConsentAlert.Ad.ContinueButton"); }
    std::string ConsentAlertAdCancelButton() const { return Item("ConsentAlert.Ad.CancelButton"); }
    std::string ConsentAlertCancelTitle() const { return Item("ConsentAlert.Cancel.Title"); }
    std::string ConsentAlertCancelContinueButton() const { return Item("ConsentAlert.Cancel.ContinueButton"); }
    std::string ConsentAlertPopup1Subheader() const { return Item("ConsentAlert.Popup1.Subheader"); }
    std::string ConsentAlertPopup1TopText() const { return Item("ConsentAlert.Popup1.TopText"); }
    std::string ConsentAlertPopup1BottomText() const { return Item("ConsentAlert.Popup1.BottomText"); }
    std::string ConsentAlertPopup1Allow() const { return Item("ConsentAlert.Popup1.Allow"); }
    std::string ConsentAlertPopup1Deny() const { return Item("ConsentAlert.Popup1.Deny"); }
    std::string ConsentAlertPopup1Later() const { return Item("ConsentAlert.Popup1.Later"); }
    std::string ConsentAlertPopup2TopText() const { return Item("ConsentAlert.Popup2.TopText"); }

    // Ads.
    std::string LessAdsTitle() const { return Item("LessAds.Title"); }
    std::string NoAdsAvailableTitle() const { return Item("NoAdsAvailable.Title"); }
    std::string NoAdsAvailableSubtitle() const { return Item("NoAdsAvailable.Subtitle"); }
    std::string NoAdsAvailableContinueButton() const { return Item("NoAdsAvailable.ContinueButton"); }

    // App rating and reachability.
    std::string AppRatingTitle() const { return Item("AppRating.Title"); }
    std::string AppRatingSubtitle() const { return Item("AppRating.Subtitle"); }
    std::string AppRatingRateButton() const { return Item("AppRating.RateButton"); }
    std::string AppRatingLaterButton() const { return Item("AppRating.LaterButton"); }
    std::string AppRatingDeclineButton() const { return Item("AppRating.DeclineButton"); }
    std::string ReachabilityTitle() const { return Item("Reachability.Title"); }
    std::string ReachabilityCopy() const { return Item("Reachability.Copy"); }
    std::string ReachabilityRetryButton() const { return Item("Reachability.RetryButton"); }
    std::string NoInternetTitle() const { return Item("NoInternet.Title"); }
    std::string NoInternetDescription() const { return Item("NoInternet.Description"); }
    std::string NoInternetOkButton() const { return Item("NoInternet.OkButton"); }

    // Settings.
    std::string SettingsTitle() const { return Item("Settings.Title"); }
    std::string SettingsSoundButton() const { return Item("Settings.SoundButton"); }
    std::string SettingsVibrationButton() const { return Item("Settings.VibrationButton"); }
    std::string SettingsDarkThemeButton() const { return Item("Settings.DarkThemeButton"); }
    std::string SettingsRateButton() const { return Item("Settings.RateButton"); }
    std::string SettingsGdprOptOutButton() const { return Item("Settings.GdprOptOutButton"); }

    // Skins.
    std::string SkinSelectorTitle() const { return Item("SkinSelector.Title"); }
    std::string SkinSelectorGetMoneyThroughAdsButton() const { return Item("SkinSelector.GetMoneyThroughAdsButton"); }
    std::string SkinSelectorUnlockRandomButton() const { return Item("SkinSelector.UnlockRandomButton"); }
    std::string SkinSelectorSkinButtonInstagramLock() const { return Item("SkinSelector.SkinButton.InstagramLock"); }
    std::string SkinProgressLoseButton() const { return Item("SkinProgress.LoseButton"); }
    std::string SkinProgressUnlockedLabel() const { return Item("SkinProgress.UnlockedLabel"); }
    std::string SkinProgressLostLabel() const { return Item("SkinProgress.LostLabel"); }
    std::string SkinProgressUnlockLabel() const { return Item("SkinProgress.UnlockLabel"); }

    // Menus and buttons.
    std::string MainMenuPlayButton() const { return Item("MainMenu.PlayButton"); }
    std::string MainMenuXpromoButton() const { return Item("MainMenu.Xpromo.Button"); }
    std::string MainMenuDefaultLogoSpritePath() const { return Item("MainMenu.DefaultLogo.SpritePath"); }
    std::string MainMenuGame1LogoSpritePath() const { return Item("MainMenu.Game1Logo.SpritePath"); }
    std::string MainMenuGame2LogoSpritePath() const { return Item("MainMenu.Game2Logo.SpritePath"); }
    std::string BottomUiHint() const { return Item("BottomUi.Hint"); }
    std::string BottomUiSkip() const { return Item("BottomUi.Skip"); }
    std::string GameMenuRestart() const { return Item("GameMenu.Restart"); }
    std::string GameMenuSkip() const { return Item("GameMenu.Skip"); }
    std::string GameMenuRestartWithAds() const { return Item("GameMenu.RestartWithAds"); }
    std::string LinksInstagram() const { return Item("Links.Instagram"); }

    // Level end.
    std::string LevelCompleteTitle() const { return Item("LevelComplete.Title"); }
    std::string LevelCompletePerfect() const { return Item("LevelComplete.Perfect"); }
    std::string LevelCompleteTutorialSuccess() const { return Item("LevelComplete.TutorialSuccess"); }
    std::string LevelCompleteText() const { return Item("LevelComplete.Text"); }
    std::string LevelCompleteContinue() const { return Item("LevelComplete.Continue"); }
    std::string LevelFailTitle() const { return Item("LevelFail.Title"); }
    std::string LevelFailText() const { return Item("LevelFail.Text"); }
    std::string LevelFailContinue() const { return Item("LevelFail.Continue"); }
    std::string AllLevelsCompleteTile() const { return Item("AllLevelsComplete.Tile"); }
    std::string AllLevelsCompleteDescription() const { return Item("AllLevelsComplete.Description"); }
    std::string AllLevelsCompleteContinue() const { return Item("AllLevelsComplete.Continue"); }

    // Currency and chests.
    std::string CurrencyLevelCompleteBonusClaimed() const { return Item("Currency.LevelComplete.BonusClaimed"); }
    std::string CurrencyName() const { return Item("Currency.Name"); }
    std::string ChestsBestReward() const { return Item("Chests.BestReward"); }
    std::string ChestsOpenWithAdLabel() const { return Item("Chests.OpenWithAdLabel"); }
    std::string ChestsContinueLabel() const { return Item("Chests.ContinueLabel"); }
    std::string ChestsInfoLabel() const { return Item("Chests.InfoLabel"); }

private:
    TextTable _baseProperties;
    TextTable _properties;
};

}  // namespace halvane
