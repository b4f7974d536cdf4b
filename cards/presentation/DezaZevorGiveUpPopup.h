#pragma once

#include "cards/application/data/DezaZevorGiveUpPopupData.h"
#include "framework/core/KViewTemplate.h"
#include "ui/popups/KPopup.h"

namespace Tessaly::Platform {
class SceneObject;
}
namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Cards {

// "DezaZevorGiveUpPopup": confirms the end of a run. In its leave form (no foul pending) the
// run ends with the cards won so far and the you-won popup follows; in its give-up form (after
// a foul) the run ends with nothing, and "No" brings the foul popup back. "No" in the leave
// form simply returns to the board.
class DezaZevorGiveUpPopup : public Tessaly::UI::KPopup<Data::DezaZevorGiveUpPopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "DezaZevorGiveUpPopup"

    static constexpr const char* POPUP_NAME = "DezaZevorGiveUpPopup";

    using KButton = Tessaly::UI::Controls::KButton;

    struct SceneReferences {
        KButton* BtnGiveUp = nullptr;
        KButton* BtnNo = nullptr;
        Platform::SceneObject* LeaveContainer = nullptr;
        Platform::SceneObject* GiveUpContainer = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    void OnBtnGiveUpClicked();
    void OnBtnNoClicked();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Cards
