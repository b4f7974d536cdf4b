/*
 * Fills and shows the update popup and turns a press of its button into a request for the store
 * page followed by quitting. The widgets are held through weak references handed in by the scene
 * builder, so each use fetches the pointer again and skips a widget that is gone.
 */
#include "app/init/ForceUpdateView.h"

#include "app/init/UrlConfig.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/device/Device.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::App {

void ForceUpdateView::SetSceneReferences(UI::Controls::KButton* btnUpdate, BorderedText* firstHeader,
                                         BorderedText* secondHeader, Platform::Canvas* canvas) {
    _btnUpdate = Platform::Weak<UI::Controls::KButton>(btnUpdate);
    _firstHeader = Platform::Weak<BorderedText>(firstHeader);
    _secondHeader = Platform::Weak<BorderedText>(secondHeader);
    _canvas = Platform::Weak<Platform::Canvas>(canvas);
}

void ForceUpdateView::OnCreate() {
    UI::Controls::KButton* button = _btnUpdate.Get();
    if (button == nullptr) return;
    // The listener captures a weak reference instead of `this`, so a click that arrives after the
    // view is gone does nothing.
    Platform::Weak<ForceUpdateView> self(this);
    button->AddOnClickListener([self] {
        if (ForceUpdateView* live = self.Get()) live->OnUpdateClick();
    });
}

void ForceUpdateView::OnDestroy() {
    if (UI::Controls::KButton* button = _btnUpdate.Get()) button->RemoveOnClickListener();
}

void ForceUpdateView::Show() {
    Object().SetActive(true);
    if (Platform::Canvas* canvas = _canvas.Get()) {
        canvas->SetSortingLayer(SORTING_LAYER);
        canvas->SetSortingOrder(SORTING_ORDER);
    }
    if (BorderedText* first = _firstHeader.Get()) first->SetText(FIRST_HEADER);
    if (BorderedText* second = _secondHeader.Get()) second->SetText(SECOND_HEADER);
}

void ForceUpdateView::Hide() {
    Object().SetActive(false);
}

void ForceUpdateView::OnUpdateClick() {
    // The order matters: the store page has to be requested while the app is still running.
    Platform::Device::OpenUrl(UrlConfig::AppUrlStore);
    Platform::Device::Quit();
}

}  // namespace Tessaly::Swishvale::App
