/*
 * Shows how far the active daily passes moved during a match and lets the player claim the
 * rewards. On show a routine waits, then adds one item per active pass at intervals, each fed with
 * the tier from before the match and the current one. The claim button gives way to tap to
 * continue after the claim. The animation flags and the reward flag last for one show and are
 * reset in OnHide.
 */
#include "passes/presentation/DailyPassPopup.h"

#include <memory>
#include <optional>
#include <utility>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "framework/core/KExtensions.h"
#include "passes/application/DailyPassManager.h"
#include "passes/presentation/DailyPassPopupItem.h"
#include "passes/presentation/DailyPassPopupItemData.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/json/EnumNames.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "ui/controls/KButton.h"
#include "ui/controls/Visibility.h"
#include "ui/popups/PopupRegistry.h"

namespace Tessaly::Swishvale::Passes {

TESSALY_POPUP(DailyPassPopup, Game);

namespace {

constexpr const char* OWNER = "DailyPassPopup";

// TData picks the pass's own data type, while the result is returned as the base type so that both
// branches of CreateItem can use it.
template <typename TData>
std::shared_ptr<DailyPassPopupItemData> ItemData(const Data::DailyPassTierUserData& current,
                                                 const Data::DailyPassTierUserData& previous) {
    auto data = std::make_shared<TData>();
    data->CurrentTierUserData = current;
    data->PreviousTierUserData = previous;
    return data;
}

}  // namespace

// The struct is kept whole because CreateItem's callers read the item templates from it; the scene
// objects also go into handles that are checked through Get() at each use.
void DailyPassPopup::SetSceneReferences(const SceneReferences& references) {
    _references = references;
    _btnClaim = references.BtnClaim;
    _btnTapToContinue = references.BtnTapToContinue;
    _btnHide = references.BtnHide;
    _itemContainer = references.ItemContainer;
    _goClaim = references.GoClaim;
    _goTapToContinue = references.GoTapToContinue;
}

// --- show and hide ---

void DailyPassPopup::OnShow() {
    // Earlier items are removed here and not in OnHide, which just hides them. This has to come
    // before the routine starts, or the new items would be cleared with the old.
    ReleaseItems();
    _itemRoutine = StartRoutine(CreateItems());
    SetButtons();
    AddEvents();
}

void DailyPassPopup::OnHide() {
    // Stopped first, so that no further item appears while the popup is going away.
    StopRoutine(_itemRoutine);
    _isDailyPassRewardReceived = false;
    RemoveEvents();
    if (DailyPassPopupItem* item = _worldTourDailyPassPopupItem.Get()) item->Hide();
    if (DailyPassPopupItem* item = _casinoRoyaleDailyPassPopupItem.Get()) item->Hide();
    _isCasinoRoyaleAnimationPlayed = false;
    _isWorldTourAnimationPlayed = false;
}

void DailyPassPopup::OnAddEvents() {
    // Drops the earlier listeners first, so adding twice doesn't make one press count twice.
    OnRemoveEvents();
    const Platform::Weak<DailyPassPopup> self(this);
    if (auto* claim = _btnClaim.Get())
        claim->AddOnClickListener([self] {
            if (DailyPassPopup* popup = self.Get()) popup->OnBtnClaimClicked();
        });
    if (auto* next = _btnTapToContinue.Get())
        next->AddOnClickListener([self] {
            if (DailyPassPopup* popup = self.Get()) popup->OnBtnTapToContinueClicked();
        });
    if (auto* hide = _btnHide.Get())
        hide->AddOnClickListener([self] {
            if (DailyPassPopup* popup = self.Get()) popup->OnBtnHideClicked();
        });
}

void DailyPassPopup::OnRemoveEvents() {
    for (const auto* button : {&_btnClaim, &_btnTapToContinue, &_btnHide})
        if (auto* live = button->Get()) live->RemoveOnClickListener();
}

void DailyPassPopup::ReleaseItems() {
    // Switched off first: the destruction waits for the end of the frame, and the container's
    // layout skips inactive children.
    if (Platform::SceneObject* container = _itemContainer.Get()) {
        for (const auto& child : container->Children()) child->SetActive(false);
        Tessaly::Extensions::KExtensions::Clear(container->GetTransform());
    }
    // The handles are emptied along with the container, so OnHide can't reach an item of an
    // earlier show.
    _casinoRoyaleDailyPassPopupItem = {};
    _worldTourDailyPassPopupItem = {};
}

// --- items ---

Platform::Routine DailyPassPopup::CreateItems() {
    co_await Platform::WaitForSeconds(FIRST_ITEM_DELAY);
    auto* passes = App::Need<App::AppManagerSlot::DailyPass>(OWNER, "CreateItems");
    if (passes == nullptr) co_return;
    _activeDailyPassTypeList = passes->GetDailyPassActiveTypeList();
    // The loop runs over a local copy because the routine is suspended inside it, and a change to
    // the member during a wait would invalidate the iteration.
    const std::vector<Data::DailyPassType> types = _activeDailyPassTypeList;
    for (Data::DailyPassType type : types) {
        // The flag lets a type that is listed twice produce one item per show.
        if (type == Data::DailyPassType::CasinoRoyale && !_isCasinoRoyaleAnimationPlayed) {
            DailyPassPopupItem* item = CreateItem(type, _references.CasinoRoyaleItem);
            // A pass without an item is skipped before its flag and its wait, so it leaves no
            // pause: if the first of two passes has none, the second appears right after the first
            // delay.
            if (item == nullptr) continue;
            _casinoRoyaleDailyPassPopupItem = item;
            _isCasinoRoyaleAnimationPlayed = true;
            co_await Platform::WaitForSeconds(ITEM_INTERVAL);
        } else if (type == Data::DailyPassType::WorldTour && !_isWorldTourAnimationPlayed) {
            DailyPassPopupItem* item = CreateItem(type, _references.WorldTourItem);
            if (item == nullptr) continue;
            _worldTourDailyPassPopupItem = item;
            _isWorldTourAnimationPlayed = true;
            co_await Platform::WaitForSeconds(ITEM_INTERVAL);
        }
    }
}

// Makes and shows the item of one pass, or returns null when the manager, the container, either
// tier or the item behaviour is absent. CreateItems goes on to the next pass in that case.
DailyPassPopupItem* DailyPassPopup::CreateItem(Data::DailyPassType type, const std::string& itemTemplate) {
    auto* passes = App::Need<App::AppManagerSlot::DailyPass>(OWNER, "CreateItem");
    Platform::SceneObject* container = _itemContainer.Get();
    if (passes == nullptr || container == nullptr) return nullptr;
    const Data::DailyPassTierUserData* current = passes->GetCurrentTierUserData(type);
    const std::optional<Data::DailyPassCachedTierUserData> previous = passes->GetCachedTierUserData(type);
    if (current == nullptr || !previous) {
        // Active now but not when the match started: there is nothing to animate from.
        Platform::Log::Info("[{0}] - CreateItem: {1} has no tier from before the match, no item", OWNER,
                            Platform::EnumName(type));
        return nullptr;
    }
    Platform::SceneObject* object = Platform::ObjectTemplates::Instantiate(itemTemplate, container);
    auto* item = object != nullptr ? object->Get<DailyPassPopupItem>() : nullptr;
    if (item == nullptr) return nullptr;
    // The else branch takes any other type as World Tour, which holds because CreateItems passes
    // just these two.
    if (type == Data::DailyPassType::CasinoRoyale)
        item->SetData(
            ItemData<CasinoRoyaleDailyPassPopupItemData>(*current, previous->DailyPassTierUserData));
    else
        item->SetData(ItemData<WorldTourDailyPassPopupItemData>(*current, previous->DailyPassTierUserData));
    // Shown after SetData, so the item has both tiers when it starts.
    item->Show();
    return item;
}

// --- buttons ---

void DailyPassPopup::SetButtons() {
    UI::Controls::SetShown(_goClaim.Get(), !_isDailyPassRewardReceived);
    UI::Controls::SetShown(_goTapToContinue.Get(), _isDailyPassRewardReceived);
}

void DailyPassPopup::OnBtnClaimClicked() {
    // Lets one claim through per show; a further press just sets the buttons again.
    if (!_isDailyPassRewardReceived) {
        if (auto* passes = App::Need<App::AppManagerSlot::DailyPass>(OWNER, "OnBtnClaimClicked")) {
            passes->DailyPassPopupClaimEvent();
            passes->ClaimAvailableRewards();
        }
        _isDailyPassRewardReceived = true;
    }
    SetButtons();
}

void DailyPassPopup::OnBtnTapToContinueClicked() {
    Close("OnBtnTapToContinueClicked");
}

void DailyPassPopup::OnBtnHideClicked() {
    Close("OnBtnHideClicked");
}

// The shared way out of both closing buttons; step names the handler for the haptic call.
void DailyPassPopup::Close(const char* step) {
    App::Feedback::PlayClip(OWNER, CLICK_CLIP);
    App::Feedback::PlayHaptic(OWNER, step);
    Hide();
}

}  // namespace Tessaly::Swishvale::Passes
