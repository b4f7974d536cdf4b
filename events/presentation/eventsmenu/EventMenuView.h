#pragma once

#include <string>

#include "events/presentation/eventsmenu/EventMenuModels.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class SceneObject;
class Text;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Events {

class LeaderboardEntityPanelView;

// A timed event's menu inside the events screen: the current window's standings in the
// leaderboard table, the time left in the window (on show, on refresh and every second; never
// recoloured), Play while the window is Active, and back. Both buttons play the click feedback
// and raise their event. The twins King's Cup and GOAT differ only by their template.
class EventMenuView : public Tessaly::Mvc::KView<EventMenuModel> {
public:
    static constexpr const char* BTN_PLAY = "BtnPlay";
    static constexpr const char* BTN_HIDE = "BtnBack";
    static constexpr const char* FINISHED = "Finished!";

    Core::KEventHandler<> OnBtnPlayClickedEvent;
    Core::KEventHandler<> OnBtnHideClickedEvent;

    struct SceneReferences {
        Platform::Text* TxtTimeLeft = nullptr;
        UI::Controls::KButton* BtnPlay = nullptr;
        UI::Controls::KButton* BtnHide = nullptr;
        Events::LeaderboardEntityPanelView* EntityPanelView = nullptr;
        Platform::SceneObject* GoEntityPanelWaitingResponse = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }
    Events::LeaderboardEntityPanelView* EntityPanelView() const { return _references.EntityPanelView; }
    void SetEntityPanelWaitingResponseActive(bool active);

    // The window's time left against the event's clock: "Finished!" unless the window is
    // Active with time left.
    static std::string TimeLeftText(const Data::EventUserData* window);
    void RefreshPlayButton();
    void RefreshTimeLeft();

    void OnBtnPlayClicked();
    void OnBtnHideClicked();

protected:
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    SceneReferences _references;
    Platform::Subscriptions _subscriptions;
};

class KingsCupMenuView : public EventMenuView {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "KingsCupMenuView"
};

class GOATMenuView : public EventMenuView {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "GOATMenuView"
};

}  // namespace Tessaly::Swishvale::Events
