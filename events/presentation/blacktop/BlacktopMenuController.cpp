/*
 * Runs the Blacktop menu: a card for each configured court, an entry panel and a court info panel.
 * OnInit creates them all, and must come before OnShow and OnAddEvents, which walk the card list.
 * RefreshInnerMvcData carries the user's data into the card models and has each card work out its
 * state again. A card's press comes back as an event with its court: Enter opens the entry panel,
 * Ready and View open the court info on the current or the previous period. A successful
 * activation closes the entry panel and moves on to the court info.
 */
#include "events/presentation/blacktop/BlacktopMenuController.h"

#include <string>

#include "app/AppManagerContainer.h"
#include "app/Config.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "events/application/BlacktopManager.h"
#include "events/application/LeaderboardManager.h"
#include "events/presentation/blacktop/BlacktopCourtInfoController.h"
#include "events/presentation/blacktop/BlacktopCourtInfoModel.h"
#include "events/presentation/blacktop/BlacktopCourtInfoView.h"
#include "events/presentation/blacktop/BlacktopEntryController.h"
#include "events/presentation/blacktop/BlacktopEntryModel.h"
#include "events/presentation/blacktop/BlacktopEntryView.h"
#include "events/presentation/blacktop/BlacktopMenuCourtController.h"
#include "events/presentation/blacktop/BlacktopMenuCourtModel.h"
#include "events/presentation/blacktop/BlacktopMenuCourtView.h"
#include "lobby/application/CourtHelper.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "platform/core/Log.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/RectTransform.h"
#include "services/analytics/AnalyticHelper.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "ui/assets/MainKey.h"
#include "ui/assets/ResourceService.h"
#include "ui/assets/ResourceServiceExtensions.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Events {
namespace {

using Application::Managers::BlacktopManager;
using Infrastructure::Services::ResourceService;
using Infrastructure::Services::ResourceServiceExtensions;

constexpr const char* OWNER = "BlacktopMenuController";

// A new card under the list, from the lobby group's template.
BlacktopMenuCourtView* CreateCourtView(Platform::SceneObject& list) {
    // Registered on each call, ahead of either way of instantiating it by name.
    BlacktopMenuCourtView::TEMPLATE.Register();
    if (ResourceService* resources = App::Need<App::ServiceSlot::Resource>(OWNER, "InitializeCourtMVCs"))
        return ResourceServiceExtensions::InstantiateObjectTemplate<BlacktopMenuCourtView>(
            *resources, BlacktopMenuController::COURT_TEMPLATE, Infrastructure::Services::MainKey::Lobby,
            list.GetTransform());
    // Without the resource service nobody tracks the group: the card comes from its builder.
    Platform::SceneObject* card =
        Platform::ObjectTemplates::Instantiate(BlacktopMenuController::COURT_TEMPLATE, &list);
    // Null when the builder made nothing or the object carries no card view; InitializeCourtMVCs
    // then skips that court.
    return card != nullptr ? card->Get<BlacktopMenuCourtView>() : nullptr;
}

// Searches in order and returns a copy of the first row for the court, so the result stays valid
// after the list changes. With rows for courts A, B and B, asking for B gives the second row;
// asking for C gives nullopt.
template <typename TRow>
std::optional<TRow> FirstOf(const std::vector<TRow>& rows, const std::string& courtId) {
    for (const TRow& row : rows)
        if (row.CourtId == courtId) return row;
    return std::nullopt;
}

}  // namespace

BlacktopMenuController::BlacktopMenuController() = default;
BlacktopMenuController::~BlacktopMenuController() = default;

// The two panels are created once, with empty models that are replaced each time a panel opens.
// Without a view they get null views.
void BlacktopMenuController::OnInit() {
    InitializeCourtMVCs();
    const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    BlacktopMenuView* view = View();
    _blacktopEntryController = factory.CreateController<BlacktopEntryController>(
        factory.CreateModel<BlacktopEntryModel>(), view != nullptr ? view->BlacktopEntryView() : nullptr);
    _blacktopCourtInfoController = factory.CreateController<BlacktopCourtInfoController>(
        factory.CreateModel<BlacktopCourtInfoModel>(),
        view != nullptr ? view->BlacktopCourtInfoView() : nullptr);
}

