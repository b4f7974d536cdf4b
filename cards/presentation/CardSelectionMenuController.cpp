/*
 * Runs one showing of the card selection, from the countdown to the start of the match. OnShow
 * resets the state and creates the timer and avatar look, and OnAddEvents then binds the timer,
 * the buttons and the two slot containers. Clicks change _playerSelectedCardIdList, and
 * DeckUpdated pushes that list to both containers, which keep no selection for the controller to
 * read back. The timer's stop and the Done button meet in BuildDecks, where _decksBuilt lets just
 * the first one through.
 */
#include "cards/presentation/CardSelectionMenuController.h"

#include <algorithm>
#include <cmath>

#include "app/AppManagerContainer.h"
#include "app/Config.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "cards/application/CardManager.h"
#include "cards/application/helpers/CardSelectionHelper.h"
#include "cards/presentation/CardSelectionMenuDeckItemSlotContainerUI.h"
#include "cards/presentation/CardSelectionMenuInventoryItemSlotContainerUI.h"
#include "characters/presentation/CharacterAvatar.h"
#include "framework/core/KMissing.h"
#include "framework/timing/KTimer.h"
#include "matchmaking/presentation/MatchmakingMenuController.h"
#include "services/infrastructure/TimerService.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Cards {
namespace {

using Common::CardId;

constexpr const char* OWNER = "CardSelectionMenuController";

}  // namespace

std::string CardSelectionMenuController::FormatSeconds(double seconds) {
    // Rounds to the nearest second, halves away from zero, and clamps below zero: 19.5 gives 20,
    // while -3 gives 0.
    const long whole = std::max(0L, std::lround(seconds));
    return std::to_string(whole) + "\"";
}

CardSelectionMenuController::CardSelectionMenuController() = default;
// Defined here because the unique_ptr member needs the complete CharacterAvatarController type to
// delete it, and the header only declares that type.
CardSelectionMenuController::~CardSelectionMenuController() = default;

void CardSelectionMenuController::OnInit() {
    // The avatar (emotion Idle) in the view's avatar area; its look is worked out at each showing.
    CardSelectionMenuView* view = View();
    Platform::SceneObject* area = view != nullptr ? view->References().AvatarContainer : nullptr;
    Platform::SceneObject* place =
        area != nullptr ? area->FindChild(Characters::CharacterAvatarView::TEMPLATE.Name) : nullptr;
    auto* avatarView = place != nullptr ? place->Get<Characters::CharacterAvatarView>() : nullptr;
    // Without an avatar view the controller pointer stays null. InitAvatar then still works out
    // the look but shows nothing.
    if (avatarView == nullptr) return Core::Missing(OWNER, "OnInit", "CharacterAvatarView");
    _characterAvatarController =
        Mvc::MvcFactory::Instance().CreateController<Characters::CharacterAvatarController>(
            std::make_shared<Characters::CharacterAvatarModel>(), avatarView);
}

void CardSelectionMenuController::OnDeInit() {
    // DeInit has to come before the reset, which destroys the controller.
    if (_characterAvatarController) _characterAvatarController->DeInit();
    _characterAvatarController.reset();
}

void CardSelectionMenuController::OnShow() {
    Init();
}

void CardSelectionMenuController::Init() {
    // Reopens BuildDecks for this showing; left true from the last one, it would make both the
    // time-out and Done return early.
    _decksBuilt = false;
    InitTimer();
    InitAvatar();
    // The containers are not told here. The deck row empties its own places in its OnShow.
    _playerSelectedCardIdList.clear();
}

void CardSelectionMenuController::InitTimer() {
    const float duration = App::Config::MATCHMAKING_CARD_SELECTION_DURATION;
    // Set before the timer is looked up, so the full duration is on screen even when there is no
    // timer service.
    if (CardSelectionMenuView* view = View()) view->SetTimerText(FormatSeconds(duration));
    auto* timers = App::Need<App::ServiceSlot::Timer>(OWNER, "InitTimer");
    if (timers == nullptr) {
        // Without a countdown only Done builds the decks.
        _timer.reset();
        return;
    }
    _timer = timers->CreateTimer(TIMER_ID);
    _timer->StartTimer(1.0f, duration, false);
}

