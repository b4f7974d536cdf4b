#pragma once

#include <string>

#include "events/presentation/blacktop/BlacktopCourtState.h"
#include "events/presentation/blacktop/BlacktopMenuCourtModel.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class Image;
class Text;
class SceneObject;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Events {

class BlacktopMenuCourt_AvailableUI;
class BlacktopMenuCourt_ActiveUI;
class BlacktopMenuCourt_WaitingUI;
class BlacktopMenuCourt_CompletedUI;
class BlacktopMenuCourt_ProcessingUI;
class BlacktopMenuCourt_LockedUI;

// One court card of the Blacktop menu, the lobby template "BlacktopCourtView": the court's
// picture and name over the one state view its state picks. The state is derived on the device
// from the level, the period's dates and the player's rows, first rule that holds: Locked
// below the court's level; Processing within the period's last entrance threshold; Completed
// (the court's row ended), Active (its row runs); Waiting (another court's row runs);
// Available while more than the active duration plus the threshold is left, else Processing.
// A Locked card is darkened ("#281779", texts shaded). The Enter, Ready and View buttons of the
// state views reach the controller through this view's events.
class BlacktopMenuCourtView : public Tessaly::Mvc::KView<BlacktopMenuCourtModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "BlacktopCourtView"
    static constexpr const char* LOCKED_COLOR = "#281779";
    static constexpr const char* UNLOCKED_COLOR = "#FFFFFF";

    // Sender the view, empty arguments.
    Core::KEventHandler<> OnBtnEnterClickedEvent;
    Core::KEventHandler<> OnBtnReadyClickedEvent;
    Core::KEventHandler<> OnBtnViewClickedEvent;

    struct SceneReferences {
        // The card body the locked look recolours.
        Platform::SceneObject* ContentContainer = nullptr;
        Platform::Image* ImgCourt = nullptr;
        Platform::Image* ImgCourtMask = nullptr;
        Platform::Text* TxtCourtName = nullptr;
        BlacktopMenuCourt_AvailableUI* AvailableUI = nullptr;
        BlacktopMenuCourt_ActiveUI* ActiveUI = nullptr;
        BlacktopMenuCourt_WaitingUI* WaitingUI = nullptr;
        BlacktopMenuCourt_CompletedUI* CompletedUI = nullptr;
        BlacktopMenuCourt_ProcessingUI* ProcessingUI = nullptr;
        BlacktopMenuCourt_LockedUI* LockedUI = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    // "Blacktop_Court_" + id, the card's object name in the list.
    static std::string CardName(const std::string& courtId);

    // The state the card's data gives now (see the class comment).
    BlacktopCourtState GetState() const;
    // The state last drawn.
    BlacktopCourtState State() const { return _state; }
    // Recomputes the state, recolours the card and shows the one state view with a fresh record.
    void RefreshState();
    void RefreshCourtContainerColors();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void HideStateViews();

    SceneReferences _references;
    BlacktopCourtState _state = BlacktopCourtState::Available;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Events
