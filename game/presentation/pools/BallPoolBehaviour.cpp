/*
 * Moves balls between two states, parked under the pool and handed out, and keeps an entry in
 * _ballSubscriptions only for those handed out. ActivateBall starts listening for the ball's end,
 * and that event leads through OnBallDestroyed to DeActivateBall, which drops the entry and parks
 * the ball. Dressing the balls in a user's skin is a separate pass over the pooled objects.
 */
#include "game/presentation/pools/BallPoolBehaviour.h"

#include <string>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "framework/core/KMissing.h"
#include "game/presentation/ball/BallController.h"
#include "game/presentation/ball/BallObjectFactory.h"
#include "lobby/application/PlayerProfileManager.h"
#include "matchmaking/application/managers/OpponentManager.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Swishvale::Game {
namespace {

constexpr const char* OWNER = "BallPoolBehaviour";

// Returns nullptr after logging when the object carries no BallController; the callers then skip
// that object.
BallController* BallOf(Platform::SceneObject& object, const char* step) {
    auto* ball = object.Get<BallController>();
    if (ball == nullptr)
        Platform::Log::Error("[BallPoolBehaviour] - {0}: {1} is no ball", step, object.Name());
    return ball;
}

}  // namespace

void BallPoolBehaviour::OnCreatePool() {
    for (Platform::SceneObject* object : PooledObjects()) DeActivateBall(*object);
}

void BallPoolBehaviour::OnGetObject(Platform::SceneObject& pooledObject) {
    ActivateBall(pooledObject);
}

void BallPoolBehaviour::ActivateBall(Platform::SceneObject& ballObject) {
    BallController* ball = BallOf(ballObject, "ActivateBall");
    if (ball == nullptr) return;
    BallObjectFactory::Unpark(*ball);
    // A ball handed out twice before it is shown is still listened to once.
    Platform::Subscriptions& subscriptions = _ballSubscriptions[ball];
    subscriptions.Clear();
    subscriptions.Add(ball->OnBallDestroyedEvent, this, &BallPoolBehaviour::OnBallDestroyed);
}

void BallPoolBehaviour::DeActivateBall(Platform::SceneObject& ballObject) {
    BallController* ball = BallOf(ballObject, "DeActivateBall");
    if (ball == nullptr) return;
    // Erasing a ball that has no entry does nothing, so this also serves the first parking in
    // OnCreatePool, when no ball has been handed out yet.
    _ballSubscriptions.erase(ball);
    BallObjectFactory::Park(*ball, &Object());
}

void BallPoolBehaviour::OnBallDestroyed(Core::KEventSender, const BallDestroyedEventArgs& args) {
    if (args.BallController != nullptr) DeActivateBall(args.BallController->Object());
}

// Finds the ball id first and touches the balls only once it has one, so an early return leaves
// their skins as they were. A user other than Player is read from the opponent.
void BallPoolBehaviour::LoadBallSprites(Common::UserType user) {
    std::string ballId;
    if (user == Common::UserType::Player) {
        auto* profile = App::Need<App::AppManagerSlot::PlayerProfile>(OWNER, "LoadBallSprites");
        if (profile == nullptr) return;
        ballId = profile->PlayerProfileData().BallId;
    } else {
        auto* opponent = App::Need<App::AppManagerSlot::Opponent>(OWNER, "LoadBallSprites");
        if (opponent == nullptr) return;
        // The opponent's profile comes with the generated opponent; until then its balls keep
        // the template's skin.
        if (opponent->OpponentInfo() == nullptr) {
            Platform::Log::Warning("[BallPoolBehaviour] - LoadBallSprites: no opponent was generated");
            return;
        }
        ballId = opponent->OpponentInfo()->ProfileData.BallId;
    }
    if (ballId.empty()) {
        Platform::Log::Warning("[BallPoolBehaviour] - LoadBallSprites: the profile names no ball");
        return;
    }
    // An object without a ball is logged and passed over, and the rest are still dressed.
    for (Platform::SceneObject* object : PooledObjects()) {
        if (BallController* ball = BallOf(*object, "LoadBallSprites"))
            BallObjectFactory::ApplySkin(*ball, user, ballId);
    }
}

}  // namespace Tessaly::Swishvale::Game
