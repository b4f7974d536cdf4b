#pragma once

#include <memory>
#include <vector>

#include "boxes/presentation/area/BoxAreaModel.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Application::Managers {
struct TimedBoxDataEventArgs;
struct BoxUnlockSkipWithAdSucceededEventArgs;
struct LevelIncreasedEventArgs;
}  // namespace Tessaly::Swishvale::Application::Managers

namespace Tessaly::Swishvale::Lobby {

class BoxAreaSlotController;
class BoxAreaSlotView;

// The row of box slots on the lobby's home screen ("BoxAreaView", slots "BoxSlot_0" to
// "BoxSlot_3"). Slot i shows the i-th timed box of the model; while the Box repository holds
// the tutorial box, slot 0 shows it instead and the first timed box is shown nowhere. Below
// the box configuration's RequiredLevelForLastBoxSlot the last slot is locked, whatever it
// holds. Showing builds one slot triplet per slot view, hiding tears them down; while shown,
// every change of the boxes, the Box tutorial or the level rebuilds the slots' states from
// the box manager's list (RefreshMVCs).
class BoxAreaView : public Tessaly::Mvc::KView<BoxAreaModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "BoxAreaView"
    static constexpr int SLOT_COUNT = 4;
    static constexpr const char* SLOT_NAME_PREFIX = "BoxSlot_";

    // --- scene references, set by the template: the slot views in slot order ---
    void SetSceneReferences(const std::vector<BoxAreaSlotView*>& slotViews);

    // Every slot takes its current box from the box manager's list and recomputes its state.
    void RefreshMVCs();

    int SlotCount() const { return static_cast<int>(_boxAreaSlotViewList.size()); }
    BoxAreaSlotView* SlotView(int index) const;
    // The slot controllers built at show; empty while hidden.
    const std::vector<std::unique_ptr<BoxAreaSlotController>>& SlotControllers() const {
        return _boxAreaSlotControllerList;
    }

    BoxAreaView();
    ~BoxAreaView() override;

protected:
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    // The box slot `index` shows: the tutorial box in slot 0 while there is one, else the
    // model's entry (none past its end).
    std::shared_ptr<Data::TimedBoxData> BoxOfSlot(int index) const;
    // The last slot is Locked below the required level.
    void ApplyLastSlotLock(int index);

    void OnBoxChanged(Core::KEventSender sender, const Application::Managers::TimedBoxDataEventArgs& e);
    void OnBoxRequestFailed(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnBoxUnlockSkipWithAdSucceeded(
        Core::KEventSender sender, const Application::Managers::BoxUnlockSkipWithAdSucceededEventArgs& e);
    void OnLevelIncreased(Core::KEventSender sender, const Application::Managers::LevelIncreasedEventArgs& e);

    std::vector<Platform::Weak<BoxAreaSlotView>> _boxAreaSlotViewList;
    std::vector<std::unique_ptr<BoxAreaSlotController>> _boxAreaSlotControllerList;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Lobby
