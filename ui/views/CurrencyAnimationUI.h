#pragma once

#include "framework/core/KBehaviour.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Lifetime.h"
#include "ui/views/CurrencyAnimationUIData.h"

namespace Tessaly::Platform {
class Canvas;
class Routine;
class SceneObject;
}  // namespace Tessaly::Platform

namespace Tessaly::UI::Views {

class CurrencyAnimationItemUI;

// The layer the flying coins and gems are drawn on, over the lobby, the match and the
// popups. The caller sets its Data and calls PlayCurrencyAnimation: items leave one every
// 0.05 s, each taken from the app pool. Each scene's initializer calls SetCamera when its
// scene starts, so the layer draws with that scene's camera. It survives scene loads; a
// later copy destroys its own object and the first stays the instance.
//
// Two streams may run at once: they share the pool and the layer's current Data, which
// each stream reads afresh for every item.
class CurrencyAnimationUI : public Core::Behaviours::KBehaviour<CurrencyAnimationUIData> {
public:
    static constexpr const char* SORTING_LAYER = "ParticleFront";
    static constexpr int SORTING_ORDER = 1000;
    // Seconds between two items of a stream (and before the first).
    static constexpr float ITEM_DELAY = 0.05f;

    // The live layer, or nullptr.
    static CurrencyAnimationUI* Instance() { return _instance.Get(); }

    // "CurrencyAnimationUI": its canvas and the content object the flying items go under.
    // The init scene places it (it may also be placed on a loaded scene).
    static const Mvc::KViewTemplate TEMPLATE;

    // Binds the canvas to the scene's main camera, on the sorting layer "ParticleFront" with
    // order 1000.
    void SetCamera();
    // Starts a stream with the current Data.
    void PlayCurrencyAnimation();
    // Takes an item from the pool, puts it under the content object at scale 1 and sets its
    // path from the Data's start to its end; nullptr (with a log line) when the pool hands
    // out none or the Data's objects are gone.
    CurrencyAnimationItemUI* GetAnimationItemUI();

    // --- scene references, set by the scene builder ---
    void SetSceneReferences(Platform::Canvas* canvas, Platform::SceneObject* transformContent);
    Platform::Canvas* Canvas() const { return _canvas.Get(); }
    Platform::SceneObject* TransformContent() const { return _transformContent.Get(); }

protected:
    void OnCreate() override;
    void OnShow() override {}
    void OnRefresh() override {}
    void OnHide() override {}

private:
    Platform::Routine PlayCurrencyAnimationRoutine(float delay);

    static inline Platform::Weak<CurrencyAnimationUI> _instance;

    Platform::Weak<Platform::SceneObject> _transformContent;
    Platform::Weak<Platform::Canvas> _canvas;
};

}  // namespace Tessaly::UI::Views
