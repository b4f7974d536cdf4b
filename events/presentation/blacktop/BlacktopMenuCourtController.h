#pragma once

#include "common/BlacktopCourtConfigData.h"
#include "events/presentation/blacktop/BlacktopMenuCourtModel.h"
#include "events/presentation/blacktop/BlacktopMenuCourtView.h"
#include "framework/core/KController.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Events {

// The court of the card whose button was pressed.
struct BlacktopMenuCourtBtnEnterClickedEventArgs : Core::KEventArgs {
    Data::BlacktopCourtConfigData CourtData;
};
struct BlacktopMenuCourtBtnReadyClickedEventArgs : Core::KEventArgs {
    Data::BlacktopCourtConfigData CourtData;
};
struct BlacktopMenuCourtBtnViewClickedEventArgs : Core::KEventArgs {
    Data::BlacktopCourtConfigData CourtData;
};

// A court card's controller: passes its card's Enter, Ready and View on to the menu with the
// card's court.
class BlacktopMenuCourtController
    : public Tessaly::Mvc::KController<BlacktopMenuCourtModel, BlacktopMenuCourtView> {
public:
    Core::KEventHandler<BlacktopMenuCourtBtnEnterClickedEventArgs> OnBtnEnterClickedEvent;
    Core::KEventHandler<BlacktopMenuCourtBtnReadyClickedEventArgs> OnBtnReadyClickedEvent;
    Core::KEventHandler<BlacktopMenuCourtBtnViewClickedEventArgs> OnBtnViewClickedEvent;

    // Redraws the card when its view is shown; a hidden card keeps its drawing.
    void RefreshState();

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override { _subscriptions.Clear(); }

private:
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Events
