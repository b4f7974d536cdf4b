#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppManagerSlot.h"
#include "app/IAppController.h"
#include "app/RepositoryContainer.h"
#include "app/RepositorySlot.h"
#include "app/ServiceContainer.h"
#include "backend/PlayFabService.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "backend/login/PlayFabServiceModuleLogin.h"
#include "backend/login/popups/LoginFailPopup.h"
#include "backend/login/popups/LoginPopup.h"
#include "backend/login/popups/LoginSelectAccountPopup.h"
#include "lobby/ProgressionTestSupport.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "lobby/application/data/PlayerProfileDataRepository.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/Facebook.h"
#include "platform/widgets/Button.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Backend::Testing {

// The login module inside a small game: the loaded player repositories, the level and popup
// managers, the analytics service, the backend service with its eight modules against the
// local backend, and the lobby's popup container holding the three login popups. The
// Facebook SDK is initialised; nobody is signed in.
class AccountLinkingTest : public Swishvale::Testing::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        // No root controller takes the app's reset: it stays the login module's skip.
        App::IAppController::Unregister(App::IAppController::Instance());
        LoadRepositories();
        services = AddServicesWithAnalytics();
        services->Set<App::ServiceSlot::PlayFab>(std::make_unique<PlayFabService>());
        playFab = services->Get<App::ServiceSlot::PlayFab>();
        playFab->Build();
        playFab->Begin();
        Add<App::AppManagerSlot::Level>();
        popups = Add<App::AppManagerSlot::Popup>();
        lobby = Platform::SceneObject::Create("LobbyView");
        container = lobby->CreateChild("PopupContainer");
        auto& factory = Mvc::MvcFactory::Instance();
        loginPopup = factory.PlaceView<LoginPopup>(*container);
        failPopup = factory.PlaceView<LoginFailPopup>(*container);
        selectPopup = factory.PlaceView<LoginSelectAccountPopup>(*container);
        popups->SetContainer({&container->GetTransform()});
        popups->Init();
        _subscriptions.Add(Module().OnStartProcessLinkAccountCompletedEvent, nullptr,
                           [this](Core::KEventSender,
                                  const PlayFabServiceModuleLogin_StartProcessLinkCompletedEventArgs& e) {
                               linkCompleted.push_back(e.IsSuccess);
                           });
        _subscriptions.Add(
            Module().OnStartProcessSelectDataResourceCompletedEvent, nullptr,
            [this](Core::KEventSender,
                   const PlayFabServiceModuleLogin_StartProcessSelectDataResourceCompletedEventArgs& e) {
                selectCompleted.push_back(e.IsSuccess);
            });
        Platform::Facebook::Init({}, {});
        Run(FRAME);
    }

    PlayFabServiceModuleLogin& Module() const { return *playFab->LoginModule(); }

    // A guest login of the device whose custom id this is, to its end.
    void LogInAsGuest(const std::string& customId) {
        PlayFabLoginDataStore::SetPlayerLoginGuid(customId);
        std::optional<bool> outcome;
        Module().PlayFab_Login([&] { outcome = true; }, [&] { outcome = false; });
        for (int i = 0; i < 100 && !outcome; ++i) Run(FRAME);
        ASSERT_TRUE(outcome.value_or(false));
    }

    // Runs frames until `done` holds, at most `seconds`.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        for (double t = 0; t < seconds && !done(); t += FRAME) Run(FRAME);
        return done();
    }

    static Data::LevelDataRepository& LevelRepository() {
        return *App::RepositoryContainer::Instance().Get<App::RepositorySlot::Level>();
    }
    static void SaveLevel(int level) {
        LevelRepository().DataCollection()->PlayerLevelData.Level = level;
        LevelRepository().Save();
    }

    // Uploads every player repository of the device to the logged-in account.
    void UploadAll() {
        std::optional<bool> done;
        playFab->WriteCloudDataAll([&](bool success) { done = success; });
        ASSERT_TRUE(RunUntil([&] { return done.has_value(); }, 30.0));
        ASSERT_TRUE(*done);
    }

    // Device A's account, with `user`'s Facebook identity linked and its level uploaded;
    // then the device signs the user out.
    void MakeLinkedAccountA(const std::string& user, int level) {
        LogInAsGuest("device-A");
        accountA = PlayFabLoginDataStore::PlayFabId();
        SaveLevel(level);
        UploadAll();
        Platform::Facebook::QueueSignIn(user);
        playFab->LinkAccount(PlayFabLoginPlatformId::Facebook);
        ASSERT_TRUE(RunUntil([&] { return !linkCompleted.empty(); }, 10.0));
        ASSERT_EQ(linkCompleted, std::vector<bool>{true});
        linkCompleted.clear();
        Platform::Facebook::LogOut();
        PlayFabLoginDataStore::SetLoginPlatformIsLinked(PlayFabLoginPlatformId::Facebook, false);
        Platform::Analytics::ClearLoggedEvents();
    }

    // Device B at `level`, its own account, linking `user`'s identity: the select popup opens.
    void ConflictOnDeviceB(const std::string& user, int level) {
        LogInAsGuest("device-B");
        accountB = PlayFabLoginDataStore::PlayFabId();
        SaveLevel(level);
        Platform::Facebook::QueueSignIn(user);
        playFab->LinkAccount(PlayFabLoginPlatformId::Facebook);
        ASSERT_TRUE(RunUntil([&] { return popups->IsPopupOpen(LoginSelectAccountPopup::POPUP_NAME); }, 10.0));
    }

    // Presses a button as a player would and lets its delayed callback run.
    void Press(UI::Controls::KButton* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->Object().ActiveInHierarchy()) << button->Object().Name();
        button->Button()->Click();
        Run(0.2);
    }

    // The calls of one name the client sent, oldest first.
    static std::vector<Platform::BackendClient::SentCall> Sent(const std::string& callName) {
        std::vector<Platform::BackendClient::SentCall> found;
        for (const auto& call : Platform::BackendClient::SentCalls())
            if (call.Name == callName) found.push_back(call);
        return found;
    }

    // The events of this name logged since the last clear.
    static std::vector<Platform::AnalyticsEvent> Events(const std::string& name) {
        std::vector<Platform::AnalyticsEvent> found;
        for (const auto& event : Platform::Analytics::LoggedEvents())
            if (event.name == name) found.push_back(event);
        return found;
    }
    static bool Has(const Platform::AnalyticsEvent& event, const Platform::AnalyticsParameter& parameter) {
        return std::find(event.parameters.begin(), event.parameters.end(), parameter) !=
               event.parameters.end();
    }

    App::ServiceContainer* services = nullptr;
    PlayFabService* playFab = nullptr;
    Application::Managers::PopupManager* popups = nullptr;
    Platform::SceneObject* lobby = nullptr;
    Platform::SceneObject* container = nullptr;
    LoginPopup* loginPopup = nullptr;
    LoginFailPopup* failPopup = nullptr;
    LoginSelectAccountPopup* selectPopup = nullptr;
    std::vector<bool> linkCompleted;
    std::vector<bool> selectCompleted;
    std::string accountA;
    std::string accountB;

private:
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Backend::Testing
