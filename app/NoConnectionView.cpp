#include "app/NoConnectionView.h"

#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

namespace Tessaly::Swishvale::App {

NoConnectionView* NoConnectionView::Create(Platform::SceneObject& parent) {
    Platform::RectTransform* root = Platform::RectTransform::Create(parent, "NoConnectionView");
    root->Stretch();
    Platform::RectTransform* toast = Platform::RectTransform::Create(root->Object(), "View");
    toast->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    toast->SetSizeDelta({900.0f, 110.0f});
    toast->SetAnchoredPosition({0.0f, 160.0f});
    toast->Object().AddBehaviour<Platform::Image>()->SetColor({0.15f, 0.15f, 0.18f, 0.92f});
    Platform::RectTransform* label = Platform::RectTransform::Create(toast->Object(), "Label");
    label->Stretch();
    auto* text = label->Object().AddBehaviour<Platform::Text>();
    text->SetText("No Internet Connection");
    text->SetFontSize(44.0f);
    toast->Object().SetActive(false);
    auto* view = root->Object().AddBehaviour<NoConnectionView>();
    view->SetView(&toast->Object());
    return view;
}

void NoConnectionView::ShowView() {
    if (Platform::SceneObject* view = _view.Get()) view->SetActive(true);
    Platform::Engine::Current().CallLater(this, SHOW_SECONDS, [this] { HideView(); });
}

void NoConnectionView::HideView() {
    if (Platform::SceneObject* view = _view.Get()) view->SetActive(false);
}

}  // namespace Tessaly::Swishvale::App
