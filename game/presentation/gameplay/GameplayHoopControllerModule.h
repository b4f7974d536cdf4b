#pragma once

#include <vector>

#include "common/HoopSide.h"
#include "framework/core/KBehaviour.h"
#include "framework/core/KEventHandler.h"
#include "game/presentation/hoop/HoopSideContainer.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class NetCloth;
class SceneObject;
class SphereCollider;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::ObjectPool {
class ObjectPoolBehaviour;
}

namespace Tessaly::Swishvale::Game {

class HoopController;

// The play field's hoop holder: one container per hoop side, set on the court. Showing it
// gives each hoop to the user whose side it is and puts every pooled ball into both nets'
// cloth, also the balls a pool makes later.
class GameplayHoopControllerModule : public Core::Behaviours::KBehaviour<> {
public:
    std::vector<HoopSideContainer>& HoopSideContainers() { return _hoopSideContainers; }
    const std::vector<HoopSideContainer>& HoopSideContainers() const { return _hoopSideContainers; }
    // The hoop of `side`, or nullptr when the court has none there.
    HoopController* HoopOf(Common::HoopSide side) const;

    void Init() { ShowHoops(); }
    void ShowHoops();
    void HideHoops();
    // Every hoop is asked; only the player's accepts.
    void PlayCleanShotAnimation();
    void AddBallToNetsClothColliders(Platform::SphereCollider* sphereCollider);
    // The cloth's first free slot takes the collider; a full net leaves the ball out.
    static void SetClothsSphereColliders(Platform::NetCloth* cloth, Platform::SphereCollider* sphereCollider);

    void AddEvents();
    void RemoveEvents();
    void OnBallPoolExpanded(Core::KEventSender sender, Platform::SceneObject& pooledObject);

    // --- set by the play field's template ---
    void SetSceneReferences(std::vector<HoopSideContainer> hoopSideContainers) {
        _hoopSideContainers = std::move(hoopSideContainers);
    }

protected:
    void OnSetData(const Core::Behaviours::KObject&) override {}
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    void AddBallObjectToNets(Platform::SceneObject& ballObject);

    std::vector<HoopSideContainer> _hoopSideContainers;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Game
