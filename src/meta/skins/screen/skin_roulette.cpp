/*
 * Runs a light over the candidates' cells and stops on the winner. Spin lays out the whole path
 * beforehand, then one tween counts along it, and the whole part of its value is the index of the
 * cell that Light switches on.
 */
#include "meta/skins/screen/skin_roulette.h"

#include "app/audio/audio_requests.h"
#include "engine/audio/audio_clip.h"
#include "util/assets/assets.h"
#include "util/collections.h"

namespace halvane {
namespace {

constexpr int kHighlights = 10;  // before the winner's
constexpr float kDuration = 3;

}  // namespace

void SkinRoulette::Spin(SkinScreenPageView& page, std::vector<std::string> candidateIds,
                        std::function<void()> onComplete) {
    // The first id is the winner's, so it has to be read before the shuffle, and the list must not
    // be empty.
    const Ref<SkinSelectionBase> winner = page.Cell(candidateIds.front());
    Shuffle(candidateIds);
    std::vector<Ref<SkinSelectionBase>> path;
    path.reserve(kHighlights + 1);
    // Goes round the list as often as needed: three candidates are passed three times, and the
    // tenth hop is the first of them again.
    for (int hop = 0; hop < kHighlights; ++hop) path.push_back(page.Cell(GetAtIndexWrapped(candidateIds, hop)));
    path.push_back(winner);

    const Ref<engine::Canvas> canvas = page.GetNode().GetInParents<engine::Canvas>();
    const auto hop = [this, path](float hops) { Light(path[static_cast<std::size_t>(hops)].Get()); };
    const auto end = [this, canvas] {
        Light(nullptr);
        if (canvas) canvas->SetReceivesInput(true);
    };
    // The value ends at 10.9, which is cut to 10, the winner's place, and stays within the path's
    // eleven entries. A lone candidate needs no draw, so the duration is 0.
    _unlockTween = engine::TweenValue(*this, 0.0f, kHighlights + 0.9f, candidateIds.size() > 1 ? kDuration : 0, hop)
                       .OnComplete(std::move(onComplete))
                       .OnKill(end);
    // Input comes back in the kill handler, so a spin that is cut short returns it too.
    if (canvas) canvas->SetReceivesInput(false);
}

void SkinRoulette::Light(SkinSelectionBase* cell) {
    // The tween reports the same cell many times over. Without this test, each report would play
    // the tick again.
    if (cell == _litCell.Get()) return;
    if (_litCell) _litCell->SetUnlockBorderActive(false);
    _litCell = cell;
    if (!cell) return;
    cell->SetUnlockBorderActive(true);
    CreateGameAudio(Contexts::sharedInstance().audio, Assets::Load<engine::AudioClip>(true, "Tick"));
}

}  // namespace halvane
