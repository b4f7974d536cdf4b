#pragma once

#include <string>

#include "common/DailyPassType.h"
#include "events/presentation/eventsmenu/EventMenuModels.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Subscriptions.h"
#include "platform/routines/Routine.h"

namespace Tessaly::Platform {
class AnimationPlayer;
class SceneObject;
class Text;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::Swishvale::Events {

// The countdown text of the events screen: "Finished!" once nothing is left, else a day or
// more in days and hours, an hour or more in hours and minutes, less with the seconds.
std::string EventsCountdownText(double seconds);

// What the four feature buttons of the events screen share: the open, closed and locked
// looks, the time text and one button whose press plays the click feedback and raises
// OnBtnClickedEvent (sender the view).
struct EventsMenuFeatureButtonReferences {
    Components::UI::BorderedTextUIComponent* TxtTimeLeft = nullptr;
    UI::Controls::KButton* Button = nullptr;
    Platform::SceneObject* GoOpenState = nullptr;
    Platform::SceneObject* GoClosedState = nullptr;
    Platform::SceneObject* GoLockedState = nullptr;
    // The daily passes' badge and unlock level; none on the event buttons.
    Platform::Text* TxtNotificationAmount = nullptr;
    Components::UI::BorderedTextUIComponent* TxtRequiredLevel = nullptr;
    Platform::SceneObject* GoNotificationContainer = nullptr;
};

// A timed event's button. Show and refresh: usable while the window's results period has not
// ended, the open look while the window is Active or in its results period (else closed; never
// locked), the time text; every second the time text alone. No window, or an Inactive one,
// reads "Closed!" in the colour it had; an ended window "Finished!" in green, a running one its
// countdown in yellow.
class EventsMenuEventButtonView : public Tessaly::Mvc::KView<EventsMenuEventButtonModel> {
public:
    static constexpr const char* CLOSED = "Closed!";
    static constexpr const char* FINISHED_COLOR = "#4EF418";
    static constexpr const char* RUNNING_COLOR = "#F4C618";

    Core::KEventHandler<> OnBtnClickedEvent;

    void SetSceneReferences(const EventsMenuFeatureButtonReferences& references) { _references = references; }
    const EventsMenuFeatureButtonReferences& References() const { return _references; }

    void RefreshInteractable();
    void RefreshStates();
    void RefreshTimeLeft();
    void OnBtnClicked();

protected:
    void OnShow() override;
    void OnRefresh() override { OnShow(); }
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    virtual const char* Owner() const = 0;

private:
    EventsMenuFeatureButtonReferences _references;
    Platform::Subscriptions _subscriptions;
};

class EventsMenuKingsCupButtonView : public EventsMenuEventButtonView {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "EventsMenuKingsCupButtonView"
    Core::KEventHandler<>& OnBtnKingsCupClickedEvent = OnBtnClickedEvent;

protected:
    const char* Owner() const override { return "EventsMenuKingsCupButtonView"; }
};

class EventsMenuGOATButtonView : public EventsMenuEventButtonView {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "EventsMenuGOATButtonView"
    Core::KEventHandler<>& OnBtnGOATClickedEvent = OnBtnClickedEvent;

protected:
    const char* Owner() const override { return "EventsMenuGOATButtonView"; }
};

// A daily pass's button. Usable while the pass is Active or Claimable; Locked shows the locked
// look with the pass's unlock level, Active and Claimable the open look with the badge of
// claimable tiers, Inactive (or no record) the closed look. Show: interactability, looks, and
// unless Inactive the badge and the time text to the pass's end; refresh: the same without
// the time text; every second the time text unless Inactive.
class EventsMenuDailyPassButtonView : public Tessaly::Mvc::KView<EventsMenuDailyPassButtonModel> {
public:
    static constexpr const char* CLOSED = "Closed!";

    Core::KEventHandler<> OnBtnClickedEvent;

    void SetSceneReferences(const EventsMenuFeatureButtonReferences& references) { _references = references; }
    const EventsMenuFeatureButtonReferences& References() const { return _references; }
    virtual Data::DailyPassType PassType() const = 0;

    void RefreshInteractable();
    void RefreshStates();
    void RefreshBadge();
    void RefreshTimeLeft();
    void OnBtnClicked();

protected:
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    virtual const char* Owner() const = 0;

private:
    // Inactive without a record.
    Data::DailyPassState State() const;

    EventsMenuFeatureButtonReferences _references;
    Platform::Subscriptions _subscriptions;
};

class EventsMenuCasinoRoyaleButtonView : public EventsMenuDailyPassButtonView {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "EventsMenuCasinoRoyaleButtonView"
    Core::KEventHandler<>& OnBtnCasinoRoyaleClickedEvent = OnBtnClickedEvent;
    Data::DailyPassType PassType() const override { return Data::DailyPassType::CasinoRoyale; }

protected:
    const char* Owner() const override { return "EventsMenuCasinoRoyaleButtonView"; }
};

class EventsMenuWorldTourButtonView : public EventsMenuDailyPassButtonView {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "EventsMenuWorldTourButtonView"
    Core::KEventHandler<>& OnBtnWorldTourClickedEvent = OnBtnClickedEvent;
    Data::DailyPassType PassType() const override { return Data::DailyPassType::WorldTour; }

protected:
    const char* Owner() const override { return "EventsMenuWorldTourButtonView"; }
};

// The Home screen's events button "HomeMenuEventsButtonView": every show waits 2 to 5 s (drawn
// anew) and plays "HomeMenuButtonAnimation" once; a hide ends a wait still running. A press
// plays the click feedback and raises OnBtnEventsClickedEvent.
class HomeMenuEventsButtonView : public Tessaly::Mvc::KView<HomeMenuEventsButtonModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "HomeMenuEventsButtonView"
    static constexpr const char* BTN_EVENTS = "BtnEvents";
    static constexpr const char* ANIMATION_STATE = "HomeMenuButtonAnimation";
    static constexpr float ANIMATION_WAIT_MIN = 2.0f;
    static constexpr float ANIMATION_WAIT_MAX = 5.0f;

    Core::KEventHandler<> OnBtnEventsClickedEvent;

    void SetSceneReferences(UI::Controls::KButton* btnEvents, Platform::AnimationPlayer* animator) {
        _btnEvents = btnEvents;
        _eventsBtnAnimator = animator;
    }
    UI::Controls::KButton* BtnEvents() const { return _btnEvents; }
    Platform::AnimationPlayer* EventsBtnAnimator() const { return _eventsBtnAnimator; }
    void OnBtnEventsClicked();

protected:
    void OnShow() override { InitAnimation(); }
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void InitAnimation();
    Platform::Routine PlayButtonAnimation();

    UI::Controls::KButton* _btnEvents = nullptr;
    Platform::AnimationPlayer* _eventsBtnAnimator = nullptr;
};

}  // namespace Tessaly::Swishvale::Events
