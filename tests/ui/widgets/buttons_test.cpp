/*
 * Presses, clicks and drags buttons and switches, and checks colours, sounds, listeners and
 * animations. The widgets are built on the running app's game canvas, and the fixture notes a
 * pitch for each sound requested after RecordSounds. Buttons react to the press and again to the
 * release, so the tests look at both moments separately. Listeners are tied to an owner, and the
 * fixture's Owner lives as long as the test.
 */
#include "../widget_fixture.h"

namespace halvane::test {
namespace {

class ButtonTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        Build([&](Builder& ui) { Button = ui.Button("Go", "MainMenu.PlayButton", UiButtonStyle::Accent1); });
        // Recording starts after the build, so Pitches holds just the sounds of the test itself.
        RecordSounds();
    }

    void CountClicks() {
        Button->AddClickListener(Owner, [this] { ++Clicks; });
    }

    UiButton* Button = nullptr;
    int Clicks = 0;
};

TEST_F(ButtonTest, APressShowsAndSoundsAtOnceAndTheClickSoundsAgainAtThePitch) {
    const UiButtonStyleContent& style = Theme().Accent1Button;
    CountClicks();
    Press(CentreOf(Button));
    EXPECT_EQ(Button->Image->GetColor(), style.DownColor);
    EXPECT_EQ(Pitches, std::vector{1.0f});
    Release();
    EXPECT_EQ(Button->Image->GetColor(), style.UpColor);
    // The press sounds at pitch 1, the click at the pitch of the style.
    EXPECT_EQ(Pitches, (std::vector{1.0f, style.Pitch}));
    EXPECT_EQ(Clicks, 1);

    ChangeTheme([](IThemeConfig& theme) { theme.Accent1Button.Pitch = 0; });
    Tap("Go");
    // A pitch of 0 silences the click but not the press: the tap adds one sound to the two before,
    // not two.
    EXPECT_EQ(Pitches.size(), 3u);
}

TEST_F(ButtonTest, IsInertWithoutAListenerOrWhenSwitchedOff) {
    // Three reasons to be inert are tried in turn: no listener, the button's own flag, and a
    // disabled parent element. None may even make the press sound.
    Tap("Go");
    CountClicks();
    Button->IsInteractable = false;
    Tap("Go");
    Button->IsInteractable = true;
    UiElement::Of(*Button->GetNode().Parent()).SetEnabled(false);
    Tap("Go");

    EXPECT_EQ(Clicks, 0);
    EXPECT_TRUE(Pitches.empty());
    EXPECT_EQ(Button->Image->GetColor(), Theme().Accent1Button.DisabledColor);
}

TEST_F(ButtonTest, ComesUpAgainWhenItLosesItsListenersWhileHeld) {
    CountClicks();
    Press(CentreOf(Button));
    Button->RemoveAllClickListeners();
    Release();
    // Leaves time for the press animation to run back before the scale is compared.
    Advance(0.5f);
    // Losing the listeners must not leave the button looking pressed or disabled.
    EXPECT_EQ(Button->Image->GetColor(), Theme().Accent1Button.UpColor);
    EXPECT_EQ(Button->Face->LocalScale(), Vector3(1));
}

TEST_F(ButtonTest, ListenersMayChangeTheListAndEndWithTheirOwner) {
    std::string calls;
    auto doomed = std::make_unique<Trackable>();
    Button->AddClickListener(Owner, [&](UiButtonBase& button) {
        // A click runs the listeners that were there when it began, so b still runs although it is
        // removed here, while c and d wait for the next tap. The lambda also goes on after
        // removing itself.
        button.RemoveAllClickListeners();
        for (const char* name : {"c", "d"}) button.AddClickListener(Owner, [&calls, name] { calls += name; });
        // The owner of x dies before its turn, so x must be skipped.
        doomed.reset();
        calls += "a";
    });
    Button->AddClickListener(*doomed, [&] { calls += "x"; });
    Button->AddClickListener(Owner, [&] { calls += "b"; });

    Tap("Go");
    Tap("Go");
    // Takes away one listener of the owner, the latest, not all of them: d goes and c stays.
    Button->RemoveClickListener(Owner);
    Tap("Go");
    // The first tap gives ab, the second cd and the third c.
    EXPECT_EQ(calls, "abcdc");
}

