/*
 * Turns card, combo and score events into bool flags on the spectators' animator. Subscriptions
 * last while the behaviour is enabled and are made on each court, but each handler returns early
 * unless the current court is "1". Card flags go up on use and down on completion, while the combo
 * and lead flags are worked out again from each event.
 */
#include "game/presentation/animations/CourtCharactersAnimationHandler.h"

#include "app/Config.h"
#include "app/Need.h"
#include "common/CardConfigData.h"
#include "framework/core/KMissing.h"
#include "game/application/modules/CardModule.h"
#include "game/application/modules/GameScoreModule.h"
#include "game/presentation/gameplay/GameplayLookups.h"

namespace Tessaly::Swishvale::Game {
namespace {

constexpr const char* OWNER = "CourtCharactersAnimationHandler";

}  // namespace

// Asked anew for each event rather than remembered at enable, so the answer follows the current
// match.
bool CourtCharactersAnimationHandler::IsCourtOne() {
    return GameplayLookups::CurrentCourtId() == COURT_ID;
}

void CourtCharactersAnimationHandler::OnEnable() {
    AddEvents();
}

void CourtCharactersAnimationHandler::OnDisable() {
    RemoveEvents();
}

void CourtCharactersAnimationHandler::OnDestroy() {
    RemoveEvents();
}

void CourtCharactersAnimationHandler::AddEvents() {
    // Clearing first keeps a repeated call from subscribing twice and handling each event twice.
    RemoveEvents();
    if (CardModule* cards = App::Need<GameModuleSlot::Card>(OWNER, "AddEvents")) {
        _subscriptions.Add(cards->OnCardUsedEvent, this, &CourtCharactersAnimationHandler::OnCardUsed);
        _subscriptions.Add(cards->OnCardUseCompletedEvent, this,
                           &CourtCharactersAnimationHandler::OnCardUseCompleted);
    }
    // Checked apart from the card module, so if one module is absent the other's events still
    // arrive.
    if (GameScoreModule* score = App::Need<GameModuleSlot::Score>(OWNER, "AddEvents")) {
        _subscriptions.Add(score->OnComboCountUpdatedEvent, this,
                           &CourtCharactersAnimationHandler::OnComboCountUpdated);
        _subscriptions.Add(score->OnScoreChangedEvent, this,
                           &CourtCharactersAnimationHandler::OnScoreChanged);
    }
}

void CourtCharactersAnimationHandler::RemoveEvents() {
    _subscriptions.Clear();
}

// Both card handlers use this one mapping, so the flag raised by a use is the one its completion
// lowers. The user matters: Magnet counts only for the player, BlindTest only for the enemy.
int CourtCharactersAnimationHandler::CardParameter(const Data::CardConfigData* config,
                                                   Common::UserType user) {
    if (config == nullptr) return 0;
    using Common::CardId;
    using Common::UserType;
    const CardId card = config->Id;
    if (card == CardId::Magnet && user == UserType::Player) return IS_MAGNET_CARD_ACTIVE_ID;
    if (card == CardId::BlindTest && user == UserType::Enemy) return IS_BLIND_TEST_CARD_ACTIVE_ID;
    if (card == CardId::XLarge && user == UserType::Player) return IS_XLARGE_CARD_ACTIVE_ID;
    return 0;
}

void CourtCharactersAnimationHandler::OnCardUsed(Core::KEventSender, const CardUsedEventArgs& e) {
    if (!IsCourtOne()) return;
    if (const int parameter = CardParameter(e.CardConfigData, e.UserType)) SetBool(parameter, true);
}

void CourtCharactersAnimationHandler::OnCardUseCompleted(Core::KEventSender,
                                                         const CardUseCompletedEventArgs& e) {
    if (!IsCourtOne()) return;
    if (const int parameter = CardParameter(e.CardConfigData, e.UserType)) SetBool(parameter, false);
}

// Enemy combos are ignored rather than clearing the flag. The player's flag drops as soon as a
// reported count is below the threshold.
void CourtCharactersAnimationHandler::OnComboCountUpdated(Core::KEventSender,
                                                          const ComboCountUpdatedEventArgs& e) {
    if (!IsCourtOne() || e.UserType != Common::UserType::Player) return;
    SetBool(IS_PLAYER_COMBO_ACTIVE_ID, e.ComboCount >= App::Config::EXTRA_SCORE_THRESHOLD_FOR_COMBO);
}

// The event only signals a change; both totals are read from the score module. With 25 to 15 the
// difference is 10, so the flag is set; 24 to 15 gives 9 and clears it. An enemy lead is negative
// and clears it too.
void CourtCharactersAnimationHandler::OnScoreChanged(Core::KEventSender, const ScoreChangedEventArgs&) {
    if (!IsCourtOne()) return;
    GameScoreModule* score = App::Need<GameModuleSlot::Score>(OWNER, "OnScoreChanged");
    if (score == nullptr) return;
    // A lead of ten or more.
    SetBool(IS_DIFFERENCE_MORE_THAN_TEN_ID, score->PlayerScore().Value - score->EnemyScore().Value > 9);
}

// Every flag passes through here, so a destroyed or unset animator makes the handlers do nothing.
void CourtCharactersAnimationHandler::SetBool(int id, bool value) {
    if (Platform::AnimationPlayer* animator = _animator.Get()) animator->SetBool(id, value);
}

}  // namespace Tessaly::Swishvale::Game
