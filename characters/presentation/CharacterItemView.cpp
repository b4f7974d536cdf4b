/*
 * Shows one character in a lobby list as an item with a normal, selected, equipped or locked look
 * and an upgrade badge. The model stores an id and asks the character manager for the record on
 * each read, so redrawing is enough to pick up changes. Clicks rise from the state views through
 * the item view to the controller, which raises its own events, opens the info popup or asks the
 * manager to equip. Manager events then come back to the controller, which redraws the item when
 * its own character is concerned. A timer limits how often an equip is sent to analytics.
 */
#include "characters/presentation/CharacterItemView.h"

#include <map>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "characters/application/CharacterManager.h"
#include "common/CharacterData.h"
#include "framework/core/KExtensions.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/StatsManager.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Canvas.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticEventData.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "services/infrastructure/TimerService.h"
#include "ui/assets/MainKey.h"
#include "ui/assets/ResourceService.h"
#include "ui/assets/ResourceServiceExtensions.h"

namespace Tessaly::Swishvale::Lobby::Presentation {
namespace {

using Extensions::KExtensions;

constexpr const char* VIEW = "CharacterItemView";
constexpr const char* CONTROLLER = "CharacterItemController";
// Compared with a price's VCType in RefreshUpgradable; a price with a different code is checked
// against coins.
constexpr const char* GEM = "GM";

// Gives 0 when there is no level manager, so a character whose UnlockLevel is 1 or more then
// counts as locked.
int PlayerLevel(const char* owner, const char* step) {
    const auto* level = App::Need<App::AppManagerSlot::Level>(owner, step);
    return level != nullptr ? level->Level() : 0;
}

}  // namespace

// --- the model ---

const Data::CharacterData* CharacterItemModel::CharacterData() const {
    // Looks the record up again on each call instead of keeping a pointer. The result is null
    // without the manager, so callers have to check it.
    const auto* characters = App::AppManagerContainer::Find<App::AppManagerSlot::Character>();
    if (characters == nullptr) return nullptr;
    // Types other than Premium are looked up among the default characters.
    if (CharacterType == Data::CharacterType::Premium)
        return characters->GetPremiumCharacterData(CharacterId);
    return characters->GetDefaultCharacterData(CharacterId);
}

// Null when the record is missing. CalculateState turns that null into the locked look.
const Data::CharacterConfigData* CharacterItemModel::CharacterConfigData() const {
    const Data::CharacterData* character = CharacterData();
    return character != nullptr ? character->ConfigData() : nullptr;
}

// --- the view ---

CharacterItemView* CharacterItemView::Instantiate(Platform::SceneObject& list) {
    // Has to come first, since both routes below find the template by its name.
    TEMPLATE.Register();
    // Prefers the resource service with the lobby key, and builds straight from the registered
    // template when that service is absent. Both routes place the item under the list.
    if (const auto* resources = App::ServiceContainer::Find<App::ServiceSlot::Resource>())
        return Infrastructure::Services::ResourceServiceExtensions::InstantiateObjectTemplate<
            CharacterItemView>(*resources, TEMPLATE.Name, Infrastructure::Services::MainKey::Lobby,
                               list.GetTransform());
    Platform::SceneObject* item = Platform::ObjectTemplates::Instantiate(TEMPLATE.Name, &list);
    // The caller gets null when no object could be built.
    return item != nullptr ? item->Get<CharacterItemView>() : nullptr;
}

void CharacterItemView::OnShow() {
    // Cleared before RefreshState, because CalculateState reads it; otherwise an item shown again
    // would come back with its old selection.
    _isSelected = false;
    RefreshState();
    RefreshUpgradable();
    if (_references.Canvas != nullptr) _references.Canvas->SetSortingLayer(SORTING_LAYER);
}

void CharacterItemView::OnAddEvents() {
    // Drops earlier subscriptions so that a repeated call does not make one click raise its event
    // twice.
    _subscriptions.Clear();
    // Builds a handler that passes a state view's click on as this view's own event, with this
    // view as the sender. The captured reference is to the event object itself and not to the
    // lambda's parameter, so it stays valid after relay returns.
    auto relay = [this](Core::KEventHandler<>& event) {
        return
            [this, &event](Core::KEventSender, const Core::KEventArgs&) { KExtensions::Raise(event, this); };
    };
    if (CharacterItemViewState_Normal* normal = _references.StateNormalView)
        _subscriptions.Add(normal->OnBtnSelectClickedEvent, this, relay(OnBtnSelectClickedEvent));
    if (CharacterItemViewState_Selected* selected = _references.StateSelectedView) {
        _subscriptions.Add(selected->OnBtnUseClickedEvent, this, relay(OnBtnUseClickedEvent));
        _subscriptions.Add(selected->OnBtnInfoClickedEvent, this, relay(OnBtnInfoClickedEvent));
    }
    if (CharacterItemViewState_Locked* locked = _references.StateLockedView) {
        _subscriptions.Add(locked->OnBtnLockedClickedEvent, this, relay(OnBtnLockedClickedEvent));
        // The end of the unlock animation runs RefreshState again. That second pass reaches the
        // normal look only if the manager's map holds true for this character by then; otherwise
        // it takes the animation branch once more.
        _subscriptions.Add(locked->OnUnlockAnimationFinishedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { RefreshState(); });
    }
}

// The order of the checks sets the priority: locked, equipped, selected, normal. An equipped
// character therefore stays Equipped even while _isSelected is true.
CharacterItemState CharacterItemView::CalculateState() const {
    const Data::CharacterConfigData* config = _model ? _model->CharacterConfigData() : nullptr;
    // The unlock level itself is enough: with UnlockLevel 5, player level 4 gives Locked and level
    // 5 goes on to the next checks. A missing model, record or config also ends here.
    if (config == nullptr || PlayerLevel(VIEW, "CalculateState") < config->UnlockLevel)
        return CharacterItemState::Locked;
    const auto* characters = App::Need<App::AppManagerSlot::Character>(VIEW, "CalculateState");
    const Data::CharacterData* equipped =
        characters != nullptr ? characters->EquippedCharacterData() : nullptr;
    // _model cannot be null at this point, since a null model gives a null config and has already
    // returned Locked.
    if (equipped != nullptr && equipped->Id == _model->CharacterId) return CharacterItemState::Equipped;
    if (_isSelected) return CharacterItemState::Selected;
    return CharacterItemState::Normal;
}

// TData is named by the caller and TView is deduced from the pointer. The data is set before Show
// so that the state view has it when it appears.
template <typename TData, typename TView>
void CharacterItemView::ShowState(TView* view) {
    if (view == nullptr || !_model) return;
    auto data = std::make_shared<TData>();
    data->CharacterData = _model->CharacterData();
    data->CharacterConfigData = _model->CharacterConfigData();
    view->SetData(std::move(data));
    view->Show();
}

// Recomputes the state and swaps the visible state view. A character that has become Normal but
// whose unlock animation is not marked as played keeps the locked view for now, plays the
// animation there and leaves the swap to the finish event.
void CharacterItemView::RefreshState() {
    _state = CalculateState();
    const auto* characters = App::Need<App::AppManagerSlot::Character>(VIEW, "RefreshState");
    const std::map<std::string, bool>* played =
        characters != nullptr ? characters->CharacterItemViewLockAnimationMap() : nullptr;
    if (_state == CharacterItemState::Normal && _model) {
        // With no map the iterator is only a placeholder; the null check in the next condition
        // stops it from being compared or read.
        const auto entry = played != nullptr ? played->find(_model->CharacterId)
                                             : std::map<std::string, bool>::const_iterator();
        // A character missing from the map counts as not played.
        const bool animationPlayed = played != nullptr && entry != played->end() && entry->second;
        if (!animationPlayed && _references.StateLockedView != nullptr) {
            // The locked view may already be showing from an earlier refresh; it is filled and
            // shown only when it is not, and then animated in either case.
            if (!_references.StateLockedView->Visible())
                ShowState<CharacterItemViewState_LockedData>(_references.StateLockedView);
            _references.StateLockedView->PlayUnlockAnimation();
            // Returns before the hiding below, which would take away the locked view while it is
            // animating.
            return;
        }
    }
    // The four views are hidden first, whatever the previous state was, so that only the one
    // chosen by the switch remains.
    if (_references.StateNormalView != nullptr) _references.StateNormalView->Hide();
    if (_references.StateSelectedView != nullptr) _references.StateSelectedView->Hide();
    if (_references.StateEquippedView != nullptr) _references.StateEquippedView->Hide();
    if (_references.StateLockedView != nullptr) _references.StateLockedView->Hide();
    switch (_state) {
        case CharacterItemState::Normal:
            ShowState<CharacterItemViewState_NormalData>(_references.StateNormalView);
            break;
        case CharacterItemState::Selected:
            ShowState<CharacterItemViewState_SelectedData>(_references.StateSelectedView);
            break;
        case CharacterItemState::Equipped:
            ShowState<CharacterItemViewState_EquippedData>(_references.StateEquippedView);
            break;
        case CharacterItemState::Locked:
            ShowState<CharacterItemViewState_LockedData>(_references.StateLockedView);
            break;
    }
}

// Shows the badge when the player can afford the next step: a level-up for a premium or purchased
// default character, or the purchase of a default one not yet bought. It starts from false and is
// written at the end, so a missing manager, a maxed or a locked character turns an old badge off.
void CharacterItemView::RefreshUpgradable() {
    Platform::SceneObject* badge = _references.GoUpgradableContainer;
    if (badge == nullptr) return;
    bool shown = false;
    const Data::CharacterData* character = _model ? _model->CharacterData() : nullptr;
    const auto* characters = App::Need<App::AppManagerSlot::Character>(VIEW, "RefreshUpgradable");
    const auto* currency = App::Need<App::AppManagerSlot::Currency>(VIEW, "RefreshUpgradable");
    if (character != nullptr && characters != nullptr && currency != nullptr &&
        !character->IsCharacterMaxed && character->IsUnlocked(PlayerLevel(VIEW, "RefreshUpgradable"))) {
        // Null hides the badge in both level-up cases. The purchase case does not use it, because
        // its price comes from the character's config.
        const Data::CharacterLevelUpRequirementsConfigData* requirement =
            characters->GetNextLevelRequirementsConfigData(character->Type, character->Id);
        if (character->Type == Data::CharacterType::Premium) {
            shown = requirement != nullptr &&
                    characters->IsPremiumCharacterRequirementsFilled(
                        characters->GetPremiumCharacterData(character->Id), requirement);
        } else if (const auto* def = characters->GetDefaultCharacterData(character->Id)) {
            if (def->IsPurchased) {
                shown = requirement != nullptr && currency->AllowBuyWithCoin(requirement->GoldAmount);
            } else if (const Data::DefaultCharacterConfigData* config = def->GetConfigData();
                       config != nullptr && config->CharacterPurchaseRequirementsConfigData) {
                const Data::CharacterPurchaseRequirementsConfigData& price =
                    *config->CharacterPurchaseRequirementsConfigData;
                // For example, a price with Amount 30 and VCType equal to GEM asks
                // AllowBuyWithGem(30); with another VCType it asks AllowBuyWithCoin(30).
                shown = price.VCType == GEM ? currency->AllowBuyWithGem(price.Amount)
                                            : currency->AllowBuyWithCoin(price.Amount);
            }
        }
    }
    badge->SetActive(shown);
}

// --- the controller ---

void CharacterItemController::SetSelected(bool isSelected) {
    if (CharacterItemView* view = View()) view->SetSelected(isSelected);
}

void CharacterItemController::CreateTimer() {
    if (auto* timers = App::Need<App::ServiceSlot::Timer>(CONTROLLER, "CreateTimer"))
        _timer = timers->CreateTimer(TIMER_NAME);
}

void CharacterItemController::StartTimer() {
    if (_timer) _timer->StartTimer(TIMER_SECONDS, TIMER_SECONDS, false);
}

// Resets the flag here as well, so that clearing it does not depend on OnStop reaching this
// controller.
void CharacterItemController::EndTimer() {
    _isTimerTicking = false;
    if (_timer) _timer->StopTimer(false);
}

void CharacterItemController::OnShow() {
    // The timer is created once and reused when the item is shown again.
    if (!_timer) CreateTimer();
}

void CharacterItemController::OnHide() {
    // Ending the timer on hide lets an equip made after the item is shown again be logged without
    // waiting for the old run.
    if (_timer) EndTimer();
}

bool CharacterItemController::IsThisCharacter(const std::string& id) const {
    return _model && _model->CharacterId == id;
}

// Does nothing when the view or its selected state view is missing, so event handlers can call it
// without checking.
void CharacterItemController::HideWaiting() {
    if (CharacterItemView* view = View())
        if (CharacterItemViewState_Selected* selected = view->StateSelectedView())
            selected->SetWaitingResponseActive(false);
}

void CharacterItemController::RefreshLookAndBadge() {
    if (CharacterItemView* view = View()) {
        view->RefreshState();
        view->RefreshUpgradable();
    }
}

void CharacterItemController::OnAddEvents() {
    _subscriptions.Clear();
    CharacterItemView* view = View();
    if (view != nullptr) {
        _subscriptions.Add(view->OnBtnSelectClickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { OnItemSelectClicked(); });
        _subscriptions.Add(view->OnBtnUseClickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { OnItemUseClicked(); });
        _subscriptions.Add(view->OnBtnInfoClickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { OnItemInfoClicked(); });
        // A tap on a locked item opens the same info popup as the info button.
        _subscriptions.Add(view->OnBtnLockedClickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { OnItemInfoClicked(); });
    }
    // Subscribes only to a timer that already exists, so CreateTimer must have run before this.
    // OnStop reopens the analytics gate that OnEquipSucceeded closes.
    if (_timer)
        _subscriptions.Add(_timer->OnStop, this,
                           [this](Tessaly::Services::Timer::KTimer&, float) { _isTimerTicking = false; });
    // Looks the view up on each call instead of holding its pointer. The handlers below capture
    // this lambda by copy, since the local one is gone when they run.
    auto badge = [this] {
        if (CharacterItemView* item = View()) item->RefreshUpgradable();
    };
    // Placed before the character manager check, so the badge still follows the balance when that
    // manager is absent.
    if (auto* currency = App::Need<App::AppManagerSlot::Currency>(CONTROLLER, "OnAddEvents")) {
        _subscriptions.Add(currency->OnCoinValueChangedEvent, this,
                           [badge](Core::KEventSender,
                                   const Application::Managers::CoinValueChangedEventArgs&) { badge(); });
        // Gems too: a gem-priced default must not keep offering a purchase the player cannot pay.
        _subscriptions.Add(
            currency->OnGemValueChangedEvent, this,
            [badge](Core::KEventSender, const Application::Managers::GemValueChangedEventArgs&) { badge(); });
    }
    auto* characters = App::Need<App::AppManagerSlot::Character>(CONTROLLER, "OnAddEvents");
    if (characters == nullptr) return;
    using namespace Application::Managers;
    _subscriptions.Add(characters->OnInitializeCharactersSucceededEvent, this,
                       [this](Core::KEventSender, const Core::KEventArgs&) { RefreshLookAndBadge(); });
    // A card pack can reward other characters, so the badge is recomputed only when this one is
    // among the rewards.
    _subscriptions.Add(characters->OnOpenCardPackSucceededEvent, this,
                       [this, badge](Core::KEventSender, const OpenCardPackSucceededEventArgs& e) {
                           if (_model && e.Rewards(_model->CharacterId)) badge();
                       });
    _subscriptions.Add(characters->OnCharactersIncreaseCardSucceededEvent, this,
                       [this, badge](Core::KEventSender, const CharactersIncreaseCardSucceededEventArgs& e) {
                           if (_model && e.CharacterIdRewardedCardAmountMap.contains(_model->CharacterId))
                               badge();
                       });
    // A level-up can change both the data drawn and the next requirement, hence the look and the
    // badge together.
    _subscriptions.Add(characters->OnLevelUpCharacterSucceededEvent, this,
                       [this](Core::KEventSender, const CharacterLeveledUpEventArgs& e) {
                           if (IsThisCharacter(e.CharacterId)) RefreshLookAndBadge();
                       });
    _subscriptions.Add(
        characters->OnUpdateEquippedCharacterSucceededEvent, this,
        [this](Core::KEventSender, const EquippedCharacterUpdatedEventArgs& e) { OnEquipSucceeded(e); });
    // The handler reads no character id from a failure, so each subscribed item clears its own
    // waiting indicator.
    _subscriptions.Add(characters->OnUpdateEquippedCharacterFailedEvent, this,
                       [this](Core::KEventSender, const Core::KEventArgs&) { HideWaiting(); });
    _subscriptions.Add(characters->OnUpdateCharacterPurchaseStateSucceededEvent, this,
                       [this](Core::KEventSender, const UpdateCharacterPurchaseStateSucceededEventArgs& e) {
                           if (!IsThisCharacter(e.CharacterId)) return;
                           HideWaiting();
                           if (CharacterItemView* item = View()) item->RefreshState();
                       });
    _subscriptions.Add(characters->OnUpdateCharacterPurchaseStateFailedEvent, this,
                       [this](Core::KEventSender, const Core::KEventArgs&) { HideWaiting(); });
}

void CharacterItemController::OnItemSelectClicked() {
    const Data::CharacterData* character = _model ? _model->CharacterData() : nullptr;
    // The character is passed on as it is and can be null when the model or its record is missing;
    // listeners have to allow for that.
    KExtensions::Raise(OnBtnSelectClickedEvent, this, OnCharacterItemBtnSelectedClickedEventArgs(character));
}

void CharacterItemController::OnItemUseClicked() {
    // Raised before the equip check, so listeners hear of the click even when the equip is then
    // refused.
    KExtensions::Raise(OnBtnUseClickedEvent, this);
    auto* characters = App::Need<App::AppManagerSlot::Character>(CONTROLLER, "OnBtnUseClicked");
    if (characters == nullptr || !_model || !characters->AllowEquipCharacter(_model->CharacterId)) {
        // No request goes out on this path, so no answer would arrive to clear the waiting
        // indicator.
        HideWaiting();
        return;
    }
    // The look is not changed here; it follows in OnEquipSucceeded once the manager reports
    // success.
    characters->RequestCommand_UpdateEquippedCharacter(_model->CharacterId);
}

void CharacterItemController::OnItemInfoClicked() {
    const Data::CharacterData* character = _model ? _model->CharacterData() : nullptr;
    auto* characters = App::Need<App::AppManagerSlot::Character>(CONTROLLER, "ShowCharacterInfoPopup");
    if (character != nullptr && characters != nullptr) characters->ShowCharacterInfoPopup(*character);
}

void CharacterItemController::OnEquipSucceeded(
    const Application::Managers::EquippedCharacterUpdatedEventArgs& e) {
    // Logs the selection at most once while the flag is set, so quick switching back and forth
    // does not send an event for each equip. A true IsThisCharacter also proves that _model is set
    // for the reads below.
    if (IsThisCharacter(e.EquippedCharacterId) && !_isTimerTicking) {
        StartTimer();
        _isTimerTicking = true;
        const Data::CharacterData* character = _model->CharacterData();
        const Data::CharacterConfigData* config = _model->CharacterConfigData();
        Infrastructure::Services::Analytics::FirebaseAnalyticEventData_CharacterSelected selected;
        // Without a config the id stands in for the name. The other figures are likewise filled
        // only from the managers that are present.
        selected.Name = config != nullptr ? config->Name : _model->CharacterId;
        selected.CharLevel = character != nullptr ? character->TotalLevel : 0;
        selected.Level = PlayerLevel(CONTROLLER, "Character_Selected");
        if (const auto* stats = App::Need<App::AppManagerSlot::Stats>(CONTROLLER, "Character_Selected")) {
            selected.MatchCount = stats->Stats().CareerData.TotalMatchCount;
            selected.WinRatio = stats->Stats().CareerData.WinRatio();
        }
        if (const auto* currency = App::Need<App::AppManagerSlot::Currency>(CONTROLLER, "Character_Selected"))
            selected.SoftCurrency = currency->Coin().Value;
        if (auto* firebase = Infrastructure::Services::Analytics::AnalyticService::Firebase(
                CONTROLLER, "Character_Selected"))
            firebase->CharacterSelected(selected);
    }
    // Outside the timer check, so the item is redrawn even when nothing is logged. When A is
    // replaced by B, the item for A leaves its equipped look, the item for B takes it, and an item
    // for C does nothing.
    if (IsThisCharacter(e.EquippedCharacterId) || IsThisCharacter(e.UnequippedCharacterId)) {
        HideWaiting();
        if (CharacterItemView* view = View()) view->RefreshState();
    }
}

}  // namespace Tessaly::Swishvale::Lobby::Presentation
