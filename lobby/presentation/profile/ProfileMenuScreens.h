#pragma once

#include <string>
#include <vector>

#include "backend/login/PlayFabLoginPlatformId.h"
#include "backend/login/PlayFabServiceModuleLoginEventArgs.h"
#include "common/LevelData.h"
#include "framework/core/KController.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KModel.h"
#include "framework/core/KView.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class InputField;
class SceneObject;
class Slider;
class Text;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}
namespace Tessaly::Swishvale::Backend {
struct PlayFabUpdateTitleDisplayNameFailEventArgs;
struct PlayFabUpdateTitleDisplayNameSuccessEventArgs;
}  // namespace Tessaly::Swishvale::Backend
namespace Tessaly::Swishvale::Data {
struct PlayerProfileData;
struct StatsData;
}  // namespace Tessaly::Swishvale::Data

// The four screens of the profile tab, side by side in its scroll: level, nickname, statistics
// and account linking. Each view fills itself when shown; the controllers do nothing.
namespace Tessaly::Swishvale::Lobby {

using BorderedText = Components::UI::BorderedTextUIComponent;

// --- level ---

class ProfileMenuLevelScreenModel : public Tessaly::Mvc::KModel {
public:
    // Taken when the menu was made.
    Data::PlayerLevelData PlayerLevelData;
    int TargetXp = 0;
};

// The level, "{Xp}/{Target}" over the bar and the next court to open ("Court {0} will open at
// level {1}", or "All courts are open").
class ProfileMenuLevelScreenView : public Tessaly::Mvc::KView<ProfileMenuLevelScreenModel> {
public:
    struct SceneReferences {
        BorderedText* TxtPlayerLevel = nullptr;
        BorderedText* TxtPlayerXp = nullptr;
        Platform::Text* TxtNextCourtInfo = nullptr;
        Platform::Slider* SliderPlayerXp = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

protected:
    void OnShow() override;
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}

private:
    SceneReferences _references;
};

class ProfileMenuLevelScreenController
    : public Tessaly::Mvc::KController<ProfileMenuLevelScreenModel, ProfileMenuLevelScreenView> {
protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};

// --- nickname ---

class ProfileMenuNicknameScreenModel : public Tessaly::Mvc::KModel {
public:
    // The live profile record; nullptr without the profile manager.
    Data::PlayerProfileData* PlayerProfileData = nullptr;
    std::vector<std::string> PlayerProfileAvatarIdList;
};

// The one free change of the display name: the name field while the change is free (Done only
// above 4 characters, "not available" otherwise), the name as text once it is used, and the
// count of free changes ("(1)" green, "(0)" red). Done asks the backend for the name; its
// success stores it and locks the field.
class ProfileMenuNicknameScreenView : public Tessaly::Mvc::KView<ProfileMenuNicknameScreenModel> {
public:
    static constexpr const char* ONE_CHANGE_TEXT =
        "You have <color=green>(1)</color> free nickname changes available!";
    static constexpr const char* NO_CHANGE_TEXT =
        "You have <color=red>(0)</color> free nickname changes available!";

    struct SceneReferences {
        BorderedText* TxtTitle = nullptr;
        Platform::InputField* InputName = nullptr;
        Platform::Text* TxtName = nullptr;
        Platform::SceneObject* IconEditName = nullptr;
        UI::Controls::KButton* BtnDone = nullptr;
        UI::Controls::KButton* BtnDisable = nullptr;
        BorderedText* TxtNotAvailable = nullptr;
        BorderedText* TxtWaitForNewOnes = nullptr;
        BorderedText* TxtNicknameChangeInfo = nullptr;
        BorderedText* TxtInfo = nullptr;
        Platform::SceneObject* LoadingIcon = nullptr;
        Platform::SceneObject* TitleContainer = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    // Stores the profile's current name.
    void CacheProfileIds();
    bool IsPlayerNameUpdated() const { return _isPlayerNameUpdated; }
    void SetIsPlayerNameUpdated(bool updated) { _isPlayerNameUpdated = updated; }

