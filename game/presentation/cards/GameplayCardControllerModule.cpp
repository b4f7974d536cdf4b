/*
 * Deals both users' hands onto anchors beside the court, carries each card from tap or AI use to
 * its tile, and times the hints that urge the player to use one. Showing builds the hand, the hint
 * timer and the flash times first and then subscribes to their events. Two containers share the
 * cards: _cardControllers owns each controller until the next teardown, while _cardControllerList
 * points at those still in hand. A used card leaves the list at once, so lookups and hints pass
 * over it, yet its controller lives on through the flight. Round ticks, turn starts and the hint
 * timer drive the hints.
 */
#include "game/presentation/cards/GameplayCardControllerModule.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/Config.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "cards/application/CardManager.h"
#include "cards/application/DeckManager.h"
#include "common/CardConfigData.h"
#include "framework/audio/HapticService.h"
#include "framework/core/KMissing.h"
#include "ui/mvc/MvcFactory.h"
#include "framework/timing/KTimer.h"
#include "game/application/managers/GameStateEventArgs.h"
#include "game/application/managers/GameStateManager.h"
#include "game/application/modules/CardModule.h"
#include "game/application/modules/GameAIModule.h"
#include "game/application/modules/GameScoreModule.h"
#include "game/application/modules/GameStatsModule.h"
#include "game/application/modules/GameplayModule.h"
#include "game/presentation/cards/ActiveCardController.h"
#include "game/presentation/cards/ActiveCardControllerModule.h"
#include "game/presentation/cards/CardController.h"
#include "game/presentation/gameplay/GameplayLookups.h"
#include "game/presentation/pools/PoolContainer.h"
#include "lobby/application/LevelManager.h"
#include "platform/json/EnumNames.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticEventData.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "services/infrastructure/TimerService.h"
#include "ui/controls/ScreenBuilder.h"

