#pragma once

#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Math.h"

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::Swishvale::Cards {

// The card-burn screen's gem flight: every gem image appears where the gems start, waits
// 0.4 s, scatters for 0.5 s to its position times a random 0.7 to 1.5, then the gems leave
// 0.1 s apart (gem i after i x 0.1 s) and fly 0.6 s each to the gem icon (a random ±0.2 world
// units up or down); each arrival bounces the icon and shows the current gem balance.
class CardBurnCurrencyAnimController : public Platform::Behaviour {
public:
    static constexpr float SCATTER_DELAY = 0.4f;
    static constexpr float SCATTER_DURATION = 0.5f;
    static constexpr float SCATTER_MIN = 0.7f;
    static constexpr float SCATTER_MAX = 1.5f;
    static constexpr float LEAVE_INTERVAL = 0.1f;
    static constexpr float FLY_DURATION = 0.6f;
    static constexpr float END_SPREAD = 0.2f;
    // The icon's bounce: scale 1.3 in 0.25 s (OutExpo), 1 in 0.2 s (InExpo), 1.1 in 0.1 s
    // (OutExpo), 1 in 0.1 s (InExpo).
    struct BounceStep {
        float Scale;
        float Duration;
        bool OutExpo;
    };
    static constexpr BounceStep BOUNCE[] = {
        {1.3f, 0.25f, true}, {1.0f, 0.2f, false}, {1.1f, 0.1f, true}, {1.0f, 0.1f, false}};

    struct SceneReferences {
        Platform::SceneObject* GemDisappearPoint = nullptr;
        std::vector<Platform::SceneObject*> GemAnimatedImages;
        Platform::SceneObject* RectGemContainer = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references);

    void Init() {}
    void DeInit() {}

    // Flies every gem image to `position` (world).
    void PlayGemAnimation(Platform::Vec3 position);
    // The same towards the gem icon.
    void PlayCardBurnGemAnimation();
    void GemAnimation(Platform::SceneObject* gem, Platform::Vec3 position, float delay);
    void PlayRewardGemBounceAnimation();

    Platform::SceneObject* GemDisappearPoint() const { return _gemDisappearPoint.Get(); }
    const std::vector<Platform::Weak<Platform::SceneObject>>& GemImages() const {
        return _gemAnimatedImageList;
    }

private:
    Platform::Weak<Platform::SceneObject> _gemDisappearPoint;
    std::vector<Platform::Weak<Platform::SceneObject>> _gemAnimatedImageList;
    Platform::Weak<Platform::SceneObject> _rectGemContainer;
};

}  // namespace Tessaly::Swishvale::Cards
