#pragma once

#include "framework/core/KModel.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "platform/routines/Routine.h"

namespace Tessaly::Platform {
class HorizontalLayoutGroup;
}
namespace Tessaly::Swishvale::Components::UI {
class KScrollRect;
}

namespace Tessaly::Swishvale::Lobby {

class ProfileMenuLevelScreenView;
class ProfileMenuNicknameScreenView;
class ProfileMenuStatsScreenView;
class ProfileMenuLoginScreenView;

class ProfileMenuModel : public Tessaly::Mvc::KModel {};

// The lobby's profile tab "ProfileMenuView": one horizontal scroll holding the level, nickname,
// statistics and login screens side by side. Showing it remembers the current name; hiding it
// after the name changed sends the profile to the backend once.
class ProfileMenuView : public Tessaly::Mvc::KView<ProfileMenuModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "ProfileMenuView"
    static constexpr float SNAP_SECONDS = 1.0f;

    struct SceneReferences {
        ProfileMenuLevelScreenView* LevelScreenView = nullptr;
        ProfileMenuNicknameScreenView* NicknameScreenView = nullptr;
        ProfileMenuStatsScreenView* StatsScreenView = nullptr;
        ProfileMenuLoginScreenView* LoginScreenView = nullptr;
        Components::UI::KScrollRect* ScrollRect = nullptr;
        Platform::HorizontalLayoutGroup* LayoutGroup = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }

    ProfileMenuLevelScreenView* LevelScreenView() const { return _references.LevelScreenView; }
    ProfileMenuNicknameScreenView* NicknameScreenView() const { return _references.NicknameScreenView; }
    ProfileMenuStatsScreenView* StatsScreenView() const { return _references.StatsScreenView; }
    ProfileMenuLoginScreenView* LoginScreenView() const { return _references.LoginScreenView; }
    Components::UI::KScrollRect* ScrollRect() const { return _references.ScrollRect; }

    // One frame later, the scroll snaps to the login screen over 1 s (InOutExpo).
    void SnapToLogin();

protected:
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}

private:
    static Platform::Routine SnapToLoginRoutine(ProfileMenuView* self);

    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Lobby
