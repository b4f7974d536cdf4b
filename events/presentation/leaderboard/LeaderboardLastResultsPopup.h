#pragma once

#include <memory>

#include "events/presentation/leaderboard/LeaderboardPopupData.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Lifetime.h"
#include "ui/popups/KPopup.h"

namespace Tessaly::Platform {
class Image;
class SceneObject;
class Text;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Events {

class LeaderboardEntityPanelController;
class LeaderboardEntityPanelView;

// "LeaderboardLastResultsPopup": the final table of a leaderboard's previous period, or the
// no-data page when the player scored nothing in it (the player's entry around the player
// missing or at 0). The table has no row for a player outside the top list. Both pages close
// with their own button.
class LeaderboardLastResultsPopup : public Tessaly::UI::KPopup<LeaderboardLastResultsPopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "LeaderboardLastResultsPopup"
    static constexpr const char* POPUP_NAME = "LeaderboardLastResultsPopup";
    static constexpr const char* BTN_WITH_DATA_HIDE = "BtnWithDataHide";
    static constexpr const char* BTN_NO_DATA_HIDE = "BtnNoDataHide";

    struct SceneReferences {
        Platform::Image* ImgBackground = nullptr;
        Platform::SceneObject* GoWithDataContainer = nullptr;
        Platform::Text* TxtStatLabel = nullptr;
        LeaderboardEntityPanelView* EntityPanelView = nullptr;
        UI::Controls::KButton* BtnWithDataHide = nullptr;
        Platform::SceneObject* GoNoDataContainer = nullptr;
        Platform::SceneObject* GoNoDataContentContainer = nullptr;
        Platform::SceneObject* GoWaitingResponse = nullptr;
        UI::Controls::KButton* BtnNoDataHide = nullptr;
    };
    LeaderboardLastResultsPopup();
    ~LeaderboardLastResultsPopup() override;
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }
    const LeaderboardEntityPanelController* EntityPanelController() const {
        return _entityPanelController.get();
    }

    // The page choice of a show, without the buttons.
    void Init();
    // The no-data page with only its waiting indicator.
    void InitWaitingResponse();
    // The player scored in the period: the table; otherwise the no-data page.
    bool AllowShowDataSection() const;

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void InitDataSection();
    void InitNoDataSection();

    SceneReferences _references;
    std::unique_ptr<LeaderboardEntityPanelController> _entityPanelController;
};

}  // namespace Tessaly::Swishvale::Events
