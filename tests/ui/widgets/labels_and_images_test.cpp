/*
 * Builds labels, images and a banner space on the game canvas and checks how they follow themes,
 * texts, languages and the enabled state of their parents. UseTexts swaps the whole text table and
 * steps the app, just as ChangeTheme does for the theme, so widgets can be compared right
 * afterwards. The gradient test at the end needs no running app and writes straight into a
 * material.
 */
#include "../widget_fixture.h"
#include "app/localization/localization.h"
#include "engine/render/sprite.h"
#include "ui/widgets/sprite_gradient.h"
#include "ui/widgets/world_label.h"

namespace halvane::test {
namespace {

class WidgetTest : public WidgetFixture {
protected:
    void UseTexts(std::string_view table) {
        App().ReplaceLocalization(std::make_shared<const Localization>(table));
        Step();
    }
};

TEST_F(WidgetTest, DisablingTellsChildrenButNotGrandchildrenAndStopsAtAGap) {
    struct Probe final : UiWidget<> {
        // Enabling calls UpdateState once, which brings this to 0.
        int Updates = -1;  // not counting the one on enabling
        void UpdateState() override { ++Updates; }
    };
    std::vector<Probe*> chain;
    engine::Node* node = &Build([](Builder&) {});
    // Makes five nested nodes but four probes: the fourth node has no element, so the probe at
    // index 3 sits below a gap.
    for (const bool hasElement : {true, true, true, false, true}) {
        node = &node->AddChild("Link");
        if (!hasElement) continue;
        node->Add<UiElement>();
        chain.push_back(&node->Add<Probe>());
    }

    chain[0]->Element().SetEnabled(false);
    // Disabling again changes nothing and must not cause a second update.
    chain[0]->Element().SetEnabled(false);
    for (std::size_t i = 0; i < chain.size(); ++i) {
        // The disabled element and its child are told once. The grandchild is not told, yet it
        // counts as disabled when asked. Below the gap the last probe stays enabled.
        EXPECT_EQ(chain[i]->Updates, i < 2 ? 1 : 0) << i;
        EXPECT_EQ(chain[i]->Element().IsEnabledInHierarchy(), i == 3) << i;
    }
}

TEST_F(WidgetTest, WidgetsFollowANewThemeAndNewTextsAlsoAfterBeingHidden) {
    UiLabel *shown = nullptr, *hidden = nullptr, *own = nullptr;
    UiThemeableImage* image = nullptr;
    engine::Node& root = Build([&](Builder& ui) {
        shown = ui.Copy("Greeting");
        // Hidden while both the theme and the texts change, so it has to catch up when it is
        // shown.
        hidden = ui.Copy("Greeting").Hidden();
        own = ui.Text("42", 30, palette::kGold);
        const auto box = ui.Box("Themed");
        box.Add<UiElement>();
        image = &box.Add<UiThemeableImage>();
        image->Image = &box.Add<engine::Image>();
    });
    const WorldLabel& world = WorldLabel::AddTo(root.AddChild("World"), "Greeting");
    // Has no text key until both changes are over, and must then start with the new look.
    WorldLabel& late = WorldLabel::AddTo(root.AddChild("Late"));

    const FontPtr font = engine::Resources::Instance().Load<engine::Font>("Quicksand-Light");
    ChangeTheme([&](IThemeConfig& theme) {
        // One colour for the three styles lets a single loop check labels of both kinds.
        theme.Copy.Color = theme.WorldText.Color = theme.UiThemeableImage.Color = palette::kCoral;
        // The font is chosen by language and not by place: the entry for English counts although
        // it comes second.
        theme.FontOverwrite = {{nullptr, "German"}, {font, "English"}};
    });
    UseTexts("Greeting=Hello");
    hidden->GetNode().SetActive(true);
    late.SetLocalizeTextKey("Greeting");

    for (const BaseLabel* label : std::initializer_list<const BaseLabel*>{shown, hidden, &world, &late}) {
        EXPECT_EQ(label->Text(), "Hello");
        EXPECT_EQ(label->GetColor(), palette::kCoral);
    }
    EXPECT_EQ(image->GetColor(), palette::kCoral);

    // A label with a look of its own takes only the language's font.
    own->SetText("43");
    EXPECT_EQ(own->Label->GetFont(), font);
    EXPECT_EQ(own->GetColor(), palette::kGold);
    EXPECT_EQ(own->Label->FontSize(), 30);
}

TEST_F(WidgetTest, OnlyAClickOnALinkOpensIt) {
    UiLabel* label = nullptr;
    Build([&](Builder& ui) { label = ui.LinkLabel(); });
    // The id and the visible text differ, so the opened address tells which of them was used.
    label->SetText("<link=\"https://example.org/id\">https://example.org/text</link>");
    const Vector2 centre = label->GetRect().ScreenRect().Center();

    // A click beside the label opens nothing, which is why two addresses are expected after three
    // clicks.
    Click(centre + Vector2(0, 200));
    Click(centre);
    label->GetNode().Get<UiLabelLink>()->UseTextAsLink = true;
    Click(centre);
    EXPECT_EQ(Platform().OpenedUrls, (std::vector<std::string>{"https://example.org/id", "https://example.org/text"}));
}

TEST_F(WidgetTest, ALocalizedImagePrefersItsLanguageAndKeepsItsSpriteWhenThereIsNone) {
    WriteAsset("sprites/Coin_English.svg", R"(<svg width="8" height="8"><rect width="8" height="8"/></svg>)");
    UiLocalizableImage* image = nullptr;
    Build([&](Builder& ui) { image = ui.LocalizedImage("Picture"); });
    // Coin has a variant for English and Chest has none. Nothing has no sprite at all, so the
    // image keeps the Chest of the round before; the order of the cases matters.
    for (const auto& [name, shown] : {std::pair{"Coin", "Coin_English"}, {"Chest", "Chest"}, {"Nothing", "Chest"}}) {
        UseTexts(std::string("Picture=") + name);
        EXPECT_EQ(image->GetSprite()->Name(), shown);
    }
}

TEST_F(WidgetTest, TheBannerTakesRoomOnlyWhileAGameRunsWithAds) {
    const auto bannerHeight = [&] {
        engine::ColumnLayout* column = nullptr;
        Build([&](Builder& ui) { column = ui.Column([&] { ui.BannerSpace(); }).At(align::kBottom); });
        // Steps first, so that a changed flag has reached the layout before the height is read.
        return [this, column] { return Step(2), column->GetRect().Size().y; };
    };
    // The first call builds a column, the second measures it.
    EXPECT_EQ(bannerHeight()(), 0);

    UseGames({TestGame("Toy")});
    Restart();
    // Built anew after the restart, since the closure holds a bare pointer to the column that it
    // measures.
    const auto height = bannerHeight();
    EXPECT_EQ(height(), 150);
    App().areAdsDisabled(true);
    EXPECT_EQ(height(), 0);
    App().areAdsDisabled(false);
    EXPECT_EQ(height(), 150);
}

TEST(SpriteGradientTest, WritesEveryKeyAndMarksTheUnusedPlaces) {
    engine::Material material;
    // One colour key leaves places unused, while nine alpha keys reach index 8.
    SpriteGradient::SetGradient({{{kBlack, 0.25f}}, std::vector<engine::Gradient::AlphaKey>(9, {0.5f, 1})}, material);
    const engine::PropertyBlock& properties = material.Properties;
    EXPECT_EQ(properties.Get<float>("_ColorTime0"), 0.25f);
    // Unused places get magenta and a time of -1, which no real key can have.
    EXPECT_EQ(properties.Get<Color>("_Color7"), (Color{1, 0, 1, 1}));
    EXPECT_EQ(properties.Get<float>("_ColorTime1"), -1);
    EXPECT_EQ(properties.Get<float>("_Alpha8"), 0.5f);
    EXPECT_EQ(properties.Get<int>("_Colors"), 1);
    EXPECT_EQ(properties.Get<int>("_Alphas"), 9);
}

}  // namespace
}  // namespace halvane::test
