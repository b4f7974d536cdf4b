/*
 * Builds the ranking button in code and carries a press from the widget to the lobby. The template
 * lays out the button and hands it to the view, the view turns its click into
 * OnBtnRankingClickedEvent, and the controller subscribes to that event and does the navigation.
 * The view's button reference has to be set before OnAddEvents runs, because a view without a
 * button attaches no listener.
 */
#include "app/Feedback.h"
#include "app/Need.h"
#include "app/NoConnectionView.h"
#include "events/presentation/leaderboard/HomeMenuRankingButtonController.h"
#include "framework/core/KExtensions.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectTransform.h"
#include "services/analytics/AnalyticHelper.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

namespace Tessaly::Swishvale::Events {
namespace {

constexpr const char* OWNER = "HomeMenuRankingButtonController";
constexpr Platform::Vec2 SIZE{280.0f, 130.0f};
constexpr Platform::Vec2 PLACE{812.0f, 222.0f};

using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

}  // namespace

void HomeMenuRankingButtonView::OnAddEvents() {
    // Starting from a removed listener lets this run again without one press raising the event
    // twice.
    OnRemoveEvents();
    if (_btnRanking == nullptr) return;
    // The callback holds the view weakly, so a press that arrives after the view is gone does
    // nothing instead of using a dead pointer.
    const Platform::Weak<HomeMenuRankingButtonView> self(this);
    _btnRanking->AddOnClickListener([self] {
        if (HomeMenuRankingButtonView* view = self.Get())
            Tessaly::Extensions::KExtensions::Raise(view->OnBtnRankingClickedEvent, view);
    });
}

void HomeMenuRankingButtonView::OnRemoveEvents() {
    if (_btnRanking != nullptr) _btnRanking->RemoveOnClickListener();
}

void HomeMenuRankingButtonController::OnAddEvents() {
    if (HomeMenuRankingButtonView* view = View())
        _subscriptions.Add(view->OnBtnRankingClickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { OnBtnRankingClicked(); });
}

void HomeMenuRankingButtonController::OnBtnRankingClicked() {
    constexpr const char* STEP = "OnBtnRankingClicked";
    namespace Analytics = Infrastructure::Services::Analytics;
    // The report and the feedback come before the checks below, so a press that leads nowhere
    // still counts and is still felt. A missing analytics module skips only the report.
    if (auto* firebase = Analytics::AnalyticService::Firebase(OWNER, STEP))
        firebase->MenuButtonClick(Analytics::AnalyticHelper::GetMenuButtonClickEventData(BUTTON_NAME));
    App::Feedback::PlayButtonFeedback(OWNER, STEP);
    Application::Managers::LobbyManager* lobby = App::Need<Lobby::LobbyManagerSlot::Lobby>(OWNER, STEP);
    if (lobby == nullptr) return;
    // Both parts must match: the leaderboard chosen under Home while another tab is open still
    // navigates.
    if (lobby->LobbyMenu() == Lobby::LobbyMenu::Home && lobby->HomeMenu() == Lobby::HomeMenu::Leaderboard)
        return;
    if (!App::NoConnectionView::CheckInternet(OWNER, STEP)) return;
    lobby->ChangeLobbyMenu(Lobby::LobbyMenu::Home);
    lobby->ChangeHomeMenu(Lobby::HomeMenu::Leaderboard);
}

const Tessaly::Mvc::KViewTemplate HomeMenuRankingButtonView::TEMPLATE{
    "HomeMenuRankingButtonView", [](Platform::SceneObject& root) {
        Platform::RectTransform& rect = Platform::RectTransform::Of(root);
        rect.SetSizeDelta(SIZE);
        rect.SetAnchoredPosition(PLACE);
        UI::Controls::KButton* button = Screen::Button(
            root,
            {.name = HomeMenuRankingButtonView::BTN_RANKING, .size = SIZE, .color = Palette::NIGHT_LIGHT});
        Platform::SceneObject& face = button->Object();
        // Counted from the button's centre, the disc spans -126 to -50 and the label -40 to 130,
        // so they stay apart and inside the half width of 140.
        Screen::Disc(
            face,
            {.name = "ImgCrown", .position = {-88.0f, 0.0f}, .radius = 38.0f, .color = Palette::COURT_GOLD});
        Screen::Bordered(face, {.name = "TxtRanking",
                                .position = {45.0f, 0.0f},
                                .size = {170.0f, 46.0f},
                                .text = "RANKING",
                                .fontSize = 32.0f});
        // Added last because the view needs the finished button.
        root.AddBehaviour<HomeMenuRankingButtonView>()->SetSceneReferences(button);
    }};

}  // namespace Tessaly::Swishvale::Events
