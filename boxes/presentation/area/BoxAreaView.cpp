/*
 * Keeps the row of box slots in step with the box manager, the tutorial and the player's level.
 * OnShow copies the manager's boxes into the model and builds a model and controller for each slot
 * view; RefreshMVCs later keeps those controllers and gives them new models. Each subscribed event
 * ends in RefreshMVCs, which reads the whole list again instead of applying the event's own data.
 * In both paths the last slot's level lock is applied after the slot's own state.
 */
#include "boxes/presentation/area/BoxAreaView.h"

#include <type_traits>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "boxes/application/BoxManager.h"
#include "boxes/application/ITutorialBoxPart.h"
#include "boxes/presentation/area/BoxAreaSlotController.h"
#include "boxes/presentation/area/BoxAreaSlotSupport.h"
#include "boxes/presentation/area/BoxAreaSlotView.h"
#include "framework/core/KMissing.h"
#include "lobby/application/LevelManager.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Lobby {
namespace {

using Application::Managers::BoxManager;
using Application::Managers::ITutorialBoxPart;

// Passed with the step's name to each manager lookup here, to tell which caller asked.
constexpr const char* OWNER = "BoxAreaView";

// Copies of the box manager's timed boxes in slot order; none without the manager.
std::vector<Data::TimedBoxData> ReadTimedBoxes(const char* step) {
    // Boxes are copied by value, so the model keeps its own snapshot until the next read. The
    // list's entries are dereferenced directly and must not be null.
    std::vector<Data::TimedBoxData> boxes;
    const BoxManager* manager = App::Need<App::AppManagerSlot::Box>(OWNER, step);
    if (manager == nullptr) return boxes;
    for (const auto& box : manager->TimedBoxDataList()) boxes.push_back(*box);
    return boxes;
}

// The box manager's events that change what a slot shows, each answered by a refresh.
template <typename TVisit>
void ForEachBoxEvent(BoxManager& boxes, TVisit&& visit) {
    // The events do not all share one type, so the visitor must be generic; OnAddEvents picks the
    // handler from the type it receives.
    visit(boxes.OnBoxAddedEvent);
    visit(boxes.OnBoxOpenedEvent);
    visit(boxes.OnBoxUnlockStartedEvent);
    visit(boxes.OnBoxUnlockCompletedEvent);
    visit(boxes.OnBoxUnlockSkippedEvent);
    visit(boxes.OnBoxInstantUnlockCompletedEvent);
    visit(boxes.OnBoxUnlockStartFailedEvent);
    visit(boxes.OnBoxUnlockSkipFailedEvent);
    visit(boxes.OnBoxUnlockCompleteFailedEvent);
    visit(boxes.OnBoxOpenFailedEvent);
    visit(boxes.OnBoxInstantUnlockCompleteFailedEvent);
    visit(boxes.OnBoxInstantOpenFailedEvent);
}

}  // namespace

// Defined here, where BoxAreaSlotController is a complete type: the header only forward-declares
// it, and destroying the unique_ptr list needs the full class.
BoxAreaView::BoxAreaView() = default;
BoxAreaView::~BoxAreaView() = default;

void BoxAreaView::SetSceneReferences(const std::vector<BoxAreaSlotView*>& slotViews) {
    // Replaces earlier references. A view's place in the list is its slot number, so the order
    // passed in matters.
    _boxAreaSlotViewList.clear();
    for (BoxAreaSlotView* view : slotViews) _boxAreaSlotViewList.emplace_back(view);
}

BoxAreaSlotView* BoxAreaView::SlotView(int index) const {
    // Null has two causes: an index outside the row, or a view that no longer exists.
    if (index < 0 || index >= SlotCount()) return nullptr;
    return _boxAreaSlotViewList[static_cast<std::size_t>(index)].Get();
}

// Returns a fresh copy on each call, so a slot's model shares no box with the list. With a
// tutorial box and a list of A and B, slot 0 gets the tutorial box, slot 1 gets B, and slot 2 gets
// null because 2 is past the end.
std::shared_ptr<Data::TimedBoxData> BoxAreaView::BoxOfSlot(int index) const {
    if (index == 0)
        if (const Data::TimedBoxData* tutorial = BoxAreaSlotSupport::TutorialBox())
            return std::make_shared<Data::TimedBoxData>(*tutorial);
    if (!_model || index < 0 || index >= static_cast<int>(_model->TimedBoxDataList.size())) return nullptr;
    return std::make_shared<Data::TimedBoxData>(_model->TimedBoxDataList[static_cast<std::size_t>(index)]);
}

void BoxAreaView::ApplyLastSlotLock(int index) {
    // With four slots only index 3 gets past this line.
    if (index != SlotCount() - 1) return;
    // Without either the level that opens the slot is unknown: it stays as its box makes it
    // (one skip line, for the first one missing).
    const BoxManager* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "ApplyLastSlotLock");
    if (boxes == nullptr) return;
    const auto* level = App::Need<App::AppManagerSlot::Level>(OWNER, "ApplyLastSlotLock");
    if (level == nullptr) return;
    // Reaching the required level is enough: if it is 5, a player at 4 sees the lock and one at 5
    // does not. This method only sets the lock; lifting it is left to the show or refresh that
    // runs just before.
    if (level->PlayerLevelData().Level >= boxes->RequiredLevelForLastBoxSlot()) return;
    if (BoxAreaSlotView* view = SlotView(index)) view->SetState(Common::BoxSlotState::Locked);
}

