// The template "ChestsPopup": one chest is free and each further one costs a video. One of them may hold a skin.

#include <algorithm>

#include "app/config/skin_config.h"
#include "app/games/active_game.h"
#include "engine/tween/color_tweens.h"
#include "meta/chests/chest_content_view.h"
#include "meta/chests/chest_view.h"
#include "meta/currency/currency_ui_view.h"
#include "meta/level_end/level_end_art.h"
#include "meta/skins/skin_service.h"
#include "ui/views/view_factories.h"
#include "util/random/random_service.h"

namespace halvane {
namespace {

using namespace metrics;

constexpr int kChestCount = 3;
constexpr float kCellWidth = 256;

// Link resets the chests and picks which one hides the skin, AddListeners ties each chest to
// OpenChest, and OpenChest pays out and puts the remaining chests behind a video. Continue becomes
// usable with the first chest opened.
class ChestsPopupView final : public ModalUiPopup, public IAnyCurrentLevelListener {
public:
    // Runs parallel to ChestUiViews: the same index means the same chest in both, and it is also
    // the index that _bestRewardIdx holds.
    std::array<ChestView*, kChestCount> Chests{};
    std::array<ChestContentView*, kChestCount> ChestUiViews{};
    BestRewardView* BestReward = nullptr;
    UiButton* ContinueButton = nullptr;
    engine::CanvasGroup* ContinueButtonCanvasGroup = nullptr;
    engine::CanvasGroup* InfoLabelCanvasGroup = nullptr;

    void Link(Contexts& contexts, GameEntity& entity) override {
        ModalUiPopup::Link(contexts, entity);
        entity.AddAnyCurrentLevelListener(*this);
        for (ChestView* chest : Chests) chest->Setup();
        for (ChestContentView* content : ChestUiViews) content->Setup();
        ChooseBestReward();
        // Doubles as the sign that no chest has been opened yet, which OpenChest reads.
        ContinueButton->IsInteractable = false;
        // An unfinished swap would go on changing the two alphas that are set next.
        _swap.Kill();
        ContinueButtonCanvasGroup->SetAlpha(0);
        InfoLabelCanvasGroup->SetAlpha(1);
    }

    void AddListeners() override {
        // The index is captured by value, so each chest keeps its own number after the loop has
        // moved on.
        for (int i = 0; i < kChestCount; ++i) ChestUiViews[i]->SetClickAction([this, i] { OpenChest(i); });
        ContinueButton->AddClickListener(*this, [this] {
            // The popup's name starts with that of the active game: a game named "Belvex" would
            // open "Belvex LevelCompletePopup".
            CreateGamePopup(_contexts->game, ActiveGameName(_contexts->app) + " LevelCompletePopup", true);
            Close();
        });
    }

    // The chests keep their actions while another popup covers this one: a video may still come back to open one.
    void RemoveListeners() override {
        ContinueButton->RemoveAllClickListeners();
        // As long as the entity lives, the popup is merely covered. Once it is gone the actions
        // are cleared, so that a late video finds nothing to run.
        if (LinkedEntity() && !LinkedEntity()->isDestroyed()) return;
        for (ChestContentView* content : ChestUiViews) content->SetClickAction({});
    }

    // Its Continue would open the popup of a win over a level that has only begun.
    void OnAnyCurrentLevel(GameEntity&, int) override { Close(); }

private:
    void ChooseBestReward() {
        const auto skins = SkinService::GetLockedSkins(SkinUnlockType::Chest);
        BestReward->SetActive(!skins.empty());
        // Cleared before the early return, or a popup linked again could still hide the skin of
        // its last showing.
        _bestRewardIdx.reset();
        if (skins.empty()) return;
        _bestReward = skins.front();
        BestReward->SetIcon(_bestReward->Icon);
        // Gives 0, 1 or 2 for three chests, so the skin lies in one of them from the start,
        // whichever the player opens.
        _bestRewardIdx = RandomService::View().Int(kChestCount);
    }

