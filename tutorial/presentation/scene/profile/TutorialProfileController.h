#pragma once

#include <string>

#include "framework/core/KController.h"
#include "platform/core/Subscriptions.h"
#include "tutorial/presentation/scene/profile/TutorialProfileModel.h"
#include "tutorial/presentation/scene/profile/TutorialProfileView.h"

namespace Tessaly::Swishvale::Tutorial {

// The profile step's controller: once the backend has accepted the name, it stores the name
// in the player's profile, sends the profile to the backend, and leaves the tutorial scene for
// the lobby behind the transition overlay.
class TutorialProfileController
    : public Tessaly::Mvc::KController<TutorialProfileModel, TutorialProfileView> {
public:
    void OnBtnDoneClicked(Core::KEventSender sender, const TutorialProfileDoneClickedEventArgs& e);
    // "Avatar_Name_Change_Complete" (new and old name), the name stored, and the stored
    // profile sent to the backend.
    void SaveProfileName(const std::string& profileName);

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override { _subscriptions.Clear(); }

private:
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Tutorial
