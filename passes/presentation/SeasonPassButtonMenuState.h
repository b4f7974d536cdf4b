#pragma once

namespace Tessaly::Swishvale::Passes {

// The "SeasonPassButton" entry of the player's menu states: whether the home button's unlock
// animation has played. A player file without the entry (or without menu states) counts as
// played, so the button is never held locked by a marker that cannot be set.
struct SeasonPassButtonMenuState {
    static bool DidUnlockAnimationPlay();
    // Marks the animation played and saves the menu states; nothing without the entry.
    static void MarkUnlockAnimationPlayed();
};

}  // namespace Tessaly::Swishvale::Passes
