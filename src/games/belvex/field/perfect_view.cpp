/*
 * Picks a random word from the localized title for a finished level and shows it in the given
 * colour. The template's builder makes the label, and Setup, called after instantiation, places
 * the node and starts the one sequence that ends by destroying it.
 */
#include "games/belvex/field/perfect_view.h"

#include "app/localization/localization.h"
#include "contexts/contexts.h"
#include "engine/math/random.h"
#include "engine/scene/template.h"
#include "engine/tween/color_tweens.h"
#include "engine/tween/node_tweens.h"
#include "util/collections.h"
#include "util/strings.h"

namespace halvane::belvex {
namespace {

void BuildPerfect(engine::Node& root) {
    auto& view = root.Add<PerfectView>();
    view.Text = &WorldLabel::AddTo(root);
    view.Text->IsLocalizable = false;  // a word of the title, chosen at random
    root.SetLocalScale(Vector3(2));
}

const engine::TemplateRegistration kPerfectView("PerfectView", BuildPerfect);

}  // namespace

void PerfectView::Setup(Vector3 position, Color color) {
    engine::Random& random = engine::Random::Instance();
    const auto words = SplitList(Contexts::sharedInstance().app.localization().value->LevelCompleteTitle());
    Text->SetText(GetAtIndexClamped(words, random.NextInt(0, static_cast<int>(words.size()))));
    Text->SetColor(color);

    const float duration = random.NextFloat(0.7f, 0.9f), angle = random.NextFloat(-15, 15);
    engine::Node& node = GetNode();
    node.SetPosition(position);
    node.SetRotation(AngleAxis(angle, kForward));
    // Taken after SetRotation, so that the word rises along its own tilted up axis, by 2 to 4
    // units.
    const Vector3 rise = node.Rotation() * kUp * random.NextFloat(2, 4);
    engine::Sequence(*this)
        .Append(TweenPosition(node, position + rise, duration))
        .Join(TweenScale(node, node.LocalScale() * 0.7f, duration))
        .Join(TweenRotation(node, kForward * (2 * angle), duration))
        .Join(engine::TweenAlpha(*Text, 0, duration))
        .OnComplete([&node] { node.Destroy(); });
}

}  // namespace halvane::belvex