void CardSelectionMenuController::InitAvatar() {
    _avatarLook.reset();
    // Without an opponent the look stays empty and the avatar is not shown, so nothing from an
    // earlier showing is reported by AvatarLook.
    if (!_model || !_model->OpponentCharacterData) return;
    _avatarLook = CardSelectionAvatarLook::Of(*_model->OpponentCharacterData);
    if (!_characterAvatarController) return;
    // The model is filled before Show below, so the avatar comes up with this opponent's values
    // and not those of the previous showing.
    if (const auto& avatar = _characterAvatarController->Model()) {
        avatar->CharacterName = _avatarLook->AvatarName;
        avatar->CharacterPeriod = _avatarLook->Period;
        avatar->CharacterRarity = _avatarLook->Rarity;
        avatar->EmotionType = Data::CharacterEmotionType::Idle;
    }
    _characterAvatarController->Show();
}

void CardSelectionMenuController::OnHide() {
    App::ServiceContainer* services = App::ServiceContainer::Instance();
    // The timer is cleared by its id through the service when that can be reached; otherwise the
    // held timer is stopped directly. Either way the pointer is dropped, so the next showing
    // starts from a new one.
    if (auto* timers = services != nullptr ? services->Get<App::ServiceSlot::Timer>() : nullptr)
        timers->ClearTimer(TIMER_ID, false);
    else if (_timer)
        _timer->StopTimer(false);
    _timer.reset();
}

void CardSelectionMenuController::OnAddEvents() {
    // Binds to the timer held at this moment, so InitTimer must have run for this showing first. A
    // timer created later would tick unheard.
    if (_timer) {
        _subscriptions.Add(_timer->OnTick, this, &CardSelectionMenuController::OnTick);
        _subscriptions.Add(_timer->OnStop, this, &CardSelectionMenuController::OnStop);
    }
    CardSelectionMenuView* view = View();
    if (view == nullptr) return;
    _subscriptions.Add(view->OnBtnDoneClickedEvent, this, &CardSelectionMenuController::OnBtnDoneClicked);
    _subscriptions.Add(view->OnBtnAutoClickedEvent, this, &CardSelectionMenuController::OnBtnAutoClicked);
    if (CardSelectionMenuDeckItemSlotContainerUI* deck = view->DeckContainer())
        _subscriptions.Add(deck->OnDeckItemSlotBtnUnselectClickedEvent, this,
                           &CardSelectionMenuController::OnDeckItemSlotBtnUnselectClicked);
    if (CardSelectionMenuInventoryItemSlotContainerUI* inventory = view->InventoryContainer()) {
        _subscriptions.Add(inventory->OnInventoryItemSlotSelectedEvent, this,
                           &CardSelectionMenuController::OnInventoryItemSlotSelected);
        _subscriptions.Add(inventory->OnInventoryItemSlotUnselectedEvent, this,
                           &CardSelectionMenuController::OnInventoryItemSlotUnselected);
    }
}

void CardSelectionMenuController::OnRemoveEvents() {
    _subscriptions.Clear();
}

void CardSelectionMenuController::OnTick(Services::Timer::KTimer& timer, float) {
    // Rounded up before formatting, since FormatSeconds alone rounds to nearest: with 18.2 seconds
    // left the text reads 19, not 18, and 0 appears only once no time is left.
    if (CardSelectionMenuView* view = View()) view->SetTimerText(FormatSeconds(std::ceil(timer.TimeLeft())));
}

void CardSelectionMenuController::OnStop(Services::Timer::KTimer&, float) {
    // After Done the decks exist already, so a late stop must not overwrite the remaining time
    // with 0 either.
    if (_decksBuilt) return;
    if (CardSelectionMenuView* view = View()) view->SetTimerText(FormatSeconds(0.0));
    // The selection as it stands; an empty one gives an empty deck.
    BuildDecks();
}

