/*
 * Builds the toast hidden, shows it for a limited time and finds the one that belongs to the
 * current scene. CheckInternet is the usual way in: it asks the device, and only without a network
 * goes on to ShowInScene, which picks the view and calls ShowView. Where no view is found, a skip
 * line takes the toast's place.
 */
#include "app/NoConnectionView.h"

#include "framework/core/KMissing.h"
#include "game/application/GameManagerContainer.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "platform/device/Device.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

namespace Tessaly::Swishvale::App {

namespace {

void BuildNoConnectionView(Platform::SceneObject& root) {
    Platform::RectTransform::Of(root).Stretch();
    Platform::RectTransform* toast = Platform::RectTransform::Create(root, "View");
    toast->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    toast->SetSizeDelta({900.0f, 110.0f});
    toast->SetAnchoredPosition({0.0f, 160.0f});
    toast->Object().AddBehaviour<Platform::Image>()->SetColor({0.15f, 0.15f, 0.18f, 0.92f});
    Platform::RectTransform* label = Platform::RectTransform::Create(toast->Object(), "Label");
    label->Stretch();
    auto* text = label->Object().AddBehaviour<Platform::Text>();
    text->SetText("No Internet Connection");
    text->SetFontSize(44.0f);
    // Only the toast child is switched off; the root that carries the view is left as it is.
    toast->Object().SetActive(false);
    root.AddBehaviour<NoConnectionView>()->SetView(&toast->Object());
}

}  // namespace

const Tessaly::Mvc::KViewTemplate NoConnectionView::TEMPLATE{"NoConnectionView", &BuildNoConnectionView};

void NoConnectionView::ShowView() {
    if (Platform::SceneObject* view = _view.Get()) view->SetActive(true);
    Platform::Engine::Current().CallLater(this, SHOW_SECONDS, [this] { HideView(); });
}

// Harmless to repeat: after shows at 0 s and 2 s the hides run at 3 s and 5 s, and the second
// finds the toast already hidden unless it was shown again.
void NoConnectionView::HideView() {
    if (Platform::SceneObject* view = _view.Get()) view->SetActive(false);
}

void NoConnectionView::ShowInScene(const char* owner, const char* step) {
    NoConnectionView* view = nullptr;
    // The match container is asked only when there is no lobby container. A lobby without a toast
    // therefore ends in the skip line, even if a match container is live.
    if (const Lobby::LobbyManagerContainer* lobby = Lobby::LobbyManagerContainer::Instance())
        view = lobby->NoConnectionView();
    else if (const Game::GameManagerContainer* game = Game::GameManagerContainer::Instance())
        view = game->NoConnectionView();
    if (view != nullptr)
        view->ShowView();
    else
        Core::Missing(owner, step, "NoConnectionView");
}

bool NoConnectionView::CheckInternet(const char* owner, const char* step) {
    if (Platform::Device::IsInternetReachable()) return true;
    ShowInScene(owner, step);
    return false;
}

}  // namespace Tessaly::Swishvale::App
