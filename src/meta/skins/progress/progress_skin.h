// The rules of the progress skin: which one the bar fills towards, and what becomes of it.
//
// None chosen -> chosen, and growing with each win -> full -> taken or declined, and the bar starts afresh. The saves
// do not hear of "full", so a run that ends there makes the same offer after the next win.
#pragma once

#include "contexts/fwd.h"
#include "meta/skins/skin_data.h"

namespace halvane::progress_skin {

inline constexpr int kFull = 100;

// What one win added to the bar, in percent.
struct Gain {
    int From = 0;
    int To = 0;
};

// The skin being earned, which is chosen now if there is none. Null when none is left to earn.
SkinDataPtr Choose(GameContext& game);
Gain Advance(Contexts& contexts);
void MarkFull(GameContext& game, const SkinData& skin);

void ResetBar(GameContext& game);
// Unlocks and selects it. It stays unseen, so the skin button points to it.
void Take(GameContext& game, const SkinData& skin);
// Its cell goes on offering it for a video.
void Decline(GameContext& game, const SkinData& skin);

}  // namespace halvane::progress_skin
