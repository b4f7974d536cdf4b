#pragma once

#include <functional>
#include <memory>

#include "events/presentation/leaderboard/LeaderboardEntityDrawing.h"
#include "events/presentation/leaderboard/LeaderboardEntityModel.h"
#include "framework/core/KController.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class AnimationPlayer;
class Image;
class SceneObject;
class Transform;
}  // namespace Tessaly::Platform
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::Swishvale::Events {

// One animated row of the match end: a leaderboard row (its separator unused) at a slot of
// the panel, counted from the top from 0.
class LeaderboardLerpAnimationEntityModel : public LeaderboardEntityModel {
public:
    int Index = 0;
};

struct LeaderboardLerpAnimationEntityReferences {
    // The row's look; its avatar is the character picture.
    LeaderboardEntityReferences Row;
    // Per kind, in the kinds' order.
    Platform::Weak<Platform::Image> ImgStatGlow[4];
    Platform::Weak<Platform::SceneObject> RtStatShine[4];
    Platform::Weak<Platform::SceneObject> GoStatMask[4];
    Platform::Weak<Platform::SceneObject> GoVFXLightsContainer;
    Platform::Weak<Platform::AnimationPlayer> Animator;
};

// "LeaderboardLerpAnimationEntityView": drawn like a table row, but an own Ring row without
// rings still shows its values. It counts its statistic up with a bounce, shines, pops out
// of the table (on a canvas of its own over it, "AppFront" 100) and back in, then shows its
// lights for 1.5 s. The two clips end with hooks that tell it they ended; a clip without its
// hook leaves the climb where it is.
class LeaderboardLerpAnimationEntityView : public Tessaly::Mvc::KView<LeaderboardLerpAnimationEntityModel> {
public:
    static constexpr const char* TEMPLATE_NAME = "LeaderboardLerpAnimationEntityView";
    static constexpr const char* POP_OUT_ANIMATION = "PopOutAnimation";
    static constexpr const char* POP_IN_ANIMATION = "PopInAnimation";
    static constexpr const char* POP_OUT_COMPLETED_HOOK = "OnPopOutAnimationCompleted";
    static constexpr const char* POP_IN_COMPLETED_HOOK = "OnPopInAnimationCompleted";
    static constexpr const char* CLIMB_SORTING_LAYER = "AppFront";
    static constexpr int CLIMB_SORTING_ORDER = 100;
    static constexpr float LIGHTS_SECONDS = 1.5f;
    static constexpr float COUNT_SECONDS = 2.0f;
    static constexpr float SHINE_FADE_SECONDS = 0.2f;
    static constexpr float SHINE_SWEEP_SECONDS = 0.5f;
    static constexpr float SHINE_REACH = 150.0f;

    Core::KEventHandler<> OnPopOutAnimationCompletedEvent;
    Core::KEventHandler<> OnAllAnimationsCompletedEvent;

    void SetSceneReferences(const LeaderboardLerpAnimationEntityReferences& references);
    const LeaderboardLerpAnimationEntityReferences& References() const { return _references; }

    void Init();
    Components::UI::BorderedTextUIComponent* GetTxtStat() const;
    Platform::Image* GetImgStat() const;
    Platform::Image* GetImgStatGlow() const;
    Platform::SceneObject* GetGOStatMask() const;
    Platform::SceneObject* GetRTStatShine() const;
    float GetHeight() const;

    void PlayStatBounceAnimation();
    void PlayStatTextAnimation(int playerNewStatAmount);
    void PlayStatShineAnimation(std::function<void()> onComplete);
    void PlayPopOutAnimation();
    void PlayPopInAnimation();
    void OnPopOutAnimationCompleted();
    void OnPopInAnimationCompleted();

protected:
    void OnShow() override { Init(); }
    void OnRefresh() override;
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}

private:
    // The kind's slot in the per-kind parts: KingsCup's for a kind outside the four.
    int KindSlot() const;

    LeaderboardLerpAnimationEntityReferences _references;
    Platform::Weak<Platform::Behaviour> _climbCanvas;
};

class LeaderboardLerpAnimationEntityController
    : public Tessaly::Mvc::KController<LeaderboardLerpAnimationEntityModel,
                                       LeaderboardLerpAnimationEntityView> {
public:
    Core::KEventHandler<> OnPopOutAnimationCompletedEvent;
    Core::KEventHandler<> OnAllAnimationsCompletedEvent;

    void PlayStatBounceAndTextAnimation(int playerNewStatAmount);
    void PlayStatShineAnimation(std::function<void()> onComplete);
    void PlayPopOutAnimation();
    void PlayPopInAnimation();
    Platform::Transform* GetStatImgTransform() const;
    float GetHeight() const;

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override { _subscriptions.Clear(); }

private:
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Events
