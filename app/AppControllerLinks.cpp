#include "app/AppControllerLinks.h"

#include "app/init/AppLoadingView.h"
#include "app/init/InitView.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::App {
namespace {

void Missing(const char* step, const char* what) {
    Platform::Log::Info("[AppController] - {0}: {1} is missing, skipped", step, what);
}

}  // namespace

void AppAnalytics::SessionStart() {
    Missing("SessionStart", "AnalyticService");
}
void AppAnalytics::SessionPause() {
    Missing("SessionPause", "AnalyticService");
}
void AppAnalytics::SessionResume() {
    Missing("SessionResume", "AnalyticService");
}
void AppAnalytics::SessionClosed() {
    Missing("SessionClosed", "AnalyticService");
}
void AppAnalytics::LoginBalance() {
    Missing("LoginBalance", "AnalyticService");
}
void AppAnalytics::CardBalance() {
    Missing("CardBalance", "AnalyticService");
}
void AppAnalytics::LoadingComplete(double, const std::map<std::string, double>&) {
    Missing("LoadingComplete", "AnalyticService");
}

Backend::IPlayFabLoadingView* AppLoadingScreen::ProgressTarget() {
    return AppLoadingView::Instance();
}

void AppLoadingScreen::ShowNoServerConnectionView() {
    if (InitView* view = InitView::Instance())
        view->ShowNoServerConnectionView();
    else
        Missing("ShowNoServerConnectionView", "InitView");
}

void AppLoadingScreen::ShowForceUpdatePopup() {
    if (InitView* view = InitView::Instance())
        view->ShowForceUpdatePopup();
    else
        Missing("ShowForceUpdatePopup", "InitView");
}

void AppNotifications::Send(const std::array<int, 13>&) {
    Missing("SendNotifications", "NativeMobileNotificationService");
}
void AppNotifications::Clear(const std::array<int, 13>&) {
    Missing("ClearNotifications", "NativeMobileNotificationService");
}

}  // namespace Tessaly::Swishvale::App