TEST_F(ButtonTest, OneThatIsNotThemeableKeepsItsColourButWorks) {
    Button->Element().IsThemeable = false;
    Button->Image->SetColor(palette::kMint);
    CountClicks();
    Press(CentreOf(Button));
    // The press leaves the colour alone, but the click and both sounds still come.
    EXPECT_EQ(Button->Image->GetColor(), palette::kMint);
    Release();
    EXPECT_EQ(Clicks, 1);
    EXPECT_EQ(Pitches.size(), 2u);
}

TEST_F(ButtonTest, TheOtherKindsShowTheirStatesInTheirOwnWay) {
    UiBottomUiButton* bottom = nullptr;
    UiRawImageButton* raw = nullptr;
    Build([&](Builder& ui) {
        bottom = ui.BottomButton("Hint", "BottomUi.Hint", "IconHint");
        const auto box = ui.Box("Raw").Size(144).At(align::kTop);
        box.Add<UiElement>();
        // This button is put together by hand, so its image and the raw image below that have to
        // be linked here.
        raw = &box.Add<UiRawImageButton>();
        raw->Image = &box.Add<UiRawImage>();
        raw->Image->RawImage = &box.Add<engine::RawImage>();
    });
    bottom->AddClickListener(Owner, [&] { bottom->Element().SetEnabled(false); });
    // A button without a listener is inert; the empty one lets it take the press.
    raw->AddClickListener(Owner, [] {});

    Press(CentreOf(bottom));
    EXPECT_EQ(bottom->CanvasGroup->Alpha(), Theme().BottomUiButton.AlphaOnPress);
    Release();
    // The click disables the button itself, so the release ends in the disabled look and not in
    // the normal one.
    EXPECT_EQ(bottom->CanvasGroup->Alpha(), Theme().BottomUiButton.AlphaOnDisable);
    Press(CentreOf(raw));
    EXPECT_EQ(raw->Image->GetColor(), Theme().UiImageButton.DownColor);
}

using SwitchTest = WidgetFixture;

TEST_F(SwitchTest, TogglesByCodeByAClickAndByAPressDraggedOffIt) {
    UiSwitch* toggle = nullptr;
    Build([&](Builder& ui) { toggle = ui.Switch("Toggle"); });
    std::vector<bool> heard;
    toggle->AddToggleListener(Owner, [&](UiSwitch& sender) { heard.push_back(sender.IsToggled()); });
    RecordSounds();

    // A new switch is on, so this is a change: the listener hears it, but there is no sound, and
    // the knob is in place at once.
    toggle->SetIsToggled(false, false);
    EXPECT_EQ(toggle->Knob->GetRect().AnchoredPosition(), toggle->ToggleOffPosition);
    EXPECT_TRUE(Pitches.empty());

    Tap("Toggle");
    // A tap slides the knob, so it must not have arrived yet.
    EXPECT_NE(toggle->Knob->GetRect().AnchoredPosition(), toggle->ToggleOnPosition);
    Advance(0.5f);
    EXPECT_EQ(toggle->Knob->GetRect().AnchoredPosition(), toggle->ToggleOnPosition);
    EXPECT_EQ(toggle->Inner->GetColor(), Theme().SwitchInnerOnColor);
    EXPECT_EQ(Pitches.size(), 1u);

    // Disabling it in mid-slide must stop the colour's animation too.
    Drag(CentreOf(toggle), CentreOf(toggle) + Vector2(100, 0), 2);
    toggle->Element().SetEnabled(false);
    // The disabled switch ignores this tap, so heard ends with the false of the drag.
    Tap("Toggle");
    Advance(0.5f);
    EXPECT_EQ(toggle->Inner->GetColor(), Theme().SwitchInnerDisabledOffColor);
    EXPECT_EQ(heard, (std::vector{false, true, false}));
}

TEST_F(SwitchTest, InARowItLeavesTheClickToTheRowsButton) {
    std::optional<SwitchRowParts> row;
    Build([&](Builder& ui) { row = ui.SwitchRow("Sound", "Settings.SoundButton", "IconSound"); });
    int clicks = 0;
    row->Button->AddClickListener(Owner, [&] { ++clicks; });
    Click(CentreOf(row->Switch));
    EXPECT_EQ(clicks, 1);
    // The switch stays on as it was built; changing it is left to the listener of the row's
    // button.
    EXPECT_TRUE(row->Switch->IsToggled());
}

}  // namespace
}  // namespace halvane::test
