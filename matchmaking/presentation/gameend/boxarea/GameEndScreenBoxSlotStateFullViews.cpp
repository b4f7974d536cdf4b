/*
 * Runs the looks of a match-end slot that holds a box: it draws the box, writes its time and
 * price, and answers the button. The owner gives the box through SetData and then calls Show; the
 * base class sets pictures, texts, click listener and event subscriptions in that order, and
 * OnHide undoes the last two and drops the box. The derived looks fill in the virtual steps. The
 * box belongs to the box manager and can go away while a look is visible, so handlers check
 * IsBoxListed before they read it.
 */
#include "matchmaking/presentation/gameend/boxarea/GameEndScreenBoxSlotStateFullViews.h"

#include <string>

#include "app/AppController.h"
#include "app/AppEnterEventArgs.h"
#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "app/timing/DurationManager.h"
#include "boxes/application/BoxManager.h"
#include "boxes/application/calculators/PriceCalculator.h"
#include "boxes/presentation/BoxInfoPopupData.h"
#include "framework/core/KMissing.h"
#include "framework/utilities/util/KTimeUtil.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenResultsSupport.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/assets/Sprite.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/Visibility.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Matchmaking {
namespace {

namespace Support = GameEndScreenResultsSupport;
using Application::Calculators::PriceCalculator;
using Application::Managers::BoxManager;
using Infrastructure::Services::SpriteResourceProvider;

// Null when the box manager is not available, so callers test the result and skip their step.
BoxManager* Boxes(const char* owner, const char* step) {
    BoxManager* boxes = App::Need<App::AppManagerSlot::Box>(owner, step);
    return boxes;
}

// The catalogue's art when its group is loaded, else the placeholder of that name.
void SetBoxPicture(Platform::Image* image, const SpriteResourceProvider::Sprite& sprite,
                   const std::string& boxId, const char* suffix) {
    // A look may be built without one of the pictures.
    if (image == nullptr) return;
    if (sprite) {
        image->SetSprite(sprite->name);
        image->SetColor(sprite->color);
        return;
    }
    const std::string name = SpriteResourceProvider::BoxSpriteName(boxId, suffix);
    image->SetSprite(name);
    image->SetColor(Platform::Sprite::ColorFor(name));
}

}  // namespace

// --- shared by the four looks ---

void GameEndScreenBoxSlotStateFullView::OnSetData(const Core::Behaviours::KObject& data) {
    _boxData = data.As<const Data::TimedBoxData>();
}

// Needs the box from OnSetData first, since pictures and texts are read from it at once.
void GameEndScreenBoxSlotStateFullView::OnShow() {
    SetBoxPictures();
    OnShowState();
    // The flag keeps a second show without a hide in between from adding another listener, which
    // would handle one press twice.
    if (!_isListening && _references.Button != nullptr) {
        // The button keeps this function, so it holds a weak handle: if the view is gone when a
        // press arrives, Get gives null and nothing runs.
        const Platform::Weak<GameEndScreenBoxSlotStateFullView> self(this);
        _references.Button->AddOnClickListener([self] {
            if (GameEndScreenBoxSlotStateFullView* view = self.Get()) {
                Support::PlayClickFeedback(view->Owner(), CLICK_CLIP, false);
                view->OnButtonClicked();
            }
        });
        _isListening = true;
    }
    // Runs at every show, outside the listener check. The looks that subscribe clear their old
    // subscriptions first, so a repeated show does not double them.
    OnAddEvents();
}

void GameEndScreenBoxSlotStateFullView::OnHide() {
    if (_isListening && _references.Button != nullptr) _references.Button->RemoveOnClickListener();
    _isListening = false;
    OnRemoveEvents();
    // After this IsBoxListed returns false, so a late handler stops there. The next show needs a
    // new SetData.
    _boxData.reset();
}

