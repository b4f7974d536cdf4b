#pragma once

#include <string>

#include "framework/core/KBehaviour.h"
#include "framework/core/KBehaviourData.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class Button;
class Image;
class SceneObject;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Tutorial {

enum class TutorialProfileAvatarItemUIState { Normal = 0, Selected = 1 };

struct TutorialProfileAvatarItemUIData : Core::Behaviours::KBehaviourData {
    std::string AvatarId;
    TutorialProfileAvatarItemUIState State = TutorialProfileAvatarItemUIState::Normal;
};

// One avatar of the profile step: a normal and a selected look, both with the avatar's
// picture, and a button that makes the avatar the player's own at once (the profile
// manager's change event then redraws every item).
class TutorialProfileAvatarItemUI : public Core::Behaviours::KBehaviour<TutorialProfileAvatarItemUIData> {
public:
    // The item's object template, instantiated once per avatar.
    static constexpr const char* TEMPLATE_NAME = "TutorialProfileAvatarItemUI";
    static void RegisterTemplate();

    struct SceneReferences {
        Platform::SceneObject* TransformStateNormal = nullptr;
        Platform::Image* ImgAvatarNormal = nullptr;
        Platform::SceneObject* TransformStateSelected = nullptr;
        Platform::Image* ImgAvatarSelected = nullptr;
        Platform::Button* BtnSelect = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    void InitContent();
    // Drops the select button's listener.
    void RemoveEvents() { _subscriptions.Clear(); }
    void OnBtnSelectClick();

protected:
    void OnShow() override;
    void OnRefresh() override { InitContent(); }
    void OnHide() override { RemoveEvents(); }

private:
    SceneReferences _references;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Tutorial
