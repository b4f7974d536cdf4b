#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/presentation/CardSelectionAvatarLook.h"
#include "cards/presentation/CardSelectionEventArgs.h"
#include "cards/presentation/CardSelectionMenuModel.h"
#include "cards/presentation/CardSelectionMenuView.h"
#include "common/CardId.h"
#include "framework/core/KController.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Services::Timer {
class KTimer;
}
namespace Tessaly::Swishvale::Characters {
class CharacterAvatarController;
}

namespace Tessaly::Swishvale::Cards {

// The pre-match card selection, held by the matchmaking menu. Each showing starts an empty
// selection and a 20 s countdown; the player picks up to 1, 2 or 3 cards by level (Auto
// picks at random), and when the countdown ends or the delayed Done arrives, whichever is
// first, both match decks are built (the player's copies leave the inventory) and the match
// starts behind the transition. A later end or Done of the same showing does nothing; hiding
// the screen before that drops the countdown and builds nothing.
class CardSelectionMenuController
    : public Tessaly::Mvc::KController<CardSelectionMenuModel, CardSelectionMenuView> {
public:
    static constexpr const char* TIMER_ID = "CardSelectionMenuController";
    // The countdown's text: whole seconds and the seconds mark, 20 gives 20".
    static std::string FormatSeconds(double seconds);

    CardSelectionMenuController();
    ~CardSelectionMenuController() override;
    // The triplet's own Init(model, view); the private Init below is the showing's set-up.
    using KController::Init;

    const std::vector<Common::CardId>& PlayerSelectedCardIdList() const { return _playerSelectedCardIdList; }
    const std::shared_ptr<Services::Timer::KTimer>& Timer() const { return _timer; }
    bool AreDecksBuilt() const { return _decksBuilt; }
    // What the opponent's avatar shows this showing; none before the first.
    const std::optional<CardSelectionAvatarLook>& AvatarLook() const { return _avatarLook; }
    // The opponent's avatar over the view's avatar area; none when the view has no avatar.
    Characters::CharacterAvatarController* CharacterAvatarController() const {
        return _characterAvatarController.get();
    }

    void InventoryItemSlotSelected(Common::CardId cardId);
    void ItemSlotUnselected(Common::CardId cardId);
    void AutoFillDeck();

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void Init();
    void InitTimer();
    void InitAvatar();
    void OnTick(Services::Timer::KTimer& timer, float elapsed);
    void OnStop(Services::Timer::KTimer& timer, float elapsed);
    void OnBtnDoneClicked(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnBtnAutoClicked(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnDeckItemSlotBtnUnselectClicked(Core::KEventSender sender,
                                          const DeckItemSlotBtnUnselectClickedEventArgs& e);
    void OnInventoryItemSlotSelected(Core::KEventSender sender, const InventoryItemSlotSelectedEventArgs& e);
    void OnInventoryItemSlotUnselected(Core::KEventSender sender,
                                       const InventoryItemSlotUnselectedEventArgs& e);
    // Both containers show the selection.
    void DeckUpdated();
    // Once per showing: the blocker, both decks, then the match.
    void BuildDecks();

    std::vector<Common::CardId> _playerSelectedCardIdList;
    std::shared_ptr<Services::Timer::KTimer> _timer;
    std::optional<CardSelectionAvatarLook> _avatarLook;
    std::unique_ptr<Characters::CharacterAvatarController> _characterAvatarController;
    bool _decksBuilt = false;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Cards
