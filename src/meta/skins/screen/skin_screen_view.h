// The skin screen: pages of cells, and below them the offers that the shown page's skins call for.
#pragma once

#include "app/config/skins_config.h"
#include "meta/skins/screen/skin_roulette.h"
#include "ui/screens/ui_screen.h"

namespace halvane {

// Pooled, and in the stack of the popups. Its pages are in skin_screen_view.cpp, its offers in skin_screen_offers.cpp.
class SkinScreenView final : public ModalUiScreen, public IAnySkinCostListener, public IAnyCurrencyListener {
public:
    std::shared_ptr<const engine::Template> PagePrefab;     // holds a SkinScreenPageView
    std::shared_ptr<const engine::Template> RowPrefab;      // a RowLayout
    std::shared_ptr<const engine::Template> PageTabPrefab;  // an Image
    int Columns = 3;
    Color ActiveTabColor;
    Color InactiveTabColor;

    engine::RectTransform* PageContainer = nullptr;
    engine::Node* Pager = nullptr;  // the parent of the tabs
    UiImageButton* NextPageButton = nullptr;
    UiImageButton* LastPageButton = nullptr;
    UiLabel* Title = nullptr;
    engine::CanvasGroup* MoneyPool = nullptr;  // the balance

    engine::RectTransform* BottomContainer = nullptr;  // of the three offers
    UiButton* UnlockRandomMoneyButton = nullptr;
    UiButton* UnlockRandomRewardedButton = nullptr;
    UiButton* GetMoneyThroughAdsButton = nullptr;
    UiLabel* SkinCostText = nullptr;
    UiLabel* AdRewardText = nullptr;

    int GetPage() const { return _page; }

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;
    void OnQuit() override { EndRoulette(); }
    void AddListeners() override;
    void RemoveListeners() override;

    void OnAnySkinCost(GameEntity&, const std::string&, int) override { RefreshOffers(); }
    void OnAnyCurrency(GameEntity&, int) override { RefreshOffers(); }

private:
    struct Page {
        SkinPage Config;
        engine::Image* Tab = nullptr;
        SkinScreenPageView* View = nullptr;  // from when it is first shown
    };

    const Page& ShownPage() const { return _pages[static_cast<std::size_t>(_page)]; }
    void RemovePages();
    void RenderShownPage();
    void TurnPage(bool forward);
    void ShowPageControls();
    void SlideFrom(const Page& old, bool forward);
    void ShowBottomContainer(bool shown);

    int RandomUnlockPrice() const;
    bool CanUnlockRandom(SkinUnlockType unlockType) const;
    void RefreshOffers();
    void UnlockRandomForMoney();
    void UnlockRandomForVideo();
    void Spin(std::vector<std::string> candidateIds, bool isPaid);
    void EndRoulette();
    void GetMoneyThroughAds();

    int _page = 0;
    std::vector<Page> _pages;
    engine::TweenSlot _changePageSequence;
    SkinRoulette _roulette;
    bool _isRoulettePaid = false;  // by a video; coins are taken only at its end
};

}  // namespace halvane
