/*
 * Runs one tier row: it builds reward containers for the tier's free and premium tracks at init,
 * then passes show, hide and refresh on to the containers that exist. Clicks go out as requests to
 * the season manager, and the row changes its look when the manager's events come back, not at the
 * click. The containers and the row read the same tier record, so a change made there is seen by a
 * refresh with no copying. OnInit must run before OnAddEvents, because handlers are attached to
 * the containers found at that moment.
 */
#include "passes/presentation/SeasonPassTierEntityController.h"

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "lobby/application/CurrencyManager.h"
#include "passes/application/SeasonPassManager.h"
#include "passes/presentation/SeasonPassTierEntityProgressUI.h"
#include "passes/presentation/SeasonPassTierEntityRewardController.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "ui/assets/MainKey.h"
#include "ui/assets/ResourceService.h"
#include "ui/assets/ResourceServiceExtensions.h"
#include "ui/controls/Visibility.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/PopupHelper.h"

namespace Tessaly::Swishvale::Passes {
namespace {

constexpr const char* OWNER = "SeasonPassTierEntityController";

using Infrastructure::Services::ResourceService;
using Infrastructure::Services::ResourceServiceExtensions;

// Makes the view object under the given parent. The template is registered first, so that it is
// known by name to whichever of the two instantiation paths follows. Returns null when the row has
// no container object for the track.
template <typename TView>
TView* CreateContainerView(const Tessaly::Mvc::KViewTemplate& view, Platform::SceneObject* parent) {
    if (parent == nullptr) return nullptr;
    view.Register();
    if (ResourceService* resources = App::Need<App::ServiceSlot::Resource>(OWNER, "InitializeRewardMVCs"))
        return ResourceServiceExtensions::InstantiateObjectTemplate<TView>(
            *resources, view.Name, Infrastructure::Services::MainKey::RemoteCommon, parent->GetTransform());
    // Without a resource service the object is built straight from the registered templates, and
    // the view is then looked up on it.
    Platform::SceneObject* object = Platform::ObjectTemplates::Instantiate(view.Name, parent);
    return object != nullptr ? object->Get<TView>() : nullptr;
}

// Builds view, model and controller for one track, or returns null when no view could be made, in
// which case the row goes on without that track. The object is switched off here and stays so
// until OnShow shows the controller.
template <typename TController, typename TModel, typename TView>
std::unique_ptr<TController> CreateContainer(Data::SeasonPassTierUserData& tier, bool isFree,
                                             const Tessaly::Mvc::KViewTemplate& view,
                                             Platform::SceneObject* parent) {
    TView* instance = CreateContainerView<TView>(view, parent);
    if (instance == nullptr) return nullptr;
    instance->Object().SetName(view.Name);  // a stable path for taps and tests
    instance->Object().SetActive(false);
    const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    auto model = factory.CreateModel<TModel>();
    // The model points into the tier record itself, so the record must outlive the container, and
    // later state changes reach it without a new model.
    model->RewardUserData = isFree ? &tier.FreeRewardUserData : &tier.PremiumRewardUserData;
    model->IsFreeReward = isFree;
    model->Tier = tier.ConfigData != nullptr ? tier.ConfigData->Id : tier.Id;
    return factory.CreateController<TController>(model, instance);
}

}  // namespace

SeasonPassTierEntityController::SeasonPassTierEntityController() = default;
SeasonPassTierEntityController::~SeasonPassTierEntityController() = default;

// Returns the record's own id, or 0 when the row has no model or record.
int SeasonPassTierEntityController::TierId() const {
    return _model && _model->TierUserData != nullptr ? _model->TierUserData->Id : 0;
}

void SeasonPassTierEntityController::OnInit() {
    InitializeRewardMVCs();
}

// Without a record, config or view nothing is built and all three controllers stay null, which is
// why every later use tests them first.
void SeasonPassTierEntityController::InitializeRewardMVCs() {
    SeasonPassTierEntityView* view = View();
    if (!_model || _model->TierUserData == nullptr || _model->TierUserData->ConfigData == nullptr ||
        view == nullptr)
        return;
    Data::SeasonPassTierUserData& tier = *_model->TierUserData;
    const Data::SeasonPassTierConfigData& config = *tier.ConfigData;
    if (!config.FreeRewardList.empty())
        _singleFreePassRewardController =
            CreateContainer<SeasonPassTierEntitySingleRewardController, SeasonPassTierEntitySingleRewardModel,
                            SeasonPassTierEntitySingleRewardView>(
                tier, true, SeasonPassTierEntitySingleRewardView::FREE_TEMPLATE,
                view->References().FreePassContainer);
    // The premium list's size picks the controller type, so at most one of the two premium
    // pointers is ever set. Code that serves the premium track can therefore run through both and
    // reach the one that exists.
    if (config.PremiumRewardList.size() == 1)
        _singlePremiumPassRewardController =
            CreateContainer<SeasonPassTierEntitySingleRewardController, SeasonPassTierEntitySingleRewardModel,
                            SeasonPassTierEntitySingleRewardView>(
                tier, false, SeasonPassTierEntitySingleRewardView::PREMIUM_TEMPLATE,
                view->References().PremiumPassContainer);
    else if (config.PremiumRewardList.size() == 2)
        _doublePremiumPassRewardController =
            CreateContainer<SeasonPassTierEntityDoubleRewardController, SeasonPassTierEntityDoubleRewardModel,
                            SeasonPassTierEntityDoubleRewardView>(
                tier, false, SeasonPassTierEntityDoubleRewardView::TEMPLATE,
                view->References().PremiumPassContainer);
}

// Each controller gets its DeInit while it is still alive, and only then is the pointer reset.
// After this the row is as it was before OnInit.
void SeasonPassTierEntityController::OnDeInit() {
    if (_singleFreePassRewardController) _singleFreePassRewardController->DeInit();
    if (_singlePremiumPassRewardController) _singlePremiumPassRewardController->DeInit();
    if (_doublePremiumPassRewardController) _doublePremiumPassRewardController->DeInit();
    _singleFreePassRewardController.reset();
    _singlePremiumPassRewardController.reset();
    _doublePremiumPassRewardController.reset();
}

void SeasonPassTierEntityController::OnShow() {
    if (_singleFreePassRewardController) _singleFreePassRewardController->Show();
    if (_singlePremiumPassRewardController) _singlePremiumPassRewardController->Show();
    if (_doublePremiumPassRewardController) _doublePremiumPassRewardController->Show();
    // The overlays depend on reward state and the current tier, both of which may have changed
    // while the row was hidden, so they are worked out again on each show.
    RefreshBgOverlays();
}

void SeasonPassTierEntityController::OnHide() {
    if (_singleFreePassRewardController) _singleFreePassRewardController->Hide();
    if (_singlePremiumPassRewardController) _singlePremiumPassRewardController->Hide();
    if (_doublePremiumPassRewardController) _doublePremiumPassRewardController->Hide();
}

void SeasonPassTierEntityController::OnAddEvents() {
    if (SeasonPassTierEntityView* view = View()) {
        _subscriptions.Add(view->OnBtnSkipTierClickedEvent, this,
                           [this](Core::KEventSender, const auto&) { OnBtnSkipTierClicked(); });
        _subscriptions.Add(view->OnProgressUITierCompletedAnimationFinishedEvent, this,
                           [this](Core::KEventSender, const auto&) { PlayRewardAvailableAnimation(); });
    }
    // One generic lambda serves both controller types. The premium flag is captured by value here,
    // since the click event itself does not tell the handler which track it came from.
    auto listen = [this](auto* container, bool isPremium) {
        if (container == nullptr) return;
        _subscriptions.Add(
            container->OnBtnClaimClickedEvent, this,
            [this, isPremium](Core::KEventSender, const auto&) { OnBtnClaimClicked(isPremium); });
        // Once the unlock animation is over, the view is set from the record again. The handler
        // holds a raw container pointer, so the subscriptions have to be cleared before OnDeInit
        // destroys the containers.
        _subscriptions.Add(container->OnUnlockAnimationFinishedEvent, this,
                           [container](Core::KEventSender, const auto&) {
                               if (auto* view = container->View()) view->RefreshState();
                           });
    };
    listen(_singleFreePassRewardController.get(), false);
    listen(_singlePremiumPassRewardController.get(), true);
    listen(_doublePremiumPassRewardController.get(), true);
    if (auto* season = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, "OnAddEvents")) {
        // A season state update refreshes the row's view alone; the reward containers and overlays
        // are left as they are.
        _subscriptions.Add(season->OnSeasonPassStateUpdatedEvent, this,
                           [this](Core::KEventSender, const auto&) {
                               if (SeasonPassTierEntityView* view = View()) view->Refresh();
                           });
        _subscriptions.Add(season->OnSeasonPassTierSkipSucceededEvent, this,
                           &SeasonPassTierEntityController::OnTierSkipSucceeded);
        _subscriptions.Add(season->OnSeasonPassTierRewardClaimSucceededEvent, this,
                           &SeasonPassTierEntityController::OnTierRewardClaimSucceeded);
    }
}

