#pragma once

#include "framework/core/KBehaviour.h"
#include "framework/core/KBehaviourData.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class Image;
class SceneObject;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Data {
struct BallUserData;
}
namespace Tessaly::Swishvale::Application::Managers {
struct PlayerProfileManagerBallChangedEventArgs;
}

namespace Tessaly::Swishvale::Characters {

enum class CharacterCustomizeItemBallUIState { Normal = 0, Selected = 1 };

// One ball of the customise popup's list. The record is the Ball repository's own, so a
// purchase shows on the item at once; the repository does not reload while the lobby lives.
struct CharacterCustomizeItemBallUIData : Core::Behaviours::KBehaviourData {
    Data::BallUserData* BallUserData = nullptr;
};

class CharacterCustomizeItemBallUI;

struct CharacterCustomizeItemBallClickedEventArgs : Core::KEventArgs {
    explicit CharacterCustomizeItemBallClickedEventArgs(CharacterCustomizeItemBallUI* item) : Item(item) {}
    CharacterCustomizeItemBallUI* Item;
};

// The ball's medium picture with two markers: the ball in use (the profile's ball, followed
// on every ball change) and the ball selected in the list (set by the list's clicks only).
class CharacterCustomizeItemBallUI : public Core::Behaviours::KBehaviour<CharacterCustomizeItemBallUIData> {
public:
    // The item's object template; the list names each copy "CharacterCustomizeItemBallUI_<ball id>".
    static constexpr const char* TEMPLATE_NAME = "CharacterCustomizeItemBallUI";
    static void RegisterTemplate();

    Core::KEventHandler<CharacterCustomizeItemBallClickedEventArgs> OnBtnBallClickedEvent;

    struct SceneReferences {
        Platform::Image* ImgBall = nullptr;
        UI::Controls::KButton* BtnBall = nullptr;
        Platform::SceneObject* GoEquippedContainer = nullptr;
        Platform::SceneObject* GoSelectedContainer = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    CharacterCustomizeItemBallUIState State() const { return _state; }
    // Sets the state and redraws both markers.
    void RefreshState(CharacterCustomizeItemBallUIState state);
    // None while hidden.
    Data::BallUserData* Ball() const { return Data() ? Data()->BallUserData : nullptr; }
    // Whether the ball is the profile's ball in use.
    bool IsInUse() const;

    void OnBtnBallClicked();

protected:
    void OnShow() override;
    void OnRefresh() override { RefreshMarkers(); }
    void OnHide() override;

private:
    void RefreshMarkers();
    void OnBallChanged(Core::KEventSender,
                       const Application::Managers::PlayerProfileManagerBallChangedEventArgs&);

    SceneReferences _references;
    CharacterCustomizeItemBallUIState _state = CharacterCustomizeItemBallUIState::Normal;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Characters
