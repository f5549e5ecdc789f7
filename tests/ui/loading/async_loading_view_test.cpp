/*
 * Follows the loading overlay through simulated time: it blocks input from the first frame, shows
 * its spinner later, and last offers a close button if the loading can be cancelled. BeginLoading
 * sets the loading state and steps one frame, and each test then advances to a moment before,
 * during or after a fade.
 */
#include "../widget_fixture.h"

namespace halvane::test {
namespace {

class AsyncLoadingViewTest : public WidgetFixture {
protected:
    void BeginLoading(bool fadeIn, bool cancelable) {
        // The flag goes first, as the options are set on the loading entity that is asked for
        // after it.
        App().isAsyncLoading(true);
        App().asyncLoadingEntity()->isAsyncLoadingFadeIn(fadeIn);
        App().asyncLoadingEntity()->isCancelable(cancelable);
        Step();
    }
};

TEST_F(AsyncLoadingViewTest, KeepsThePointerAndTheBackKeyUntilItIsCancelled) {
    auto& popup = Open<ModalUiPopup>(CreateAppPopup(Game(), "RecordingPopup"));
    BeginLoading(true, true);
    // Nothing is to be seen yet, but the overlay already takes the key and covers the popup's
    // button, so Tap throws.
    EXPECT_FALSE(IsShown("SpinnerOuter"));
    PressKey(engine::Key::Escape);
    EXPECT_THROW(Tap("BackButton"), std::runtime_error);
    Advance(6.5f);
    EXPECT_TRUE(IsShown("SpinnerOuter"));
    EXPECT_FALSE(IsShown("CloseButton"));
    ASSERT_TRUE(popup.LinkedEntity());

    // Makes eight seconds in all, by which time the button can be tapped.
    Advance(1.5f);
    Tap("CloseButton");
    EXPECT_FALSE(App().isAsyncLoading() || IsShown("AsyncLoading"));
    PressKey(engine::Key::Escape);
    EXPECT_FALSE(popup.LinkedEntity());
}

// The colour is the theme's when the button appears, not when the loading began.
TEST_F(AsyncLoadingViewTest, TheCloseButtonFadesInWithTheButtonColour) {
    BeginLoading(false, true);
    Advance(3);
    ChangeTheme([](IThemeConfig& theme) { theme.UiImageButton.UpColor = palette::kCoral; });
    Advance(4.25f);
    ASSERT_TRUE(IsShown("CloseButton"));
    const UiImage& icon = *FindShown("CloseButton")->Get<UiImageButton>()->Image;
    // At 7.25 seconds the button is still less than half faded in, so the colour is compared with
    // alpha set to 1.
    EXPECT_EQ(icon.GetColor().WithAlpha(1), palette::kCoral);
    EXPECT_GT(icon.Alpha(), 0);
    EXPECT_LT(icon.Alpha(), 0.5f);
    Advance(1);
    EXPECT_EQ(icon.GetColor(), palette::kCoral);
}

TEST_F(AsyncLoadingViewTest, ALoadingThatFollowsAtOnceGetsAFreshOverlay) {
    BeginLoading(true, true);
    for (int round = 0; round < 2; ++round) {
        // No frame passes between the end of one loading and the start of the next. The new
        // overlay must not keep the first one's fade or its close button.
        App().isAsyncLoading(false);
        BeginLoading(false, false);
    }
    ASSERT_TRUE(IsShown("SpinnerOuter"));
    EXPECT_EQ(FindShown("SpinnerOuter")->Get<UiImage>()->Alpha(), 1);
    Advance(9);
    EXPECT_FALSE(IsShown("CloseButton"));
    // The overlays that were replaced have taken their back entries with them.
    EXPECT_EQ(App().goBackActions().Value.Count(), 1);
}

}  // namespace
}  // namespace halvane::test