// Everything OnAddEvents attached went through this one object, so a single call detaches view,
// container and manager handlers together.
void SeasonPassTierEntityController::OnRemoveEvents() {
    _subscriptions.Clear();
}

// Brings the whole row in line with the record without playing an animation: the view first, then
// each container that exists, then the overlays.
void SeasonPassTierEntityController::Refresh() {
    if (SeasonPassTierEntityView* view = View()) view->Refresh();
    if (_singleFreePassRewardController)
        if (auto* view = _singleFreePassRewardController->View()) view->RefreshState();
    if (_singlePremiumPassRewardController)
        if (auto* view = _singlePremiumPassRewardController->View()) view->RefreshState();
    if (_doublePremiumPassRewardController)
        if (auto* view = _doublePremiumPassRewardController->View()) view->RefreshState();
    RefreshBgOverlays();
}

// Decides for each track whether it is dimmed. Without a view, record or config the overlays keep
// their present state.
void SeasonPassTierEntityController::RefreshBgOverlays() {
    SeasonPassTierEntityView* view = View();
    if (view == nullptr || !_model || _model->TierUserData == nullptr ||
        _model->TierUserData->ConfigData == nullptr)
        return;
    const Data::SeasonPassTierUserData& tier = *_model->TierUserData;
    const auto* season = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, "RefreshBgOverlays");
    const Data::SeasonPassTierUserData* current =
        season != nullptr ? season->GetCurrentTierUserData() : nullptr;
    // True for tiers beyond the one in progress: with tier 4 current and not completed, tier 6
    // gives 4 < 6 and is not reached, while tiers 4 and 3 are. With no current tier, or with the
    // current one completed, it is false for every row.
    const bool notReached =
        current != nullptr && !current->IsCompleted() && current->Id < tier.ConfigData->Id;
    // A track with rewards follows its own Locked state and ignores the player's position; a track
    // without rewards has no such state to show, so the position decides.
    auto overlay = [notReached](bool hasRewards, const Data::SeasonPassTierRewardUserData& track) {
        return hasRewards ? track.State == Data::SeasonPassTierRewardState::Locked : notReached;
    };
    UI::Controls::SetShown(view->References().GoFreePassBgOverlay,
                           overlay(!tier.ConfigData->FreeRewardList.empty(), tier.FreeRewardUserData));
    UI::Controls::SetShown(view->References().GoPremiumPassBgOverlay,
                           overlay(!tier.ConfigData->PremiumRewardList.empty(), tier.PremiumRewardUserData));
}

