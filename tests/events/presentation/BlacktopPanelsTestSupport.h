/*
 * Prepares a lobby without a backend in which the Blacktop panels and popups can be opened. SetUp
 * loads the lobby, builds a new canvas, loads the Blacktop, level and currency repositories, and
 * keeps the three managers the tests work with. A test then writes a period with SetPeriod, using
 * courts built by Court, and the managers find it in the repository as if it had been answered.
 * Both helpers count from the current time, so a test that needs exact remaining times must set
 * the clock by hand first.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppManagerContainer.h"
#include "app/RepositoryContainer.h"
#include "contracts/BlacktopUserData.h"
#include "events/application/BlacktopManager.h"
#include "events/application/data/BlacktopDataRepository.h"
#include "events/presentation/LeaderboardScreensTestSupport.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/data/CurrencyDataRepository.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "platform/time/DateTime.h"
#include "ui/popups/PopupManager.h"

// The Blacktop panels over the lobby without a backend: the shipped Blacktop configuration
// (courts "1" to "3", fee 300 coins on court 1), the player at level 6 with 1000 coins, and a
// Blacktop period the test writes into the repository as the backend would have answered it.
namespace Tessaly::Swishvale::Testing {

class BlacktopPanelsFixture : public LeaderboardScreensFixture {
protected:
    void SetUp() override {
        LoadLobby();
        // The lobby's load took the fixture's canvas with the scene before it.
        canvas = Platform::SceneObject::Create("PanelCanvas");
        Platform::RectTransform::Of(*canvas).SetSizeDelta({1920.0f, 1080.0f});
        UI::Controls::ScreenBuilder::Canvas(*canvas, "Default", 0);
        App::RepositoryContainer& players = App::RepositoryContainer::Instance();
        for (auto* info : {players.GetRepositoryInfo(players.Get<App::RepositorySlot::Blacktop>()),
                           players.GetRepositoryInfo(players.Get<App::RepositorySlot::Level>()),
                           players.GetRepositoryInfo(players.Get<App::RepositorySlot::Currency>())})
            players.LoadRepository(*info);
        // Set after the repositories are loaded, so that loading cannot put another level over it.
        // Level 6 is below the 10 that court 2 asks for, which the refused match relies on.
        players.Get<App::RepositorySlot::Level>()->DataCollection()->PlayerLevelData.Level = 6;
        blacktop = managers->Get<App::AppManagerSlot::Blacktop>();
        currency = managers->Get<App::AppManagerSlot::Currency>();
        popups = managers->Get<App::AppManagerSlot::Popup>();
        // A failed check leaves this method before the coin update below dereferences currency.
        ASSERT_NE(blacktop, nullptr);
        ASSERT_NE(currency, nullptr);
        ASSERT_NE(popups, nullptr);
        currency->UpdateCoin(1000);
    }

    static Platform::DateTime Now() { return Platform::DateTime::UtcNow(); }
    static Contracts::BlacktopCourtData Court(const std::string& id, bool active, double endsInSeconds,
                                              double startedSecondsAgo = 3600.0) {
        Contracts::BlacktopCourtData court;
        court.CourtId = id;
        court.IsActive = active;
        // Counted backwards, while the end counts forwards. A negative endsInSeconds gives a court
        // that is already over: -2 * 86400 ended two days ago.
        court.StartDate = Now().AddSeconds(-startedSecondsAgo);
        court.EndDate = Now().AddSeconds(endsInSeconds);
        return court;
    }
    // The period as the backend answered it: ends `endsInSeconds` from now.
    static Contracts::BlacktopUserData& SetPeriod(double endsInSeconds,
                                                  std::vector<Contracts::BlacktopCourtData> current = {},
                                                  std::vector<Contracts::BlacktopCourtData> previous = {}) {
        Data::BlacktopData& data = App::RepositoryContainer::Instance()
                                       .Get<App::RepositorySlot::Blacktop>()
                                       ->DataCollection()
                                       ->BlacktopData;
        Contracts::BlacktopUserData user;
        // A period lasts seven days, so its start follows from its end. With 6 * 86400 seconds
        // left it began one day ago.
        user.StartDate = Now().AddSeconds(endsInSeconds - 7 * 86400);
        user.EndDate = Now().AddSeconds(endsInSeconds);
        user.CurrentBlacktopData.CourtDataList = std::move(current);
        user.PreviousBlacktopData.CourtDataList = std::move(previous);
        // Replaces the whole record. Courts from an earlier call are dropped, and a list left out
        // becomes empty.
        data.UserData = std::move(user);
        return *data.UserData;
    }

    bool PopupOpen(const char* name) const { return popups->IsPopupOpen(name); }

    Application::Managers::BlacktopManager* blacktop = nullptr;
    Application::Managers::CurrencyManager* currency = nullptr;
    Application::Managers::PopupManager* popups = nullptr;
};

}  // namespace Tessaly::Swishvale::Testing
