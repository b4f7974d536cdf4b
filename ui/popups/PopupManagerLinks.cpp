#include "ui/popups/PopupManagerLinks.h"

#include <utility>

namespace Tessaly::Swishvale::Application::Managers {
namespace {

struct Links {
    PopupManagerLinks::AdActivationQuery adActivation;
    PopupManagerLinks::CurrentAppSceneQuery currentAppScene;
    Platform::Event<const std::string&> onAppSceneChanged;
};

Links& Shared() {
    static Links links;
    return links;
}

}  // namespace

void PopupManagerLinks::SetAdActivationQuery(AdActivationQuery query) {
    Shared().adActivation = std::move(query);
}

void PopupManagerLinks::SetCurrentAppSceneQuery(CurrentAppSceneQuery query) {
    Shared().currentAppScene = std::move(query);
}

const PopupManagerLinks::AdActivationQuery& PopupManagerLinks::AdActivation() {
    return Shared().adActivation;
}

const PopupManagerLinks::CurrentAppSceneQuery& PopupManagerLinks::CurrentAppScene() {
    return Shared().currentAppScene;
}

Platform::Event<const std::string&>& PopupManagerLinks::OnAppSceneChanged() {
    return Shared().onAppSceneChanged;
}

void PopupManagerLinks::Reset() {
    Shared().adActivation = nullptr;
    Shared().currentAppScene = nullptr;
    Shared().onAppSceneChanged.Clear();
}

}  // namespace Tessaly::Swishvale::Application::Managers