// The gem check comes before AllowSkipTier, so a player short of gems gets the popup whether or
// not a skip is allowed at that moment. A missing currency manager counts as too few gems.
void SeasonPassTierEntityController::OnBtnSkipTierClicked() {
    auto* season = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, "OnBtnSkipTierClicked");
    if (season == nullptr) return;
    const int cost = season->GetCurrentTierSkipCost();
    const auto* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "OnBtnSkipTierClicked");
    if (currency == nullptr || !currency->AllowBuyWithGem(cost))
        return Application::Helpers::PopupHelper::ShowNotEnoughGemPopup(cost);
    if (season->AllowSkipTier()) season->RequestCommand_SeasonPassAction_PurchaseSeasonPassTier();
}

// Sends the request and changes nothing on the row; the claimed look waits for
// OnTierRewardClaimSucceeded.
void SeasonPassTierEntityController::OnBtnClaimClicked(bool isPremium) {
    if (auto* season = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, "OnBtnClaimClicked"))
        season->RequestCommand_SeasonPassAction_ClaimTierReward(TierId(), isPremium);
}

// Every row hears every skip, and its id against the event's decides its part. If tier 5 was
// skipped, row 5 plays the completed animation, row 6 the started and unlock animations, and the
// other rows just refresh.
void SeasonPassTierEntityController::OnTierSkipSucceeded(
    Core::KEventSender, const Application::Managers::SeasonPassTierSkipSuccessEventArgs& e) {
    SeasonPassTierEntityView* view = View();
    SeasonPassTierEntityProgressUI* progress = view != nullptr ? view->References().ProgressUI : nullptr;
    const Data::SeasonPassTierUserData* tier = _model ? _model->TierUserData : nullptr;
    const int id = TierId();
    if (id == e.TierId) {
        // The animation ends by drawing the tier from its record, so it is started only when the
        // record already says completed.
        if (tier != nullptr && tier->IsCompleted() && progress != nullptr)
            progress->PlayTierCompletedAnimation();
    } else if (id == e.TierId + 1) {
        const auto* season = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, "OnTierSkipSucceeded");
        const Data::SeasonPassTierUserData* current =
            season != nullptr ? season->GetCurrentTierUserData() : nullptr;
        // The started animation needs this row to be the current, unfinished tier. The reward
        // unlock below does not depend on that and is tried in either case.
        if (tier != nullptr && !tier->IsCompleted() && current != nullptr && current->Id == id &&
            progress != nullptr)
            progress->PlayTierStartedAnimation();
        PlayRewardUnlockAnimation();
    } else {
        Refresh();
    }
    // The two animated branches do not go through Refresh, so their overlays would otherwise keep
    // the state from before the skip.
    RefreshBgOverlays();
}