void CardSelectionMenuController::OnBtnDoneClicked(Core::KEventSender, const Core::KEventArgs&) {
    if (_decksBuilt) return;
    // Its stop event is the time-out: stopped without it.
    if (_timer) _timer->StopTimer(false);
    BuildDecks();
}

void CardSelectionMenuController::OnBtnAutoClicked(Core::KEventSender, const Core::KEventArgs&) {
    AutoFillDeck();
}

void CardSelectionMenuController::OnDeckItemSlotBtnUnselectClicked(
    Core::KEventSender, const DeckItemSlotBtnUnselectClickedEventArgs& e) {
    ItemSlotUnselected(e.CardId);
}

void CardSelectionMenuController::OnInventoryItemSlotSelected(Core::KEventSender,
                                                              const InventoryItemSlotSelectedEventArgs& e) {
    InventoryItemSlotSelected(e.CardId);
}

void CardSelectionMenuController::OnInventoryItemSlotUnselected(
    Core::KEventSender, const InventoryItemSlotUnselectedEventArgs& e) {
    ItemSlotUnselected(e.CardId);
}

void CardSelectionMenuController::InventoryItemSlotSelected(CardId cardId) {
    const auto* cards = App::Need<App::AppManagerSlot::Card>(OWNER, "InventoryItemSlotSelected");
    if (cards == nullptr) return;
    const int limit = cards->GetSelectableCardCountByLevel();
    // Checked before the card is added: with a limit of 2, a card is accepted at size 0 or 1 and
    // ignored at size 2, without haptic or redraw.
    if (static_cast<int>(_playerSelectedCardIdList.size()) >= limit) return;
    App::Feedback::PlayHaptic(OWNER, "InventoryItemSlotSelected");
    _playerSelectedCardIdList.push_back(cardId);
    DeckUpdated();
    if (CardSelectionMenuView* view = View())
        view->RefreshCardSelectInfo(static_cast<int>(_playerSelectedCardIdList.size()));
}

void CardSelectionMenuController::ItemSlotUnselected(CardId cardId) {
    // Removes every entry equal to the card and keeps the order of the rest: A, B, C without A
    // becomes B, C, so B moves to the first deck place. An id that is not in the list changes
    // nothing.
    std::erase(_playerSelectedCardIdList, cardId);
    DeckUpdated();
}

void CardSelectionMenuController::AutoFillDeck() {
    const auto* cards = App::Need<App::AppManagerSlot::Card>(OWNER, "AutoFillDeck");
    if (cards == nullptr) return;
    // At the limit there is nothing to fill, so the helper is not called and the containers are
    // not redrawn.
    if (static_cast<int>(_playerSelectedCardIdList.size()) >= cards->GetSelectableCardCountByLevel()) return;
    Application::Helpers::CardSelectionHelper::AutoFillDeck(_playerSelectedCardIdList);
    DeckUpdated();
}

void CardSelectionMenuController::DeckUpdated() {
    CardSelectionMenuView* view = View();
    if (view == nullptr) return;
    if (CardSelectionMenuDeckItemSlotContainerUI* deck = view->DeckContainer())
        deck->DeckUpdated(_playerSelectedCardIdList);
    if (CardSelectionMenuInventoryItemSlotContainerUI* inventory = view->InventoryContainer())
        inventory->DeckUpdated(_playerSelectedCardIdList);
}

void CardSelectionMenuController::BuildDecks() {
    if (_decksBuilt) return;
    // Set before the calls below, so a stop or Done raised while they run returns at the guard and
    // cannot build the decks twice.
    _decksBuilt = true;
    if (CardSelectionMenuView* view = View()) view->ActivateClickBlocker();
    // Must come before StartMatch, so that the decks exist when the match begins.
    Application::Helpers::CardSelectionHelper::BuildDecks(_playerSelectedCardIdList);
    Matchmaking::MatchmakingMenuController::StartMatch(OWNER);
}

}  // namespace Tessaly::Swishvale::Cards
