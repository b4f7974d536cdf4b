#pragma once

#include <memory>
#include <vector>

#include "events/presentation/blacktop/BlacktopPopupData.h"
#include "framework/core/KViewTemplate.h"
#include "ui/popups/KPopup.h"

namespace Tessaly::Platform {
class SceneObject;
}
namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Events {

class BlacktopCourtRewardController;

// "BlacktopLastTournamentRewardsPopup": one card per court the player entered in the previous
// Blacktop period, with what its placement there paid; Play leads to the Blacktop courts.
// Every showing builds the cards anew. Grants nothing.
class BlacktopLastTournamentRewardsPopup
    : public Tessaly::UI::KPopup<BlacktopLastTournamentRewardsPopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "BlacktopLastTournamentRewardsPopup"
    static constexpr const char* POPUP_NAME = "BlacktopLastTournamentRewardsPopup";
    static constexpr const char* BTN_PLAY_BLACKTOP = "BtnPlayBlacktop";
    static constexpr const char* BTN_HIDE = "BtnHide";
    // A card's name: the prefix and the court's id.
    static constexpr const char* CARD_NAME_PREFIX = "BlacktopCourtReward_";

    struct SceneReferences {
        Platform::SceneObject* TransformGrid = nullptr;
        UI::Controls::KButton* BtnPlayBlacktop = nullptr;
        UI::Controls::KButton* BtnHide = nullptr;
    };
    BlacktopLastTournamentRewardsPopup();
    ~BlacktopLastTournamentRewardsPopup() override;
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }
    const std::vector<std::unique_ptr<BlacktopCourtRewardController>>& CourtRewardControllers() const {
        return _blacktopCourtRewardControllerList;
    }

    void Init() { InitGrid(); }
    void InitGrid();
    void OnBtnPlayBlacktopClicked();
    void OnBtnHideClicked();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void DeInitCards();

    SceneReferences _references;
    std::vector<std::unique_ptr<BlacktopCourtRewardController>> _blacktopCourtRewardControllerList;
};

}  // namespace Tessaly::Swishvale::Events
