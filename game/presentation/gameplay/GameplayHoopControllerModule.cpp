/*
 * Gives the court's hoops to their users and enters pooled balls into the nets' cloth. Showing
 * first matches each hoop's side with the gameplay module's side dictionary, then walks the balls
 * the pools already hold. Balls made later arrive through the pools' expand event and take the
 * same route into the nets. The containers set by the play field's template are the shared list
 * all of this works on.
 */
#include "game/presentation/gameplay/GameplayHoopControllerModule.h"

#include <memory>

#include "app/Need.h"
#include "framework/core/KMissing.h"
#include "framework/core/ObjectPoolBehaviour.h"
#include "game/application/modules/GameplayModule.h"
#include "game/presentation/ball/BallObjectFactory.h"
#include "game/presentation/gameplay/GameplayLookups.h"
#include "game/presentation/hoop/HoopController.h"
#include "game/presentation/pools/BallPoolBehaviour.h"
#include "game/presentation/pools/PoolContainer.h"
#include "platform/animation/NetCloth.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Swishvale::Game {
namespace {
constexpr const char* OWNER = "GameplayHoopControllerModule";
}

HoopController* GameplayHoopControllerModule::HoopOf(Common::HoopSide side) const {
    // The first container with the side decides, even if its controller is null, so callers must
    // check the result.
    for (const HoopSideContainer& container : _hoopSideContainers)
        if (container.Side == side) return container.hoopController;
    return nullptr;
}

void GameplayHoopControllerModule::OnShow() {
    ShowHoops();
    AddEvents();
}

void GameplayHoopControllerModule::OnHide() {
    HideHoops();
    RemoveEvents();
}

void GameplayHoopControllerModule::ShowHoops() {
    GameplayModule* gameplay = App::Need<GameModuleSlot::Gameplay>(OWNER, "ShowHoops");
    for (const HoopSideContainer& container : _hoopSideContainers) {
        // Without the gameplay module no hoop is given an owner or shown, but the method goes on
        // and still enters the balls into the nets.
        if (container.hoopController == nullptr || gameplay == nullptr) continue;
        // The hoop belongs to the user whose side it stands on.
        for (const auto& [user, side] : gameplay->UserHoopSideDictionary()) {
            if (side != container.Side) continue;
            auto data = std::make_shared<HoopControllerData>();
            data->Side = container.Side;
            data->UserType = user;
            // The data goes in before Show, so the hoop already knows its side and owner when it
            // appears. The break below keeps the first user found on that side; a hoop whose side
            // no user has is not shown here.
            container.hoopController->SetData(data);
            container.hoopController->Show();
            break;
        }
    }

    PoolContainer* pools = PoolContainer::Instance();
    if (pools == nullptr) {
        Core::Missing(OWNER, "ShowHoops", "PoolContainer");
        return;
    }
    for (const auto& [user, pool] : pools->UserBallPools()) {
        if (pool == nullptr) continue;
        for (Platform::SceneObject* object : pool->PooledObjects())
            if (object != nullptr) AddBallObjectToNets(*object);
    }
}

void GameplayHoopControllerModule::HideHoops() {
    // Only the hoops are hidden. The ball colliders stay in the cloth, so the next ShowHoops meets
    // them again in SetClothsSphereColliders.
    for (const HoopSideContainer& container : _hoopSideContainers)
        if (container.hoopController != nullptr) container.hoopController->Hide();
}

void GameplayHoopControllerModule::PlayCleanShotAnimation() {
    for (const HoopSideContainer& container : _hoopSideContainers)
        if (container.hoopController != nullptr) container.hoopController->PlayCleanShotAnimation();
}

void GameplayHoopControllerModule::AddBallObjectToNets(Platform::SceneObject& ballObject) {
    // An object that yields no collider is not checked here, since the called method turns a null
    // collider away.
    AddBallToNetsClothColliders(BallObjectFactory::SphereColliderOf(ballObject));
}

void GameplayHoopControllerModule::AddBallToNetsClothColliders(Platform::SphereCollider* sphereCollider) {
    if (sphereCollider == nullptr) return;
    for (const HoopSideContainer& container : _hoopSideContainers)
        if (container.hoopController != nullptr)
            SetClothsSphereColliders(container.hoopController->NetCloth(), sphereCollider);
}

void GameplayHoopControllerModule::SetClothsSphereColliders(Platform::NetCloth* cloth,
                                                            Platform::SphereCollider* sphereCollider) {
    if (cloth == nullptr || sphereCollider == nullptr) return;
    // This is a copy of the net's slots, so the net sees a change only through SetSphereColliders.
    // When no slot is free the method ends without that call and the net keeps what it had.
    std::vector<Platform::ClothSphereColliderPair> pairs = cloth->SphereColliders();
    // A ball already in the net keeps its one slot: showing the hoops again must not fill
    // the net with copies and leave later pooled balls out.
    for (const Platform::ClothSphereColliderPair& pair : pairs)
        if (pair.first.IsAlive() &&
            pair.first.Address() == static_cast<const Platform::Trackable*>(sphereCollider))
            return;
    for (Platform::ClothSphereColliderPair& pair : pairs) {
        // A slot whose collider has been destroyed counts as free. With slots [A alive, B
        // destroyed, C alive], a new ball takes the middle one.
        if (pair.first.IsAlive()) continue;
        pair.first = Platform::WeakAny(sphereCollider);
        // The list being looped over is moved away here, so the return must follow directly.
        cloth->SetSphereColliders(std::move(pairs));
        return;
    }
}

void GameplayHoopControllerModule::AddEvents() {
    // Clearing first keeps a repeated call from subscribing twice to the same pool.
    RemoveEvents();
    PoolContainer* pools = PoolContainer::Instance();
    if (pools == nullptr) {
        Core::Missing(OWNER, "AddEvents", "PoolContainer");
        return;
    }
    for (const auto& [user, pool] : pools->UserBallPools()) {
        if (pool == nullptr) continue;
        _subscriptions.Add(pool->PoolExpandedEvent, this, &GameplayHoopControllerModule::OnBallPoolExpanded);
    }
}

void GameplayHoopControllerModule::RemoveEvents() {
    _subscriptions.Clear();
}

void GameplayHoopControllerModule::OnBallPoolExpanded(Core::KEventSender,
                                                      Platform::SceneObject& pooledObject) {
    // Only the new ball is entered; the ones the pool held before came in through ShowHoops.
    AddBallObjectToNets(pooledObject);
}

}  // namespace Tessaly::Swishvale::Game