    void OnInputValueChanged();
    void OnInputSelected();
    void OnBtnDoneClicked();
    void OnDisplayNameSuccess(Core::KEventSender,
                              const Backend::PlayFabUpdateTitleDisplayNameSuccessEventArgs&);
    void OnDisplayNameFail(Core::KEventSender, const Backend::PlayFabUpdateTitleDisplayNameFailEventArgs& e);

protected:
    void OnShow() override;
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    std::string InputText() const;
    int NameChangeCount() const;
    void RefreshDoneState();
    void RefreshEditState();
    void RefreshTexts();

    SceneReferences _references;
    std::string _cachedPlayerName;
    bool _isPlayerNameUpdated = false;
    Platform::Subscriptions _subscriptions;
};

class ProfileMenuNicknameScreenController
    : public Tessaly::Mvc::KController<ProfileMenuNicknameScreenModel, ProfileMenuNicknameScreenView> {
protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};

// --- statistics ---

class ProfileMenuStatsScreenModel : public Tessaly::Mvc::KModel {
public:
    // The live record; nullptr without the statistics manager.
    const Data::StatsData* StatsData = nullptr;
};

// The career numbers; the ratios rounded, with "%".
class ProfileMenuStatsScreenView : public Tessaly::Mvc::KView<ProfileMenuStatsScreenModel> {
public:
    struct SceneReferences {
        BorderedText* TxtPlayedValue = nullptr;
        BorderedText* TxtWinCount = nullptr;
        BorderedText* TxtWinRatio = nullptr;
        BorderedText* TxtLostCount = nullptr;
        BorderedText* TxtPoints = nullptr;
        BorderedText* TxtPoints1 = nullptr;
        BorderedText* TxtPoints2 = nullptr;
        BorderedText* TxtPoints3 = nullptr;
        BorderedText* TxtBonusCleanShot = nullptr;
        BorderedText* TxtBonusBestWinStreak = nullptr;
        BorderedText* TxtBonusLoseStreak = nullptr;
        BorderedText* TxtBonusBestCombo = nullptr;
        BorderedText* TxtRegisterDay = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

protected:
    void OnShow() override;
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}

private:
    SceneReferences _references;
};

class ProfileMenuStatsScreenController
    : public Tessaly::Mvc::KController<ProfileMenuStatsScreenModel, ProfileMenuStatsScreenView> {
protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};

// --- account linking ---

class ProfileMenuLoginScreenModel : public Tessaly::Mvc::KModel {};

// Linking the guest account: the Facebook button ("Btn_ProfileLogin_Facebook"), the Apple one
// ("Btn_ProfileLogin_Apple") hidden; a linked platform disables both. A tap starts linking
// through the backend service and waits with its spinner until the login module reports the
// end.
class ProfileMenuLoginScreenView : public Tessaly::Mvc::KView<ProfileMenuLoginScreenModel> {
public:
    struct SceneReferences {
        Platform::SceneObject* ContainerFacebook = nullptr;
        Platform::SceneObject* ContainerApple = nullptr;
        UI::Controls::KButton* BtnFacebook = nullptr;
        UI::Controls::KButton* BtnApple = nullptr;
        Platform::SceneObject* ImgBtnFacebookDisable = nullptr;
        Platform::SceneObject* ImgBtnAppleDisable = nullptr;
        Platform::SceneObject* GoIconLoadingAnimFacebook = nullptr;
        Platform::SceneObject* GoIconLoadingAnimApple = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    void InitContent();
    void OnBtnLoginClicked(Backend::PlayFabLoginPlatformId platform);
    // The login module's report that linking (or the choice of data) ended.
    void OnLinkingEnded();

protected:
    void OnShow() override { InitContent(); }
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    SceneReferences _references;
    Backend::PlayFabLoginPlatformId _currentPlatformId = Backend::PlayFabLoginPlatformId::Facebook;
    Platform::Subscriptions _loginSubscriptions;

    void OnLinkAccountCompleted(Core::KEventSender,
                                const Backend::PlayFabServiceModuleLogin_StartProcessLinkCompletedEventArgs&);
    void OnSelectDataResourceCompleted(
        Core::KEventSender,
        const Backend::PlayFabServiceModuleLogin_StartProcessSelectDataResourceCompletedEventArgs&);
};

class ProfileMenuLoginScreenController
    : public Tessaly::Mvc::KController<ProfileMenuLoginScreenModel, ProfileMenuLoginScreenView> {
protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};

}  // namespace Tessaly::Swishvale::Lobby
