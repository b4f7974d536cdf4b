/*
 * Runs the profile tab, with the view's behaviour first and the controller's after it. The
 * controller fills the models and makes the four screen controllers in OnInit, then passes show,
 * hide and de-init on to each of them. The view has the nickname screen cache its ids on show and,
 * on hide, sends a profile update if the name was changed. A snap to the login screen goes from
 * controller to view, which scrolls one frame later.
 */
#include "lobby/presentation/profile/ProfileMenuController.h"

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/PlayerProfileManager.h"
#include "lobby/application/StatsManager.h"
#include "lobby/presentation/profile/ProfileMenuScreens.h"
#include "platform/routines/Routine.h"
#include "platform/tween/Ease.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/KScrollRect.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Lobby {
namespace {

constexpr const char* OWNER = "ProfileMenuController";

}  // namespace

// --- the view ---

void ProfileMenuView::OnShow() {
    if (ProfileMenuNicknameScreenView* nickname = NicknameScreenView()) nickname->CacheProfileIds();
}

void ProfileMenuView::OnHide() {
    ProfileMenuNicknameScreenView* nickname = NicknameScreenView();
    // Hiding the tab sends nothing unless the name was changed, so merely looking at the profile
    // costs no request.
    if (nickname == nullptr || !nickname->IsPlayerNameUpdated()) return;
    if (auto* profile = App::Need<App::AppManagerSlot::PlayerProfile>("ProfileMenuView", "OnHide"))
        profile->UpdatePlayerProfileDataRequest();
    // Clearing the flag keeps the next hide from sending the same change again.
    nickname->SetIsPlayerNameUpdated(false);
}

void ProfileMenuView::SnapToLogin() {
    StartRoutine(SnapToLoginRoutine(this));
}

Platform::Routine ProfileMenuView::SnapToLoginRoutine(ProfileMenuView* self) {
    // The routine stops with the view, so `self` lives while it runs.
    co_await Platform::NextFrame();
    // The references are read after the wait, so the scroll uses what the view holds in that
    // frame. Without a scroll area or a login screen the snap is skipped.
    Components::UI::KScrollRect* scroll = self->_references.ScrollRect;
    ProfileMenuLoginScreenView* login = self->_references.LoginScreenView;
    if (scroll == nullptr || login == nullptr) co_return;
    float padding = 0.0f;
    // The two side paddings are added together: 40 on the left and 20 on the right give 60. With
    // no layout group the padding stays 0.
    if (const Platform::HorizontalLayoutGroup* layout = self->_references.LayoutGroup)
        padding = layout->GetPadding().left + layout->GetPadding().right;
    scroll->SnapToHorizontalTarget(&Platform::RectTransform::Of(login->Object()), SNAP_SECONDS,
                                   Platform::Ease::InOutExpo, padding);
}

// --- the controller ---

ProfileMenuController::ProfileMenuController() = default;
// The header only forward-declares the four screen controllers, and unique_ptr needs their full
// types to delete them, so the destructor must be defined here and not in the header.
ProfileMenuController::~ProfileMenuController() = default;

void ProfileMenuController::OnInit() {
    const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    ProfileMenuView* view = View();
    auto level = factory.CreateModel<ProfileMenuLevelScreenModel>();
    // These values are copied, so later level or experience gains don't reach this model by
    // themselves. Without the level manager the model keeps its defaults and the screen's
    // controller is still made.
    if (const auto* levels = App::Need<App::AppManagerSlot::Level>(OWNER, "OnInit")) {
        level->PlayerLevelData.Level = levels->Level();
        level->PlayerLevelData.Xp = levels->Xp();
        level->TargetXp = levels->GetTargetXp();
    }
    _levelScreenController = factory.CreateController<ProfileMenuLevelScreenController>(
        level, view != nullptr ? view->LevelScreenView() : nullptr);
    auto nickname = factory.CreateModel<ProfileMenuNicknameScreenModel>();
    if (auto* profile = App::Need<App::AppManagerSlot::PlayerProfile>(OWNER, "OnInit")) {
        // The model points into the manager's own profile data and so sees later changes; the
        // manager's data must outlive this model.
        nickname->PlayerProfileData = &profile->PlayerProfileData();
        nickname->PlayerProfileAvatarIdList = profile->PlayerProfileAvatarIdList();
    }
    _nicknameScreenController = factory.CreateController<ProfileMenuNicknameScreenController>(
        nickname, view != nullptr ? view->NicknameScreenView() : nullptr);
    auto stats = factory.CreateModel<ProfileMenuStatsScreenModel>();
    if (const auto* statistics = App::Need<App::AppManagerSlot::Stats>(OWNER, "OnInit"))
        stats->StatsData = &statistics->Stats();
    _statsScreenController = factory.CreateController<ProfileMenuStatsScreenController>(
        stats, view != nullptr ? view->StatsScreenView() : nullptr);
    _loginScreenController = factory.CreateController<ProfileMenuLoginScreenController>(
        factory.CreateModel<ProfileMenuLoginScreenModel>(),
        view != nullptr ? view->LoginScreenView() : nullptr);
}

void ProfileMenuController::OnDeInit() {
    // The checks cover screens that were never made, for instance when OnInit has not run. The
    // controllers are de-initialised here but stay owned until the destructor frees them.
    if (_levelScreenController) _levelScreenController->DeInit();
    if (_nicknameScreenController) _nicknameScreenController->DeInit();
    if (_statsScreenController) _statsScreenController->DeInit();
    if (_loginScreenController) _loginScreenController->DeInit();
}

void ProfileMenuController::OnShow() {
    if (_levelScreenController) _levelScreenController->Show();
    if (_nicknameScreenController) _nicknameScreenController->Show();
    if (_statsScreenController) _statsScreenController->Show();
    if (_loginScreenController) _loginScreenController->Show();
}

void ProfileMenuController::OnHide() {
    if (_levelScreenController) _levelScreenController->Hide();
    if (_nicknameScreenController) _nicknameScreenController->Hide();
    if (_statsScreenController) _statsScreenController->Hide();
    if (_loginScreenController) _loginScreenController->Hide();
}

void ProfileMenuController::SnapToLogin() {
    // With no view attached the request is dropped and not remembered for later.
    if (ProfileMenuView* view = View()) view->SnapToLogin();
}

}  // namespace Tessaly::Swishvale::Lobby