// Cards follow the order of the configuration, and InitSnap picks one by its index in this list,
// so the order must be kept. Without a list object or the Blacktop manager the menu has no cards,
// and the other methods simply loop over nothing.
void BlacktopMenuController::InitializeCourtMVCs() {
    _courtControllerList.clear();
    BlacktopMenuView* view = View();
    Platform::SceneObject* list = view != nullptr ? view->CourtContainer() : nullptr;
    const BlacktopManager* blacktop = App::Need<App::AppManagerSlot::Blacktop>(OWNER, "InitializeCourtMVCs");
    if (list == nullptr || blacktop == nullptr) {
        Platform::Log::Warning("[{0}] - InitializeCourtMVCs: no court list, no cards", OWNER);
        return;
    }
    const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    for (const Data::BlacktopCourtConfigData& court : blacktop->BlacktopCourtConfigDataList()) {
        BlacktopMenuCourtView* card = CreateCourtView(*list);
        if (card == nullptr) continue;  // the instantiation logged what it missed
        // The card stays inactive while it is being set up; OnShow later shows it through its
        // controller.
        card->Object().SetActive(false);
        auto model = factory.CreateModel<BlacktopMenuCourtModel>();
        // The model keeps the court's configuration itself, and RefreshInnerMvcData later matches
        // the user's rows by the id in it.
        model->CourtConfigData = court;
        _courtControllerList.push_back(factory.CreateController<BlacktopMenuCourtController>(model, card));
        card->Object().SetName(BlacktopMenuCourtView::CardName(court.Id));
    }
}

// The controllers are de-initialized but stay in their members until the list is rebuilt or the
// menu controller is destroyed.
void BlacktopMenuController::OnDeInit() {
    for (const auto& card : _courtControllerList) card->DeInit();
    if (_blacktopEntryController) _blacktopEntryController->DeInit();
    if (_blacktopCourtInfoController) _blacktopCourtInfoController->DeInit();
}

// Both fields are assigned on every run, so a court with no row loses what an earlier refresh left
// there. If the user has a row for court A only, A's card gets it and B's card gets nullopt;
// without user data all cards get nullopt.
void BlacktopMenuController::RefreshInnerMvcData() {
    const Contracts::BlacktopUserData* user = Model() ? Model()->UserData : nullptr;
    for (const auto& card : _courtControllerList) {
        BlacktopMenuCourtModel* model = card->Model().get();
        if (model == nullptr) continue;
        const std::string& id = model->CourtConfigData.Id;
        model->CourtUserData =
            user != nullptr ? FirstOf(user->CurrentBlacktopData.CourtDataList, id) : std::nullopt;
        model->CourtInfoData = user != nullptr ? FirstOf(user->BlacktopCourtInfoDataList, id) : std::nullopt;
        // Comes last, because the card's state has to be worked out from the rows just assigned.
        card->RefreshState();
    }
}

// The cards are shown before the list snaps to one of them.
void BlacktopMenuController::OnShow() {
    for (const auto& card : _courtControllerList) card->Show();
    InitSnap();
}

// Either panel may still be open when the menu closes, so both are hidden along with the cards.
// The manager is then told that the Blacktop views are no longer visible.
void BlacktopMenuController::OnHide() {
    for (const auto& card : _courtControllerList) card->Hide();
    if (_blacktopEntryController) _blacktopEntryController->Hide();
    if (_blacktopCourtInfoController) _blacktopCourtInfoController->Hide();
    if (auto* blacktop = App::Need<App::AppManagerSlot::Blacktop>(OWNER, "OnHide"))
        blacktop->BlacktopViewsVisibilityChange(false);
}

