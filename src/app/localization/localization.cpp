#include "app/localization/localization.h"

#include "util/strings.h"

namespace halvane {

std::string Localization::Item(std::string_view key) const {
    if (auto text = _properties.Find(key)) return std::move(*text);
    return _baseProperties.Find(key).value_or(std::string(key));
}

std::string Localization::GdprTitle(std::string_view productName) const {
    return ReplaceAll(Item("Gdpr.Title"), "${productName}", productName);
}

std::string Localization::GdprDetailsTitle(std::string_view productName) const {
    return ReplaceAll(Item("Gdpr.Details.Title"), "${productName}", productName);
}

std::string Localization::ConsentAlertWelcomeTitle(std::string_view productName) const {
    return ReplaceAll(Item("ConsentAlert.Welcome.Title"), "${productName}", productName);
}

std::string Localization::ConsentAlertCancelContent(std::string_view productName) const {
    return ReplaceAll(Item("ConsentAlert.Cancel.Content"), "${productName}", productName);
}

std::string Localization::ConsentAlertPopup1Header(std::string_view productName) const {
    return ReplaceAll(Item("ConsentAlert.Popup1.Header"), "${productName}", productName);
}

std::string Localization::SkinSelectorSkinButtonLevelLock(std::string_view current, std::string_view total) const {
    return ReplaceAll(ReplaceAll(Item("SkinSelector.SkinButton.LevelLock"), "${current}", current), "${total}", total);
}

std::string Localization::SkinProgressGetSkinButton(std::string_view skinName) const {
    return ReplaceAll(Item("SkinProgress.GetSkinButton"), "${skinName}", skinName);
}

std::string Localization::SkinProgressProgressLabel(std::string_view progress) const {
    return ReplaceAll(Item("SkinProgress.ProgressLabel"), "${progress}", progress);
}

std::string Localization::GameMenuLevel(std::string_view level) const {
    return ReplaceAll(Item("GameMenu.Level"), "${level}", level);
}

std::string Localization::CurrencyMultiplier(std::string_view multiplier) const {
    return ReplaceAll(Item("Currency.Multiplier"), "${multiplier}", multiplier);
}

std::string Localization::LevelCompleteBonusButton(std::string_view bonus) const {
    return ReplaceAll(Item("LevelComplete.BonusButton"), "${bonus}", bonus);
}

}  // namespace halvane
