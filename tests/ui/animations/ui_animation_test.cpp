/*
 * Checks when UI animations start and stop, and what state they leave their node in. Each test
 * builds a small view, keeps pointers to its parts, and then steps simulated time to fixed moments
 * at which scale, position or angle is known. Hiding a node or disabling a button must end the
 * motion without a call to Stop.
 */
#include "../widget_fixture.h"
#include "engine/math/math.h"

namespace halvane::test {
namespace {

using UiAnimationTest = WidgetFixture;

TEST_F(UiAnimationTest, ARequestWaitsForTheNodeAndEndsWithIt) {
    // Logs each callback as one letter, so that a whole history can be compared as a string.
    struct Probe final : UiAnimation {
        std::string Calls;
        void Initialize() override { Calls += "i"; }
        void StartAnimation() override { Calls += "+"; }
        void StopAnimation() override { Calls += "-"; }
    };
    Probe* probe = nullptr;
    Build([&](Builder& ui) { probe = &ui.Box("Box").Hidden().Add<Probe>(); });
    engine::Node& node = probe->GetNode();

    probe->Play();
    // The node is hidden, so Play sets the animation up but does not start it.
    EXPECT_EQ(probe->Calls, "i-");
    node.SetActive(true);
    probe->Play();
    // Showing the node and asking again give one start between them, not two.
    EXPECT_EQ(probe->Calls, "i-+");
    node.SetActive(false);
    node.SetActive(true);
    // Hiding ended the request, so showing the node again adds no second "+".
    EXPECT_EQ(probe->Calls, "i-+-");
}

TEST_F(UiAnimationTest, ScalesEaseBackWhenStoppedAndSnapBackWhenHidden) {
    UiAnimation *pulse = nullptr, *bounce = nullptr;
    Build([&](Builder& ui) {
        pulse = &ui.Box("Pulse").Add<UiPulse>();
        bounce = &ui.Box("Bounce").Add<UiScaleBounce>();
        pulse->GetNode().SetLocalScale(Vector3(2));
    });
    const auto scale = [](const UiAnimation* animation) { return animation->GetNode().LocalScale().x; };

    pulse->Play();
    Advance(1.07f + 0.42f);
    // The scale is relative to the node's own 2, so 1.9 is 95 percent of it. After Stop, 1.95 is
    // half way back.
    EXPECT_FLOAT_EQ(scale(pulse), 1.9f);
    pulse->Stop();
    Advance(0.3f);
    EXPECT_NEAR(scale(pulse), 1.95f, 0.01f);

    bounce->Play();
    Advance(1.8f);
    EXPECT_NEAR(scale(bounce), 1.1f, 0.001f);
    bounce->GetNode().SetActive(false);
    // No frame is stepped after hiding, so the reset has to happen at once. The pulse has had 1.8
    // seconds to finish easing back.
    EXPECT_EQ(scale(bounce), 1);
    EXPECT_EQ(scale(pulse), 2);
}

TEST_F(UiAnimationTest, AButtonsGlintAndBubblePlayOnlyWhileItIsEnabled) {
    UiButton* button = nullptr;
    engine::Node& root = Build([&](Builder& ui) {
        const auto part = ui.Button("Go", "MainMenu.PlayButton").Width(400);
        button = part;
        button->Animations = {ui.Glint(*part), ui.Notification(part)};
    });
    auto& stripe = engine::RectTransform::Of(*root.Find("Glint"));
    auto& bubble = engine::RectTransform::Of(*root.Find("Badge"));
    button->Element().SetEnabled(false);
    EXPECT_FALSE(stripe.GetNode().IsActive() || bubble.GetNode().IsActive());

    button->Element().SetEnabled(true);
    // Read before any frame is stepped, so that the 30 is measured from rest.
    const float restingY = bubble.AnchoredPosition().y;
    Advance(0.4f);
    EXPECT_FLOAT_EQ(bubble.AnchoredPosition().y, restingY + 30);
    EXPECT_NEAR(ToEuler(bubble.GetNode().LocalRotation()).z, 10, 0.5f);
    Advance(1.4f + 0.75f);  // half way through the second sweep
    EXPECT_NEAR(stripe.ScreenRect().Center().x, CentreOf(button).x, 12);
}

}  // namespace
}  // namespace halvane::test
