#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/AppManagerContainer.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/ContainerTestSupport.h"
#include "app/RepositoryContainer.h"
#include "app/ServiceContainer.h"
#include "app/launch/GameHarness.h"
#include "backend/commands/CommandTestSupport.h"
#include "backend/commands/PlayFabCommandManager.h"
#include "backendsim/BackendStore.h"
#include "contracts/GrantVirtualCurrency.h"
#include "framework/data/KTitleData.h"
#include "framework/data/KTitleDataTable.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/RewardManager.h"
#include "platform/json/Json.h"
#include "platform/scene/SceneObject.h"
#include "services/analytics/AnalyticService.h"
#include "ui/popups/CapturePopup.h"
#include "ui/popups/ErrorPopupData.h"
#include "ui/popups/KPopup.h"
#include "ui/popups/KPopupAnimEventHandler.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Testing {

// The shared error popup, keeping the record it was last shown with.
using CaptureErrorPopup = Swishvale::Testing::CapturePopup<Common::Presentation::ErrorPopupData>;

// A logged-in player against the local backend, whose cloud functions a test answers itself
// (CommandTest's scripted transport); the game's command registry; a fresh data folder with
// the shipped defaults and the title data a test sets; the game's init scene loaded through
// the game harness, its containers holding only the managers and services a test adds (so
// the launch stops at the login), its own screens taken away. Frames are 0.1 s of unscaled
// time.
class ProgressionTest : public Infrastructure::Backend::Testing::CommandTest {
protected:
    static constexpr const char* GRANT = Contracts::GrantVirtualCurrency::NAME;

    void SetUp() override {
        CommandTest::SetUp();
        harness.LoadBare();
        Tessaly::Data::KTitleData::SetSource(&title);
        Infrastructure::Backend::PlayFabCommandManager::Instance().Begin();
        managers = &harness.Managers();
        // The commands time their tries with the init scene's timer service from now on.
        timers = harness.Services().Get<App::ServiceSlot::Timer>();
    }
    void TearDown() override {
        for (Core::Managers::KManager* manager : added) manager->UnRegister();
        Tessaly::Data::KTitleData::SetSource(nullptr);
    }

    // The player and config repositories, loaded as the launch loads them.
    void LoadRepositories() {
        App::RepositoryContainer::Instance().Init();
        App::RepositoryContainer::Instance().Launch();
        App::ConfigRepositoryContainer::Instance().Init();
        App::ConfigRepositoryContainer::Instance().Launch();
    }

    // A new manager of the slot's type (or T) in its slot, built, begun and registered.
    template <App::AppManagerSlot S, typename T = App::SlotType<S>>
    T* Add() {
        auto made = std::make_unique<T>();
        T* manager = made.get();
        managers->Set<S>(std::move(made));
        manager->Build();
        manager->Begin();
        manager->Register();
        added.push_back(manager);
        return manager;
    }

    // The service container with the frame loop's timer service and a built, begun analytics
    // service; one frame runs, so the analytics SDK has answered its dependency check.
    App::ServiceContainer* AddServicesWithAnalytics() {
        App::ServiceContainer* services = &harness.Services();
        services->SetSceneServices(nullptr, timers, nullptr);
        harness.Set<App::ServiceSlot::Analytic>(
            std::make_unique<Infrastructure::Services::Analytics::AnalyticService>());
        auto* analytic = services->Get<App::ServiceSlot::Analytic>();
        analytic->Build();
        analytic->Begin();
        engine.Tick(FRAME);
        return services;
    }

    // The popup manager in its slot over a container holding only the error popup, which
    // keeps what it is shown with.
    CaptureErrorPopup* AddPopupsWithErrorPopup() {
        auto* popups = Add<App::AppManagerSlot::Popup>();
        Platform::SceneObject* container = Platform::SceneObject::Create("PopupContainer");
        Platform::SceneObject* object = container->CreateChild("ErrorPopup");
        object->SetActive(false);
        auto* errorPopup = object->AddBehaviour<CaptureErrorPopup>();
        errorPopup->SetAnimEventHandler(object->AddBehaviour<UI::KPopupAnimEventHandler>());
        popups->SetContainer({&container->GetTransform()});
        popups->Init();
        return errorPopup;
    }

    // The test player's balance of that currency on the local backend (-1 without the account).
    int ServerBalance(const char* code) {
        auto account =
            service->Store().FindAccountByLogin(BackendSim::LoginKind::CustomId, "commands-test-player");
        return account ? service->Store().Balance(account->Id, code) : -1;
    }

    // The next cloud function call is answered with this envelope.
    void AnswerNext(const std::string& status, int statusCode, const Platform::Json& data) {
        transport->AnswerNext(
            {{"responseResult",
              {{"Status", status}, {"StatusCode", statusCode}, {"StatusMessage", "test"}, {"Data", data}}}});
    }
    // The next grant is answered with these balances: [{"VirtualCurrency": code, "Amount": n}].
    void AnswerGrant(const Platform::Json& balances) {
        AnswerNext("Success", 200, {{"VirtualCurrency", balances}});
    }

    // The parameters of every grant sent, in order, without the outbox's grant id.
    std::vector<Platform::Json> GrantsSent() const {
        std::vector<Platform::Json> grants;
        for (Platform::Json parameters : GrantParametersSent()) {
            parameters.erase("GrantId");
            grants.push_back(std::move(parameters));
        }
        return grants;
    }
    // The grant id of every grant sent, in order ("" for a grant without one).
    std::vector<std::string> GrantIdsSent() const {
        std::vector<std::string> ids;
        for (const Platform::Json& parameters : GrantParametersSent())
            ids.push_back(parameters.value("GrantId", std::string()));
        return ids;
    }
    std::vector<Platform::Json> GrantParametersSent() const {
        std::vector<Platform::Json> grants;
        for (const Platform::Json& call : FunctionCalls())
            if (call.value("FunctionName", "") == GRANT) grants.push_back(call.at("FunctionParameter"));
        return grants;
    }
    static Platform::Json Grant(const std::string& code, int amount) {
        return {{"VirtualCurrencies", {{{"VirtualCurrency", code}, {"Amount", amount}}}}};
    }

    Tessaly::Testing::ContainerTestFolders folders;
    Tessaly::Data::KTitleDataTable title;
    GameHarness harness{engine};
    App::AppManagerContainer* managers = nullptr;
    std::vector<Core::Managers::KManager*> added;
};

}  // namespace Tessaly::Swishvale::Testing
