#pragma once

#include <memory>
#include <vector>

#include "framework/core/KViewTemplate.h"
#include "game/application/data/GameEndLeaderboardResultsPopupData.h"
#include "platform/core/Subscriptions.h"
#include "ui/popups/KPopup.h"

namespace Tessaly::Platform {
class AnimationPlayer;
class Image;
class SceneObject;
class Text;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::UI::Views {
class AnimViewController;
}
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::Swishvale::Events {

class LeaderboardEntityPanelController;
class LeaderboardEntityPanelView;
class LeaderboardLerpAnimationEntityPanelController;
class LeaderboardLerpAnimationEntityPanelView;

// "GameEndLeaderboardResultsPopup", after a won match: what the win earned on the board it
// counted for and how the player's standing changed. It waits (close usable) until the
// player's entry before the match is known, then plays its chain once: the large icon gleams
// and flies into the header, the amount pops in, the header bounces, the small icons fly
// into the player's row (the first landing starts the count, the last the shine; with one
// icon its landing starts both, with none both start at once), the row climbs when the
// player climbed, and the final table with the close button follows. A failed match-end
// request hides it.
class GameEndLeaderboardResultsPopup : public Tessaly::UI::KPopup<Data::GameEndLeaderboardResultsPopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "GameEndLeaderboardResultsPopup"
    static constexpr const char* POPUP_NAME = "GameEndLeaderboardResultsPopup";
    static constexpr const char* BTN_HIDE = "BtnHide";
    static constexpr const char* GLEAM_ANIMATION = "GleamAndLightsweepAnimation";
    static constexpr const char* FINISHED = "Finished!";
    static constexpr float ICON_FLY_SECONDS = 0.5f;
    static constexpr float HEADER_ICON_SCALE = 0.29f;
    static constexpr float AMOUNT_POP_SECONDS = 0.5f;
    static constexpr float GLOW_FADE_SECONDS = 0.3f;
    static constexpr float BOUNCE_STEP_SECONDS = 0.1f;
    static constexpr float WATERFALL_STAGGER_SECONDS = 0.1f;
    static constexpr float WATERFALL_FLIGHT_SECONDS = 0.5f;
    static constexpr float WATERFALL_RISE_SECONDS = 0.15f;

    enum Decoration { Crown = 0, Blacktop = 1, Ring = 2, KingsCup = 3, GOAT = 4, DECORATIONS = 5 };

    struct SceneReferences {
        LeaderboardEntityPanelView* EntityPanelView = nullptr;
        LeaderboardLerpAnimationEntityPanelView* LerpAnimationEntityPanelView = nullptr;
        Platform::SceneObject* GoWaitingResponse = nullptr;
        Platform::SceneObject* GoTimeLeft = nullptr;
        Platform::Text* TxtTimeLeft = nullptr;
        Platform::Text* TxtStatLabel = nullptr;
        Components::UI::BorderedTextUIComponent* TxtStatAmount = nullptr;
        Components::UI::BorderedTextUIComponent* TxtBlacktopCourtName = nullptr;
        Platform::Image* ImgBackground = nullptr;
        Platform::Image* ImgLeaderboardTopBg = nullptr;
        Platform::Image* ImgLeaderboardBg = nullptr;
        Platform::Image* ImgHeaderStat = nullptr;
        // Crown, Ring, KingsCup, GOAT.
        Platform::Image* ImgHeaderGlow[4] = {};
        Platform::SceneObject* RtStatAnimationContainer = nullptr;
        Platform::Image* ImgLightsweepAnimationStat = nullptr;
        Platform::Image* ImgLightsweepAnimationStatMask = nullptr;
        Platform::AnimationPlayer* AnimatorStat = nullptr;
        UI::Views::AnimViewController* AnimViewControllerStat = nullptr;
        std::vector<Platform::Image*> ImgWaterfallAnimationStatList;
        Platform::SceneObject* GoClickBlocker = nullptr;
        Platform::SceneObject* GoLb[DECORATIONS] = {};
        UI::Controls::KButton* BtnHide = nullptr;
    };
    GameEndLeaderboardResultsPopup();
    ~GameEndLeaderboardResultsPopup() override;
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    const LeaderboardEntityPanelController* TableController() const {
        return _leaderboardEntityPanelController.get();
    }
    const LeaderboardLerpAnimationEntityPanelController* LerpPanelController() const {
        return _leaderboardLerpAnimationEntityPanelController.get();
    }
    bool IsDataSectionInitialized() const { return _isDataSectionInitialized; }

    void RefreshTimer();
    void OnBtnHideClicked();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void Init();
    void InitLeaderboardTypeImages();
    void InitWaitingResponse();
    void InitDataSection();
    void OnStatAnimationFinished();
    void PlayAmountPopIn();
    void PlayHeaderBounce();
    void PlayStatWaterfallAnimation();
    void PlaySingleStatWaterfallAnimation(Platform::Image* icon, int index, int count);
    void OnStatIconLanded(int index, int count);
    void OnPlayerEntityShineFinished();
    void OnAllAnimationsFinished();
    void OnCachedPlayerEntryUpdated();
    Platform::Image* GetImgStatGlow() const;

    SceneReferences _references;
    std::unique_ptr<LeaderboardEntityPanelController> _leaderboardEntityPanelController;
    std::unique_ptr<LeaderboardLerpAnimationEntityPanelController>
        _leaderboardLerpAnimationEntityPanelController;
    bool _isStatMoveAndScaleAnimPlayed = false;
    bool _isAmountShown = false;
    bool _isDataSectionInitialized = false;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Events
