#pragma once

#include "common/DailyPassType.h"
#include "events/presentation/eventsmenu/EventMenuModels.h"
#include "events/presentation/eventsmenu/EventsMenuButtonViews.h"
#include "framework/core/KController.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Events {

// A timed event's button on the events screen: re-raises its view's press as its own
// OnBtnClickedEvent (sender the controller), so the screen listens to the controller.
class EventsMenuEventButtonController
    : public Tessaly::Mvc::KController<EventsMenuEventButtonModel, EventsMenuEventButtonView> {
public:
    Core::KEventHandler<> OnBtnClickedEvent;

    // The view shows the model again.
    void Refresh();

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override { _subscriptions.Clear(); }

private:
    Platform::Subscriptions _subscriptions;
};

class EventsMenuKingsCupButtonController : public EventsMenuEventButtonController {
public:
    Core::KEventHandler<>& OnBtnKingsCupClickedEvent = OnBtnClickedEvent;
};

class EventsMenuGOATButtonController : public EventsMenuEventButtonController {
public:
    Core::KEventHandler<>& OnBtnGOATClickedEvent = OnBtnClickedEvent;
};

// A daily pass's button on the events screen: re-raises its view's press, and while shown
// takes the pass's record again on every update of the passes and refreshes its view.
class EventsMenuDailyPassButtonController
    : public Tessaly::Mvc::KController<EventsMenuDailyPassButtonModel, EventsMenuDailyPassButtonView> {
public:
    Core::KEventHandler<> OnBtnClickedEvent;

    virtual Data::DailyPassType PassType() const = 0;
    // The model takes the player's pass of the button's type (none without it).
    void TakePass(const char* step);
    void Refresh();
    void OnDailyPassUpdated();

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override { _subscriptions.Clear(); }

private:
    Platform::Subscriptions _subscriptions;
};

class EventsMenuCasinoRoyaleButtonController : public EventsMenuDailyPassButtonController {
public:
    Core::KEventHandler<>& OnBtnCasinoRoyaleClickedEvent = OnBtnClickedEvent;
    Data::DailyPassType PassType() const override { return Data::DailyPassType::CasinoRoyale; }
};

class EventsMenuWorldTourButtonController : public EventsMenuDailyPassButtonController {
public:
    Core::KEventHandler<>& OnBtnWorldTourClickedEvent = OnBtnClickedEvent;
    Data::DailyPassType PassType() const override { return Data::DailyPassType::WorldTour; }
};

// The Home screen's events button: a press sends "Menu_Button_Click" for "Events" and opens
// the events screen.
class HomeMenuEventsButtonController
    : public Tessaly::Mvc::KController<HomeMenuEventsButtonModel, HomeMenuEventsButtonView> {
public:
    static constexpr const char* BUTTON_NAME = "Events";

    void OnBtnEventsClicked();

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override { _subscriptions.Clear(); }

private:
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Events
