#pragma once

#include <memory>
#include <vector>

#include "events/presentation/leaderboard/LeaderboardEntityModel.h"
#include "events/presentation/leaderboard/LeaderboardEntityPanelModel.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Platform {
class CanvasGroup;
class SceneObject;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class RecyclingListItemView;
class RecyclingListView;
}  // namespace Tessaly::UI::Controls
namespace Tessaly::Swishvale::Data {
struct LeaderboardEntryData;
}

namespace Tessaly::Swishvale::Events {

class LeaderboardEntityController;
class LeaderboardEntityView;

// The one leaderboard table of the game ("LeaderboardEntityPanelView"): a recycled list of
// rows sorted by placement, each with its reward, the player's own row highlighted and
// scrolled to; beside a full list (100 rows) without the player, the player's row is pinned
// under the list. Every showing builds the table from the model; hiding empties it. A host
// places the template in its own screen and sizes its rect; the list fills all of it but the
// pinned row's strip at the bottom.
class LeaderboardEntityPanelView : public Tessaly::Mvc::KView<LeaderboardEntityPanelModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "LeaderboardEntityPanelView"
    static constexpr const char* SCROLL_RECT = "ScrollRect";
    static constexpr const char* OUT_OF_LIST_CONTAINER = "GoEntityOutOfListContainer";

    struct SceneReferences {
        Platform::CanvasGroup* CanvasGroup = nullptr;
        // The scroll view's object, which carries the recycled list and its view.
        Platform::SceneObject* ScrollRect = nullptr;
        Platform::SceneObject* GoEntityOutOfListContainer = nullptr;
        LeaderboardEntityView* OutOfListEntityView = nullptr;
    };
    LeaderboardEntityPanelView();
    ~LeaderboardEntityPanelView() override;
    void SetSceneReferences(const SceneReferences& references);

    Platform::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }
    UI::Controls::RecyclingListView* RecyclingListView() const { return _recyclingListView.Get(); }
    LeaderboardEntityView* OutOfListEntityView() const { return _outOfListEntityView.Get(); }
    Platform::SceneObject* OutOfListContainer() const { return _goEntityOutOfListContainer.Get(); }

    // The rows built, sorted; empty until shown and after a reset.
    const std::vector<std::shared_ptr<LeaderboardEntityModel>>& EntityModelList() const {
        return _entityModelList;
    }
    bool IsPlayerInList() const { return _isPlayerInList; }
    const LeaderboardEntityController* OutOfListEntityController() const {
        return _outOfListEntityController.get();
    }

    void Init();
    void InitTable();
    // The list's fill callback: row `index` into the item.
    void RefreshItem(UI::Controls::RecyclingListItemView& item, int index);
    std::vector<std::shared_ptr<LeaderboardEntityModel>> CreateEntityModels(
        const std::vector<Data::LeaderboardEntryData>& entries);
    // The player's row from the model's player entry, with the local name and the logged-in
    // id; none without the entry.
    std::shared_ptr<LeaderboardEntityModel> CreatePlayerEntityModel() const;
    void CreateOutOfListEntityMVC();
    void ResetEntityMVCs();

protected:
    void OnShow() override { Init(); }
    void OnHide() override { ResetEntityMVCs(); }
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}

private:
    std::shared_ptr<LeaderboardEntityModel> CreateEntityModel(const Data::LeaderboardEntryData& entry) const;

    Platform::Weak<Platform::CanvasGroup> _canvasGroup;
    Platform::Weak<Platform::SceneObject> _scrollRect;
    Platform::Weak<UI::Controls::RecyclingListView> _recyclingListView;
    Platform::Weak<Platform::SceneObject> _goEntityOutOfListContainer;
    Platform::Weak<LeaderboardEntityView> _outOfListEntityView;
    std::vector<std::shared_ptr<LeaderboardEntityModel>> _entityModelList;
    std::unique_ptr<LeaderboardEntityController> _outOfListEntityController;
    bool _isPlayerInList = false;
};

}  // namespace Tessaly::Swishvale::Events
