#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/core/KEventHandler.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Platform {
class SceneObject;
class Tween;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Matchmaking {

// The motion of a search screen: the menu showing, the search with its random wait, the
// opponent found. `Init` puts every animated element at its start (the side blocks off
// screen to the left and right, the name plates above it, the labels and badges hidden), then
// the view calls `PlayMenuShowAnimation`, and everything else follows from delayed calls and
// tweens on the frame clock. `OnAnimationsFinishedEvent` tells the view when its part is over.
//
// The blocks' start offsets are scene units derived from pixels (width / 200 sideways,
// (2 x height - y) / 200 up): with the canvas drawn through a camera of orthographic size 5.4
// at 1080 pixels (100 pixels a unit) they move the blocks and plates just beyond the edges.
// The elements rest at anchored position (0, 0) in their holders, which is where every slide
// ends, so each show starts from the same offsets. Nothing of a show is stopped or undone.
class OpponentSearchAnimationController : public Platform::Behaviour {
public:
    using Element = Platform::SceneObject;

    static constexpr const char* SFX_OPPONENT_SEARCH = "LobbyMatchMakingOpponentSearch_SfxAudioData";
    static constexpr const char* SFX_OPPONENT_FOUND = "LobbyMatchMakingOpponentFound_SfxAudioData";
    static constexpr const char* SFX_COIN_MOVE = "LobbyMatchMakingCoinMove_SfxAudioData";
    // The search lasts a real number of seconds drawn from this range, both ends included.
    static constexpr float MIN_SEARCH_SECONDS = 2.0f;
    static constexpr float MAX_SEARCH_SECONDS = 5.0f;
    static constexpr int ANIMATED_STAT_COUNT = 3;

    Core::KEventHandler<> OnAnimationsFinishedEvent;

    struct SceneReferences {
        Element* PlayerContainer = nullptr;
        Element* PlayerNameContainer = nullptr;
        Element* OpponentContainer = nullptr;
        Element* OpponentSearchBallContainer = nullptr;
        Element* OpponentNameContainer = nullptr;
        Element* OpponentCharacterContainer = nullptr;
        // The first three are animated, in order (the 1-, 2- and 3-point rates).
        std::vector<Element*> OpponentStatContainers;
        Element* OpponentWinStreakContainer = nullptr;
        Element* OpponentSearchingContainer = nullptr;
        Element* RewardsContainer = nullptr;
        Element* TotalRewardPoolContainer = nullptr;
        Element* VsContainer = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    // Every animated element to its start state, then the derived controller's own.
    void Init();
    virtual void PlayMenuShowAnimation() = 0;

protected:
    virtual void OnInit() {}
    // Plays the opponent's reveal; runs only as the search's delayed call.
    virtual void PlayOpponentFoundAnimation() = 0;

    // Raises OnAnimationsFinishedEvent (with a warning when nobody listens); a delayed call.
    void AnimationsFinished();
    void PlayNameAnimation(Element* nameContainer);
    void PlayLabelBounceAnimation(Element* container, float delay);
    void PlayBounceAnimation(Element* container, float delay);
    void PlayOpponentCharacterAnimation();
    void PlayOpponentStatAnimation();
    // The reward element bounces in, the total-reward pool 0.2 s after it.
    void PlayRewardsShowAnimation();
    // The menu show's steps both screens share: badge and indicator at scale 0, the blocks
    // sliding in, the player's plate dropping in.
    void PlayBlocksShowAnimation();
    // Sound, indicator and ball, then the found moment after the random wait.
    void PlayOpponentSearchAnimation();
    // The found moment's first steps both screens share: sounds, indicator and ball hidden,
    // the win-streak badge scaled in.
    void PlayOpponentFoundStart();
    // Slides a container's anchored position to (0, 0) with the out-quart ease; nullptr
    // without a container.
    static std::shared_ptr<Platform::Tween> SlideHome(Element* container, float duration);

    // After `seconds` of scaled frame time, unless this controller is gone by then.
    void CallLater(float seconds, std::function<void()> action);
    static void PlaySfx(const char* key);
    static void StopSfx(const char* key);

    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Matchmaking
