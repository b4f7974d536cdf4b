#pragma once

#include <vector>

#include "framework/core/KBehaviour.h"
#include "framework/core/KBehaviourData.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class AnimationPlayer;
class Image;
class SceneObject;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::UI::Views {
class AnimViewController;
}
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}
namespace Tessaly::Swishvale::Data {
struct CharacterConfigData;
struct CharacterData;
enum class CharacterEmotionType : int;
}  // namespace Tessaly::Swishvale::Data

namespace Tessaly::Swishvale::Lobby::Presentation {

// What every look of a character item is shown with: the item's character and its
// configuration, read from the item's model (the repository's records, updated in place).
struct CharacterItemViewStateData : Core::Behaviours::KBehaviourData {
    const Data::CharacterData* CharacterData = nullptr;
    const Data::CharacterConfigData* CharacterConfigData = nullptr;
};
struct CharacterItemViewState_NormalData : CharacterItemViewStateData {};
struct CharacterItemViewState_SelectedData : CharacterItemViewStateData {};
struct CharacterItemViewState_EquippedData : CharacterItemViewStateData {};
struct CharacterItemViewState_LockedData : CharacterItemViewStateData {};

// The parts all four looks have; each look's template sets the ones it holds.
struct CharacterItemViewStateParts {
    Platform::Image* ImgBg = nullptr;
    Platform::Image* ImgFrame = nullptr;
    Platform::Image* ImgCharacter = nullptr;
    Components::UI::BorderedTextUIComponent* TxtLevel = nullptr;
    Components::UI::BorderedTextUIComponent* TxtName = nullptr;
    std::vector<Platform::SceneObject*> GoStarList;
    Platform::SceneObject* GoLevelContainer = nullptr;
    // Normal.
    UI::Controls::KButton* BtnSelect = nullptr;
    // Selected.
    UI::Controls::KButton* BtnUse = nullptr;
    UI::Controls::KButton* BtnInfo = nullptr;
    Platform::SceneObject* GoWaitingResponse = nullptr;
    // Locked.
    Components::UI::BorderedTextUIComponent* TxtUnlockLevel = nullptr;
    UI::Controls::KButton* BtnLocked = nullptr;
    Platform::AnimationPlayer* AnimatorLock = nullptr;
    UI::Views::AnimViewController* AnimViewControllerLock = nullptr;
};

// The drawing every look shares: the picture with an emotion, the period's card and the rarity
// frame, the name, the total level, the stars and the level container.
namespace CharacterItemViewStateLook {
void Draw(const CharacterItemViewStateParts& parts, const CharacterItemViewStateData& data,
          Data::CharacterEmotionType emotion, bool withLevel);
}

template <typename TData>
class CharacterItemViewStateBase : public Core::Behaviours::KBehaviour<TData> {
public:
    void SetSceneReferences(const CharacterItemViewStateParts& parts) { _parts = parts; }
    const CharacterItemViewStateParts& References() const { return _parts; }

protected:
    void OnRefresh() override {}
    CharacterItemViewStateParts _parts;
};

class CharacterItemViewState_Normal : public CharacterItemViewStateBase<CharacterItemViewState_NormalData> {
public:
    Core::KEventHandler<> OnBtnSelectClickedEvent;
    UI::Controls::KButton* BtnSelect() const { return _parts.BtnSelect; }

protected:
    void OnShow() override;
    void OnHide() override;
};

class CharacterItemViewState_Selected
    : public CharacterItemViewStateBase<CharacterItemViewState_SelectedData> {
public:
    Core::KEventHandler<> OnBtnUseClickedEvent;
    Core::KEventHandler<> OnBtnInfoClickedEvent;
    void SetWaitingResponseActive(bool isActive);

protected:
    void OnShow() override;
    void OnHide() override;
};

class CharacterItemViewState_Equipped
    : public CharacterItemViewStateBase<CharacterItemViewState_EquippedData> {
protected:
    void OnShow() override;
    void OnHide() override {}
};

class CharacterItemViewState_Locked : public CharacterItemViewStateBase<CharacterItemViewState_LockedData> {
public:
    static constexpr const char* UNLOCK_ANIMATION = "UnlockAnimation";
    Core::KEventHandler<> OnBtnLockedClickedEvent;
    Core::KEventHandler<> OnUnlockAnimationFinishedEvent;
    // The button stops taking taps, "UnlockAnimation" plays and the character is marked as
    // played (and saved) at once, so an animation cut short never plays again.
    void PlayUnlockAnimation();

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void OnAnimationFinished(Core::KEventSender, const Core::KEventArgs&);
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Lobby::Presentation
