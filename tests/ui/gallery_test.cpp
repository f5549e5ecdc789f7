// Every widget in every state. With BELVEX_SCREENSHOTS set to a folder, the pictures are kept there.
#include <cstdlib>
#include <set>

#include "engine/render/camera.h"
#include "support/photograph.h"
#include "support/ui_checks.h"
#include "ui/widgets/world_label.h"
#include "widget_fixture.h"

namespace halvane::test {
namespace {

using enum UiButtonStyle;

// One row for each style, with the same button three times. The names are instructions: Exhibit
// looks for "Down" and "Disabled" and puts those controls in that state, so a renamed button would
// be shown at rest.
void BuildButtonPage(Builder& ui, ModalUiScreen&) {
    const std::pair<UiButtonStyle, std::string_view> styles[] = {
        {Accent1, "MainMenu.PlayButton"},     {Reward, "GameMenu.Skip"},   {Accent2, "ConsentAlert.Popup1.Allow"},
        {Button, "Reachability.RetryButton"}, {Light, "GameMenu.Restart"}, {Decline, "AppRating.DeclineButton"},
        {Subtle, "AppRating.LaterButton"}};
    ui.Screen({}, [&] {
        for (const auto& [style, key] : styles) {
            ui.Row([&] {
                  ui.Button("Up", key, style);
                  ui.Button("Down", key, style);
                  ui.Button("Disabled", key, style);
              }).Gap(metrics::kSmallGap);
        }
        ui.Row([&] {
              for (const char* state : {"Up", "Down", "Disabled"}) ui.BottomButton(state, "BottomUi.Hint", "IconHint");
          }).Gap(metrics::kSmallGap);
        ui.Row([&] {
              for (const char* state : {"Up", "Down", "Disabled"}) ui.RoundButton(state, "IconSettings");
              for (const char* state : {"Up", "Down", "Disabled"}) ui.IconButton(state, "IconInfo");
          }).Gap(metrics::kSmallGap);
    });
    // No title key was given, so the label gets plain text. This has to follow ui.Screen, which
    // builds the label that is looked up.
    ui.Find<UiLabel>("Title")->SetText("Buttons");
}

// Shows controls in pairs of opposite states: switches on and off, a field empty and filled. The
// switches named "Disabled" are disabled later by Exhibit, so both positions are seen in that
// state too.
void BuildControlPage(Builder& ui, ModalUiScreen&) {
    ui.Screen({.TitleKey = "Settings.Title"}, [&] {
        ui.SwitchRow("Sound", "Settings.SoundButton", "IconSound");
        ui.SwitchRow("Vibration", "Settings.VibrationButton", "IconVibration").Switch->SetIsToggled(false, false);
        ui.ListButton("RateButton", "Settings.RateButton", "IconStar");
        ui.Row([&] {
            ui.Chip([&] {
                  ui.Image("Coin");
                  ui.Text("1250").GrowWidth();
              }).Width(280);
            // This badge is not in the button's Animations, so it is played by hand.
            ui.Notification(ui.RoundButton("SkinButton", "IconSkins"))->Play();
            ui.Switch("Disabled");
            ui.Switch("Disabled")->SetIsToggled(false, false);
        });
        ui.Card([&] {
              ui.Field("Empty", "Gdpr.Data.EmailLabel.Placeholder");
              ui.Field("Filled", "Gdpr.Data.EmailLabel.Placeholder")->SetText("ada@example.org");
              ui.Divider();
              // Holds more text than the card may have room for. The fault check allows controls
              // that scroll to lie off the screen, so long languages can run on here.
              ui.Scroll([&] {
                  ui.LinkLabel()->SetText("Small print, with <link=\"https://example.org\">a link</link> in it.");
                  for (const char* key : {"Gdpr.Text", "Gdpr.Details.Text", "Gdpr.Details.Text2"}) ui.Copy(key);
              });
          }).GrowHeight();
    });
}

// Shows whatever lies in the sprite folder, so a new sprite joins the page without a change here.
void BuildArtPage(Builder& ui, ModalUiScreen&) {
    ui.Screen({.CanGoBack = false}, [&] {
        ui.Grid(9, {96, 96}, [&] {
              // The folder is found through one sprite known to be in it. The result is used
              // unchecked, so Card.svg has to exist.
              const auto folder = engine::Resources::Instance().Find("sprites/Card.svg")->parent_path();
              // A directory is listed in no fixed order; the set sorts the names, which keeps the
              // picture the same from run to run. It also merges files that differ only in
              // extension: Card.svg and Card.png would give one "Card".
              std::set<std::string> names;
              for (const auto& file : std::filesystem::directory_iterator(folder)) names.insert(file.path().stem());
              for (const std::string& name : names) {
                  ui.Image(name).Tint(name.starts_with("Icon") ? palette::kInk : kWhite);
              }
          }).Gap(12);
    });
    ui.Find<UiLabel>("Title")->SetText("Sprites");
}

// A popup with the default options, so it can be closed, unlike the reward below. It has one wide
// button with an icon above two that share a row, where long translations have the least width.
void BuildQuestion(Builder& ui, ModalUiPopup&) {
    ui.Popup({}, [&] {
        ui.Emblem("IconHeart");
        ui.Title("AppRating.Title");
        ui.Copy("AppRating.Subtitle");
        ui.Space(0);
        ui.Button("RateButton", "AppRating.RateButton", Accent1, "IconStar");
        ui.Row([&] {
            ui.Button("DeclineButton", "AppRating.DeclineButton", Subtle);
            ui.Button("LaterButton", "AppRating.LaterButton");
        });
    });
}

// A popup without a way to close it but its own buttons. The rays, at 440, are larger than the 320
// given to the box around them, so the layout is tested with art that reaches past its place.
void BuildReward(Builder& ui, ModalUiPopup&) {
    ui.Popup({.Closable = false}, [&] {
        ui.Box("Hero", [&] {
              ui.Image("Rays").Size(440).Tint(palette::kGold.WithAlpha(0.6f));
              ui.Image("EmojiStarry");
          }).Height(320);
        ui.Title("LevelComplete.Perfect");
        ui.Row([&] {
              for (const char* star : {"StarOn", "StarOn", "StarOff"}) ui.Image(star);
          }).Gap(0);
        const auto bonus = ui.Button("BonusButton", "Chests.OpenWithAdLabel", Reward, "IconVideo");
        // Being in Animations ties the glint to the button, which plays it while it is enabled.
        bonus->Animations.push_back(ui.Glint(*bonus));
        ui.Button("ContinueButton", "LevelComplete.Continue", Accent1);
    });
}

// Opens a view, forces its controls into their states, photographs it, checks it for faults and
// closes it. The templates are members, so they are registered before a test body asks for them by
// name.
class GalleryTest : public WidgetFixture {
protected:
    // Controls named "Down" and "Disabled" are put in that state.
    void Exhibit(GameEntity& request) {
        engine::Node& page = Open<ModalUiView>(request).GetNode();
        // Disabling goes over all elements, since switches can be disabled too; pressing, below,
        // goes over buttons alone.
        for (UiElement* element : page.GetAllInChildren<UiElement>()) {
            if (element->GetNode().Name() == "Disabled") element->SetEnabled(false);
        }
        for (UiButtonBase* button : page.GetAllInChildren<UiButtonBase>()) {
            button->AddClickListener(Owner, [] {});
            // The press is given straight to the button and never released, so several can be down
            // at once, which one pointer could not do.
            if (button->GetNode().Name() == "Down") button->OnPointerDown({});
        }
        // Gives the changes of state time to show before the picture is taken.
        Advance(0.12f);
        Photograph(*this, page.Name());
        // Compared with an empty list rather than tested for emptiness, so that a failure prints
        // the faults themselves.
        EXPECT_EQ(FindUiFaults(page), std::vector<std::string>{}) << page.Name();
        // The page is gone after this second, so that it cannot appear behind the next one. `page`
        // must not be used past this point.
        request.isDestroyed(true);
        Advance(1);
    }

