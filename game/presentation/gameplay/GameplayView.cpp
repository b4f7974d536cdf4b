/*
 * Tracks each user's balls in flight and decides at every fixed step whether one went through that
 * user's hoop. A spawn request goes to the ball holder, and the launched ball comes back through
 * AddToUsersActiveBallList. It is then compared with its previous height until it leaves through
 * Remove, which settles combo, snap refresh and buzzer beater. The lists, the per-ball
 * subscriptions and the weak handles are keyed by the same pointers and must change together.
 * Scoring can call back into this class and drop balls, so a ball is looked up again after such
 * calls.
 */
#include "game/presentation/gameplay/GameplayView.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "app/AppManagerContainer.h"
#include "app/Config.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "cards/application/CardManager.h"
#include "common/CardConfigData.h"
#include "framework/core/KMissing.h"
#include "game/application/GameConfig.h"
#include "game/application/managers/GameStateEventArgs.h"
#include "game/application/modules/CardModule.h"
#include "game/application/modules/GameBallModule.h"
#include "game/application/modules/GameScoreModule.h"
#include "game/application/modules/GameStatsModule.h"
#include "game/application/modules/GameplayModule.h"
#include "game/presentation/ball/BallController.h"
#include "game/presentation/gameplay/BallSpawnAreaController.h"
#include "game/presentation/gameplay/BasketCheck.h"
#include "game/presentation/gameplay/GameplayBallControllerModule.h"
#include "game/presentation/gameplay/GameplayHoopControllerModule.h"
#include "game/presentation/gameplay/GameplayLookups.h"
#include "game/presentation/gameplay/GroundController.h"
#include "game/presentation/gameplay/ShootAreaController.h"
#include "game/presentation/hoop/HoopController.h"
#include "platform/core/Log.h"
#include "platform/json/EnumNames.h"
#include "platform/scene/Transform.h"

