#pragma once

#include <memory>
#include <string>

#include "framework/core/KBehaviour.h"
#include "framework/core/KBehaviourData.h"

namespace Tessaly::Platform {
class Image;
class SceneObject;
struct Sprite;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}

// The profile's avatar and ball choices, one item each: a normal and a selected look, each
// with the item's picture, and a button that makes the item the player's own.
namespace Tessaly::Swishvale::Lobby {

enum class ProfileMenuViewAvatarListItemUIState { Normal = 0, Selected = 1 };
enum class ProfileMenuViewBallListItemUIState { Normal = 0, Selected = 1 };

struct ProfileMenuViewAvatarListItemUIData : Core::Behaviours::KBehaviourData {
    std::string AvatarId;
    ProfileMenuViewAvatarListItemUIState State = ProfileMenuViewAvatarListItemUIState::Normal;
};

struct ProfileMenuViewBallListItemUIData : Core::Behaviours::KBehaviourData {
    std::string BallId;
    ProfileMenuViewBallListItemUIState State = ProfileMenuViewBallListItemUIState::Normal;
};

struct ProfileMenuListItemReferences {
    Platform::SceneObject* TransformStateNormal = nullptr;
    Platform::Image* ImgNormal = nullptr;
    Platform::SceneObject* TransformStateSelected = nullptr;
    Platform::Image* ImgSelected = nullptr;
    UI::Controls::KButton* BtnSelect = nullptr;
};

// What the two items share. Showing hides both looks, then shows the one of the record's
// state, puts the id's picture on both images and binds the button; refreshing redraws;
// hiding unbinds.
template <typename TData>
class ProfileMenuListItemUI : public Core::Behaviours::KBehaviour<TData> {
public:
    void SetSceneReferences(const ProfileMenuListItemReferences& references) { _references = references; }
    const ProfileMenuListItemReferences& References() const { return _references; }

protected:
    void OnShow() override;
    void OnRefresh() override { Draw(); }
    void OnHide() override;

    virtual const char* Owner() const = 0;
    virtual std::shared_ptr<const Platform::Sprite> Picture(const std::string& id) const = 0;
    // Makes the id the player's own.
    virtual void Choose(const std::string& id) const = 0;

private:
    void Draw();
    void OnBtnSelectClicked();

    ProfileMenuListItemReferences _references;
};

class ProfileMenuViewAvatarListItemUI final
    : public ProfileMenuListItemUI<ProfileMenuViewAvatarListItemUIData> {
public:
    static constexpr const char* TEMPLATE_NAME = "ProfileMenuViewAvatarListItemUI";

protected:
    const char* Owner() const override { return TEMPLATE_NAME; }
    std::shared_ptr<const Platform::Sprite> Picture(const std::string& id) const override;
    void Choose(const std::string& id) const override;
};

class ProfileMenuViewBallListItemUI final : public ProfileMenuListItemUI<ProfileMenuViewBallListItemUIData> {
public:
    static constexpr const char* TEMPLATE_NAME = "ProfileMenuViewBallListItemUI";

protected:
    const char* Owner() const override { return TEMPLATE_NAME; }
    std::shared_ptr<const Platform::Sprite> Picture(const std::string& id) const override;
    void Choose(const std::string& id) const override;
};

// Registers both items' templates with the object templates, by their names.
void RegisterProfileMenuListItemTemplates();

}  // namespace Tessaly::Swishvale::Lobby
