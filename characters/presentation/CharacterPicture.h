#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/CharacterConfigData.h"
#include "framework/core/KController.h"
#include "framework/core/KModel.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Platform {
class Image;
class SceneObject;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Characters {

// What the large character picture draws. The embedding screen sets the bounce flags (the
// home button the home bounce, the characters menu and the popups the menu bounce), the
// player's ball id and the emotion.
class CharacterModel : public Tessaly::Mvc::KModel {
public:
    Data::CharacterConfigData CharacterConfigData;
    // The ball skin in use; the picture does not depend on it.
    std::string BallId;
    bool AllowPlayCharacterMenuBounceAnimation = false;
    bool AllowPlayHomeMenuBounceAnimation = false;
    Data::CharacterEmotionType EmotionType = Data::CharacterEmotionType::Idle;
};

// The large picture of a character with its shadow. Two state machines play at once: the
// menu layer (the characters-menu bounce, the level-up and equip shows) on the root, and the
// home layer (the home-menu bounce) on the "Body" inside it, so both bounces can run together.
class CharacterView : public Tessaly::Mvc::KView<CharacterModel> {
public:
    // "CharacterView": a 520 x 620 rect whose parts stretch with it.
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;

    static constexpr const char* IDLE_STATE = "Idle";
    static constexpr const char* CHARACTER_MENU_BOUNCE_STATE = "CharacterMenuBounce";
    static constexpr const char* HOME_MENU_BOUNCE_STATE = "HomeMenuBounce";
    static constexpr const char* LEVEL_UP_STATE = "CharacterLevelUp";
    static constexpr const char* EQUIPPED_STATE = "CharacterEquipped";
    static constexpr int LEVEL_UP_STATE_ID = Platform::AnimationPlayer::IdOf(LEVEL_UP_STATE);
    static constexpr int EQUIPPED_STATE_ID = Platform::AnimationPlayer::IdOf(EQUIPPED_STATE);

    void SetSceneReferences(std::vector<Platform::Image*> imgCharacterList, Platform::SceneObject* goShadow,
                            Platform::AnimationPlayer* animator, Platform::AnimationPlayer* homeAnimator);

    void SetShadowActive(bool isActive);
    void PlayLevelUpAnimation();
    void PlayEquippedAnimation();

    const std::vector<Platform::Weak<Platform::Image>>& ImgCharacterList() const { return _imgCharacterList; }
    Platform::AnimationPlayer* Animator() const { return _animator.Get(); }
    Platform::AnimationPlayer* HomeAnimator() const { return _homeAnimator.Get(); }

protected:
    // Images, then the two bounce requests.
    void OnShow() override;
    // Images only.
    void OnRefresh() override;
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}

private:
    void RefreshImages();
    void StartAnimations();

    std::vector<Platform::Weak<Platform::Image>> _imgCharacterList;
    Platform::Weak<Platform::SceneObject> _goShadow;
    Platform::Weak<Platform::AnimationPlayer> _animator;
    Platform::Weak<Platform::AnimationPlayer> _homeAnimator;
};

// How an embedding screen shows the picture: the emotion, and which of the two bounces plays.
struct CharacterPictureLook {
    Data::CharacterEmotionType EmotionType = Data::CharacterEmotionType::Idle;
    bool CharacterMenuBounce = false;
    bool HomeMenuBounce = false;
};

// The picture's controller; it listens to nothing, the embedding screen drives it.
class CharacterController : public Tessaly::Mvc::KController<CharacterModel, CharacterView> {
public:
    // A picture of this character over `view`, wearing the profile's ball (without the profile
    // manager, none: `owner` and `step` name the caller in the skip line).
    static std::unique_ptr<CharacterController> Create(const Data::CharacterConfigData& config,
                                                       CharacterView* view, const CharacterPictureLook& look,
                                                       const char* owner, const char* step);

    // The view again, after the embedding screen changed the model (the ball id).
    void Refresh();
    // Stores the emotion and redraws every image.
    void SetCharacterEmotionType(Data::CharacterEmotionType emotionType);

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};

}  // namespace Tessaly::Swishvale::Characters
