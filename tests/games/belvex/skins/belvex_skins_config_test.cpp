/*
 * Checks the skin catalogue from three sides: the shipped data agrees with its pages and texts,
 * the reader refuses unusable ids, and small views show the right picture. The first and last
 * tests start the app and use its loaded config, while the middle one parses a short text without
 * starting anything.
 */
#include "games/belvex/skins/belvex_skins_config.h"

#include "app/config/skin_config.h"
#include "app/localization/localization.h"
#include "engine/scene/scene.h"
#include "games/belvex/ring_visuals/ring_visual.h"
#include "games/belvex/skins/skin_ui_views.h"
#include "meta/skins/skin_picture_views.h"
#include "support/app_test.h"

namespace halvane::belvex {
namespace {

using BelvexSkinsTest = test::AppTest;

TEST_F(BelvexSkinsTest, EveryShippedSkinHasANameAPictureALookAndOneCell) {
    Start();
    const ISkinsConfig& config = *Config().skinsConfig().value;
    const Localization& texts = *App().localization().value;
    std::vector<std::string> onPages;
    for (const SkinPage& page : config.SkinPages) {
        // A lookup that gives back its own key counts as a missing text.
        EXPECT_NE(texts[page.LocalizedName], page.LocalizedName);
        onPages.insert(onPages.end(), page.Skins.SkinIds.begin(), page.Skins.SkinIds.end());
    }

    const auto& skins = dynamic_cast<const IBelvexSkinsConfig&>(config).RingSkins;
    // Equal sizes, together with the count of one for each skin below, leave no room on the pages
    // for a repeated or unknown id.
    EXPECT_EQ(onPages.size(), skins.size());
    EXPECT_TRUE(skins.at(0)->UnlockedByDefault);
    for (const auto& skin : skins) {
        SCOPED_TRACE(skin->Id);
        EXPECT_EQ(std::ranges::count(onPages, skin->Id), 1);
        EXPECT_NE(texts[skin->LocalizedName], skin->LocalizedName);
        EXPECT_TRUE(skin->Icon);
        EXPECT_TRUE(skin->RingVisual->Instantiate().Get<RingVisual>()->MeshRenderer->Material);
    }
}

TEST_F(BelvexSkinsTest, AnIdThatTheSavesCouldNotTellApartIsRefused) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a", "RingSkins[1].Id is already the id of another skin"},
        {"b,c", "RingSkins[1].Id must be a name without commas"},
    };
    constexpr std::string_view kRest =
        R"("LocalizedName": "", "UnlockType": "Money", "UnlockOrder": 0, "Icon": "", "RingVisual": "Ring Classic")";
    for (const auto& [id, complaint] : cases) {
        // The shared fields go in at {0}, once for each skin, and the tested id at {1}; doubled
        // braces stand for single ones. The first skin is "a" in both cases, so the complaint has
        // to name index 1.
        const std::string text =
            fmt::format(R"({{"RingSkins": [{{"Id": "a", {0}}}, {{"Id": "{1}", {0}}}]}})", kRest, id);
        try {
            engine::JsonReader::Parse("skins.json", text).As<ScriptableBelvexSkinsConfig>();
            // Reached when the text was accepted, which is the failure this test looks for.
            ADD_FAILURE() << id;
        } catch (const engine::ResourceError& error) {
            EXPECT_NE(std::string_view(error.what()).find(complaint), std::string_view::npos) << error.what();
        }
    }
}

TEST_F(BelvexSkinsTest, SmallViewsShowARingsIconAndTheTileColour) {
    Start();
    const SkinDataPtr ring = Config().skinsConfig().value->GetSkins().at(0);
    engine::Node& node = engine::Scene::Instance().CreateNode("Picture");
    auto& image = node.Add<engine::Image>();
    SkinUiView& view = node.Add<MarbleSkinUiView>(image);
    // Both views work on the same image: one sets its sprite and the other its colour, and neither
    // may undo the other.
    node.Add<BackgroundView>().Image = &image;

    view.SetSkin(*ring);
    // The example skin comes second, yet the sprite must stay that of the ring set before it.
    view.SetSkin(FirstExampleSkinData());
    Step();
    EXPECT_EQ(image.GetSprite(), ring->Icon);
    EXPECT_EQ(image.GetColor(), Config().skin().TileBackgroundColor);
}

}  // namespace
}  // namespace halvane::belvex
