#pragma once

#include <string>

#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "passes/presentation/DailyPassMenuModels.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class SceneObject;
class Text;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Passes {

class DailyPassTierListView;

// A daily pass's full-screen menu: the time left in the pass's cycle (on show and every
// second), the tier list, the play and back buttons, and the waiting indicator of a claim.
// The twins World Tour and Casino Royale differ only by their template.
class DailyPassMenuView : public Tessaly::Mvc::KView<DailyPassMenuModel> {
public:
    static constexpr const char* BTN_PLAY = "Btn_Play";
    static constexpr const char* BTN_HIDE = "Btn_Back";
    static constexpr const char* FINISHED = "Finished!";

    Core::KEventHandler<> OnPlayClickedEvent;
    Core::KEventHandler<> OnHideClickedEvent;

    struct SceneReferences {
        Platform::Text* TxtTimeLeft = nullptr;
        Passes::DailyPassTierListView* TierListView = nullptr;
        UI::Controls::KButton* BtnPlay = nullptr;
        UI::Controls::KButton* BtnHide = nullptr;
        Platform::SceneObject* WaitingIndicator = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }
    Passes::DailyPassTierListView* TierListView() const { return _references.TierListView; }

    void SetWaiting(bool waiting);
    void WriteTimeLeft();
    // The text of `seconds` left in the cycle.
    static std::string TimeLeftText(double seconds);

protected:
    void OnShow() override;
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnBtnPlayClicked();
    void OnBtnHideClicked();

    SceneReferences _references;
    Platform::Subscriptions _subscriptions;
};

class WorldTourMenuView : public DailyPassMenuView {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "WorldTourMenuView"
};

class CasinoRoyaleMenuView : public DailyPassMenuView {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "CasinoRoyaleMenuView"
};

}  // namespace Tessaly::Swishvale::Passes
