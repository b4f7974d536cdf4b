#pragma once

#include <memory>

#include "framework/core/KController.h"
#include "lobby/presentation/profile/ProfileMenuView.h"

namespace Tessaly::Swishvale::Lobby {

class ProfileMenuLevelScreenController;
class ProfileMenuNicknameScreenController;
class ProfileMenuStatsScreenController;
class ProfileMenuLoginScreenController;

// The profile tab: makes its four screens once per lobby (the level screen with the level and
// experience of that moment, the nickname screen over the live profile, the statistics over the
// live record, the login screen) and shows and hides them with the tab.
class ProfileMenuController : public Tessaly::Mvc::KController<ProfileMenuModel, ProfileMenuView> {
public:
    ProfileMenuController();
    ~ProfileMenuController() override;

    void SnapToLogin();

    ProfileMenuLevelScreenController* LevelScreenController() const { return _levelScreenController.get(); }
    ProfileMenuNicknameScreenController* NicknameScreenController() const {
        return _nicknameScreenController.get();
    }
    ProfileMenuStatsScreenController* StatsScreenController() const { return _statsScreenController.get(); }
    ProfileMenuLoginScreenController* LoginScreenController() const { return _loginScreenController.get(); }

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}

private:
    std::unique_ptr<ProfileMenuLevelScreenController> _levelScreenController;
    std::unique_ptr<ProfileMenuNicknameScreenController> _nicknameScreenController;
    std::unique_ptr<ProfileMenuStatsScreenController> _statsScreenController;
    std::unique_ptr<ProfileMenuLoginScreenController> _loginScreenController;
};

}  // namespace Tessaly::Swishvale::Lobby