    // The names here are the ones that the tests pass to CreateGameScreen and CreateGamePopup, and
    // they also name the pictures.
    const ViewTemplate _pages[5] = {{"GalleryButtons", BuildButtonPage},
                                    {"GalleryControls", BuildControlPage},
                                    {"GalleryArt", BuildArtPage},
                                    {"GalleryQuestion", BuildQuestion},
                                    {"GalleryReward", BuildReward}};
};

TEST_F(GalleryTest, EveryWidgetFitsInShortAndLongLanguages) {
    // The language is replaced before the views are opened, and each view is opened anew for it:
    // four views in two languages make eight rounds.
    for (const char* language : {"English", "double-length"}) {
        App().ReplaceLanguage(language);
        for (const char* name : {"GalleryButtons", "GalleryControls"}) Exhibit(CreateGameScreen(Game(), name));
        for (const char* name : {"GalleryQuestion", "GalleryReward"}) Exhibit(CreateGamePopup(Game(), name));
    }
}

TEST_F(GalleryTest, EverySpriteLoadsAndTheKitsOwnViewsFit) {
    Exhibit(CreateGameScreen(Game(), "GalleryArt"));
    Exhibit(CreateAppPopup(Game(), "RecordingPopup"));

    engine::Node& word = engine::Scene::Instance().CreateNode("Word");
    // The middle of a screen of 540 by 960, ten units in front of the camera.
    word.SetPosition(engine::Camera::Main()->ScreenToWorldPoint({270, 480, 10}));
    WorldLabel::AddTo(word, "LevelComplete.Perfect");
    Photograph(*this, "WorldLabel");
    // Removed so that the word does not stand in the pictures that follow.
    word.Destroy();

    App().isAsyncLoading(true);
    App().asyncLoadingEntity()->isCancelable(true);
    // Long enough for the spinner and the close button both to be there: a cancelable loading
    // offers the button within about eight seconds.
    Advance(8.1f);
    Photograph(*this, "AsyncLoading");
    EXPECT_EQ(FindUiFaults(*FindShown("AsyncLoading")), std::vector<std::string>{});

    Launch();
    Photograph(*this, "SplashScreen");
}

}  // namespace
}  // namespace halvane::test