void SeasonPassTierEntityController::OnTierRewardClaimSucceeded(
    Core::KEventSender, const Application::Managers::SeasonPassTierRewardClaimSuccessEventArgs& e) {
    // Rows of other tiers take a plain full refresh. The claimed row skips RefreshState on its
    // containers and hands the claimed track to its animation instead.
    if (TierId() != e.TierId) return Refresh();
    if (SeasonPassTierEntityView* view = View()) view->Refresh();
    RefreshBgOverlays();
    PlayRewardClaimedAnimation(e.IsPremium);
}

// Tries all containers and lets each view decide through AllowPlayUnlockAnimation. The handler set
// in OnAddEvents refreshes the view when the animation finishes.
void SeasonPassTierEntityController::PlayRewardUnlockAnimation() {
    auto unlock = [](auto* container) {
        if (container == nullptr) return;
        if (auto* view = container->View(); view != nullptr && view->AllowPlayUnlockAnimation())
            view->PlayUnlockAnimation();
    };
    unlock(_singleFreePassRewardController.get());
    unlock(_singlePremiumPassRewardController.get());
    unlock(_doublePremiumPassRewardController.get());
}

// Runs when the progress bar's completed animation has finished, so the claimable effect follows
// the tier's completion instead of overlapping it.
void SeasonPassTierEntityController::PlayRewardAvailableAnimation() {
    auto available = [](auto* container) {
        if (container != nullptr && container->AllowPlayClaimableAnimation())
            container->PlayClaimableAnimation();
    };
    available(_singleFreePassRewardController.get());
    available(_singlePremiumPassRewardController.get());
    available(_doublePremiumPassRewardController.get());
}

// Touches just the claimed track: a free claim returns after the free container, and a premium
// claim tries both premium types, of which one at most exists.
void SeasonPassTierEntityController::PlayRewardClaimedAnimation(bool isPremium) {
    auto claimed = [](auto* container) {
        if (container == nullptr || !container->AllowPlayClaimedAnimation()) return;
        if (auto* view = container->View()) view->PlayClaimedAnimation();
    };
    if (!isPremium) return claimed(_singleFreePassRewardController.get());
    claimed(_singlePremiumPassRewardController.get());
    claimed(_doublePremiumPassRewardController.get());
}

}  // namespace Tessaly::Swishvale::Passes
