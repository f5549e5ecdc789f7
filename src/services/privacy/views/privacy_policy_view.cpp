/*
 * Builds two labels in a scrolling box, then gives them their long texts through the completion
 * that the view's Show and Resume pass on.
 */
#include "services/privacy/views/privacy_policy_view.h"

namespace halvane {

void PrivacyPolicyView::BuildPolicy(Builder& ui, float height) {
    const auto parts = [&] {
        _part1 = ui.LinkLabel("Gdpr.AppPrivacyPolicy.Loading").Named("AppPrivacyPolicyPart1").Align(align::kTopLeft);
        _part2 = ui.LinkLabel().Named("AppPrivacyPolicyPart2").Align(align::kTopLeft);
    };
    const auto well = ui.Box("Policy", [&] {
        ui.Panel(palette::kPaper);
        ui.Scroll(parts).Fill(Insets::Symmetric(metrics::kSmallGap, 24));
    });
    well.Height(height);
    // The box has run its content by now, which is what sets `_part2`.
    _part2->IsLocalizable = true;
}

// The keys are set before the caller's completion runs, and an empty completion is skipped.
ModalEngineView::Completion PrivacyPolicyView::AfterFilling(Completion onComplete) {
    return [this, onComplete = std::move(onComplete)](ModalEngineView& view) {
        _part1->SetLocalizeTextKey("Gdpr.AppPrivacyPolicy.Text.Part1");
        _part2->SetLocalizeTextKey("Gdpr.AppPrivacyPolicy.Text.Part2");
        if (onComplete) onComplete(view);
    };
}

}  // namespace halvane
