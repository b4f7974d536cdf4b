#pragma once

#include <memory>
#include <vector>

#include "common/CardId.h"
#include "common/UserType.h"
#include "framework/core/KBehaviour.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class SceneObject;
class Transform;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Data {
struct CardConfigData;
}

namespace Tessaly::Swishvale::Game {

class ActiveCardController;
struct CardUseCompletedEventArgs;
struct CardUsedEventArgs;

// The strip of running cards' tiles, one container per side of the match canvas. A used
// card gets its tile at once, invisible until the flying card lands on it; Instant cards get
// none. A completed card's tile goes (the first of its user and card), except an AllTime
// card's, which stays to the end of the match.
class ActiveCardControllerModule : public Core::Behaviours::KBehaviour<> {
public:
    static constexpr const char* LEFT_CONTAINER_NAME = "LeftSideContainer";
    static constexpr const char* RIGHT_CONTAINER_NAME = "RightSideContainer";

    ~ActiveCardControllerModule() override;

    void CreateActiveCard(Common::UserType user, const Data::CardConfigData* cardConfigData);
    void DeleteActiveCard(Common::UserType user, const Data::CardConfigData* cardConfigData);
    // The first tile of that user and card, or nullptr.
    ActiveCardController* GetActiveCardController(Common::UserType user, Common::CardId cardId) const;
    const std::vector<std::unique_ptr<ActiveCardController>>& ActiveCardControllerList() const {
        return _activeCardControllerList;
    }

    // Builds the two side containers on `root` (a rect of the match canvas) and the module.
    static ActiveCardControllerModule* Build(Platform::SceneObject& root);
    void SetSceneReferences(Platform::Transform* left, Platform::Transform* right);

protected:
    void OnSetData(const Core::Behaviours::KObject&) override {}
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnDestroy() override;

private:
    void DeInitTiles();
    // De-initialises the tile and destroys its object.
    static void DestroyTile(ActiveCardController& tile);
    void AddEvents();
    void RemoveEvents();
    void OnCardUsed(Core::KEventSender sender, const CardUsedEventArgs& e);
    void OnCardUseCompleted(Core::KEventSender sender, const CardUseCompletedEventArgs& e);

    Platform::Weak<Platform::SceneObject> _transformLeftSideContainer;
    Platform::Weak<Platform::SceneObject> _transformRightSideContainer;
    std::vector<std::unique_ptr<ActiveCardController>> _activeCardControllerList;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Game
