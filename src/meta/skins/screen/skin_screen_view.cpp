/*
 * Opens the skin screen's pages and slides from one to the next. Link makes a fresh list of pages
 * and tabs and renders the first page; the others are rendered when a turn first reaches them,
 * then kept and hidden. A turn moves the index, renders, updates the controls and only then
 * slides, since the later steps read what rendering found out. One tween slot holds the slide,
 * which is completed before another turn or before the pages are destroyed.
 */
#include "meta/skins/screen/skin_screen_view.h"

#include "app/config/skin_config.h"
#include "engine/tween/color_tweens.h"
#include "engine/tween/rect_tweens.h"
#include "services/ads/ad_buttons.h"
#include "util/scene_objects.h"

namespace halvane {
namespace {

constexpr float kBottomWithoutOffers = 100;

// A place is counted in widths of the parent: 0 is on the screen, 1 just beyond its right edge.
void PlaceAt(engine::RectTransform& rect, float place) {
    // The anchors stay one parent width apart, so the width is kept: -1 spans -1 to 0, just beyond
    // the left edge. The vertical anchors are left as they are.
    rect.SetAnchors({place, rect.AnchorMin().y}, {place + 1, rect.AnchorMax().y});
}

}  // namespace

void SkinScreenView::Link(Contexts& contexts, GameEntity& entity) {
    ModalUiScreen::Link(contexts, entity);
    entity.AddAnySkinCostListener(*this);
    entity.AddAnyCurrencyListener(*this);

    // The screen is pooled and keeps its pages when it closes, so those of the last opening are
    // cleared here.
    RemovePages();
    for (const SkinPage& page : contexts.config.skinsConfig().value->SkinPages) {
        _pages.push_back({.Config = page, .Tab = PageTabPrefab->Instantiate(Pager).Get<engine::Image>()});
    }
    AdRewardText->SetText("+" + std::to_string(contexts.config.skin().AdReward));
    // Without pages there is nothing for ShownPage() to return, so the steps below must not run.
    if (_pages.empty()) return ShowBottomContainer(false);

    RenderShownPage();
    ShowPageControls();
    ShowBottomContainer(ShownPage().View->HasOffers());
    // Set at once on opening; a page turn fades it instead.
    MoneyPool->SetAlpha(ShownPage().View->ShowsCurrency() ? 1 : 0);
}

void SkinScreenView::OnDestroyed(GameEntity& entity) {
    // Done first, while the pages and contexts are still in place: a paid spin awards its skin
    // through them.
    EndRoulette();
    _contexts->game.CreateEntity().isSkinChangedTrackRequest(true);
    ModalUiScreen::OnDestroyed(entity);
}

void SkinScreenView::AddListeners() {
    NextPageButton->AddClickListener(*this, [this] { TurnPage(true); });
    LastPageButton->AddClickListener(*this, [this] { TurnPage(false); });
    UnlockRandomMoneyButton->AddClickListener(*this, [this] { UnlockRandomForMoney(); });
    UnlockRandomRewardedButton->AddClickListener(*this, [this] { UnlockRandomForVideo(); });
    GetMoneyThroughAdsButton->AddClickListener(*this, [this] {
        ShowRewardedVideo(*GetMoneyThroughAdsButton, "skin_get_money", Bind([this] { GetMoneyThroughAds(); }));
    });
}

void SkinScreenView::RemoveListeners() {
    // Must name each button that AddListeners gives a listener. One left out would keep it and, as
    // the screen is reused, gain another.
    const std::initializer_list<UiButtonBase*> buttons{NextPageButton, LastPageButton, UnlockRandomMoneyButton,
                                                       UnlockRandomRewardedButton, GetMoneyThroughAdsButton};
    for (UiButtonBase* button : buttons) button->RemoveAllClickListeners();
}

void SkinScreenView::RemovePages() {
    // The slide's last step uses the views of two pages, so it has to run before they are
    // destroyed.
    _changePageSequence.Complete();
    for (const Page& page : _pages) {
        page.Tab->GetNode().Destroy();
        // A page that was never shown has a tab but no view.
        if (!page.View) continue;
        page.View->UnlinkCells();
        page.View->GetNode().Destroy();
    }
    _pages.clear();
    _page = 0;
}

// A page is built when it is first shown, so the size of the catalogue does not slow the opening.
void SkinScreenView::RenderShownPage() {
    Page& page = _pages[static_cast<std::size_t>(_page)];
    if (page.View) return;
    page.View = PagePrefab->Instantiate(&PageContainer->GetNode()).Get<SkinScreenPageView>();
    // Swipes arrive here from the page's PageScrollView and take the same path as the arrows.
    page.View->OnScroll = [this](bool forward) { TurnPage(forward); };
    page.View->Render(*_contexts, page.Config.Skins.SkinIds, *RowPrefab, Columns);
}

void SkinScreenView::TurnPage(bool forward) {
    const int next = _page + (forward ? 1 : -1);
    // The pages do not wrap round: with three of them, forward from index 2 gives 3 and is
    // refused. The test comes before the slide is completed, so a refused turn does not cut it
    // short.
    if (next < 0 || next >= std::ssize(_pages)) return;
    // Hides the page that the last slide was leaving. In a quick run from 0 to 2, page 0 is gone
    // before page 1 starts to move out.
    _changePageSequence.Complete();
    // The reference stays valid through the turn, because rendering fills in a page's view but
    // does not resize the list.
    const Page& old = ShownPage();
    _page = next;
    RenderShownPage();
    ShowPageControls();
    SlideFrom(old, forward);
}

void SkinScreenView::ShowPageControls() {
    const Page& shown = ShownPage();
    NextPageButton->GetNode().SetActive(_page + 1 < std::ssize(_pages));
    LastPageButton->GetNode().SetActive(_page > 0);
    Title->SetLocalizeTextKey(shown.Config.LocalizedName);
    // Comparing addresses works because `shown` refers to an element of this same list.
    for (const Page& page : _pages) page.Tab->SetColor(&page == &shown ? ActiveTabColor : InactiveTabColor);

    // On the way to a page without offers the old ones slide out as they are.
    if (!shown.View->HasOffers()) return;
    GetMoneyThroughAdsButton->GetNode().SetActive(shown.View->Offers(SkinPageButtons::RewardedMoney));
    UnlockRandomMoneyButton->GetNode().SetActive(shown.View->Offers(SkinPageButtons::UnlockRandomMoney));
    UnlockRandomRewardedButton->GetNode().SetActive(shown.View->Offers(SkinPageButtons::UnlockRandomRewarded));
    RefreshOffers();
}

void SkinScreenView::SlideFrom(const Page& old, bool forward) {
    const IThemeConfig& theme = _contexts->config.theme();
    SkinScreenPageView &from = *old.View, &to = *ShownPage().View;
    // Forward, the new page comes in from 1 and the old one leaves to -1; backward, the signs
    // swap.
    const float entrance = forward ? 1 : -1;
    const engine::Sequence sequence(*this);
    const auto slide = [&](engine::RectTransform& rect, float start, float end) {
        PlaceAt(rect, start);
        const Vector2 min(end, rect.AnchorMin().y), max(end + 1, rect.AnchorMax().y);
        sequence.Join(TweenAnchors(rect, min, max, theme.ScreenAnimationDuration).SetEase(theme.ScreenAnimationEase));
    };

    to.GetNode().SetActive(true);
    // The offers must be visible while either page needs them. This also puts them at 0, so it has
    // to come before they are given a slide of their own.
    ShowBottomContainer(from.HasOffers() || to.HasOffers());
    slide(from.GetRect(), 0, -entrance);
    slide(to.GetRect(), entrance, 0);
    // If both pages have offers, the container stays put and only its buttons change.
    if (to.HasOffers() && !from.HasOffers()) slide(*BottomContainer, entrance, 0);
    if (from.HasOffers() && !to.HasOffers()) slide(*BottomContainer, 0, -entrance);
    sequence.Join(engine::TweenAlpha(*MoneyPool, to.ShowsCurrency() ? 1 : 0, theme.ScreenAnimationDuration));
    // The captured references are to the views themselves, which outlive this call; RemovePages
    // completes the slide before destroying them.
    _changePageSequence = sequence.OnComplete([this, &from, &to] {
        from.GetNode().SetActive(false);
        ShowBottomContainer(to.HasOffers());
    });
}

void SkinScreenView::ShowBottomContainer(bool shown) {
    BottomContainer->GetNode().SetActive(shown);
    // Brings the offers back from the side where an earlier slide may have left them.
    PlaceAt(*BottomContainer, 0);
    SetBottom(*PageContainer, shown ? BottomContainer->Size().y : kBottomWithoutOffers);
}

}  // namespace halvane
