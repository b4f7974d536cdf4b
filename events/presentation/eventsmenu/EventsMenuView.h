#pragma once

#include "events/presentation/eventsmenu/EventMenuModels.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"

namespace Tessaly::Platform {
class SceneObject;
}
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Passes {
class CasinoRoyaleMenuView;
class WorldTourMenuView;
}  // namespace Tessaly::Swishvale::Passes

namespace Tessaly::Swishvale::Events {

class EventsMenuCasinoRoyaleButtonView;
class EventsMenuGOATButtonView;
class EventsMenuKingsCupButtonView;
class EventsMenuWorldTourButtonView;
class GOATMenuView;
class KingsCupMenuView;

// The Home tab's events screen "EventsMenuView": the main view ("MainContainer") with the
// four feature buttons (World Tour and Casino Royale above, King's Cup and GOAT below) and the
// back button, and the four feature menus its controller shows one at a time in its place.
// The back button raises OnBtnHideClickedEvent without feedback of its own.
class EventsMenuView : public Tessaly::Mvc::KView<EventsMenuModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "EventsMenuView"
    static constexpr const char* MAIN_CONTAINER = "MainContainer";
    static constexpr const char* BTN_HIDE = "BtnBack";

    Core::KEventHandler<> OnBtnHideClickedEvent;

    struct SceneReferences {
        Platform::SceneObject* MainContainer = nullptr;
        EventsMenuCasinoRoyaleButtonView* CasinoRoyaleButtonView = nullptr;
        EventsMenuWorldTourButtonView* WorldTourButtonView = nullptr;
        EventsMenuKingsCupButtonView* KingsCupButtonView = nullptr;
        EventsMenuGOATButtonView* GOATButtonView = nullptr;
        Events::KingsCupMenuView* KingsCupMenuView = nullptr;
        Events::GOATMenuView* GOATMenuView = nullptr;
        Passes::CasinoRoyaleMenuView* CasinoRoyaleMenuView = nullptr;
        Passes::WorldTourMenuView* WorldTourMenuView = nullptr;
        UI::Controls::KButton* BtnHide = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    void OnBtnHideClicked();

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Events
