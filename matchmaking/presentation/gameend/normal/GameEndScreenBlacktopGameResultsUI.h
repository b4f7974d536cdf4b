#pragma once

#include <optional>

#include "common/BlacktopCourtConfigData.h"
#include "common/BoxConfigData.h"
#include "common/GameStatsData.h"
#include "framework/core/KBehaviour.h"
#include "framework/core/KBehaviourData.h"
#include "framework/core/KEventHandler.h"
#include "game/application/modules/GameScoreModule.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenResult.h"
#include "platform/core/Subscriptions.h"
#include "platform/scene/Math.h"

namespace Tessaly::Platform {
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

namespace Tessaly::Swishvale::Matchmaking {

struct GameEndScreenBlacktopGameResultsUIData : Core::Behaviours::KBehaviourData {
    Data::GameStatsData GameStatsData;
    Data::BlacktopCourtConfigData CourtConfigData;
    Game::GameScoreData PlayerScore;
    Game::GameScoreData OpponentScore;
    std::optional<Data::TimedBoxConfigData> TimedBoxConfigData;
};

// The Blacktop end screen's results panel: as the normal one, with the experience alone in
// the first block, no tutorial box, and the box's waiting indicator exactly while the
// end-match reply is outstanding. Its box arrival is not followed.
class GameEndScreenBlacktopGameResultsUI
    : public Core::Behaviours::KBehaviour<GameEndScreenBlacktopGameResultsUIData> {
public:
    using BorderedText = Components::UI::BorderedTextUIComponent;
    static constexpr const char* CLICK_CLIP = "CommonButton_SfxAudioData";

    Core::KEventHandler<> OnBtnBoxClickedEvent;
    // Never raised: the Blacktop screen does not wait for the box's arrival.
    Core::KEventHandler<> OnBoxArriveAnimationCompletedEvent;

    struct SceneReferences {
        Platform::SceneObject* ImgYouWin = nullptr;
        Platform::SceneObject* ImgYouLose = nullptr;
        Platform::Image* ImgFrame = nullptr;
        BorderedText* TxtPlayerScore = nullptr;
        BorderedText* TxtOpponentScore = nullptr;
        BorderedText* TxtSeperator = nullptr;
        BorderedText* TxtRewardXp = nullptr;
        Platform::SceneObject* GoRewardContainer = nullptr;
        Platform::SceneObject* GoXpRewardContainer = nullptr;
        Platform::SceneObject* GoBoxRewardContainer = nullptr;
        Platform::SceneObject* GoBoxContainer = nullptr;
        Platform::SceneObject* GoSeperator = nullptr;
        Platform::Image* ImgBox = nullptr;
        Platform::Image* ImgBoxMask = nullptr;
        Platform::Text* TxtBoxName = nullptr;
        Platform::Text* TxtRarity = nullptr;
        Platform::Image* BoxTitleBorder = nullptr;
        UI::Controls::KButton* BtnBox = nullptr;
        Platform::SceneObject* GoWaitingResponse = nullptr;
        UI::Views::AnimViewController* AnimViewControllerBoxContainer = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    void RefreshState(const GameEndScreenResultList& list);
    const GameEndScreenResultList& ActiveResultList() const { return _activeResultList; }

    // Set by the Blacktop screen's controller and by the experience animation.
    bool _didCoinAndXpAnimationsFinished = false;
    bool _didDroppedBoxRewardClaimed = false;

    // The experience text pops to "0" (0.8 s); then the first block counts as finished.
    void PlayXpTextAnimation();
    // The won box flies into the slot at `slotPosition` (a world position, 0.5 s).
    void PlayMoveBoxToSlotAnimation(Platform::Vec2 slotPosition);

    // The Blacktop module's end-match answers, heard while shown.
    void OnBlacktopEndMatchRequestSucceeded(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnBlacktopEndMatchRequestFailed(Core::KEventSender sender, const Core::KEventArgs& e);

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    bool IsWon() const;
    void ShowBox();
    void SetBoxState();
    void OnBtnBoxClicked();

    SceneReferences _references;
    GameEndScreenResultList _activeResultList;
    bool _isClickSubscribed = false;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Matchmaking
