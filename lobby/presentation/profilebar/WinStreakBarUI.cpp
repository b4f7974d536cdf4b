#include "lobby/presentation/profilebar/WinStreakBarUI.h"

#include <string>

#include "app/AppManagerContainer.h"
#include "framework/core/KMissing.h"
#include "lobby/application/StatsManager.h"
#include "ui/controls/BorderedTextUIComponent.h"

namespace Tessaly::Swishvale::Lobby {

void WinStreakBarUI::InitTexts() {
    int streak = 0;
    if (auto* stats = App::AppManagerContainer::Find<App::AppManagerSlot::Stats>())
        streak = stats->Stats().RecentData.WinStreak;
    else
        Core::Missing(OBJECT_NAME, "InitTexts", "StatsManager");
    if (_references.TxtWinStreak != nullptr) _references.TxtWinStreak->SetText(std::to_string(streak));
}

}  // namespace Tessaly::Swishvale::Lobby
