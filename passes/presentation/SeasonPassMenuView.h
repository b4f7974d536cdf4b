#pragma once

#include <string>

#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "passes/presentation/SeasonPassMenuModel.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class SceneObject;
class Text;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::Swishvale::Passes {

class SeasonPassTierView;

// The season pass screen "SeasonPassMenuView": the season's number, the time left in the
// season and until the next one, the current tier with its XP, the activate panel (no premium
// pass, season Active), the premium panel, the next-season panel (claim-only time), the tier
// list, the hide button and the waiting overlay the controller shows while a claim or a skip
// is on its way. The timers follow the one-second tick while the season pass is initialised.
class SeasonPassMenuView : public Tessaly::Mvc::KView<SeasonPassMenuModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "SeasonPassMenuView"
    static constexpr const char* BTN_ACTIVATE = "BtnActivate";
    static constexpr const char* BTN_HIDE = "BtnHide";
    static constexpr const char* SEASON_FINISHED = "Finished!";
    static constexpr const char* NEXT_SEASON_NOW = "0s";

    Core::KEventHandler<> OnBtnActivateClickedEvent;
    Core::KEventHandler<> OnBtnHideClickedEvent;

    struct SceneReferences {
        Passes::SeasonPassTierView* SeasonPassTierView = nullptr;
        Components::UI::BorderedTextUIComponent* TxtSeasonName = nullptr;
        Platform::Text* TxtCurrentSeasonTimeLeft = nullptr;
        Platform::Text* TxtTimeLeftUntilNextSeason = nullptr;
        Platform::Text* TxtCurrentProgress = nullptr;
        Components::UI::BorderedTextUIComponent* TxtCurrentTier = nullptr;
        Platform::Text* TxtActivateValue = nullptr;
        Platform::Text* TxtStartedValue = nullptr;
        Platform::SceneObject* GoSeasonPassActivateContainer = nullptr;
        Platform::SceneObject* GoSeasonPassStartedContainer = nullptr;
        Platform::SceneObject* GoProgressContainer = nullptr;
        Platform::SceneObject* GoNextSeasonInfoContainer = nullptr;
        Tessaly::UI::Controls::KButton* BtnActivate = nullptr;
        Tessaly::UI::Controls::KButton* BtnHide = nullptr;
        Platform::SceneObject* GoWaitingResponse = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }
    Passes::SeasonPassTierView* TierView() const { return _references.SeasonPassTierView; }

    void SetWaitingResponseActive(bool active);
    void InitTexts();
    void RefreshTimer();
    void RefreshContainers();
    void OnBtnActivateClicked();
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

}  // namespace Tessaly::Swishvale::Passes
