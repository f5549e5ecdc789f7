// Where the skins are stored. Each key follows the game's name.
#pragma once

#include <string_view>

namespace halvane::skin_keys {

// Lists of ids.
constexpr std::string_view kSeen = ".Skin.Seen";
constexpr std::string_view kUnlocked = ".Skin.Unlocked";
constexpr std::string_view kUnlockable = ".Skin.Unlockable";

// The id of a skin that is paid for and not yet given.
constexpr std::string_view kOwed = ".Skin.Owed";

constexpr std::string_view kProgress = ".Skin.Progress";
constexpr std::string_view kProgressCurrentSkin = ".Skin.Progress.CurrentSkin";
constexpr std::string_view kProgressPreviousSkin = ".Skin.Progress.PreviousSkin";

// Followed by a skin type.
constexpr std::string_view kSelected = ".Skin.Selected.";
constexpr std::string_view kPreviousSelected = ".Skin.PreviousSelected.";

// Followed by a skin id.
constexpr std::string_view kUnlockTime = ".Skin.UnlockTime.";

}  // namespace halvane::skin_keys
