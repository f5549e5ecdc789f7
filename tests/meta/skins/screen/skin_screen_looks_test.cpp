// Every page of the skin screen fits, in every language.
#include "app/config/skins_config.h"
#include "meta/skins/skin_data.h"
#include "meta/skins/skin_shop_test.h"
#include "support/photograph.h"
#include "support/ui_checks.h"

namespace halvane::test {
namespace {

class SkinScreenLooksTest : public SkinShopTest {
protected:
    // Needs a started app with the skin screen closed, and leaves it closed again for the next
    // language.
    void CheckEveryPage(const std::string& catalogue) {
        for (const std::string language : kLanguagesToFit) {
            // Set before the screen opens, so that the screen comes up in this language.
            App().ReplaceLanguage(language);
            Open();
            for (int page = 1;; ++page) {
                const std::string name = fmt::format("skins-{}-{}", catalogue, page);
                EXPECT_EQ(FindUiFaults(*FindShown("SkinScreen")), std::vector<std::string>()) << name << language;
                Photograph(*this, name);
                // Checked after the page has been examined, so the last page, which has no such
                // button, is covered as well.
                if (!IsShown("NextPageButton")) break;
                TapAndWait("NextPageButton");
            }
            Leave();
        }
    }
};

TEST_F(SkinScreenLooksTest, WithEveryKindOfCellAndAllThreeOffers) {
    WriteCatalogue(R"(["Start", "Second", "First", "Priced", "Lucky"])");
    Saves().SetString("Belvex.Skin.Unlocked", "First");
    Saves().SetString("Belvex.Skin.Unlockable", "Declined");
    // A six-digit amount makes the coin counter wide.
    Saves().SetInt("Game.Currency", 123456);
    Start();
    CheckEveryPage("test");
}

TEST_F(SkinScreenLooksTest, WithTheShippedSkins) {
    // Has to happen before the start. With the test's own catalogue gone, the app comes up with
    // the shipped skins.
    std::filesystem::remove(Folder().Path() / "assets/configs/Belvex SkinsConfig.json");
    Start();
    CheckEveryPage("shipped");
}

TEST_F(SkinScreenLooksTest, WithTheNameOfEveryShippedSkin) {
    std::filesystem::remove(Folder().Path() / "assets/configs/Belvex SkinsConfig.json");
    Start();
    Open();
    // One label serves to measure every name, so the skins need not be paged through and selected
    // one by one.
    UiLabel& name = *FindShown("SkinScreen/Name")->Get<UiLabel>();
    for (const char* language : kLanguagesToFit) {
        App().ReplaceLanguage(language);
        for (const auto& skin : Config().skinsConfig().value->GetSkins()) {
            name.SetLocalizeTextKey(skin->LocalizedName);
            // Lets the label take over the new text before it is measured.
            Step();
            EXPECT_EQ(FindUiFaults(name.GetNode()), std::vector<std::string>());
        }
    }
}

}  // namespace
}  // namespace halvane::test
