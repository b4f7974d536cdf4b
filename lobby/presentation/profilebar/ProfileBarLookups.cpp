/*
 * Resolves the analytics module or the lobby manager anew on each call and keeps no pointer to
 * either, so one that comes or goes between two taps is covered by the null check.
 */
#include "lobby/presentation/profilebar/ProfileBarLookups.h"

#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "framework/core/KMissing.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "services/analytics/AnalyticHelper.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticModule.h"

namespace Tessaly::Swishvale::Lobby::ProfileBarLookups {

namespace Analytics = Infrastructure::Services::Analytics;

void SendMenuButtonClick(const char* owner, const char* step, const std::string& buttonName) {
    // The event data is built only once the module has been found.
    if (Analytics::FirebaseAnalyticModule* firebase = Analytics::AnalyticService::Firebase(owner, step))
        firebase->MenuButtonClick(Analytics::AnalyticHelper::GetMenuButtonClickEventData(buttonName));
}

void ChangeLobbyMenu(const char* owner, const char* step, LobbyMenu menu) {
    if (auto* lobby = App::Need<LobbyManagerSlot::Lobby>(owner, step)) lobby->ChangeLobbyMenu(menu);
}

// Takes no owner or step, unlike the two calls above, and just passes on the container's answer.
bool IsStoreInitialized() {
    return App::ServiceContainer::IsStoreInitialized();
}

}  // namespace Tessaly::Swishvale::Lobby::ProfileBarLookups
