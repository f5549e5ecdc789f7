/*
 * Switches a star between its unlit and lit sprites, at once through Setup or with a pop through
 * Activate. Setup first kills a running pop, whose callback could otherwise light the star after a
 * reset.
 */
#include "games/belvex/ui/star_view.h"

#include "engine/render/sprite.h"
#include "engine/tween/node_tweens.h"

namespace halvane::belvex {

void StarView::Setup(bool isActive) {
    _animation.Kill();
    _isActive = isActive;
    // A pop killed halfway may have left the scale anywhere up to 1.1.
    GetNode().SetLocalScale(Vector3(1));
    StarImage->SetSprite(StarSprites[isActive]);
}

bool StarView::Activate() {
    // The flag is set before the sprite changes 0.1 seconds later, so a second call during the pop
    // returns false.
    if (std::exchange(_isActive, true)) return false;
    _animation = engine::Sequence(*this)
                     .Append(engine::TweenScale(GetNode(), 1.1f, 0.1f))
                     .AppendCallback([this] { StarImage->SetSprite(StarSprites[1]); })
                     .Append(engine::TweenScale(GetNode(), 1, 0.2f));
    return true;
}

StarViewList BuildStars(Builder& ui, float size) {
    StarViewList stars;
    for (StarView*& star : stars) {
        const auto image = ui.Image("StarOff").Named("Star").Size(size);
        star = &image.Add<StarView>();
        star->StarImage = image;
        star->StarSprites = {image->GetSprite(), engine::LoadSprite("StarOn")};
    }
    return stars;
}

}  // namespace halvane::belvex