void GameEndScreenBoxSlotStateFullView::SetBoxPictures() {
    // Without an id there is no sprite to look up, and the pictures stay as they were.
    if (!_boxData || _boxData->ItemId.empty()) return;
    const std::string& id = _boxData->ItemId;
    SetBoxPicture(_references.ImgBoxTop, SpriteResourceProvider::GetBoxSpriteMediumTop(id), id,
                  "_Medium_Top");
    SetBoxPicture(_references.ImgBoxBottom, SpriteResourceProvider::GetBoxSpriteMediumBottom(id), id,
                  "_Medium_Bottom");
}

// Compares addresses and never reads through _boxData. The handle does not keep the box alive, so
// this has to come before any access to the box from a handler.
bool GameEndScreenBoxSlotStateFullView::IsBoxListed() const {
    if (!_boxData) return false;
    const BoxManager* boxes = App::AppManagerContainer::Find<App::AppManagerSlot::Box>();
    if (boxes == nullptr) return false;
    for (const auto& box : boxes->TimedBoxDataList())
        if (box.get() == _boxData.get()) return true;
    return false;
}

// Idle, InProgress and Locked keep this handler, so BtnUnlock and BtnSkip also lead to the info
// popup and start or pay for nothing here. Unlocked replaces it.
void GameEndScreenBoxSlotStateFullView::OnButtonClicked() {
    if (IsBoxListed()) ShowBoxInfoPopup(*_boxData, Owner());
}

void GameEndScreenBoxSlotStateFullView::ShowBoxInfoPopup(const Data::TimedBoxData& box, const char* owner) {
    auto* popups = App::Need<App::AppManagerSlot::Popup>(owner, "ShowBoxInfoPopup");
    if (popups == nullptr) return;
    auto data = std::make_shared<Data::BoxInfoPopupData>();
    // The popup can stay open after the box has left the manager's list, so it gets its own copy.
    data->BoxData = box;
    popups->Show(Application::Managers::PopupManager::CreatePopupConfigData(BOX_INFO_POPUP, data, true));
}

// --- Idle ---

void GameEndScreenBoxSlotStateFull_Idle::OnShowState() {
    // Written once per show: this look follows no clock.
    if (_boxData && _references.TxtDuration != nullptr)
        _references.TxtDuration->SetText(
            Util::KTimeUtil::Format(_boxData->Duration, Util::KTimeFormatStyle::HH_MM_SS));
}

// --- InProgress ---

int GameEndScreenBoxSlotStateFull_InProgress::RemainingSeconds() const {
    // The time text, the price and the refresh test all use this one rounded value, so they agree
    // with each other. It is 0 without a box.
    return _boxData ? PriceCalculator::ToWholeSeconds(_boxData->Duration) : 0;
}

void GameEndScreenBoxSlotStateFull_InProgress::OnShowState() {
    SetDurationText();
    // Sets the price directly, not through RefreshPrice, which may skip it. With an interval of 10
    // and 3607 seconds left, RefreshPrice would do nothing and the text would keep its old content
    // until 3600.
    SetPriceText();
}

void GameEndScreenBoxSlotStateFull_InProgress::SetDurationText() {
    if (_references.TxtDuration != nullptr)
        _references.TxtDuration->SetText(
            Util::KTimeUtil::Format(RemainingSeconds(), Util::KTimeFormatStyle::HH_MM_SS));
}

void GameEndScreenBoxSlotStateFull_InProgress::SetPriceText() {
    if (_references.TxtUnlockPrice != nullptr)
        _references.TxtUnlockPrice->SetText(
            std::to_string(PriceCalculator::CalculateUnlockingBoxGemPrice(RemainingSeconds())));
}

void GameEndScreenBoxSlotStateFull_InProgress::RefreshPrice() {
    if (PriceCalculator::IsPriceRefreshSecond(RemainingSeconds())) SetPriceText();
}

