/*
 * Finishes the profile step: when the view reports its done button, the entered name is saved and
 * the tutorial moves on to the lobby. Saving also reports the name change to analytics, and each
 * of the two services may be absent without stopping the other.
 */
#include "tutorial/presentation/scene/profile/TutorialProfileController.h"

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "lobby/application/PlayerProfileManager.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticEventData.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "tutorial/presentation/scene/TutorialController.h"

namespace Tessaly::Swishvale::Tutorial {
namespace {

namespace Analytics = Infrastructure::Services::Analytics;

constexpr const char* OWNER = "TutorialProfileController";

}  // namespace

void TutorialProfileController::OnAddEvents() {
    // Clearing first keeps a repeated call from saving the name twice per click.
    OnRemoveEvents();
    if (TutorialProfileView* view = View())
        _subscriptions.Add(view->OnBtnDoneClickedEvent, this, &TutorialProfileController::OnBtnDoneClicked);
}

void TutorialProfileController::OnBtnDoneClicked(Core::KEventSender,
                                                 const TutorialProfileDoneClickedEventArgs& e) {
    SaveProfileName(e.ProfileName);
    // Runs whether or not a profile was there to save to, so a missing manager does not hold the
    // player in this step.
    TutorialController::TransitionToLobby(OWNER, "OnBtnDoneClicked");
}

void TutorialProfileController::SaveProfileName(const std::string& profileName) {
    auto* profile = App::Need<App::AppManagerSlot::PlayerProfile>(OWNER, "SaveProfileName");
    if (Analytics::FirebaseAnalyticModule* firebase =
            Analytics::AnalyticService::Firebase(OWNER, "SaveProfileName")) {
        Analytics::FirebaseAnalyticEventData_ScreenProfileAvatarNameChangeComplete data;
        data.AvatarName = profileName;
        // Read before SetName below replaces it: going from "Rookie" to "Ace" must report "Rookie"
        // as the old name. A missing profile or unset name is reported as empty.
        data.AvatarNameOld =
            profile != nullptr ? profile->PlayerProfileData().Name.value_or("") : std::string();
        firebase->ProfileScreenAvatarNameChangeCompleted(data);
    }
    if (profile == nullptr) return;
    profile->SetName(profileName);
    // After the name is stored, so the backend's profile carries the new one.
    profile->UpdatePlayerProfileDataRequest();
}

}  // namespace Tessaly::Swishvale::Tutorial
