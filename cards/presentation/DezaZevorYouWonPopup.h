#pragma once

#include <vector>

#include "cards/application/data/DezaZevorYouWonPopupData.h"
#include "framework/core/KViewTemplate.h"
#include "ui/popups/KPopup.h"

namespace Tessaly::Platform {
class SceneObject;
}
namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Cards {

class DezaZevorYouWonItem;

// "DezaZevorYouWonPopup": the cards a finished run has put into the inventory, one item per
// card with its number of wins, and the banner when every round was played. Claim closes it.
class DezaZevorYouWonPopup : public Tessaly::UI::KPopup<Data::DezaZevorYouWonPopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "DezaZevorYouWonPopup"

    static constexpr const char* POPUP_NAME = "DezaZevorYouWonPopup";

    struct SceneReferences {
        Platform::SceneObject* CardRewardItemContainer = nullptr;
        // The object template of one item.
        const Tessaly::Mvc::KViewTemplate* PrefabYouWonItem = nullptr;
        Platform::SceneObject* AllSlotsFilledContainer = nullptr;
        Tessaly::UI::Controls::KButton* BtnClaim = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    const std::vector<DezaZevorYouWonItem*>& YouWonItemList() const { return _youWonItemList; }

    void OnBtnClaimClicked();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void InitItems();
    void ClearItems();

    SceneReferences _references;
    std::vector<DezaZevorYouWonItem*> _youWonItemList;
};

}  // namespace Tessaly::Swishvale::Cards
