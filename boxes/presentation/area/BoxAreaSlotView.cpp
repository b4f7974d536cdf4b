/*
 * Turns the slot's model into one of three state views, of which one is shown at a time. Show and
 * refresh both run Init, which works out the state from the box record and the tutorial and passes
 * it to SetState; that hides all three views, then gives the chosen one a new data record and
 * shows it. CalculateState yields only Full or Empty, so Locked comes from a direct SetState call
 * and has to be set again after each Init.
 */
#include "boxes/presentation/area/BoxAreaSlotView.h"

#include <memory>

#include "boxes/presentation/area/BoxAreaSlotViewState_Empty.h"
#include "boxes/presentation/area/BoxAreaSlotViewState_Full.h"
#include "boxes/presentation/area/BoxAreaSlotViewState_Locked.h"
#include "app/TutorialHelper.h"

namespace Tessaly::Swishvale::Lobby {
namespace {
constexpr const char* OWNER = "BoxAreaSlotView";
}

void BoxAreaSlotView::SetSceneReferences(BoxAreaSlotViewState_Empty* empty,
                                         BoxAreaSlotViewState_Locked* locked,
                                         BoxAreaSlotViewState_Full* full) {
    _emptyStateView = empty;
    _lockedStateView = locked;
    _fullStateView = full;
}

void BoxAreaSlotView::Init() {
    SetState(CalculateState());
}

Common::BoxSlotState BoxAreaSlotView::CalculateState() const {
    // A record with an empty ItemInstanceId counts as no box. The tests run left to right, so a
    // missing model or record is not dereferenced.
    const bool hasBox = _model && _model->TimedBoxData && !_model->TimedBoxData->ItemInstanceId.empty();
    // Until the tutorial step is complete, a slot that does hold a box still reads as Empty.
    if (hasBox && Application::Helpers::TutorialHelper::IsBoxStepCompleted(BOX_STEP_SLOTS_SHOWN, OWNER))
        return Common::BoxSlotState::Full;
    return Common::BoxSlotState::Empty;
}

void BoxAreaSlotView::HideStateViews() {
    if (auto* view = _emptyStateView.Get()) view->Hide();
    if (auto* view = _lockedStateView.Get()) view->Hide();
    if (auto* view = _fullStateView.Get()) view->Hide();
}

void BoxAreaSlotView::SetState(Common::BoxSlotState state) {
    _state = state;
    // The current view is hidden too, so setting the same state again hides and shows it with
    // fresh data.
    HideStateViews();
    // Null without a model; Locked and Full then still show, with a null box in their data.
    const std::shared_ptr<Data::TimedBoxData> box = _model ? _model->TimedBoxData : nullptr;
    switch (state) {
        case Common::BoxSlotState::Empty:
            if (auto* view = _emptyStateView.Get()) {
                view->SetData(std::make_shared<BoxAreaSlotViewState_EmptyData>());
                view->Show();
            }
            break;
        case Common::BoxSlotState::Locked:
            if (auto* view = _lockedStateView.Get()) {
                auto data = std::make_shared<BoxAreaSlotViewState_LockedData>();
                data->TimedBoxData = box;
                view->SetData(data);
                view->Show();
            }
            break;
        case Common::BoxSlotState::Full:
            if (auto* view = _fullStateView.Get()) {
                auto data = std::make_shared<BoxAreaSlotViewState_FullData>();
                data->TimedBoxData = box;
                view->SetData(data);
                view->Show();
            }
            break;
    }
}

void BoxAreaSlotView::OnHide() {
    HideStateViews();
}

}  // namespace Tessaly::Swishvale::Lobby
