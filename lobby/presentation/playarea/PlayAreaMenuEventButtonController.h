#pragma once

#include "framework/core/KController.h"
#include "lobby/presentation/playarea/PlayAreaMenuEventButtonModel.h"
#include "lobby/presentation/playarea/PlayAreaMenuEventButtonView.h"
#include "platform/core/Subscriptions.h"
#include "services/analytics/FirebaseAnalyticHelper.h"

namespace Tessaly::Swishvale::Lobby {

enum class EventsMenu : int;

// Reports a timed event's button press ("PlayAreaKingsCup", "PlayAreaGOAT") and opens the
// event's menu on the Home tab's events screen (only the home and events menus change). The
// play area puts the event's window in the model before it shows the button.
class PlayAreaMenuEventButtonController
    : public Tessaly::Mvc::KController<PlayAreaMenuEventButtonModel, PlayAreaMenuEventButtonView> {
public:
    void OnBtnClicked();

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override { _subscriptions.Clear(); }
    virtual const char* Owner() const = 0;
    virtual const char* ButtonName() const = 0;
    virtual EventsMenu Menu() const = 0;

private:
    Platform::Subscriptions _subscriptions;
};

class PlayAreaMenuKingsCupButtonController : public PlayAreaMenuEventButtonController {
public:
    static constexpr const char* BUTTON_NAME =
        Infrastructure::Services::Analytics::FirebaseAnalyticHelper::ButtonPlayAreaKingsCup;

protected:
    const char* Owner() const override { return "PlayAreaMenuKingsCupButtonController"; }
    const char* ButtonName() const override { return BUTTON_NAME; }
    EventsMenu Menu() const override;
};

class PlayAreaMenuGOATButtonController : public PlayAreaMenuEventButtonController {
public:
    static constexpr const char* BUTTON_NAME =
        Infrastructure::Services::Analytics::FirebaseAnalyticHelper::ButtonPlayAreaGOAT;

protected:
    const char* Owner() const override { return "PlayAreaMenuGOATButtonController"; }
    const char* ButtonName() const override { return BUTTON_NAME; }
    EventsMenu Menu() const override;
};

}  // namespace Tessaly::Swishvale::Lobby
