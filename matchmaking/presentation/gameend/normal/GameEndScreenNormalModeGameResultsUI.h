#pragma once

#include <functional>
#include <optional>

#include "common/BoxConfigData.h"
#include "framework/core/KBehaviour.h"
#include "framework/core/KBehaviourData.h"
#include "framework/core/KEventHandler.h"
#include "common/CourtConfigData.h"
#include "common/GameStatsData.h"
#include "game/application/modules/GameScoreModule.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenResult.h"
#include "platform/core/Lifetime.h"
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

struct GameEndScreenNormalModeGameResultsUIData : Core::Behaviours::KBehaviourData {
    // Its Winner decides won or lost (a tie is the opponent's).
    Data::GameStatsData GameStatsData;
    Data::CourtConfigInfoData CourtConfigInfoData;
    Game::GameScoreData PlayerScore;
    Game::GameScoreData OpponentScore;
    // The box shown; none when there is none to show.
    std::optional<Data::TimedBoxConfigData> TimedBoxConfigData;
};

// The results panel of the normal end screen: the win or lose banner, both scores and the
// frame in green or red, the coin or ring reward with the experience, and the box the match
// dropped with its name and rarity. Which blocks show comes from a list of result kinds and
// the app state's box fields (RefreshState): after the tutorial the box block waits, hidden,
// for an end-match reply that names the box, and a failed reply hides it for good.
class GameEndScreenNormalModeGameResultsUI
    : public Core::Behaviours::KBehaviour<GameEndScreenNormalModeGameResultsUIData> {
public:
    using BorderedText = Components::UI::BorderedTextUIComponent;

    static constexpr const char* WIN_HEX = "#0DBF00";
    static constexpr const char* LOSE_HEX = "#E83E0B";
    static constexpr const char* CLICK_CLIP = "CommonButton_SfxAudioData";
    // The box button's object names while the tutorial's box part runs: the tutorial overlay
    // finds the button by them.
    static constexpr const char* TUTORIAL_BOX_UNLOCK_NAME = "Btn_BoxSlot_TutorialBoxUnlock";
    static constexpr const char* TUTORIAL_BOX_OPEN_NAME = "Btn_BoxSlot_TutorialBoxOpen";

    Core::KEventHandler<> OnBtnBoxClickedEvent;
    Core::KEventHandler<> OnBoxArriveAnimationCompletedEvent;

    struct SceneReferences {
        Platform::SceneObject* ImgYouWin = nullptr;
        Platform::SceneObject* ImgYouLose = nullptr;
        Platform::Image* ImgFrame = nullptr;
        BorderedText* TxtPlayerScore = nullptr;
        BorderedText* TxtOpponentScore = nullptr;
        BorderedText* TxtSeperator = nullptr;
        BorderedText* TxtRewardCoin = nullptr;
        BorderedText* TxtRewardRing = nullptr;
        BorderedText* TxtRewardXp = nullptr;
        Platform::SceneObject* GoRewardContainer = nullptr;
        Platform::SceneObject* GoCoinAndRingAndXpRewardContainer = nullptr;
        Platform::SceneObject* GoCoinRewardContainer = nullptr;
        Platform::SceneObject* GoRingRewardContainer = nullptr;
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

    // Shows the blocks the list asks for, as far as the box fields allow.
    void RefreshState(const GameEndScreenResultList& list);
    // The dropped box was opened on this screen: its block never shows again.
    void DroppedBoxRewardClaimed() { _didDroppedBoxRewardClaimed = true; }
    // The experience text's animation is over: the first block never shows again.
    void CoinAndRingAndXpAnimationsFinished() { _didCoinAndRingAndXpAnimationsFinished = true; }
    const GameEndScreenResultList& ActiveResultList() const { return _activeResultList; }
    bool DidCoinAndRingAndXpAnimationsFinished() const { return _didCoinAndRingAndXpAnimationsFinished; }

    // --- the panel's own animations ---
    // The experience text pops to "0" (0.8 s); then the first block counts as finished, so
    // the next RefreshState leaves it out.
    void PlayXpTextAnimation();
    // The coin reward text counts from the court's reward gold down to 0 (0.8 s).
    void PlayRewardCoinAnimation();
    // The ring reward text counts from the court's ring reward down to 0 (0.5 s), then
    // `onCompleted`.
    void PlayRewardRingAnimation(std::function<void()> onCompleted);
    // The won box flies into the slot at `slotPosition` (a world position, 0.5 s).
    void PlayMoveBoxToSlotAnimation(Platform::Vec2 slotPosition);

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    bool IsWon() const;
    // The box block's list, then its drawing when the box may be drawn.
    void ShowBox();
    void SetBoxState();
    void OnBtnBoxClicked();
    void OnBoxArriveAnimationFinished(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnMatchmakingEndMatchRequestSucceeded(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnMatchmakingEndMatchRequestFailed(Core::KEventSender sender, const Core::KEventArgs& e);

    SceneReferences _references;
    bool _didCoinAndRingAndXpAnimationsFinished = false;
    bool _didDroppedBoxRewardClaimed = false;
    GameEndScreenResultList _activeResultList;
    // The shown panel's: the box arrival and the end-match replies.
    Platform::Subscriptions _subscriptions;
    bool _isClickSubscribed = false;
};

}  // namespace Tessaly::Swishvale::Matchmaking
