#pragma once

#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "passes/presentation/DailyPassMenuModels.h"

namespace Tessaly::Platform {
class SceneObject;
class Slider;
class Text;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Passes {

class DailyPassTierRewardUI;

// One tier of a pass menu (the row template "DailyPassTierEntityView"): the cumulative value
// that reaches it, its own progress, the player's total on the current tier's marker, the
// reward and one of the available (with the claim button), locked and claimed displays.
class DailyPassTierEntityView : public Tessaly::Mvc::KView<DailyPassTierEntityModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "DailyPassTierEntityView"
    static constexpr const char* BTN_CLAIM = "Btn_Claim";

    Core::KEventHandler<> OnRewardClaimClickedEvent;

    struct SceneReferences {
        Platform::Text* TxtRequiredValue = nullptr;
        Platform::Slider* Slider = nullptr;
        Platform::SceneObject* CurrentValueMarker = nullptr;
        Platform::Text* TxtCurrentValue = nullptr;
        Passes::DailyPassTierRewardUI* RewardUI = nullptr;
        Platform::SceneObject* AvailableDisplay = nullptr;
        Platform::SceneObject* LockedDisplay = nullptr;
        Platform::SceneObject* ClaimedDisplay = nullptr;
        UI::Controls::KButton* BtnClaim = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

protected:
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void ShowStateDisplay();
    void OnBtnClaimClicked();

    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Passes
