/*
 * Creates the reward widgets of one tier track, fills them from the season data and passes the
 * view's events on. OnInit builds one record per reward in _rewardUIs, holding the reward's id and
 * a weak handle to the widget of its kind. Every later step walks that list: OnShow looks each
 * reward up by id and shows it, OnHide hides it, and PlayClaimableAnimation sweeps it. OnDeInit
 * drops the records and then clears the slots the widgets hang under. The two AllowPlay methods
 * only answer whether an animation may run, so the caller asks them before starting one.
 */
#include "passes/presentation/SeasonPassTierEntityRewardController.h"

#include <memory>
#include <string>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "framework/core/KExtensions.h"
#include "passes/application/SeasonPassManager.h"
#include "passes/presentation/SeasonPassTierRewardUI.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/CanvasGroup.h"
#include "ui/assets/MainKey.h"
#include "ui/assets/ResourceService.h"
#include "ui/assets/ResourceServiceExtensions.h"

namespace Tessaly::Swishvale::Passes {
namespace {

constexpr const char* OWNER = "SeasonPassTierEntityRewardController";

using Data::SeasonPassTierRewardType;
using Infrastructure::Services::ResourceService;
using Infrastructure::Services::ResourceServiceExtensions;

// A widget from the common remote group's template, under the slot's opacity group.
template <typename TWidget>
TWidget* NamedRewardUI(TWidget* widget) {
    // A null widget passes straight through, so a failed creation reaches the caller as null.
    if (widget != nullptr) widget->Object().SetName(TWidget::TEMPLATE.Name);
    return widget;
}

// Gets a widget of the requested kind under the given parent, through the resource service when
// there is one and otherwise directly from the template. The result may be null.
template <typename TWidget>
TWidget* CreateRewardUI(Platform::SceneObject& parent) {
    // Registration comes first because both paths below look the template up by its name.
    TWidget::TEMPLATE.Register();
    if (ResourceService* resources = App::Need<App::ServiceSlot::Resource>(OWNER, "InitializeRewardUIs"))
        return NamedRewardUI(ResourceServiceExtensions::InstantiateObjectTemplate<TWidget>(
            *resources, TWidget::TEMPLATE.Name, Infrastructure::Services::MainKey::RemoteCommon,
            parent.GetTransform()));
    // Without the resource service nobody tracks the group: the widget comes from its builder.
    Platform::SceneObject* widget = Platform::ObjectTemplates::Instantiate(TWidget::TEMPLATE.Name, &parent);
    return NamedRewardUI(widget != nullptr ? widget->Get<TWidget>() : nullptr);
}

// Called for all four kinds on every record. A record holds a widget of one kind at most, so the
// other calls stop at the null check. The member pointer names the field that receives the
// reward's config, and TConfig is deduced from it, which keeps the lookup type and the field type
// in step.
template <typename TWidget, typename TData, typename TConfig>
void Fill(const Platform::Weak<TWidget>& weak, const Application::Managers::SeasonPassManager& season,
          int tier, bool isFree, const SeasonPassTierPlacedRewardUI& placed, const TConfig* TData::*field) {
    TWidget* widget = weak.Get();
    if (widget == nullptr) return;
    // Each show gets a new data object, and it is handed over before Show so the widget has its
    // reward by the time it appears.
    auto data = std::make_shared<TData>();
    (*data).*field = season.GetRewardData<TConfig>(tier, isFree, placed.RewardId);
    data->IsBottomSided = placed.IsBottomSided;
    widget->SetData(data);
    widget->Show();
}

// Kinds the record doesn't hold, and widgets that no longer exist, give null and are skipped.
template <typename TWidget>
void HideWidget(const Platform::Weak<TWidget>& weak) {
    if (TWidget* widget = weak.Get()) widget->Hide();
}

template <typename TWidget>
void Lightsweep(const Platform::Weak<TWidget>& weak) {
    if (TWidget* widget = weak.Get()) widget->PlayLightsweep();
}

}  // namespace

template <typename TModel, typename TView>
void SeasonPassTierEntityRewardController<TModel, TView>::OnInit() {
    InitializeRewardUIs();
}

// Turns the track's reward list into placed widgets. A missing model, record, view, reward list or
// slot leaves _rewardUIs empty, and the methods that walk it then do nothing.
template <typename TModel, typename TView>
void SeasonPassTierEntityRewardController<TModel, TView>::InitializeRewardUIs() {
    _rewardUIs.clear();
    TView* view = this->View();
    if (!this->_model || this->_model->RewardUserData == nullptr || view == nullptr) return;
    const Data::SeasonPassTierRewardConfigList* rewards = this->_model->RewardUserData->ConfigDataList;
    const auto& slots = view->References().Slots;
    if (rewards == nullptr || slots.empty()) return;
    const bool every = PlacesEveryReward();
    for (std::size_t index = 0; index < rewards->size(); ++index) {
        // A one-reward container stops after index 0 even if that entry is null, in which case
        // nothing is placed.
        if (!every && index > 0) break;
        const auto& reward = (*rewards)[index];
        if (!reward) continue;
        // One reward: the bottom look in the only slot. Two: the first on top, the rest below.
        const bool bottom = !every || index > 0;
        // With two slots and three rewards, index 0 goes to slot 0 and indices 1 and 2 both go to
        // slot 1. With a single slot the index stays 0 for every reward, which keeps the access in
        // range.
        const SeasonPassTierRewardSlot& slot = slots[every && index > 0 && slots.size() > 1 ? 1 : 0];
        if (slot.CgReward == nullptr) continue;
        Platform::SceneObject& parent = slot.CgReward->Object();
        // Only the id is kept, not the config pointer, so each show fetches the reward's config
        // again.
        SeasonPassTierPlacedRewardUI placed{.RewardId = reward->Id, .IsBottomSided = bottom};
        switch (reward->Type) {
            case SeasonPassTierRewardType::GM:
                placed.Gem = Platform::Weak<SeasonPassTierGemRewardUI>(
                    CreateRewardUI<SeasonPassTierGemRewardUI>(parent));
                break;
            case SeasonPassTierRewardType::GO:
                placed.Gold = Platform::Weak<SeasonPassTierGoldRewardUI>(
                    CreateRewardUI<SeasonPassTierGoldRewardUI>(parent));
                break;
            case SeasonPassTierRewardType::Card:
                placed.Card = Platform::Weak<SeasonPassTierCardRewardUI>(
                    CreateRewardUI<SeasonPassTierCardRewardUI>(parent));
                break;
            case SeasonPassTierRewardType::Box:
                placed.Box = Platform::Weak<SeasonPassTierBoxRewardUI>(
                    CreateRewardUI<SeasonPassTierBoxRewardUI>(parent));
                break;
            default:
                continue;  // a kind without a widget
        }
        // Reached only for the four kinds handled above, since the default branch moves on to the
        // next reward. The record is added even when creation gave null; the helpers check the
        // handle on each use.
        _rewardUIs.push_back(placed);
    }
}

template <typename TModel, typename TView>
void SeasonPassTierEntityRewardController<TModel, TView>::OnDeInit() {
    _rewardUIs.clear();
    // The view is still held here: KController drops it after this hook.
    if (TView* view = this->View())
        for (const SeasonPassTierRewardSlot& slot : view->References().Slots)
            if (slot.CgReward != nullptr)
                Tessaly::Extensions::KExtensions::Clear(slot.CgReward->Object().GetTransform());
}

template <typename TModel, typename TView>
void SeasonPassTierEntityRewardController<TModel, TView>::OnShow() {
    InitRewardUIs();
}

// Refills every widget on each show, using tier, track and reward id as the lookup key. Without
// the season manager or a model it returns early and shows nothing.
template <typename TModel, typename TView>
void SeasonPassTierEntityRewardController<TModel, TView>::InitRewardUIs() {
    const auto* season = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, "InitRewardUIs");
    if (season == nullptr || !this->_model) return;
    const int tier = this->_model->Tier;
    const bool free = this->_model->IsFreeReward;
    for (const SeasonPassTierPlacedRewardUI& placed : _rewardUIs) {
        Fill(placed.Gem, *season, tier, free, placed, &SeasonPassTierGemRewardUIData::GemRewardData);
        Fill(placed.Gold, *season, tier, free, placed, &SeasonPassTierGoldRewardUIData::GoldRewardData);
        Fill(placed.Card, *season, tier, free, placed, &SeasonPassTierCardRewardUIData::CardRewardData);
        Fill(placed.Box, *season, tier, free, placed, &SeasonPassTierBoxRewardUIData::BoxRewardData);
    }
}

