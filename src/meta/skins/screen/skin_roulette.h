// The light that hops over a page's locked skins, ever slower, and comes to rest on the one that was won.
#pragma once

#include "engine/canvas/canvas.h"
#include "meta/skins/screen/skin_screen_page.h"

namespace halvane {

// Only a show: the winner is settled beforehand. While it runs, the page's canvas takes no touches.
class SkinRoulette : Trackable {
public:
    // The first candidate wins, and at once if it is the only one.
    void Spin(SkinScreenPageView& page, std::vector<std::string> candidateIds, std::function<void()> onComplete);
    bool IsSpinning() const { return _unlockTween.IsActive(); }
    // Both end it at once; only the first calls `onComplete`.
    void Finish() { _unlockTween.Complete(); }
    void Abandon() { _unlockTween.Kill(); }

private:
    void Light(SkinSelectionBase* cell);

    engine::TweenSlot _unlockTween;
    Ref<SkinSelectionBase> _litCell;
};

}  // namespace halvane