void BoxAreaView::OnShow() {
    // The model was filled when Home was made; boxes change while Home is hidden (an unlock
    // ends on the play-area screen), so the slots are built from the list as it is now.
    if (_model) _model->TimedBoxDataList = ReadTimedBoxes("OnShow");
    // Starts from an empty list, so showing again does not append a second set of controllers.
    _boxAreaSlotControllerList.clear();
    const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    for (int i = 0; i < SlotCount(); ++i) {
        auto model = factory.CreateModel<BoxAreaSlotModel>();
        model->TimedBoxData = BoxOfSlot(i);
        auto controller = factory.CreateController<BoxAreaSlotController>(model, SlotView(i));
        controller->Show();
        _boxAreaSlotControllerList.push_back(std::move(controller));
        // Must follow Show, so that the lock overrides the state the slot chose from its box.
        ApplyLastSlotLock(i);
    }
}

void BoxAreaView::RefreshMVCs() {
    if (_model) _model->TimedBoxDataList = ReadTimedBoxes("RefreshMVCs");
    const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    // Runs over the controllers, not the slot views: while hidden there are none, so only the
    // model's list is updated.
    for (int i = 0; i < static_cast<int>(_boxAreaSlotControllerList.size()); ++i) {
        auto model = factory.CreateModel<BoxAreaSlotModel>();
        model->TimedBoxData = BoxOfSlot(i);
        BoxAreaSlotController& controller = *_boxAreaSlotControllerList[static_cast<std::size_t>(i)];
        // The new model must be in place before the view refreshes, or the slot would be drawn
        // from its old box.
        controller.SetModel(model);
        if (BoxAreaSlotView* view = controller.View()) view->Refresh();
        ApplyLastSlotLock(i);
    }
}

void BoxAreaView::OnHide() {
    // Every controller is hidden before the list is cleared, as clearing destroys them.
    for (auto& controller : _boxAreaSlotControllerList) controller->Hide();
    _boxAreaSlotControllerList.clear();
}

void BoxAreaView::OnAddEvents() {
    if (BoxManager* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "OnAddEvents")) {
        ForEachBoxEvent(*boxes, [this]<typename TEvent>(TEvent& event) {
            // Events of the plain handler type go to OnBoxRequestFailed, the rest to OnBoxChanged.
            // The choice is made at compile time because the two handlers take different argument
            // types, and only the matching call may be compiled for an event.
            if constexpr (std::is_same_v<TEvent, Core::KEventHandler<>>)
                _subscriptions.Add(event, this, &BoxAreaView::OnBoxRequestFailed);
            else
                _subscriptions.Add(event, this, &BoxAreaView::OnBoxChanged);
        });
        // Subscribed apart from the others because its arguments have a type of their own, which
        // neither handler above accepts.
        _subscriptions.Add(boxes->OnBoxUnlockSkipWithAdSucceededEvent, this,
                           &BoxAreaView::OnBoxUnlockSkipWithAdSucceeded);
    }
    if (auto* tutorial = App::NeedAs<App::AppManagerSlot::Tutorial, ITutorialBoxPart>(OWNER, "OnAddEvents")) {
        // A Box part start, a finished Box step and the granted scene reward change what the
        // slots show.
        _subscriptions.Add(tutorial->TutorialPartStartedEvent(), this,
                           [this](Core::KEventSender, const auto& e) {
                               // Other tutorial parts also raise this event; only the Box part
                               // leads to a refresh.
                               if (e.PartId == Common::TutorialPartId::Box) RefreshMVCs();
                           });
        _subscriptions.Add(tutorial->TutorialBoxPartStepFinishedEvent(), this,
                           [this](Core::KEventSender, const auto&) { RefreshMVCs(); });
        _subscriptions.Add(tutorial->TutorialBoxInitialRewardsGivenEvent(), this,
                           [this](Core::KEventSender, const auto&) { RefreshMVCs(); });
    }
    // A new level may reach the one required for the last slot; the refresh then leaves off its
    // lock.
    if (auto* level = App::Need<App::AppManagerSlot::Level>(OWNER, "OnAddEvents"))
        _subscriptions.Add(level->OnLevelIncreasedEvent, this, &BoxAreaView::OnLevelIncreased);
}

void BoxAreaView::OnRemoveEvents() {
    // Drops everything OnAddEvents registered in one call. The handlers point to this view, so
    // they must not outlive it.
    _subscriptions.Clear();
}

// This handler and the three after it ignore their arguments, because RefreshMVCs reads the
// current list itself.
void BoxAreaView::OnBoxChanged(Core::KEventSender, const Application::Managers::TimedBoxDataEventArgs&) {
    RefreshMVCs();
}

void BoxAreaView::OnBoxRequestFailed(Core::KEventSender, const Core::KEventArgs&) {
    RefreshMVCs();
}

void BoxAreaView::OnBoxUnlockSkipWithAdSucceeded(
    Core::KEventSender, const Application::Managers::BoxUnlockSkipWithAdSucceededEventArgs&) {
    RefreshMVCs();
}

void BoxAreaView::OnLevelIncreased(Core::KEventSender,
                                   const Application::Managers::LevelIncreasedEventArgs&) {
    RefreshMVCs();
}

}  // namespace Tessaly::Swishvale::Lobby