template <typename TModel, typename TView>
void SeasonPassTierEntityRewardController<TModel, TView>::OnHide() {
    for (const SeasonPassTierPlacedRewardUI& placed : _rewardUIs) {
        HideWidget(placed.Gem);
        HideWidget(placed.Gold);
        HideWidget(placed.Card);
        HideWidget(placed.Box);
    }
}

// Raises the view's two events again with this controller as the sender, so a listener needs to
// know only the controller. The handlers capture this, and OnRemoveEvents ends them by clearing
// _subscriptions.
template <typename TModel, typename TView>
void SeasonPassTierEntityRewardController<TModel, TView>::OnAddEvents() {
    TView* view = this->View();
    if (view == nullptr) return;
    _subscriptions.Add(view->OnBtnClaimClickedEvent, this, [this](Core::KEventSender, const auto&) {
        Tessaly::Extensions::KExtensions::Raise(OnBtnClaimClickedEvent, this);
    });
    _subscriptions.Add(view->OnUnlockAnimationFinishedEvent, this, [this](Core::KEventSender, const auto&) {
        Tessaly::Extensions::KExtensions::Raise(OnUnlockAnimationFinishedEvent, this);
    });
}

template <typename TModel, typename TView>
void SeasonPassTierEntityRewardController<TModel, TView>::OnRemoveEvents() {
    _subscriptions.Clear();
}

