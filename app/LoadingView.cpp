#include "app/LoadingView.h"

#include "framework/core/KSceneSingleton.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

namespace Tessaly::Swishvale::App {
namespace {

// Over popups and the lobby, under the scene transition.
constexpr int SORTING_ORDER = 90;

}  // namespace

LoadingView* LoadingView::Create(Platform::Scene& scene) {
    Platform::SceneObject* root = scene.CreateObject("LoadingView");
    auto* canvas = root->AddBehaviour<Platform::Canvas>();
    canvas->SetSortingLayer("AppFront");
    canvas->SetSortingOrder(SORTING_ORDER);
    Platform::RectTransform* content = Platform::RectTransform::Create(*root, "Content");
    content->Stretch();
    // The dimmed full-screen image takes every tap, so nothing under it can be pressed.
    content->Object().AddBehaviour<Platform::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.6f});
    Platform::RectTransform* label = Platform::RectTransform::Create(content->Object(), "Label");
    label->SetSizeDelta({600.0f, 120.0f});
    auto* text = label->Object().AddBehaviour<Platform::Text>();
    text->SetText("Loading...");
    text->SetFontSize(56.0f);
    auto* view = root->AddBehaviour<LoadingView>();
    view->SetContent(&content->Object());
    return view;
}

void LoadingView::OnCreate() {
    if (!Core::ClaimSceneSingleton(_instance, this, Core::SingletonScope::KeptAcrossLoads)) return;
    SetContentActive(false);
}

void LoadingView::ShowLoading() {
    _isLoadingActive = true;
    SetContentActive(true);
}

void LoadingView::HideLoading() {
    _isLoadingActive = false;
    SetContentActive(false);
}

void LoadingView::SetContentActive(bool active) {
    if (Platform::SceneObject* content = _goContent.Get()) content->SetActive(active);
}

}  // namespace Tessaly::Swishvale::App