namespace Tessaly::Swishvale::Game {
namespace {

using App::Config;
using Common::CardId;
using Common::UserType;
using Platform::SceneObject;
using Services::Timer::KTimer;

constexpr const char* OWNER = "GameplayCardControllerModule";

// Reads through the model and its config without a check, so callers must first know that both are
// set, either through IsOf or by testing them as OnCardUseAnimationFinished does.
Common::CardId IdOf(const CardController& controller) {
    return controller.Model()->CardConfigData->Id;
}

// Accepts a null controller, or one without a model or config, and answers false. The && order
// lets FindCardController and PlayerCardsOtherThanClutch call IdOf straight after it.
bool IsOf(const CardController* controller, UserType user) {
    return controller != nullptr && controller->Model() && controller->Model()->CardConfigData != nullptr &&
           controller->Model()->UserType == user;
}

}  // namespace

GameplayCardControllerModule::~GameplayCardControllerModule() = default;

// Flash times must be whole numbers because OnRoundTimerTicked compares them with the clock by ==.
// A drawn 12.4 becomes 12, which a tick can hit exactly.
float GameplayCardControllerModule::RoundFlashTime(float seconds) {
    // The default rounding mode rounds halves to the even neighbour: 63.5 gives 64, 64.5 gives 64.
    return std::nearbyint(seconds);
}

// Both rows use the same ANCHOR_X offsets with opposite signs, so index i lies equally far from
// the root's centre on either side: an offset of 5 puts the left anchor at -5 and the right one at
// 5. The anchors hang under the root, the tile strip under the canvas.
GameplayCardControllerModule* GameplayCardControllerModule::Build(SceneObject& root, SceneObject& canvas) {
    std::vector<Platform::Transform*> left, right;
    for (auto [name, sign, list] :
         {std::tuple{"LeftCardPositions", -1.0f, &left}, std::tuple{"RightCardPositions", 1.0f, &right}}) {
        SceneObject* row = root.CreateChild(name);
        for (int i = 0; i < ANCHOR_COUNT; ++i) {
            SceneObject* anchor = row->CreateChild("CardPosition_" + std::to_string(i));
            anchor->GetTransform().SetLocalPosition({sign * ANCHOR_X[i], ANCHOR_Y, 0.0f});
            list->push_back(&anchor->GetTransform());
        }
    }
    SceneObject& strip = UI::Controls::ScreenBuilder::Fill(canvas, "ActiveCardControllerModule");
    ActiveCardControllerModule* tiles = ActiveCardControllerModule::Build(strip);
    auto* module = root.AddBehaviour<GameplayCardControllerModule>();
    module->SetSceneReferences(std::move(left), std::move(right), tiles);
    return module;
}

// The transforms must not be null, since each is dereferenced to reach its owner. The owner is
// what is kept, and InitCards tests it for null again before laying a card on it.
void GameplayCardControllerModule::SetSceneReferences(
    std::vector<Platform::Transform*> leftCardPositions, std::vector<Platform::Transform*> rightCardPositions,
    ActiveCardControllerModule* activeCardControllerModule) {
    _leftCardPositions.clear();
    _rightCardPositions.clear();
    for (Platform::Transform* t : leftCardPositions) _leftCardPositions.emplace_back(&t->Owner());
    for (Platform::Transform* t : rightCardPositions) _rightCardPositions.emplace_back(&t->Owner());
    _activeCardControllerModule = Platform::Weak<ActiveCardControllerModule>(activeCardControllerModule);
}

// --- life cycle ---

void GameplayCardControllerModule::Init() {
    if (ActiveCardControllerModule* tiles = _activeCardControllerModule.Get()) tiles->Show();
    // The cards come before the timer and the flash times, because both of those look through
    // _cardControllerList and switch themselves off when the player holds no fitting card.
    InitCards();
    InitHandAnimationTimer();
    InitCardUseIndicator();
}

void GameplayCardControllerModule::OnShow() {
    // Init must run before AddEvents, which subscribes to the controllers and the timer that Init
    // creates.
    Init();
    AddEvents();
}

void GameplayCardControllerModule::OnHide() {
    if (ActiveCardControllerModule* tiles = _activeCardControllerModule.Get()) tiles->Hide();
    DeInitCards();
    RemoveEvents();
}

// Repeats the teardown for an object destroyed without being hidden. After a hide it finds the
// containers already empty and does nothing more.
void GameplayCardControllerModule::OnDestroy() {
    RemoveEvents();
    DeInitCards();
}

void GameplayCardControllerModule::DeInitCards() {
    // Both subscription maps are keyed by controller pointer and listen to events inside the
    // controllers, so they are emptied before the controllers are destroyed further down.
    _cardClickSubscriptions.clear();
    _cardUseAnimationSubscriptions.clear();
    // Cards still flying or fading go back to the pool too.
    for (auto& controller : _cardControllers)
        if (!controller->IsDeInitialized()) controller->DeInit();
    // The list holds bare pointers into _cardControllers and is cleared before the owning
    // container, so it never points at a destroyed controller.
    _cardControllerList.clear();
    _cardControllers.clear();
}

void GameplayCardControllerModule::InitCards() {
    // Dropping the old hand first lets the module be shown repeatedly without dealing a second set
    // of cards onto the same anchors.
    DeInitCards();
    auto* decks = App::Need<App::AppManagerSlot::Deck>(OWNER, "InitCards");
    if (decks == nullptr) return;
    auto* cards = App::Need<App::AppManagerSlot::Card>(OWNER, "InitCards");
    if (cards == nullptr) return;
    PoolContainer* pools = PoolContainer::Instance();
    if (pools == nullptr) {
        Core::Missing(OWNER, "InitCards", "PoolContainer");
        return;
    }
    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    for (const auto& [user, deck] : decks->DeckMap()) {
        // The slot counts the cards laid for this user and moves on only when one is placed.
        // Counts of 2 and 1 fill slots 0, 1 and 2; if the first card had no config, the other
        // would take slot 0 and leave no gap.
        std::size_t slot = 0;
        const auto& anchors = GameplayLookups::CardSideOf(OWNER, user) == CardSide::Right
                                  ? _rightCardPositions
                                  : _leftCardPositions;
        for (const Data::CardData& cardData : deck) {
            for (int copy = 0; copy < cardData.Count; ++copy) {
                const Data::CardConfigData* config = cards->GetCardConfigData(cardData.CardId);
                if (config == nullptr) {
                    Platform::Log::Error("[GameplayCardControllerModule] - InitCards: no config for {0}",
                                         Platform::EnumName(cardData.CardId));
                    continue;
                }
                // Decks hold at most three cards; a larger hand has nowhere to lie.
                if (slot >= anchors.size() || anchors[slot].Get() == nullptr) {
                    Platform::Log::Warning(
                        "[GameplayCardControllerModule] - InitCards: no anchor for {0}'s card {1}",
                        Platform::EnumName(user), slot);
                    continue;
                }
                SceneObject* object = pools->GetCard();
                CardView* view = object ? object->Get<CardView>() : nullptr;
                if (view == nullptr) {
                    Platform::Log::Error(
                        "[GameplayCardControllerModule] - InitCards: the card pool gave no card");
                    // An exhausted pool ends the deal for both users, unlike a missing config or
                    // anchor, which costs one card. Cards already dealt stay in play.
                    return;
                }
                auto model = factory.CreateModel<CardModel>();
                model->UserType = user;
                model->CardConfigData = config;
                auto controller = factory.CreateController<CardController>(model, view);
                controller->Show();
                object->SetParent(anchors[slot].Get());
                controller->ResetTransform();
                // The bare pointer is taken before the move, since the local pointer is empty
                // afterwards.
                _cardControllerList.push_back(controller.get());
                _cardControllers.push_back(std::move(controller));
                ++slot;
            }
        }
    }
}

void GameplayCardControllerModule::InitHandAnimationTimer() {
    _isCardUsedInTurn = false;
    _isCardHandAnimShown = false;
    // The subscriptions refer to the old timer's events, so they go before the timer itself is
    // released.
    _handAnimationTimerSubscriptions.Clear();
    _handAnimationTimer.reset();
    // Leaving without a timer is how the timed hand hint is turned off for a whole show.
    // AddEvents, OnCardClicked and OnTurnStarted all test the pointer for this reason.
    if (!AllowHandAnimSequence()) return;
    auto* timers = App::Need<App::ServiceSlot::Timer>(OWNER, "InitHandAnimationTimer");
    if (timers == nullptr) return;
    _handAnimationTimer = timers->CreateTimer(HAND_ANIMATION_TIMER_ID);
}

// Draws one flash time per configured window and keeps them in the configured order, since
// OnRoundTimerTicked looks only at the front entry. With no player card the list stays empty,
// which disables these flashes.
void GameplayCardControllerModule::InitCardUseIndicator() {
    _cardUseIndicatorPlayTimeList.clear();
    const bool holdsAny = std::any_of(_cardControllerList.begin(), _cardControllerList.end(),
                                      [](const CardController* c) { return IsOf(c, UserType::Player); });
    if (!holdsAny) return;
    Platform::Random& random = Platform::Random::Shared();
    for (const Utilities::MinMaxEntity& window : Config::CARD_USAGE_INDICATOR_ANIM_MIN_MAX_DURATION_LIST)
        _cardUseIndicatorPlayTimeList.push_back(RoundFlashTime(random.Range(window.Min, window.Max)));
    // This time is matched against the tick's CurrentTime, whereas the list above is matched
    // against TimeLeft. The early return may leave an old value here, but without player cards
    // there is no CleanShot to flash.
    _randomCleanShotWaitTime =
        RoundFlashTime(random.Range(Config::CLEANSHOT_CARD_USAGE_INDICATOR_MIN_DURATION,
                                    Config::CLEANSHOT_CARD_USAGE_INDICATOR_MAX_DURATION));
}

void GameplayCardControllerModule::AddEvents() {
    // Clearing first keeps a repeated call from subscribing the same handlers twice.
    RemoveEvents();
    // Each controller gets its own entry so that UseCard can silence one card and leave the rest
    // of the hand tappable.
    for (CardController* controller : _cardControllerList)
        _cardClickSubscriptions[controller].Add(controller->OnCardClickedEvent, this,
                                                &GameplayCardControllerModule::OnCardClicked);
    if (GameAIModule* ai = App::Need<GameModuleSlot::AI>(OWNER, "AddEvents"))
        _subscriptions.Add(ai->OnCardUseEvent, this, &GameplayCardControllerModule::OnAICardUse);
    if (GameStateManager* state = App::Need<MatchManagerSlot::State>(OWNER, "AddEvents")) {
        _subscriptions.Add(state->OnTurnStartedEvent, this, &GameplayCardControllerModule::OnTurnStarted);
        _subscriptions.Add(state->OnRoundTimerTickedEvent, this,
                           &GameplayCardControllerModule::OnRoundTimerTicked);
    }
    if (_handAnimationTimer) {
        _handAnimationTimerSubscriptions.Add(_handAnimationTimer->OnTick, this,
                                             &GameplayCardControllerModule::OnHandAnimationTimerTick);
        _handAnimationTimerSubscriptions.Add(_handAnimationTimer->OnStop, this,
                                             &GameplayCardControllerModule::OnHandAnimationTimerStop);
    }
}

// The flight subscriptions are left alone here; DeInitCards and the end of each flight remove
// those.
void GameplayCardControllerModule::RemoveEvents() {
    _cardClickSubscriptions.clear();
    _subscriptions.Clear();
    _handAnimationTimerSubscriptions.Clear();
}

// --- queries ---

CardController* GameplayCardControllerModule::FindCardController(UserType user, CardId cardId) const {
    // Searches the cards still in hand, in the order they were dealt. Two copies of one card share
    // an id, so the first is returned until it is used, and then the second.
    for (CardController* controller : _cardControllerList)
        if (IsOf(controller, user) && IdOf(*controller) == cardId) return controller;
    return nullptr;
}

// ClutchPlus10 is left out because its hand hint and flash follow the score and the remaining time
// in OnRoundTimerTicked instead of a random draw.
std::vector<CardController*> GameplayCardControllerModule::PlayerCardsOtherThanClutch() const {
    std::vector<CardController*> found;
    for (CardController* controller : _cardControllerList)
        if (IsOf(controller, UserType::Player) && IdOf(*controller) != CardId::ClutchPlus10)
            found.push_back(controller);
    return found;
}

// Returns 0 when there is no level manager. IsNewPlayer tests for the manager itself beforehand,
// because that 0 could otherwise pass as a low level.
int GameplayCardControllerModule::PlayerLevel(const char* step) const {
    if (auto* levels = App::Need<App::AppManagerSlot::Level>(OWNER, step)) return levels->Level();
    return 0;
}

bool GameplayCardControllerModule::IsNewPlayer(const char* step) const {
    // Without a known level the hints stay off: they are for new players only.
    if (App::Need<App::AppManagerSlot::Level>(OWNER, step) == nullptr) return false;
    // The comparison is inclusive: a player exactly at the threshold level still gets the hints.
    return PlayerLevel(step) <= Config::CARD_ALLOW_SHOW_HAND_ANIM_LEVEL_THRESHOLD;
}

// Asked when the timer is created and again at each turn start, since cards used in between may
// have left the player with nothing but ClutchPlus10, or nothing at all.
bool GameplayCardControllerModule::AllowHandAnimSequence() const {
    return !PlayerCardsOtherThanClutch().empty() && IsNewPlayer("AllowHandAnimSequence");
}

// A tie is not behind, and neither is a match without a score module, so the ClutchPlus10 hints do
// not start in those cases.
bool GameplayCardControllerModule::IsPlayerBehind() const {
    GameScoreModule* score = GameManagerContainer::FindModule<GameModuleSlot::Score>();
    return score != nullptr && score->PlayerScore().Value < score->EnemyScore().Value;
}

// --- taps and uses ---

void GameplayCardControllerModule::OnCardClicked(Core::KEventSender, const CardClickedEventArgs& e) {
    // The event is gathered before UseCard runs, so the remaining amount and turn time are read
    // before this use is applied.
    SendCardUsed(e.CardId);
    App::Feedback::PlayHaptic(OWNER, "OnCardClicked");
    _isCardUsedInTurn = true;
    if (_handAnimationTimer && _handAnimationTimer->IsWorking()) _handAnimationTimer->StopTimer(true);
    // The hand has to be stopped before UseCard, which takes the card out of the list and so out
    // of reach of FindCardController.
    if (e.CardId == CardId::ClutchPlus10)
        if (CardController* clutch = FindCardController(UserType::Player, CardId::ClutchPlus10))
            if (CardView* view = clutch->View()) view->StopHandAnimation();
    UseCard(e.UserType, e.CardId);
}

// Each source is optional: whatever cannot be found leaves its field at the default, and the event
// is still sent with the rest.
void GameplayCardControllerModule::SendCardUsed(CardId cardId) {
    Infrastructure::Services::Analytics::FirebaseAnalyticEventData_CardUsed data;
    data.CardName = std::string(Platform::EnumName(cardId));
    if (auto* appState = App::Need<App::AppManagerSlot::AppState>(OWNER, "OnCardClicked")) {
        data.GameId = appState->GameId();
        if (appState->CurrentGameplayModeConfigData())
            data.CourtId = appState->CurrentGameplayModeConfigData()->CourtId;
    }
    // Both times lose their fraction before the subtraction, so the result follows whole clock
    // seconds and not the exact time elapsed. With a total of 24 and 17.6 left it gives 24 - 17 =
    // 7, although 6.4 seconds have passed.
    if (GameStateManager* state = GameManagerContainer::Find<MatchManagerSlot::State>())
        data.UsedSec = static_cast<int>(std::trunc(state->TotalTurnTime())) -
                       static_cast<int>(std::trunc(state->GetTurnTimeLeft()));
    data.Level = PlayerLevel("OnCardClicked");
    if (auto* cards = App::Need<App::AppManagerSlot::Card>(OWNER, "OnCardClicked")) {
        if (const Data::CardData* owned = cards->GetCardPlayerData(cardId))
            data.RemainingAmount = owned->Count;
    }
    if (auto* firebase =
            Infrastructure::Services::Analytics::AnalyticService::Firebase(OWNER, "OnCardClicked"))
        firebase->CardUsed(data);
}

// Joins the same path as a tap but skips the analytics event, the haptic and the hint flags, which
// concern the player's own taps.
void GameplayCardControllerModule::OnAICardUse(Core::KEventSender, const CardUseEventArgs& e) {
    UseCard(UserType::Enemy, e.CardId);
}

void GameplayCardControllerModule::UseCard(UserType user, CardId cardId) {
    if (CardModule* cards = App::Need<GameModuleSlot::Card>(OWNER, "UseCard"))
        cards->UseCard(user, cardId);

    CardController* controller = FindCardController(user, cardId);
    if (controller == nullptr) return;
    // Without its click subscription and list entry the card can no longer be used or picked for a
    // hint. Its controller is still owned by _cardControllers, so it remains valid for the flight.
    _cardClickSubscriptions.erase(controller);
    _cardControllerList.erase(std::find(_cardControllerList.begin(), _cardControllerList.end(), controller));

    ActiveCardControllerModule* tiles = _activeCardControllerModule.Get();
    ActiveCardController* tile = tiles ? tiles->GetActiveCardController(user, cardId) : nullptr;
    CardView* view = controller->View();
    ActiveCardView* tileView = tile ? tile->View() : nullptr;
    Platform::Transform* landing = tileView ? tileView->TransformAnimationTarget() : nullptr;
    // The first leg covers a third of the horizontal distance, rightward for a left-hand card and
    // leftward for a right-hand one, at unchanged height. From x = -6 to a tile at x = -3, d is 1
    // and the card first goes to -5. Without a view or a landing transform there is no flight, but
    // the use still counts.
    if (view != nullptr && landing != nullptr) {
        const Platform::Vec3 from = view->Object().GetTransform().Position();
        const Platform::Vec3 to = CardView::WorldPositionOf(*landing);
        const float d = std::fabs(from.x - to.x) / 3.0f;
        const float m = GameplayLookups::CardSideOf(OWNER, user) == CardSide::Right ? -1.0f : 1.0f;
        // Subscribed before the flight starts, so that its finish cannot be missed.
        _cardUseAnimationSubscriptions[controller].Add(
            controller->OnCardUseAnimationFinishedEvent, this,
            &GameplayCardControllerModule::OnCardUseAnimationFinished);
        controller->PlayCardUseAnimation({from.x + m * d, from.y, from.z}, landing);
    }
    if (user == UserType::Player) {
        if (GameStatsModule* stats = App::Need<GameModuleSlot::GameStats>(OWNER, "UseCard"))
            stats->IncreaseUsedCardCount();
    }
}

void GameplayCardControllerModule::OnCardUseAnimationFinished(Core::KEventSender,
                                                              const CardUseAnimationFinishedEventArgs& e) {
    CardController* controller = e.Controller;
    if (controller == nullptr) return;
    _cardUseAnimationSubscriptions.erase(controller);
    if (!controller->Model() || controller->Model()->CardConfigData == nullptr) return;
    ActiveCardControllerModule* tiles = _activeCardControllerModule.Get();
    ActiveCardController* tile =
        tiles ? tiles->GetActiveCardController(controller->Model()->UserType, IdOf(*controller)) : nullptr;
    // Without its tile the card stays where it landed.
    if (tile == nullptr) return;
    // The tile is refreshed before the card is taken away. The controller stays in
    // _cardControllers, where IsDeInitialized keeps DeInitCards from releasing it a second time.
    tile->RefreshCanvasGroup(1.0f);
    controller->DeInit();
}

// --- hints ---

void GameplayCardControllerModule::OnTurnStarted(Core::KEventSender, const TurnStartedEventArgs&) {
    if (!_handAnimationTimer || !AllowHandAnimSequence()) return;
    // A fresh wait is drawn each turn, and the timer's length is that wait plus the show duration.
    // With a wait of 4.5 and a show duration of 3 it is started for 7.5, which leaves the hand
    // time to be seen.
    _cardHandAnimationRandomWaitTime = Platform::Random::Shared().Range(
        Config::CARD_HAND_ANIM_MIN_WAIT_DURATION, Config::CARD_HAND_ANIM_MAX_WAIT_DURATION);
    _handAnimationTimer->StartTimer(
        1.0f, _cardHandAnimationRandomWaitTime + Config::CARD_HAND_ANIM_SHOW_DURATION, false);
}

void GameplayCardControllerModule::OnHandAnimationTimerTick(KTimer& timer, float) {
    // The wait must be strictly exceeded: with 4.5 drawn, a tick at 4.5 is ignored and one at 5
    // goes through. The shown flag keeps later ticks from pointing at a second card.
    if (_isCardHandAnimShown || _isCardUsedInTurn ||
        !(timer.TotalElapsedTime() > _cardHandAnimationRandomWaitTime))
        return;
    std::vector<CardController*> candidates = PlayerCardsOtherThanClutch();
    if (candidates.empty()) return;
    _isCardHandAnimShown = true;
    // The index relies on the integer Range leaving out its upper end; with three candidates it
    // must give 0, 1 or 2.
    CardController* chosen =
        candidates[Platform::Random::Shared().Range(0, static_cast<int>(candidates.size()))];
    if (CardView* view = chosen->View()) view->PlayHandAnimation();
}

void GameplayCardControllerModule::OnHandAnimationTimerStop(KTimer&, float) {
    // The chosen card is not remembered, so the hand is stopped on every card still held,
    // ClutchPlus10 included.
    for (CardController* controller : _cardControllerList)
        if (CardView* view = controller->View()) view->StopHandAnimation();
}

void GameplayCardControllerModule::OnRoundTimerTicked(Core::KEventSender,
                                                      const RoundTimerTickedEventArgs& e) {
    CardController* clutch = FindCardController(UserType::Player, CardId::ClutchPlus10);
    CardView* clutchView = clutch ? clutch->View() : nullptr;
    const bool behind = IsPlayerBehind();
    const float timeLeft = static_cast<float>(e.TimeLeft);
    if (clutchView != nullptr) {
        if (IsNewPlayer("OnRoundTimerTicked") &&
            timeLeft <= Config::CLUTCH_PLUS10_CARD_HAND_ANIM_LAST_TIME_THRESHOLD && behind)
            clutchView->PlayHandAnimation();
        // This check comes after the one that starts the hand, so it has the last word within a
        // tick. If the threshold were 10 and the show duration 3, the hand could start at 10 left
        // and would be stopped from 7 on, even if the player has caught up by then.
        if (timeLeft <= Config::CLUTCH_PLUS10_CARD_HAND_ANIM_LAST_TIME_THRESHOLD -
                            Config::CARD_HAND_ANIM_SHOW_DURATION &&
            clutchView->IsHandAnimationShown())
            clutchView->StopHandAnimation();
        // Equality makes this flash belong to a single clock value, while the hand above covers a
        // range.
        if (behind && timeLeft == Config::CLUTCH_PLUS10_CARD_USAGE_INDICATOR_ANIM_LAST_TIME_THRESHOLD)
            clutchView->PlayCardUseIndicatorAnimation();
    }
    if (CardController* clean = FindCardController(UserType::Player, CardId::CleanShot);
        clean != nullptr && static_cast<float>(e.CurrentTime) == _randomCleanShotWaitTime)
        if (CardView* view = clean->View()) view->PlayCardUseIndicatorAnimation();
    // One entry is used per match with the clock, and it is removed only after a candidate was
    // found, so the next time moves to the front. CleanShot is among the candidates here as well
    // as having its own flash.
    if (!_cardUseIndicatorPlayTimeList.empty() && !_isCardUsedInTurn &&
        _cardUseIndicatorPlayTimeList.front() == timeLeft) {
        std::vector<CardController*> candidates = PlayerCardsOtherThanClutch();
        if (!candidates.empty()) {
            CardController* chosen =
                candidates[Platform::Random::Shared().Range(0, static_cast<int>(candidates.size()))];
            if (CardView* view = chosen->View()) view->PlayCardUseIndicatorAnimation();
            _cardUseIndicatorPlayTimeList.erase(_cardUseIndicatorPlayTimeList.begin());
        }
    }
}

}  // namespace Tessaly::Swishvale::Game
