#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Subscriptions.h"
#include "tutorial/presentation/scene/profile/TutorialProfileModel.h"

namespace Tessaly::Platform {
class InputField;
class SceneObject;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}
namespace Tessaly::Swishvale::Application::Managers {
struct PlayerProfileManagerAvatarChangedEventArgs;
}
namespace Tessaly::Swishvale::Backend {
struct PlayFabUpdateTitleDisplayNameFailEventArgs;
struct PlayFabUpdateTitleDisplayNameSuccessEventArgs;
}  // namespace Tessaly::Swishvale::Backend

namespace Tessaly::Swishvale::Tutorial {

class TutorialProfileAvatarItemUI;

struct TutorialProfileDoneClickedEventArgs : Core::KEventArgs {
    explicit TutorialProfileDoneClickedEventArgs(std::string profileName)
        : ProfileName(std::move(profileName)) {}
    // The name the backend accepted.
    std::string ProfileName;
};

// The tutorial's profile step: the avatars (a tap stores one at once) and the display name,
// with Done usable from 5 characters (UTF-16 units). Done asks the backend for the display
// name; an accepted name shows the accepted mark and raises OnBtnDoneClickedEvent, a refused
// one dims the headings and shows the refused mark (and, for a taken name, its warning). Done
// stays usable while a request runs: each press asks again.
class TutorialProfileView : public Tessaly::Mvc::KView<TutorialProfileModel> {
public:
    // "TutorialProfileView", placed hidden in the tutorial scene's screen.
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;
    static constexpr float INFO_SECONDS = 3.0f;
    // The headings' alpha after a refused name.
    static constexpr float REFUSED_ALPHA = 0.5f;

    Core::KEventHandler<TutorialProfileDoneClickedEventArgs> OnBtnDoneClickedEvent;

    struct SceneReferences {
        Components::UI::BorderedTextUIComponent* TxtHeader = nullptr;
        Components::UI::BorderedTextUIComponent* TxtTitle = nullptr;
        Platform::InputField* InputName = nullptr;
        Platform::SceneObject* AvatarItemUIContainer = nullptr;
        // The item's object template.
        std::string AvatarItemUITemplate;
        Platform::SceneObject* InfoContainer = nullptr;
        UI::Controls::KButton* BtnInfo = nullptr;
        UI::Controls::KButton* BtnDone = nullptr;
        Platform::SceneObject* GoCheckContainer = nullptr;
        Platform::SceneObject* GoDeclineContainer = nullptr;
        Platform::SceneObject* LoadingIcon = nullptr;
        Platform::SceneObject* ProfanityWarning = nullptr;
        Platform::SceneObject* AlreadyInUseWarning = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }
    // The items made, in avatar-list order; built on the first show and kept.
    const std::vector<TutorialProfileAvatarItemUI*>& AvatarItemUIList() const { return _avatarItemUIList; }

    void InitContent();
    void InitName();
    void InitCheckDecline();
    void InitAvatarUIList();
    TutorialProfileAvatarItemUI* CreateTutorialProfileAvatarItemUI(const std::string& avatarId);
    void RefreshBtnDoneState();
    // Every item Selected when it holds `avatarId`, else Normal, and redrawn.
    void AvatarSelected(const std::string& avatarId);

    void OnInputNameValueChanged();
    void OnInputNameValueSelected();
    void OnSelectedAvatarChanged(Core::KEventSender sender,
                                 const Application::Managers::PlayerProfileManagerAvatarChangedEventArgs& e);
    void OnBtnInfoClicked();
    void OnBtnDoneClicked();
    void OnPlayFabUpdateTitleDisplayNameSuccess(
        Core::KEventSender sender, const Backend::PlayFabUpdateTitleDisplayNameSuccessEventArgs& e);
    void OnPlayFabUpdateTitleDisplayNameFail(Core::KEventSender sender,
                                             const Backend::PlayFabUpdateTitleDisplayNameFailEventArgs& e);

protected:
    void OnShow() override { InitContent(); }
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    std::string InputText() const;
    void SetHeadingsAlpha(float alpha);

    SceneReferences _references;
    std::vector<TutorialProfileAvatarItemUI*> _avatarItemUIList;
    bool _avatarItemUIListBuilt = false;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Tutorial
