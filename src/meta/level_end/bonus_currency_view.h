// What a win pays, on the popup that celebrates it: the plain amount, or a multiple of it for a video.
#pragma once

#include "ui/builder/builder.h"

namespace halvane {

enum class RewardShape {
    Wide,  // the offer beside the amount; it spans its column and is 192 high
    Tall,  // the offer below the amount; it is 376 wide
};

class BonusCurrencyView final : public engine::Behaviour {
public:
    // Takes over the Game component LevelEndCurrency, so that no one else pays it.
    void Setup(Contexts& contexts);
    // Brings in the offer of a multiplied reward, if this win has earned one.
    void ShowAnimation();
    // For when the popup closes for good: pays the plain amount, unless the win has been paid.
    void Settle();

private:
    friend Part<BonusCurrencyView> BuildBonusCurrency(Builder& ui, RewardShape shape);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ClaimBonus();
    int MultipliedCurrency() const;

    engine::Node* _label = nullptr;
    UiLabel* _bonusCurrency = nullptr;
    engine::Node* _offerRoom = nullptr;  // keeps the offer's place until it comes
    engine::CanvasGroup* _bonusCurrencyParent = nullptr;
    UiButton* _bonusButton = nullptr;
    UiLabel* _multiplierLabel = nullptr;
    UiLabel* _bonusCurrencyWithRewarded = nullptr;
    engine::Node* _claimedMark = nullptr;
    engine::LayoutElement* _layoutElement = nullptr;

    Contexts* _contexts = nullptr;
    int _currency = 0;
    bool _claimed = true;
    bool _showBonusParent = false;
    engine::TweenSlot _pulse, _show;
};

Part<BonusCurrencyView> BuildBonusCurrency(Builder& ui, RewardShape shape = RewardShape::Wide);

}  // namespace halvane