// With four cards a target index of 3 picks the last one, while 4 or -1 falls back to the first.
// An empty list returns early, so index 0 is valid from there on.
void BlacktopMenuController::InitSnap() {
    BlacktopMenuView* view = View();
    if (view == nullptr || _courtControllerList.empty()) return;
    int index = Application::Helpers::CourtHelper::GetBlacktopTargetCourtIndex();
    // A court the list does not hold: the first card.
    if (index < 0 || static_cast<std::size_t>(index) >= _courtControllerList.size()) index = 0;
    BlacktopMenuCourtView* card = _courtControllerList[static_cast<std::size_t>(index)]->View();
    if (card == nullptr) return;
    view->SnapToCourt(&Platform::RectTransform::Of(card->Object()), SNAP_DURATION, Platform::Ease::InOutExpo,
                      true, {});
}

// Clearing first lets this run again without doubling handlers. It subscribes to the cards in the
// list at this moment, so cards built afterwards are not heard until it runs again.
void BlacktopMenuController::OnAddEvents() {
    _subscriptions.Clear();
    if (BlacktopMenuView* view = View())
        _subscriptions.Add(view->OnBtnBackClickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { OnBtnBackClicked(); });
    for (const auto& card : _courtControllerList) {
        _subscriptions.Add(card->OnBtnEnterClickedEvent, this,
                           [this](Core::KEventSender, const BlacktopMenuCourtBtnEnterClickedEventArgs& e) {
                               OnCourtBtnEnterClicked(e);
                           });
        _subscriptions.Add(card->OnBtnReadyClickedEvent, this,
                           [this](Core::KEventSender, const BlacktopMenuCourtBtnReadyClickedEventArgs& e) {
                               OnCourtBtnReadyClicked(e);
                           });
        _subscriptions.Add(card->OnBtnViewClickedEvent, this,
                           [this](Core::KEventSender, const BlacktopMenuCourtBtnViewClickedEventArgs& e) {
                               OnCourtBtnViewClicked(e);
                           });
    }
    // The request is sent by the entry panel's controller, but the success is handled here, since
    // it involves both panels.
    if (auto* blacktop = App::Need<App::AppManagerSlot::Blacktop>(OWNER, "OnAddEvents"))
        _subscriptions.Add(blacktop->OnBlacktopActivateRequestSucceededEvent, this,
                           &BlacktopMenuController::OnBlacktopActivateRequestSucceeded);
}

// The analytics event is sent before the menu changes. The two steps are independent: a missing
// analytics module does not keep the player from going back.
void BlacktopMenuController::OnBtnBackClicked() {
    constexpr const char* STEP = "OnBtnBackClicked";
    namespace Analytics = Infrastructure::Services::Analytics;
    if (auto* firebase = Analytics::AnalyticService::Firebase(OWNER, STEP))
        firebase->MenuButtonClick(Analytics::AnalyticHelper::GetMenuButtonClickEventData(BTN_RETURN));
    if (Application::Managers::LobbyManager* lobby = App::Need<Lobby::LobbyManagerSlot::Lobby>(OWNER, STEP))
        lobby->ChangePlayAreaMenu(Lobby::PlayAreaMenu::Main);
}

// The event brings the court's data, but only its id is used, to look up the configuration's
// record that the model points to.
void BlacktopMenuController::OnCourtBtnEnterClicked(const BlacktopMenuCourtBtnEnterClickedEventArgs& e) {
    const auto* blacktop = App::Need<App::AppManagerSlot::Blacktop>(OWNER, "OnCourtBtnEnterClicked");
    if (blacktop == nullptr || !_blacktopEntryController) return;
    auto model = Mvc::MvcFactory::Instance().CreateModel<BlacktopEntryModel>();
    // The configuration's own record, which lives for the run.
    model->CourtConfigData = blacktop->GetCourtConfigData(e.CourtData.Id);
    // The model is replaced before Show, because the panel fills itself from its model when shown.
    // A fresh one for each press keeps nothing of the court offered before.
    _blacktopEntryController->SetModel(std::move(model));
    _blacktopEntryController->Show();
}

