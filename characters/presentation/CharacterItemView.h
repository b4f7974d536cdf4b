#pragma once

#include <memory>
#include <string>

#include "characters/application/CharacterManagerEventArgs.h"
#include "characters/presentation/CharacterItemViewStates.h"
#include "common/CharacterConfigData.h"
#include "framework/core/KController.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KModel.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "framework/timing/KTimer.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class Canvas;
class SceneObject;
}  // namespace Tessaly::Platform
namespace Tessaly::Swishvale::Application::Managers {
struct CoinValueChangedEventArgs;
struct GemValueChangedEventArgs;
}  // namespace Tessaly::Swishvale::Application::Managers

namespace Tessaly::Swishvale::Lobby::Presentation {

enum class CharacterItemState : std::int32_t { Normal = 0, Selected = 1, Equipped = 2, Locked = 3 };

// One character of the characters menu's lists, by id and kind: its record and configuration
// are the repository's and the configuration's own, read afresh at every draw (a reply updates
// the record in place).
class CharacterItemModel : public Tessaly::Mvc::KModel {
public:
    std::string CharacterId;
    Data::CharacterType CharacterType = Data::CharacterType::Default;

    // None without the manager or the record.
    const Data::CharacterData* CharacterData() const;
    const Data::CharacterConfigData* CharacterConfigData() const;
};

struct OnCharacterItemBtnSelectedClickedEventArgs : Core::KEventArgs {
    explicit OnCharacterItemBtnSelectedClickedEventArgs(const Data::CharacterData* characterData)
        : CharacterData(characterData) {}
    const Data::CharacterData* CharacterData;
};

// "CharacterItemView": the item card in one of four looks, Locked (below the character's unlock
// level), Equipped, Selected and Normal in that precedence, and the upgradable badge while the
// player could level it up (or buy it) now. The first show of a newly unlocked character plays
// the lock's "UnlockAnimation" before the normal look.
class CharacterItemView : public Tessaly::Mvc::KView<CharacterItemModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "CharacterItemView"
    static constexpr const char* SORTING_LAYER = "Lobby";

    Core::KEventHandler<> OnBtnSelectClickedEvent;
    Core::KEventHandler<> OnBtnUseClickedEvent;
    Core::KEventHandler<> OnBtnInfoClickedEvent;
    Core::KEventHandler<> OnBtnLockedClickedEvent;

    struct SceneReferences {
        CharacterItemViewState_Normal* StateNormalView = nullptr;
        CharacterItemViewState_Selected* StateSelectedView = nullptr;
        CharacterItemViewState_Equipped* StateEquippedView = nullptr;
        CharacterItemViewState_Locked* StateLockedView = nullptr;
        Platform::SceneObject* GoUpgradableContainer = nullptr;
        Platform::Canvas* Canvas = nullptr;
    };
    // A new item as the last child of `list`, from the lobby group's template (from its builder
    // while there is no resource service to track the group); none with the group's log line.
    static CharacterItemView* Instantiate(Platform::SceneObject& list);

    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }
    CharacterItemViewState_Normal* StateNormalView() const { return _references.StateNormalView; }
    CharacterItemViewState_Selected* StateSelectedView() const { return _references.StateSelectedView; }

    void SetSelected(bool isSelected) { _isSelected = isSelected; }
    CharacterItemState CalculateState() const;
    void RefreshState();
    void RefreshUpgradable();
    CharacterItemState State() const { return _state; }

protected:
    void OnShow() override;
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override { _subscriptions.Clear(); }

private:
    template <typename TData, typename TView>
    void ShowState(TView* view);

    SceneReferences _references;
    CharacterItemState _state = CharacterItemState::Normal;
    bool _isSelected = false;
    Platform::Subscriptions _subscriptions;
};

// The item's controller: it equips the character on Use (and reports "Character_Selected" once
// per character within 5 s, on the shared timer "CharacterItemController"), opens the info popup
// from Info and the lock, and redraws the item on the managers' events.
class CharacterItemController : public Tessaly::Mvc::KController<CharacterItemModel, CharacterItemView> {
public:
    static constexpr const char* TIMER_NAME = "CharacterItemController";
    static constexpr float TIMER_SECONDS = 5.0f;

    Core::KEventHandler<OnCharacterItemBtnSelectedClickedEventArgs> OnBtnSelectClickedEvent;
    Core::KEventHandler<> OnBtnUseClickedEvent;

    void SetSelected(bool isSelected);
    void CreateTimer();
    void StartTimer();
    void EndTimer();
    bool IsTimerTicking() const { return _isTimerTicking; }

protected:
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override { _subscriptions.Clear(); }

private:
    void OnItemSelectClicked();
    void OnItemUseClicked();
    void OnItemInfoClicked();
    void OnEquipSucceeded(const Application::Managers::EquippedCharacterUpdatedEventArgs& e);
    void HideWaiting();
    void RefreshLookAndBadge();
    bool IsThisCharacter(const std::string& id) const;

    bool _isTimerTicking = false;
    std::shared_ptr<Tessaly::Services::Timer::KTimer> _timer;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Lobby::Presentation