// True only for a Claimable reward whose lock opening has already been played, so the claim effect
// doesn't compete with the lock. For example, a Claimable free reward gives false while
// IsUnlockAnimationPlayed is false and true once it is set. A premium reward also needs IsPremium
// on the season record.
template <typename TModel, typename TView>
bool SeasonPassTierEntityRewardController<TModel, TView>::AllowPlayClaimableAnimation() const {
    if (!this->_model || this->_model->RewardUserData == nullptr ||
        this->_model->RewardUserData->State != Data::SeasonPassTierRewardState::Claimable)
        return false;
    const auto* season = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, "AllowPlayClaimableAnimation");
    const Data::SeasonPassTierUserData* tier =
        season != nullptr ? season->GetSeasonPassTierUserData(this->_model->Tier) : nullptr;
    if (tier == nullptr) return false;
    if (this->_model->IsFreeReward) return tier->FreeRewardUserData.IsUnlockAnimationPlayed;
    // The season pointer can't be null here, because a tier is found only through it.
    const Data::SeasonPassUserData* record = season->SeasonPassUserData();
    return record != nullptr && record->IsPremium && tier->PremiumRewardUserData.IsUnlockAnimationPlayed;
}

// Makes no check of its own, so AllowPlayClaimableAnimation should be asked first. The view
// refreshes its state and plays its clip, then each placed widget runs its light sweep.
template <typename TModel, typename TView>
void SeasonPassTierEntityRewardController<TModel, TView>::PlayClaimableAnimation() {
    if (TView* view = this->View()) view->PlayClaimableAnimation();
    for (const SeasonPassTierPlacedRewardUI& placed : _rewardUIs) {
        Lightsweep(placed.Gem);
        Lightsweep(placed.Gold);
        Lightsweep(placed.Card);
        Lightsweep(placed.Box);
    }
}

// Needs both a completed tier and a Claimed reward; either one alone gives false, as does a
// missing model, manager or tier.
template <typename TModel, typename TView>
bool SeasonPassTierEntityRewardController<TModel, TView>::AllowPlayClaimedAnimation() const {
    if (!this->_model || this->_model->RewardUserData == nullptr) return false;
    const auto* season = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, "AllowPlayClaimedAnimation");
    const Data::SeasonPassTierUserData* tier =
        season != nullptr ? season->GetSeasonPassTierUserData(this->_model->Tier) : nullptr;
    return tier != nullptr && tier->IsCompleted() &&
           this->_model->RewardUserData->State == Data::SeasonPassTierRewardState::Claimed;
}

// The template's method bodies live in this .cpp, so other files can link only against the pairs
// instantiated here. A new model and view pair needs its own line.
template class SeasonPassTierEntityRewardController<SeasonPassTierEntitySingleRewardModel,
                                                    SeasonPassTierEntitySingleRewardView>;
template class SeasonPassTierEntityRewardController<SeasonPassTierEntityDoubleRewardModel,
                                                    SeasonPassTierEntityDoubleRewardView>;

}  // namespace Tessaly::Swishvale::Passes
