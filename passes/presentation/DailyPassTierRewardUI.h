#pragma once

#include <string>

#include "framework/core/KBehaviour.h"
#include "passes/presentation/DailyPassTierRewardUIData.h"

namespace Tessaly::Platform {
class CanvasGroup;
class Image;
class SceneObject;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Passes {

// A tier row's reward: the gem, gold or box widget made anew from its template on every show,
// and the state over it. A completed tier whose unlock animation has not played in this cycle
// plays it once (the flag is saved at once) and then shows the reward unlocked; a claimed
// reward is drawn at 0.66 opacity; a locked one under the lock.
class DailyPassTierRewardUI : public Tessaly::Core::Behaviours::KBehaviour<Data::DailyPassTierRewardUIData> {
public:
    static constexpr float CLAIMED_ALPHA = 0.66f;
    // The lock animation's clip event at its end.
    static constexpr const char* LOCK_ANIMATION_END = "OnLockAnimationEnd";

    struct SceneReferences {
        Platform::SceneObject* LockedOverlay = nullptr;
        Platform::CanvasGroup* RewardGroup = nullptr;
        Platform::SceneObject* ImgLock = nullptr;
        // Its animation player's default clip plays whenever it is shown.
        Platform::SceneObject* LockAnimation = nullptr;
        std::string GemTemplate;
        std::string GoldTemplate;
        std::string BoxTemplate;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    // Runs on show, on refresh and when the lock animation ends.
    void SetState();
    void OnLockAnimationEnded();

protected:
    void OnShow() override;
    void OnRefresh() override { SetState(); }
    void OnHide() override;

private:
    void BuildContent();
    void ClearContent();

    SceneReferences _references;
    bool _listening = false;
};

}  // namespace Tessaly::Swishvale::Passes