// Uses the current period's rows. Without user data it passes null, and the court info still
// opens, with no row for the court.
void BlacktopMenuController::OnCourtBtnReadyClicked(const BlacktopMenuCourtBtnReadyClickedEventArgs& e) {
    const Contracts::BlacktopUserData* user = Model() ? Model()->UserData : nullptr;
    ShowCourtInfo(e.CourtData.Id, user != nullptr ? &user->CurrentBlacktopData.CourtDataList : nullptr);
}

void BlacktopMenuController::OnCourtBtnViewClicked(const BlacktopMenuCourtBtnViewClickedEventArgs& e) {
    // A completed court: its row of the previous period.
    const Contracts::BlacktopUserData* user = Model() ? Model()->UserData : nullptr;
    ShowCourtInfo(e.CourtData.Id, user != nullptr ? &user->PreviousBlacktopData.CourtDataList : nullptr);
}

// Gathers the configuration, user data, court row and leaderboard into a new model, then shows the
// panel. The rows are needed only during the call, since FirstOf copies the match, so a caller may
// pass a local list. A null list leaves CourtUserData at its default.
void BlacktopMenuController::ShowCourtInfo(const std::string& courtId,
                                           const std::vector<Contracts::BlacktopCourtData>* rows) {
    const auto* blacktop = App::Need<App::AppManagerSlot::Blacktop>(OWNER, "ShowCourtInfo");
    if (blacktop == nullptr || !_blacktopCourtInfoController) return;
    auto model = Mvc::MvcFactory::Instance().CreateModel<BlacktopCourtInfoModel>();
    model->CourtConfigData = blacktop->GetCourtConfigData(courtId);
    if (Model() && Model()->UserData != nullptr) model->UserData = *Model()->UserData;
    if (rows != nullptr) model->CourtUserData = FirstOf(*rows, courtId);
    // The key is the crown prefix followed by the court's id, the same one the entry panel uses
    // for its rewards. Without the leaderboard manager the panel opens with LeaderboardData at its
    // default.
    if (const auto* boards = App::Need<App::AppManagerSlot::Leaderboard>(OWNER, "ShowCourtInfo"))
        model->LeaderboardData =
            boards->GetLeaderboardData(App::Config::BLACKTOP_LEADERBOARD_STATISTICS_CROWN_PREFIX + courtId);
    _blacktopCourtInfoController->SetModel(std::move(model));
    _blacktopCourtInfoController->Show();
}

// The court to open is taken from the manager's active tournament, not from the event. If the
// manager is missing or has no active court, the entry panel closes and nothing opens.
void BlacktopMenuController::OnBlacktopActivateRequestSucceeded(
    Core::KEventSender, const Application::Managers::BlacktopActivateRequestSucceededEventArgs& e) {
    // The entry panel closes in every case; the court info opens on the court activated.
    if (_blacktopEntryController) _blacktopEntryController->Hide();
    // A reply can succeed without having activated a court; then only the closing above happens.
    if (!e.DidActivated) return;
    const auto* blacktop =
        App::Need<App::AppManagerSlot::Blacktop>(OWNER, "OnBlacktopActivateRequestSucceeded");
    const Data::BlacktopCourtData* active =
        blacktop != nullptr ? blacktop->GetActiveTournamentCourtData() : nullptr;
    if (active == nullptr) return;
    // ShowCourtInfo takes a list, so the active row is wrapped in one of its own. Its CourtId is
    // also the id passed, so the search finds it, and the row comes straight from the manager
    // without relying on this menu's model having been refreshed.
    const std::vector<Contracts::BlacktopCourtData> row = {*active};
    ShowCourtInfo(active->CourtId, &row);
}

}  // namespace Tessaly::Swishvale::Events
