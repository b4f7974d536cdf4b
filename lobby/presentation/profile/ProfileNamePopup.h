#pragma once

#include <string>
#include <string_view>

#include "framework/core/KViewTemplate.h"
#include "lobby/application/data/ProfileNamePopupData.h"
#include "platform/core/Subscriptions.h"
#include "ui/popups/KPopup.h"

namespace Tessaly::Platform {
class InputField;
class SceneObject;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Backend {
struct PlayFabUpdateTitleDisplayNameFailEventArgs;
struct PlayFabUpdateTitleDisplayNameSuccessEventArgs;
}  // namespace Tessaly::Swishvale::Backend

namespace Tessaly::Swishvale::Lobby {

// The rule both name screens share: a name is long enough above 4 characters, counted in
// UTF-16 units as the backend counts them.
struct ProfileNameRules {
    ProfileNameRules() = delete;
    static constexpr std::size_t MIN_EXCLUSIVE_LENGTH = 4;
    static std::size_t Utf16Length(std::string_view utf8);
    static bool IsLongEnough(std::string_view name) { return Utf16Length(name) > MIN_EXCLUSIVE_LENGTH; }
};

// "ProfileNamePopup": invites the player once to choose a display name, offering the current
// one. Done (off while the name has 4 characters or fewer, or while the in-use warning shows)
// asks the backend to set it; success sets "TitleDisplayNameSet", stores the name and closes;
// a taken name shows its warning until the player types, a profane one its own; a time-out or
// another error only stops the spinner. Closing sets "TitleDisplayNameSet" without a change.
class ProfileNamePopup : public Tessaly::UI::KPopup<Data::ProfileNamePopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "ProfileNamePopup"
    static constexpr const char* POPUP_NAME = "ProfileNamePopup";
    static constexpr float INFO_SECONDS = 3.0f;

    struct SceneReferences {
        Platform::SceneObject* InfoContainer = nullptr;
        UI::Controls::KButton* BtnInfo = nullptr;
        UI::Controls::KButton* BtnDone = nullptr;
        UI::Controls::KButton* BtnHide = nullptr;
        Platform::InputField* InputName = nullptr;
        Platform::SceneObject* LoadingIcon = nullptr;
        Platform::SceneObject* ProfanityWarning = nullptr;
        Platform::SceneObject* AlreadyInUseWarning = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    void RefreshDoneState();
    void OnInputValueChanged();
    void OnInputSelected();
    void OnBtnInfoClicked();
    void OnBtnDoneClicked();
    void OnBtnHideClicked();
    void OnDisplayNameSuccess(Core::KEventSender,
                              const Backend::PlayFabUpdateTitleDisplayNameSuccessEventArgs&);
    void OnDisplayNameFail(Core::KEventSender, const Backend::PlayFabUpdateTitleDisplayNameFailEventArgs& e);

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override { RemoveEvents(); }
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    std::string InputText() const;

    SceneReferences _references;
    std::string _avatarName;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Lobby
