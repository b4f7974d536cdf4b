/*
 * Sends a stream of currency items from a start object to an end object on one canvas layer.
 * PlayCurrencyAnimation starts a routine that waits, reads the current Data, gets a pooled item
 * with its path already set from GetAnimationItemUI, and starts its flight. Data has to be set
 * before the stream starts, because the loop ends at once without it. The canvas and content
 * object are held weakly and looked up again at each use.
 */
#include "ui/views/CurrencyAnimationUI.h"

#include <algorithm>
#include <memory>

#include "framework/core/KMissing.h"
#include "framework/core/KSceneSingleton.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/routines/Routine.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "platform/widgets/Canvas.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/views/AppPoolContainer.h"
#include "ui/views/CurrencyAnimationItemUI.h"

namespace Tessaly::UI::Views {

const Mvc::KViewTemplate CurrencyAnimationUI::TEMPLATE{
    "CurrencyAnimationUI", [](Platform::SceneObject& root) {
        using Screen = Controls::ScreenBuilder;
        Platform::Canvas* canvas = Screen::Canvas(root, SORTING_LAYER, SORTING_ORDER);
        Platform::SceneObject& content = Screen::Fill(root, "Content");
        root.AddBehaviour<CurrencyAnimationUI>()->SetSceneReferences(canvas, &content);
    }};

void CurrencyAnimationUI::SetSceneReferences(Platform::Canvas* canvas,
                                             Platform::SceneObject* transformContent) {
    _canvas = canvas;
    _transformContent = transformContent;
}

void CurrencyAnimationUI::OnCreate() {
    Core::ClaimSceneSingleton(_instance, this, Core::SingletonScope::KeptAcrossLoads);
}

void CurrencyAnimationUI::SetCamera() {
    Platform::Canvas* canvas = _canvas.Get();
    if (canvas == nullptr) {
        Platform::Log::Error("[CurrencyAnimationUI] - SetCamera: no canvas");
        return;
    }
    Platform::Camera* camera = Platform::Camera::Main();
    if (camera == nullptr)
        Platform::Log::Info("[CurrencyAnimationUI] - SetCamera: the scene has no main camera");
    // A null camera is passed on as well; only a missing canvas ends the method early.
    canvas->SetWorldCamera(camera);
    canvas->SetSortingLayer(SORTING_LAYER);
    canvas->SetSortingOrder(SORTING_ORDER);
}

void CurrencyAnimationUI::PlayCurrencyAnimation() {
    StartRoutine(PlayCurrencyAnimationRoutine(ITEM_DELAY));
}

Platform::Routine CurrencyAnimationUI::PlayCurrencyAnimationRoutine(float delay) {
    // The routine lives on this layer and stops with it, so `this` stays valid in here.
    // Item n is due n x delay after the call: each wait runs to its own due time, so the
    // frames' overshoot past each wait does not add up along the stream.
    const double begun = Platform::Engine::Current().Time();
    int count = 0;
    // The amount is read again on each pass while count carries over: if Data is replaced after 5
    // items by one asking for 3, the loop ends there.
    while (Data() && count < Data()->CurrencyAnimationItemAmount) {
        // With a delay of 0.05, the first item is due at 0.05 and the second at 0.10; if the first
        // wait ends at 0.06, the second lasts only 0.04.
        const double due = begun + static_cast<double>(delay) * (count + 1);
        co_await Platform::WaitForSeconds(std::max(0.0, due - Platform::Engine::Current().Time()));
        // Data may have been cleared during the wait, so it is tested again before it is read.
        if (!Data()) break;
        const AnimationCurrencyType type = Data()->Type;
        // Without an item (logged where it was asked for) the stream goes on one short.
        if (CurrencyAnimationItemUI* item = GetAnimationItemUI()) item->PlayCoinPathAnimation(type);
        ++count;
    }
}

CurrencyAnimationItemUI* CurrencyAnimationUI::GetAnimationItemUI() {
    const std::shared_ptr<CurrencyAnimationUIData>& data = Data();
    Platform::SceneObject* start = data ? data->StartPosition.Get() : nullptr;
    Platform::SceneObject* end = data ? data->EndPosition.Get() : nullptr;
    // Both ends are checked before the pool is asked, so no item is taken out that could not fly.
    if (start == nullptr || end == nullptr) {
        Platform::Log::Info(
            "[CurrencyAnimationUI] - GetAnimationItemUI: the stream's start or end is gone, skipped");
        return nullptr;
    }
    AppPoolContainer* pools = AppPoolContainer::Instance();
    if (pools == nullptr) {
        Core::Missing("CurrencyAnimationUI", "GetAnimationItemUI", "AppPoolContainer");
        return nullptr;
    }
    CurrencyAnimationItemUI* item = pools->GetCurrencyAnimationItem();
    if (item == nullptr) {
        Platform::Log::Info("[CurrencyAnimationUI] - GetAnimationItemUI: the pool has no free item, skipped");
        return nullptr;
    }
    item->Object().SetParent(_transformContent.Get(), false);
    // Set on each take, so a scale left over from an earlier flight does not carry into this one.
    item->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    item->InitPath(start->GetTransform(), end->GetTransform());
    return item;
}

}  // namespace Tessaly::UI::Views
