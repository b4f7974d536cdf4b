#pragma once

#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "passes/presentation/SeasonPassTierEntityModel.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class RectTransform;
class SceneObject;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Passes {

class SeasonPassTierEntityProgressUI;

// A tier row "SeasonPassTierEntityView": the progress widget between the free track above
// and the premium track below, each with the parent of its reward container, its background
// strip (reaching to the screen's top or bottom edge) and its dimming overlay.
class SeasonPassTierEntityView : public Tessaly::Mvc::KView<SeasonPassTierEntityModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "SeasonPassTierEntityView"
    // Screen pixels per world unit.
    static constexpr float PIXELS_PER_UNIT = 100.0f;

    Core::KEventHandler<> OnBtnSkipTierClickedEvent;
    Core::KEventHandler<> OnProgressUITierCompletedAnimationFinishedEvent;

    struct SceneReferences {
        SeasonPassTierEntityProgressUI* ProgressUI = nullptr;
        Platform::SceneObject* FreePassContainer = nullptr;
        Platform::SceneObject* PremiumPassContainer = nullptr;
        Platform::RectTransform* FreePassBgContainer = nullptr;
        Platform::RectTransform* PremiumPassBgContainer = nullptr;
        Platform::SceneObject* GoFreePassBgOverlay = nullptr;
        Platform::SceneObject* GoPremiumPassBgOverlay = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    // The free strip from its place up to the screen's top edge, the premium strip from the
    // bottom edge up to its place; `screenHeight` in pixels.
    static void SizeStrips(Platform::RectTransform* free, Platform::RectTransform* premium,
                           float screenHeight);

protected:
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void InitBgContainers();

    SceneReferences _references;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Passes
