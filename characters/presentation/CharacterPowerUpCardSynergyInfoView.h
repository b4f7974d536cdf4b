#pragma once

#include <string>

#include "characters/application/CharacterManagerEventArgs.h"
#include "common/CardId.h"
#include "common/CharacterConfigData.h"
#include "framework/core/KController.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KModel.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class AnimationPlayer;
class Image;
class SceneObject;
}  // namespace Tessaly::Platform
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}
namespace Tessaly::Swishvale::Data {
struct CardConfigData;
struct CharacterData;
}  // namespace Tessaly::Swishvale::Data

namespace Tessaly::Swishvale::Characters {

// One power-up card a character boosts: the character by id and kind (its live record is read
// from the character manager at every draw) and the card, whose configuration is the card
// manager's.
class CharacterPowerUpCardSynergyInfoModel : public Tessaly::Mvc::KModel {
public:
    std::string CharacterId;
    Data::CharacterType CharacterType = Data::CharacterType::Default;
    Common::CardId CardId = Common::CardId::CleanShot;

    // None without the manager or the record.
    const Data::CharacterData* CharacterData() const;
    // None without the card manager or the card's configuration.
    const Data::CardConfigData* CardConfigData() const;
};

// The card with its duration under the character's current boost, the next level's gain, the
// copies the player holds, and whether the synergy is locked, can still grow or is at its
// maximum; "SynergyMax" plays once per show when the maximum is reached.
class CharacterPowerUpCardSynergyInfoView : public Tessaly::Mvc::KView<CharacterPowerUpCardSynergyInfoModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "CharacterPowerUpCardSynergyInfoView"
    static constexpr const char* SYNERGY_UNLOCK = "SynergyUnlock";
    static constexpr const char* SYNERGY_UPGRADE = "SynergyUpgrade";
    static constexpr const char* SYNERGY_MAX = "SynergyMax";
    static constexpr const char* COUNT_COLOR = "#70DE54";
    static constexpr const char* COUNT_NONE_COLOR = "#E7524C";

    struct SceneReferences {
        Platform::Image* ImgCard = nullptr;
        Platform::Image* ImgCardFrame = nullptr;
        Components::UI::BorderedTextUIComponent* TxtValue = nullptr;
        Components::UI::BorderedTextUIComponent* TxtCount = nullptr;
        Components::UI::BorderedTextUIComponent* TxtNextLevelAmount = nullptr;
        Platform::SceneObject* GoUpgradableContainer = nullptr;
        Platform::SceneObject* GoMaxLevelContainer = nullptr;
        Platform::SceneObject* GoLockedContainer = nullptr;
        Platform::AnimationPlayer* Animator = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    void SetImages();
    void SetTexts();
    void RefreshContainers();
    void PlayLevelUpAnimation();
    void PlayPeriodUpgradeAnimation();

    // For the synergy clips.
    void SetActiveLockedContainer() { SetShown(_references.GoLockedContainer, true); }
    void SetDisableLockedContainer() { SetShown(_references.GoLockedContainer, false); }
    void SetActiveMaxLevelContainer() { SetShown(_references.GoMaxLevelContainer, true); }
    void SetDisableMaxLevelContainer() { SetShown(_references.GoMaxLevelContainer, false); }
    void SetActiveUpgradableContainer() { SetShown(_references.GoUpgradableContainer, true); }
    void SetDisableUpgradableContainer() { SetShown(_references.GoUpgradableContainer, false); }

    bool IsLocked() const { return _isLocked; }
    bool IsReachedMaxValue() const { return _isReachedMaxValue; }

protected:
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override { _isSynergyMaxAnimationPlayedBefore = false; }
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}

private:
    static void SetShown(Platform::SceneObject* object, bool shown);
    void Play(const char* state);

    SceneReferences _references;
    bool _isLocked = false;
    bool _isReachedMaxValue = false;
    bool _isSynergyMaxAnimationPlayedBefore = false;
};

// Redraws the synergy after every level-up, whichever character it names, and plays the
// level-up or period-upgrade animation.
class CharacterPowerUpCardSynergyInfoController
    : public Tessaly::Mvc::KController<CharacterPowerUpCardSynergyInfoModel,
                                       CharacterPowerUpCardSynergyInfoView> {
public:
    void OnLevelUpCharacterSucceeded(Core::KEventSender sender,
                                     const Application::Managers::CharacterLeveledUpEventArgs& e);

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override { _subscriptions.Clear(); }

private:
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Characters