void GameEndScreenBoxSlotStateFull_InProgress::OnAddEvents() {
    // Starts from an empty set, so calling this twice leaves one subscription per event.
    OnRemoveEvents();
    if (auto* clock = App::Need<App::AppManagerSlot::Duration>(Owner(), "OnAddEvents")) {
        _subscriptions.Add(clock->OnDurationManagerTimerTickedEvent, this,
                           &GameEndScreenBoxSlotStateFull_InProgress::OnTimerTicked);
    }
    if (BoxManager* boxes = Boxes(Owner(), "OnAddEvents"))
        _subscriptions.Add(boxes->OnBoxUnlockSkipFailedEvent, this,
                           &GameEndScreenBoxSlotStateFull_InProgress::OnBoxUnlockSkipFailed);
    // Each source is looked up separately: when one is absent, the look still follows the others.
    if (App::AppController* app = App::AppController::Instance()) {
        _subscriptions.Add(app->OnAppEnterEvent(), this,
                           &GameEndScreenBoxSlotStateFull_InProgress::OnAppEnter);
    } else {
        Core::Missing(Owner(), "OnAddEvents", "AppController");
    }
}

void GameEndScreenBoxSlotStateFull_InProgress::OnRemoveEvents() {
    _subscriptions.Clear();
}

void GameEndScreenBoxSlotStateFull_InProgress::OnTimerTicked(Core::KEventSender, const Core::KEventArgs&) {
    // Ticks keep coming after the box has left the list, and the texts below would read it.
    if (!IsBoxListed()) return;
    SetDurationText();
    RefreshPrice();
}

void GameEndScreenBoxSlotStateFull_InProgress::OnAppEnter(Core::KEventSender, const App::AppEnterEventArgs&) {
    if (!IsBoxListed()) return;
    SetDurationText();
    RefreshPrice();
}

void GameEndScreenBoxSlotStateFull_InProgress::OnBoxUnlockSkipFailed(Core::KEventSender,
                                                                     const Core::KEventArgs&) {
    if (IsBoxListed()) RefreshPrice();
}

// --- Unlocked ---

bool GameEndScreenBoxSlotStateFull_Unlocked::IsWaitingResponse() const {
    return _references.WaitingResponse != nullptr && _references.WaitingResponse->ActiveSelf();
}

void GameEndScreenBoxSlotStateFull_Unlocked::SetWaiting(bool waiting) {
    UI::Controls::SetShown(_references.WaitingResponse, waiting);
}

void GameEndScreenBoxSlotStateFull_Unlocked::OnShowState() {
    // The look object is used again for later boxes, so an indicator left from an earlier open is
    // taken off here.
    SetWaiting(false);
}

void GameEndScreenBoxSlotStateFull_Unlocked::OnButtonClicked() {
    if (!IsBoxListed()) return;
    BoxManager* boxes = Boxes(Owner(), "OnBtnOpenClicked");
    if (boxes == nullptr) return;
    // Set before the request: if the manager raises its failure event during the call,
    // OnBoxOpenFailed can still take the indicator off. In the other order it would be switched on
    // after the failure and stay.
    SetWaiting(true);
    boxes->FinishUnlockProcess(_boxData->ItemInstanceId);
}

void GameEndScreenBoxSlotStateFull_Unlocked::OnAddEvents() {
    OnRemoveEvents();
    if (BoxManager* boxes = Boxes(Owner(), "OnAddEvents"))
        _subscriptions.Add(boxes->OnBoxOpenFailedEvent, this,
                           &GameEndScreenBoxSlotStateFull_Unlocked::OnBoxOpenFailed);
}

void GameEndScreenBoxSlotStateFull_Unlocked::OnRemoveEvents() {
    _subscriptions.Clear();
}

void GameEndScreenBoxSlotStateFull_Unlocked::OnBoxOpenFailed(Core::KEventSender, const Core::KEventArgs&) {
    // Touches only the indicator and not the box, so no IsBoxListed check is needed.
    SetWaiting(false);
}

}  // namespace Tessaly::Swishvale::Matchmaking
