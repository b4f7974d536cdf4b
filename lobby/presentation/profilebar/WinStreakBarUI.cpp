/*
 * Writes the recent win streak from the stats manager into the bar's text, with no subscription to
 * later changes.
 */
#include "lobby/presentation/profilebar/WinStreakBarUI.h"

#include <string>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "framework/core/KMissing.h"
#include "lobby/application/StatsManager.h"
#include "ui/controls/BorderedTextUIComponent.h"

namespace Tessaly::Swishvale::Lobby {

void WinStreakBarUI::InitTexts() {
    // Stays 0 without a stats manager, and the text is still written as "0".
    int streak = 0;
    if (auto* stats = App::Need<App::AppManagerSlot::Stats>(OBJECT_NAME, "InitTexts"))
        streak = stats->Stats().RecentData.WinStreak;
    if (_references.TxtWinStreak != nullptr) _references.TxtWinStreak->SetText(std::to_string(streak));
}

}  // namespace Tessaly::Swishvale::Lobby
