/*
 * Builds the overlay as a small object tree under its root, then shows and hides it by switching
 * one child, the content. The active flag changes in the same calls as that child.
 */
#include "app/LoadingView.h"

#include "framework/core/KSceneSingleton.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/controls/ScreenBuilder.h"

namespace Tessaly::Swishvale::App {
namespace {

// Over popups and the lobby, under the scene transition.
constexpr int SORTING_ORDER = 90;

void BuildLoadingView(Platform::SceneObject& root) {
    using Screen = UI::Controls::ScreenBuilder;
    Screen::Canvas(root, "AppFront", SORTING_ORDER);
    // The dimmed full-screen image takes every tap, so nothing under it can be pressed.
    Platform::SceneObject& content =
        Screen::Cover(root, {.name = "Content", .color = {0.0f, 0.0f, 0.0f, 0.6f}})->Object();
    // The label is a child of the content, so it appears and disappears together with the dimmed
    // image.
    Platform::RectTransform* label = Platform::RectTransform::Create(content, "Label");
    label->SetSizeDelta({600.0f, 120.0f});
    auto* text = label->Object().AddBehaviour<Platform::Text>();
    text->SetText("Loading...");
    text->SetFontSize(56.0f);
    // The view sits on the root, not on the content it switches, so hiding the content does not
    // deactivate the view's own object.
    root.AddBehaviour<LoadingView>()->SetContent(&content);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate LoadingView::TEMPLATE{"LoadingView", &BuildLoadingView};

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
    // The content is held weakly: once it is destroyed, show and hide still change the flag but
    // switch nothing.
    if (Platform::SceneObject* content = _goContent.Get()) content->SetActive(active);
}

}  // namespace Tessaly::Swishvale::App