    void OpenChest(int index) {
        // The exchange returns the old value and sets the new one, so only the first chest starts
        // the swap of hint for button.
        if (!std::exchange(ContinueButton->IsInteractable, true)) {
            _swap = engine::Sequence(*this)
                        .Append(engine::TweenAlpha(*ContinueButtonCanvasGroup, 1, 0.3f))
                        .Join(engine::TweenAlpha(*InfoLabelCanvasGroup, 0, 0.3f));
        }
        Chests[index]->Open();
        // An empty index equals no number, so without a locked skin every chest pays coins.
        if (index == _bestRewardIdx) {
            ChestUiViews[index]->ShowSkinReward(_bestReward->Icon);
            GrantBestReward();
        } else {
            const ISkinConfig& config = _contexts->config.skin();
            // The remote config may turn the two round; the file cannot.
            const int amount = RandomService::Game().Int(config.ChestMinCurrency,
                                                         std::max(config.ChestMinCurrency, config.ChestMaxCurrency));
            ChestUiViews[index]->GrantCoins(_contexts->game, amount);
        }
        // Comes after the reward, which has marked this chest as open: RequireVideo then offers
        // the button on the closed ones only.
        for (ChestContentView* content : ChestUiViews) content->RequireVideo();
    }

    void GrantBestReward() const {
        // The entity is used without a check, so each skin that a chest can hold must have one in
        // the game context.
        GameEntity& skin = *_contexts->game.GetEntityWithSkinId(_bestReward->Id);
        skin.isSkinUnlocked(true);
        skin.isSkinSeen(true);
        // Selected after it is unlocked, so that the choice never falls on a skin still marked as
        // locked.
        SkinService::SelectSkin(*_bestReward);
    }

    // May keep an older skin when none is locked. It is read only where _bestRewardIdx has a
    // value, and that is set together with it.
    SkinDataPtr _bestReward;
    std::optional<int> _bestRewardIdx;
    engine::TweenSlot _swap;
};

BestRewardView* BuildBestReward(Builder& ui) {
    const auto row = ui.Row().Named("BestReward").Padding(Insets::All(kSmallGap));
    auto& view = row.Add<BestRewardView>();
    ui.Inside(row, [&] {
        ui.Panel(palette::kWell);
        ui.Label("Chests.BestReward", UiLabelStyle::PopupTitle).FontSize(50);
        ui.Box("Prize", [&] {
              BuildFlare(ui).Size(200);
              view.Icon = ui.Image({}).Named("Icon").Size(136)->Image;
          }).Size(160);
    });
    return &view;
}

void BuildChestsPopup(Builder& ui, ChestsPopupView& view) {
    const auto chests = [&] {
        for (int i = 0; i < kChestCount; ++i) {
            ui.Box("Chest" + std::to_string(i), [&] {
                  // The picture is built first and the content after it, so that the touch area
                  // and the reward lie over the chest.
                  view.Chests[i] = BuildChest(ui).At(align::kTop);
                  // The box is taller than the square cell by one touch size, which leaves room
                  // for the video button below the chest.
                  view.ChestUiViews[i] = BuildChestContent(ui, kCellWidth);
              }).Size(kCellWidth, kCellWidth + kTouchSize);
        }
    };
    const auto footer = [&] {
        // It also takes the room of the video buttons, which come only when it goes.
        const auto info = ui.Column([&] {
            ui.Image("Hand").Size(160);
            ui.Copy("Chests.InfoLabel").FontSize(54);
        });
        view.InfoLabelCanvasGroup = &info.Named("InfoLabel").Gap(8).Fill({0, 0, -kTouchSize - kGap, 0}).Group();
        // Fills the same footer as the hint, so the two share one place and only their alphas tell
        // which is seen.
        const auto button = ui.Button("ContinueButton", "Chests.ContinueLabel", UiButtonStyle::Accent1).Fill();
        view.ContinueButton = button;
        view.ContinueButtonCanvasGroup = &button.Group();
    };
    // The player cannot close it: the ways out are Continue, which needs an opened chest, and the
    // start of another level.
    ui.Popup({.Closable = false}, [&] {
        ui.Title("Chests.Title");
        view.BestReward = BuildBestReward(ui);
        ui.Row(chests).Gap(12);
        ui.Box("Footer", footer).Height(kTouchSize);
    });
    BuildBalance(ui).At(align::kTopRight, {-kMargin, -72});
}

// Ties the builder to the name by which the popup is created; nothing else here calls
// BuildChestsPopup.
const ViewTemplate kChestsPopup("ChestsPopup", BuildChestsPopup);

}  // namespace
}  // namespace halvane