namespace Tessaly::Swishvale::Game {
namespace {

using App::Config;
using Common::UserType;
namespace Lookups = GameplayLookups;

constexpr const char* OWNER = "GameplayView";
constexpr const char* CLEAN_SHOT_CLIP = "GameCleanShot_SfxAudioData";
constexpr const char* NORMAL_SHOT_CLIP = "GameNormalShot_SfxAudioData";
constexpr UserType USERS[] = {UserType::Player, UserType::Enemy};

// A null config matches no card, so an event without one changes nothing on the shoot area.
bool IsCard(const Data::CardConfigData* config, Common::CardId id) {
    return config != nullptr && config->Id == id;
}

}  // namespace

void GameplayView::SetSceneReferences(GroundController* ground, ShootAreaController* shootArea,
                                      GameplayBallControllerModule* balls,
                                      GameplayHoopControllerModule* hoops,
                                      BallSpawnAreaController* spawnArea) {
    // The parts are held weakly, so each use asks for the pointer again and skips a part that is
    // not set or already destroyed.
    _groundController = Platform::Weak<GroundController>(ground);
    _shootAreaController = Platform::Weak<ShootAreaController>(shootArea);
    _gameplayBallControllerModule = Platform::Weak<GameplayBallControllerModule>(balls);
    _gameplayHoopControllerModule = Platform::Weak<GameplayHoopControllerModule>(hoops);
    _ballSpawnAreaController = Platform::Weak<BallSpawnAreaController>(spawnArea);
}

// --- life ---

void GameplayView::OnCreate() {
    // The ball module and the hoops read the court's areas and hoops through Config while
    // this play field lives; Config holds it weakly, so a destroyed field is never read.
    Config::RegisterMatchScene(this);
}

void GameplayView::OnDestroy() {
    Config::UnregisterMatchScene(this);
}

void GameplayView::OnShow() {
    // Balls of an earlier show are forgotten, and no longer heard.
    _ballSubscriptions.clear();
    _lives.clear();
    _usersActiveBallsDictionary.clear();
    // Both users get an empty list up front, so a reader that finds an entry must still check
    // whether it is empty.
    _usersActiveBallsDictionary[UserType::Player] = {};
    _usersActiveBallsDictionary[UserType::Enemy] = {};

    if (GroundController* ground = _groundController.Get()) ground->Show();
    if (ShootAreaController* shootArea = _shootAreaController.Get()) shootArea->Show();
    if (GameplayBallControllerModule* balls = _gameplayBallControllerModule.Get()) balls->Show();
    if (GameplayHoopControllerModule* hoops = _gameplayHoopControllerModule.Get()) hoops->Show();
}

void GameplayView::OnHide() {
    // The lists of flying balls are not cleared here; that happens at the next OnShow.
    if (GroundController* ground = _groundController.Get()) ground->Hide();
    if (ShootAreaController* shootArea = _shootAreaController.Get()) shootArea->Hide();
    if (GameplayBallControllerModule* balls = _gameplayBallControllerModule.Get()) balls->Hide();
    if (GameplayHoopControllerModule* hoops = _gameplayHoopControllerModule.Get()) hoops->Hide();
}

void GameplayView::OnAddEvents() {
    // Clearing first makes a repeated call harmless. With two subscriptions a single spawn request
    // would spawn two balls and count two shots.
    OnRemoveEvents();
    if (GameBallModule* ball = App::Need<GameModuleSlot::Ball>(OWNER, "OnAddEvents"))
        _subscriptions.Add(ball->OnBallSpawnRequestedEvent, this, &GameplayView::OnBallSpawnRequested);
    if (GameStateManager* state = App::Need<MatchManagerSlot::State>(OWNER, "OnAddEvents"))
        _subscriptions.Add(state->OnBuzzerBeaterActivatedEvent, this, &GameplayView::OnBuzzerBeaterActivated);
    if (CardModule* cards = App::Need<GameModuleSlot::Card>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(cards->OnCardUsedEvent, this, &GameplayView::OnCardUsed);
        _subscriptions.Add(cards->OnCardUseCompletedEvent, this, &GameplayView::OnCardUseCompleted);
    }
}

void GameplayView::OnRemoveEvents() {
    _subscriptions.Clear();
}

// --- cards on the shoot area ---

void GameplayView::OnCardUsed(Core::KEventSender, const CardUsedEventArgs& e) {
    ShootAreaController* shootArea = _shootAreaController.Get();
    if (shootArea == nullptr) return;
    // Locked3Pts matters here when the opponent plays it, FreeZone when the player does. The same
    // cards used by the other side leave this shoot area as it is.
    if (e.UserType == UserType::Enemy && IsCard(e.CardConfigData, Common::CardId::Locked3Pts)) {
        shootArea->ActivateLocked3Pts();
    } else if (e.UserType == UserType::Player && IsCard(e.CardConfigData, Common::CardId::FreeZone)) {
        // The zone's value is the catalogue's, the one the score module counts.
        const Data::CardConfigData* config = e.CardConfigData;
        // Without the card manager the config that came with the event is used instead.
        if (auto* cards = App::Need<App::AppManagerSlot::Card>(OWNER, "OnCardUsed"))
            config = cards->GetCardConfigData(Common::CardId::FreeZone);
        // The cast gives null for a null config and for one of another type, and the zone then
        // falls back to ThreePts.
        const auto* freeZone = dynamic_cast<const Data::FreeZoneCardConfigData*>(config);
        shootArea->ActivateFreeZone(freeZone ? freeZone->BallScoreValue : Common::BallPoint::ThreePts);
    }
}

void GameplayView::OnCardUseCompleted(Core::KEventSender, const CardUseCompletedEventArgs& e) {
    ShootAreaController* shootArea = _shootAreaController.Get();
    if (shootArea == nullptr) return;
    // The pairs of user and card must match those in OnCardUsed; a pair handled only there would
    // leave its effect on the shoot area after the card ends.
    if (e.UserType == UserType::Enemy && IsCard(e.CardConfigData, Common::CardId::Locked3Pts))
        shootArea->DeActivateLocked3Pts();
    else if (e.UserType == UserType::Player && IsCard(e.CardConfigData, Common::CardId::FreeZone))
        shootArea->DeActivateFreeZone();
}

// --- flying balls ---

void GameplayView::AddToUsersActiveBallList(BallController* ball, UserType user) {
    if (ball == nullptr) return;
    UserType listed;
    if (Find(ball, listed)) return;  // a ball is in one list at most, once
    // Each ball has its own subscription set, so Remove can stop listening to one ball without
    // touching the others.
    _ballSubscriptions[ball].Add(ball->OnBallDestroyedEvent, this, &GameplayView::OnBallDestroyed);
    _usersActiveBallsDictionary[user].push_back(ball);
    // The lists hold plain pointers that do not keep a ball alive. This handle is what tells later
    // whether the pointer may still be followed.
    _lives[ball] = Platform::Weak<BallController>(ball);
}

// Compares addresses only and never follows the pointer, so it can be asked about a ball that is
// already destroyed. When it returns false, `user` has not been written.
bool GameplayView::Find(const BallController* ball, UserType& user) const {
    for (const auto& [owner, list] : _usersActiveBallsDictionary) {
        if (std::find(list.begin(), list.end(), ball) != list.end()) {
            user = owner;
            return true;
        }
    }
    return false;
}

bool GameplayView::IsAlive(const BallController* ball) const {
    auto it = _lives.find(ball);
    // A ball without an entry counts as not alive, the same as a destroyed one.
    return it != _lives.end() && it->second.IsAlive();
}

void GameplayView::RemoveFromUsersActiveBallList(BallController* ball) {
    UserType listed;
    // A ball that is no longer listed is ignored, so a destroy event for a ball already removed
    // does not settle it a second time.
    if (ball == nullptr || !Find(ball, listed)) return;
    Remove(ball, listed, IsAlive(ball));
}

void GameplayView::Remove(BallController* ball, UserType listedUser, bool alive) {
    // The data is taken before anything is erased, and only from a live ball. A destroyed ball has
    // none, so it is settled for the user whose list it was in.
    std::shared_ptr<BallControllerData> data = alive ? ball->Data() : nullptr;
    _ballSubscriptions.erase(ball);
    const UserType user = data ? data->UserType : listedUser;
    // The user in the ball's data may differ from the list that holds it. That user's list is
    // tried first, then the one where the ball was found, and the break ends the search after one
    // removal.
    for (UserType from : {user, listedUser}) {
        std::vector<BallController*>& list = _usersActiveBallsDictionary[from];
        auto it = std::find(list.begin(), list.end(), ball);
        if (it == list.end()) continue;
        list.erase(it);
        break;
    }
    // By now lists, subscription and handle have all let the ball go. The calls below can lead
    // back into this class, and they must find it gone.
    _lives.erase(ball);

    // Without data a ball counts as a miss, so one that vanished in flight also resets its user's
    // combo.
    const bool scored = data && data->DidBallScored;
    if (!scored) {
        // Every miss ends the user's combo.
        if (GameScoreModule* score = App::Need<GameModuleSlot::Score>(OWNER, "RemoveFromUsersActiveBallList"))
            score->ResetCombo(user);
    }
    if (user == UserType::Player) {
        if (scored) {
            if (GameBallModule* ballModule =
                    App::Need<GameModuleSlot::Ball>(OWNER, "RemoveFromUsersActiveBallList"))
                ballModule->ResetShotMissedCount();
        }
        // This follows the reset of the missed-shot count, so a listener that asks whether
        // assistance is allowed does so after a basket was taken into account.
        if (OnSnapRefreshRequestedEvent.HasHandlers())
            OnSnapRefreshRequestedEvent.Raise(this, Core::KEventArgs::Empty());
    }
    if (Lookups::StateIs(GameState::BuzzerBeater)) {
        // Comes last, with the ball already out of the lists and the combo settled, because the
        // module may end the match on what it is given. In other states the removal is not
        // reported.
        if (GameplayModule* gameplay =
                App::Need<GameModuleSlot::Gameplay>(OWNER, "RemoveFromUsersActiveBallList"))
            gameplay->UpdateUsersActiveBallList(_usersActiveBallsDictionary);
    }
}

void GameplayView::OnBallDestroyed(Core::KEventSender, const BallDestroyedEventArgs& e) {
    RemoveFromUsersActiveBallList(e.BallController);
}

// --- basket check ---

bool GameplayView::IsCheckingState() {
    // In any other state listed balls stay listed but are not examined.
    return Lookups::StateIs(GameState::Playing) || Lookups::StateIs(GameState::BuzzerBeater);
}

void GameplayView::OnFixedUpdate() {
    CheckBaskets();
}

void GameplayView::CheckBaskets() {
    if (!IsCheckingState()) return;
    for (UserType user : USERS) {
        // Scoring and removal may shrink the list (a buzzer beater may even end the match):
        // every ball present now is examined once, a ball removed meanwhile is skipped.
        const std::vector<BallController*> walk = _usersActiveBallsDictionary[user];
        for (BallController* ball : walk) {
            // The state is asked again for each ball, since the basket of the one before may have
            // ended play.
            if (!IsCheckingState()) return;
            UserType listed;
            // The copy may hold pointers to balls that are gone by now. Example: the copy is [A,
            // B] and scoring A also drops B; B is then not found and is skipped without being
            // touched.
            if (!Find(ball, listed)) continue;
            CheckBall(ball, listed);
        }
    }
}

void GameplayView::CheckBall(BallController* ball, UserType user) {
    // A ball that cannot be examined is removed at once; left in the list it would keep counting
    // as in flight.
    if (!IsAlive(ball) || ball->Data() == nullptr || ball->BallTransform() == nullptr) {
        Remove(ball, user, IsAlive(ball));
        return;
    }
    // Holding the data by shared pointer keeps it readable to the end of this method, even though
    // scoring asks the ball to destroy itself.
    std::shared_ptr<BallControllerData> data = ball->Data();
    HoopController* hoop = HoopOf(user);
    Platform::Transform* left = hoop ? hoop->LeftColliderTransform() : nullptr;
    Platform::Transform* right = hoop ? hoop->RightColliderTransform() : nullptr;
    const Platform::Vec3 at = ball->BallTransform()->Position();
    if (left == nullptr || right == nullptr) {
        // Once per play field: the check runs every step.
        if (!_hoopFaultLogged)
            Platform::Log::Error("[GameplayView] - CheckBaskets: no hoop with rim colliders for the {0}",
                                 Platform::EnumName(user));
        _hoopFaultLogged = true;
        // The position is still recorded without a hoop. Otherwise the first check after the hoop
        // appears would compare with an old height and could take the difference for a pass
        // through the rim.
        ball->BallLastPosition = {at.x, at.y};
        return;
    }

    // All three from the positions the previous step left, before anything changes.
    const float rimHeight = left->Position().y;
    // Two heights, one step apart, tell the direction. With the rim at 3.0, a ball at 3.2 before
    // and 2.9 now came down through that level; 2.9 before and 3.2 now went up. Comparing steps
    // also catches a ball that was never exactly at rim height. The left collider gives the height
    // for both sides, and the horizontal test uses the present x only.
    const float lastHeight = ball->BallLastPosition.y;
    const bool wentUnder = BasketCheck::WentUnder(lastHeight, at.y, rimHeight);
    const bool wentAbove = BasketCheck::WentAbove(lastHeight, at.y, rimHeight);
    const bool between = BasketCheck::PassesThrough(at.x, left->Position().x, right->Position().x);

    if (wentUnder && between && BasketCheck::AllowScore(data->DidBallScored, data->GroundTouchCount)) {
        // The score is counted before the statistics below, so the combo they read is the one
        // after this basket.
        IncreaseScore(*ball, user);
        if (user == UserType::Player) {
            GameStatsModule* stats = App::Need<GameModuleSlot::GameStats>(OWNER, "CheckBaskets");
            GameScoreModule* score = GameManagerContainer::FindModule<GameModuleSlot::Score>();
            if (stats != nullptr) {
                stats->IncreaseSuccessfulShotCount(data->ScoreValue);
                // The best combo is only ever raised here: with a best of 4, a combo of 4 changes
                // nothing and 5 replaces it.
                if (score != nullptr &&
                    score->UserCombo(UserType::Player) > stats->GameStats().BestComboCount)
                    stats->RefreshBestComboCount(score->UserCombo(UserType::Player));
            }
        }
    }
    // Set after the scoring test and before the keep test, so a pass from below already counts in
    // this step's decision to keep the ball.
    if (wentAbove && between) data->DidBallWentThroughHoopFromBottom = true;

    // The flags are read from the data again because IncreaseScore may have just marked the ball
    // as scored.
    const bool stays = BasketCheck::AllowKeep(data->DidBallScored, data->GroundTouchCount,
                                              data->DidBallWentThroughHoopFromBottom);
    UserType listed;
    if (!Find(ball, listed)) return;  // the score's listeners already dropped it
    // Being listed does not prove the ball still exists, so the handle is asked before its last
    // position is written. That write comes after all comparisons, since it turns this step's
    // position into the next step's previous one.
    if (stays && IsAlive(ball)) {
        ball->BallLastPosition = {at.x, at.y};
        return;
    }
    Remove(ball, listed, IsAlive(ball));
}

bool GameplayView::IsCleanShot(const BallController& ball) {
    // A ball without data is never clean.
    return ball.Data() != nullptr &&
           BasketCheck::IsCleanShot(ball.Data()->DidBallTouchedTheHoop, ball.Data()->GroundTouchCount);
}

void GameplayView::IncreaseScore(BallController& ball, UserType user) {
    std::shared_ptr<BallControllerData> data = ball.Data();
    if (!data) return;
    // Must be set before DestroyBall. The destroy event can lead to Remove, which reads this flag
    // to tell a basket from a miss; set later, the basket would reset the user's combo.
    data->DidBallScored = true;
    // The number behind the zone's enum value is the number of points.
    const int points = static_cast<int>(data->ScoreValue);
    const bool clean = IsCleanShot(ball);
    // The bonus is looked up for the scoring user, and a shot that is not clean gets 0.
    const int cleanShotPoints =
        clean ? GameConfig::ValueOf(GameConfig::EXTRA_SCORE_INCREASE_FOR_USERS_CLEAN_SHOT_DICTIONARY, user, 0)
              : 0;
    // The opponent's baskets make no sound and no animation here.
    if (user == UserType::Player) {
        if (clean) {
            App::Feedback::PlayClip(OWNER, CLEAN_SHOT_CLIP);
            if (GameplayHoopControllerModule* hoops = _gameplayHoopControllerModule.Get())
                hoops->PlayCleanShotAnimation();
            if (GameStatsModule* stats = App::Need<GameModuleSlot::GameStats>(OWNER, "IncreaseScore"))
                stats->IncreaseTotalCleanShot();
        } else {
            App::Feedback::PlayClip(OWNER, NORMAL_SHOT_CLIP);
        }
    }
    // Points and bonus are already in local variables, so nothing below needs the ball any more.
    ball.DestroyBall();
    if (GameScoreModule* score = App::Need<GameModuleSlot::Score>(OWNER, "IncreaseScore"))
        score->IncreaseScore(points, cleanShotPoints, user);
}

HoopController* GameplayView::HoopOf(UserType user) const {
    // Looked up without a skip line, as this runs for each flying ball at each step. The side is
    // asked anew each time and not stored.
    GameplayModule* gameplay = GameManagerContainer::FindModule<GameModuleSlot::Gameplay>();
    GameplayHoopControllerModule* hoops = _gameplayHoopControllerModule.Get();
    if (gameplay == nullptr || hoops == nullptr) return nullptr;
    return hoops->HoopOf(gameplay->HoopSideOf(user));
}

// --- spawning ---

void GameplayView::OnBallSpawnRequested(Core::KEventSender, const GameBallSpawnRequestedEventArgs& e) {
    HoopController* hoop = HoopOf(e.UserType);
    if (hoop == nullptr)
        Platform::Log::Error("[GameplayView] - OnBallSpawnRequested: no hoop for the {0}",
                             Platform::EnumName(e.UserType));
    // A missing hoop is logged but does not stop the spawn: the ball gets a default hoop position
    // and, without a ground, a floor height of 0.
    const Platform::Vec3 hoopPosition = hoop ? hoop->GetTransform().Position() : Platform::Vec3{};
    GroundController* ground = _groundController.Get();
    const float groundTop = ground ? ground->GetFloorTopPosition() : 0.0f;
    if (GameplayBallControllerModule* balls = _gameplayBallControllerModule.Get())
        balls->SpawnBall(e.UserType, e.SpawnPosition, e.ScoreValue, groundTop, hoopPosition);

    // The opponent's spawn ends here; shoot lines and shot statistics are for the player.
    if (e.UserType != UserType::Player) return;
    // Both tests read the same free zone flag with opposite results, so the player gets exactly
    // one of the two lines.
    if (AllowShowShootLine(e.UserType))
        ShowShootLine(e.ScoreValue);
    else if (AllowShowFreeZoneShootLine(e.UserType))
        ShowFreeZoneShootLine(e.ScoreValue);
    // A spawned ball counts as a shot, thrown or not.
    if (GameStatsModule* stats = App::Need<GameModuleSlot::GameStats>(OWNER, "OnBallSpawnRequested"))
        stats->IncreaseTotalShotCount(e.ScoreValue);
}

void GameplayView::OnBuzzerBeaterActivated(Core::KEventSender, const BuzzerBeaterActivatedEventArgs&) {
    // With a ball still in flight nothing happens here; each later removal passes the lists to the
    // module through Remove.
    GameplayModule* gameplay = App::Need<GameModuleSlot::Gameplay>(OWNER, "OnBuzzerBeaterActivated");
    if (gameplay == nullptr) return;
    // The last ball may have left between the horn and now.
    if (!GameplayModule::IsAnyBallInTheAir(_usersActiveBallsDictionary))
        gameplay->FinishBuzzerBeaterSequence();
}

// --- shoot lines ---

void GameplayView::ShowShootLine(Common::BallPoint zone) {
    if (ShootAreaController* area = _shootAreaController.Get()) {
        // Hiding first leaves only the line of the new zone visible when the zone changes from one
        // ball to the next.
        area->HideShootLines();
        area->ShowShootLine(zone);
    }
}

void GameplayView::HideShootLine() {
    if (ShootAreaController* area = _shootAreaController.Get()) area->HideShootLines();
}

void GameplayView::ShowFreeZoneShootLine(Common::BallPoint zone) {
    if (ShootAreaController* area = _shootAreaController.Get()) {
        // Clears only the free zone line; the ordinary shoot lines are handled apart in
        // ShowShootLine.
        area->HideFreeZoneShootLine();
        area->ShowFreeZoneShootLine(zone);
    }
}

void GameplayView::HideFreeZoneShootLine() {
    if (ShootAreaController* area = _shootAreaController.Get()) area->HideFreeZoneShootLine();
}

bool GameplayView::AllowShowShootLine(UserType user) {
    // Without an entry for the player the free zone counts as inactive, so the ordinary line is
    // the default.
    return user == UserType::Player &&
           !GameConfig::ValueOf(GameConfig::USERS_FREE_ZONE_ACTIVE_DICTIONARY, UserType::Player, false);
}

bool GameplayView::AllowShowFreeZoneShootLine(UserType user) {
    return user == UserType::Player &&
           GameConfig::ValueOf(GameConfig::USERS_FREE_ZONE_ACTIVE_DICTIONARY, UserType::Player, false);
}

// --- Config's match scene ---

std::vector<HorizontalSpawnAreaData>& GameplayView::HorizontalUserBallSpawnAreas() {
    // The caller receives a reference to the area's own list, and a reference cannot express that
    // there is none, so a missing area is thrown as an error. The two accessors below follow the
    // same rule.
    if (BallSpawnAreaController* area = _ballSpawnAreaController.Get())
        return area->HorizontalUserBallSpawnAreas();
    throw std::logic_error("GameplayView: the play field has no spawn areas");
}

VerticalSpawnAreaData& GameplayView::VerticalBallSpawnArea() {
    if (BallSpawnAreaController* area = _ballSpawnAreaController.Get()) return area->VerticalBallSpawnArea();
    throw std::logic_error("GameplayView: the play field has no spawn areas");
}

std::vector<Locked3PtsSpawnAreaData>& GameplayView::Locked3PtsSpawnPositionDatas() {
    if (BallSpawnAreaController* area = _ballSpawnAreaController.Get())
        return area->Locked3PtsSpawnPositionDatas();
    throw std::logic_error("GameplayView: the play field has no spawn areas");
}

std::vector<HoopSideContainer>& GameplayView::HoopSideContainers() {
    // This is the very list that HoopOf searches, so a change made through the reference also
    // affects basket checks.
    if (GameplayHoopControllerModule* hoops = _gameplayHoopControllerModule.Get())
        return hoops->HoopSideContainers();
    throw std::logic_error("GameplayView: the play field has no hoops");
}

}  // namespace Tessaly::Swishvale::Game
