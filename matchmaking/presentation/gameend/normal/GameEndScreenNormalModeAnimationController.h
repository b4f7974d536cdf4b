#pragma once

#include <functional>
#include <string>
#include <vector>

#include "matchmaking/presentation/gameend/normal/GameEndScreenAnimationController.h"

namespace Tessaly::Platform {
class Transform;
}

namespace Tessaly::Swishvale::Matchmaking {

// The normal end screen's show, with its coin or ring block, and the flights of the coin and
// ring icons to their counters. The icons rest hidden; each flight shows an icon as it sets
// off and hides it where it lands (0.25 s later).
class GameEndScreenNormalModeAnimationController : public GameEndScreenAnimationController {
public:
    static constexpr const char* SFX_COIN_MOVE = "LobbyMatchMakingCoinMove_SfxAudioData";
    // The icons set off one after the other, this many seconds apart.
    static constexpr float ICON_STAGGER = 0.05f;
    static constexpr float MOVE_DURATION = 0.25f;

    struct ModeReferences {
        Element* RewardsCoinContainer = nullptr;
        // The coin icons that fly, in order.
        std::vector<Element*> RewardAnimatedCoinList;
        Element* RewardsRingContainer = nullptr;
        // The ring icons that fly, in order; each carries an image that fades out on the way.
        std::vector<Element*> RewardAnimatedRingList;
    };
    void SetModeReferences(const ModeReferences& references) { _mode = references; }
    const ModeReferences& GetModeReferences() const { return _mode; }

    // From the call, which comes as the match-end screen's fade ends: the score block at
    // once, the rewards title at 0.5 s, the background at 0.7 s, the rewards group fading in
    // from 0.8 s to 1.1 s, the coin block ("Crown" board) or the ring block ("Ring" board) at
    // 0.9 s, the experience block at 1.1 s, and OnAnimationsFinishedEvent at 2.0 s.
    void PlayScreenShowAnimation(Common::UserType winner, const std::string& firstLeaderboardName);
    // The coin clip, then every coin icon to where `target` is now.
    void PlayCoinAnimation(Platform::Transform* target);
    // The coin clip, the target swelling to 1.3, every ring icon to where `target` is now,
    // fading on the way; `onCompleted` runs once, when the last ring has landed (at once when
    // there is no ring to fly or nowhere to fly to).
    void PlayRingAnimation(Platform::Transform* target, std::function<void()> onCompleted);
    void PlaySfxCoinMove();
    // Moves `moving` to the world position `target` has now, over 0.25 s after `delay` s
    // (default ease); shown as it sets off, hidden where it lands, then `onCompleted`.
    void RTMoveAnimation(Element* moving, Platform::Transform* target, float delay,
                         std::function<void()> onCompleted = nullptr);

protected:
    void OnInit() override;

private:
    void OnRingMoveAnimationCompleted();

    ModeReferences _mode;
    // The callback of the last ring flight; taken out when it runs, so it runs once.
    std::function<void()> _onRingMoveAnimationsCompleted;
};

}  // namespace Tessaly::Swishvale::Matchmaking
