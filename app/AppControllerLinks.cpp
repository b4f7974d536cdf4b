/*
 * Sends the app's analytics events and shows the init scene's two stopping views. Each analytics
 * call looks up the module afresh, fills one event from its arguments or from the player
 * repositories, and hands it over; if the module is missing, the call is logged and the event
 * dropped. Nothing is stored between calls, so they have no required order, but the balance events
 * carry only what the repositories hold at that moment.
 */
#include "app/AppControllerLinks.h"

#include <algorithm>

#include "app/RepositoryContainer.h"
#include "app/ServiceContainer.h"
#include "app/init/InitView.h"
#include "cards/application/data/CardDataRepository.h"
#include "framework/core/KMissing.h"
#include "lobby/application/data/CurrencyDataRepository.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticEventData.h"
#include "services/analytics/FirebaseAnalyticEventName.h"
#include "services/analytics/FirebaseAnalyticModule.h"

namespace Tessaly::Swishvale::App {
namespace {

namespace Analytics = Infrastructure::Services::Analytics;
using Analytics::FirebaseAnalyticEventName;
using Module = Analytics::FirebaseAnalyticModule;
// CleanShot .. Magnet.
constexpr int CARD_COUNT = static_cast<int>(Common::CardId::Magnet) + 1;

// The analytics module of the live service container, or nullptr (logged for `step`).
Module* AnalyticsModule(const char* step) {
    // Container, service and module are tested in turn, so an event sent before the services exist
    // ends in a log entry and not a null access. The log names AppController as the source, with
    // the step telling the calls apart.
    ServiceContainer* services = ServiceContainer::Instance();
    Analytics::AnalyticService* service = services ? services->Get<ServiceSlot::Analytic>() : nullptr;
    Module* module = service ? service->FirebaseAnalyticModule() : nullptr;
    if (module == nullptr) Core::Missing("AppController", step, "AnalyticService (FirebaseAnalyticModule)");
    return module;
}

// Callers pass the event name and the module method separately, and nothing here checks that they
// belong together; a new session event must pair them itself.
void SendSession(const char* step, const char* eventName,
                 void (Module::*send)(const Analytics::FirebaseAnalyticEventData_Session&)) {
    if (Module* module = AnalyticsModule(step)) {
        Analytics::FirebaseAnalyticEventData_Session data;
        data.EventName = eventName;
        (module->*send)(data);
    }
}

int PlayerLevel() {
    // A missing repository and one without data both give level 0, so a 0 in an event can also
    // mean that the level was not loaded.
    const Data::LevelDataRepository* level = RepositoryContainer::Instance().Level();
    return level && level->DataCollection() ? level->DataCollection()->PlayerLevelData.Level : 0;
}

}  // namespace

void AppAnalytics::SessionStart() {
    SendSession("SessionStart", FirebaseAnalyticEventName::SessionStart, &Module::SessionStart);
}
void AppAnalytics::SessionPause() {
    SendSession("SessionPause", FirebaseAnalyticEventName::SessionPause, &Module::SessionPause);
}
void AppAnalytics::SessionResume() {
    SendSession("SessionResume", FirebaseAnalyticEventName::SessionResume, &Module::SessionResume);
}
void AppAnalytics::SessionClosed() {
    SendSession("SessionClosed", FirebaseAnalyticEventName::SessionClosed, &Module::SessionClosed);
}

void AppAnalytics::LoginBalance() {
    // The module is checked before any repository is read, so no event is built when there is
    // nowhere to send it.
    Module* module = AnalyticsModule("LoginBalance");
    if (module == nullptr) return;
    Analytics::FirebaseAnalyticEventData_LoginBalance data;
    data.EventName = FirebaseAnalyticEventName::LoginBalance;
    // The currency part is optional: without it the totals keep the event type's initial values,
    // and the level is still filled in.
    if (const Data::CurrencyDataRepository* currency = RepositoryContainer::Instance().Currency();
        currency && currency->DataCollection()) {
        data.TotalGem = currency->DataCollection()->GemData.Value;
        data.TotalGold = currency->DataCollection()->CoinData.Value;
    }
    data.Level = PlayerLevel();
    module->LoginBalance(data);
}

void AppAnalytics::CardBalance() {
    Module* module = AnalyticsModule("CardBalance");
    if (module == nullptr) return;
    Analytics::FirebaseAnalyticEventData_CardBalance data;
    data.EventName = FirebaseAnalyticEventName::CardBalance;
    data.Level = PlayerLevel();
    Analytics::FirebaseAnalyticEventData_CardCountInfo counts;
    // With no card data the event is still sent, with the counts as their type initialises them.
    if (const Data::CardDataRepository* cards = RepositoryContainer::Instance().Card();
        cards && cards->DataCollection()) {
        const std::vector<Data::CardData>& list = cards->DataCollection()->CardDataList;
        // The first entry of each card counts; a card the player has none of counts 0.
        for (int id = 0; id < CARD_COUNT; ++id) {
            // Ids run from 0 to Magnet. If the list holds a card twice, with counts 3 and 5,
            // find_if stops at the first and 3 is sent; the two are not added up.
            const auto card = static_cast<Common::CardId>(id);
            auto it = std::find_if(list.begin(), list.end(),
                                   [card](const Data::CardData& entry) { return entry.CardId == card; });
            if (it != list.end()) counts.CountOf(card) = it->Count;
        }
    }
    data.CardCountInfo = counts;
    module->CardBalance(data);
}

void AppAnalytics::LoadingComplete(double elapsedTime,
                                   const std::vector<std::pair<std::string, double>>& stepDurations) {
    Module* module = AnalyticsModule("LoadingComplete");
    if (module == nullptr) return;
    Analytics::FirebaseAnalyticEventData_LoadingComplete data;
    data.EventName = FirebaseAnalyticEventName::LoadingComplete;
    // The caller measures the time and passes seconds, and the step list is sent in the order
    // given, so the caller decides both.
    data.ElapsedTime = elapsedTime;
    data.InitializersElapsedTime = stepDurations;
    module->LoadingComplete(data);
}

void AppAnalytics::AssetDownloadStarted(std::int64_t startTime) {
    if (Module* module = AnalyticsModule("AssetDownloadStarted")) {
        Analytics::FirebaseAnalyticEventData_AssetDownloadStarted data;
        data.EventName = FirebaseAnalyticEventName::AssetDownloadStarted;
        // The time is passed on unchanged, so its unit is whatever the caller uses; the finish
        // event must use the same one for the two to be compared.
        data.StartTime = startTime;
        module->AssetDownloadStarted(data);
    }
}

void AppAnalytics::AssetDownloadFinished(std::int64_t endTime) {
    if (Module* module = AnalyticsModule("AssetDownloadFinished")) {
        Analytics::FirebaseAnalyticEventData_AssetDownloadFinished data;
        data.EventName = FirebaseAnalyticEventName::AssetDownloadFinished;
        data.EndTime = endTime;
        module->AssetDownloadFinished(data);
    }
}

void AppLoadingScreen::ShowNoServerConnectionView() {
    // InitView exists only with its scene, so outside it the request is logged and nothing is
    // shown or remembered for later.
    if (InitView* view = InitView::Instance())
        view->ShowNoServerConnectionView();
    else
        Core::Missing("AppController", "ShowNoServerConnectionView", "InitView");
}

void AppLoadingScreen::ShowForceUpdatePopup() {
    if (InitView* view = InitView::Instance())
        view->ShowForceUpdatePopup();
    else
        Core::Missing("AppController", "ShowForceUpdatePopup", "InitView");
}

}  // namespace Tessaly::Swishvale::App
