#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/AppController.h"
#include "app/RepositoryContainer.h"
#include "app/timing/DurationManager.h"
#include "cards/application/CardManager.h"
#include "lobby/ProgressionTestSupport.h"
#include "lobby/application/CourtManager.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/LobbySceneDataStore.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "platform/json/Json.h"
#include "platform/scene/SceneObject.h"
#include "services/application/data/ReviewDataRepository.h"
#include "services/application/review/ReviewManager.h"
#include "tutorial/application/data/TutorialDataRepository.h"

namespace Tessaly::Swishvale::Testing {

// The review manager over the loaded player and config files, with the app controller in
// the Lobby state and the lobby opening on Home. The title data has courts opening at
// levels 1 and 3 and a coming-soon court at 5, one card unlocking at 4, and "RateConfig"
// asking for level 7 at the match end. The level, card and court managers are real.
class ReviewManagerTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        title.Set("MatchmakingConfig_v2", Platform::Json::parse(R"({"CourtConfigList": [
            {"Id": "1", "CourtEntryRequirementsConfig": {"RequiredLevel": 1}},
            {"Id": "2", "CourtEntryRequirementsConfig": {"RequiredLevel": 3}},
            {"Id": "3", "CourtEntryRequirementsConfig": {"RequiredLevel": 5}, "AllowShowComingSoon": true}]})"));
        title.Set("PowerUpCardConfig", Platform::Json::parse(R"({"CardConfigDataList": [
            {"Id": "Gravity", "UnlockLevel": 1}, {"Id": "Magnet", "UnlockLevel": 4}]})"));
        title.Set("RateConfig", Platform::Json::parse(R"({"MinLevelToShowGameEndRatePopup": 7})"));
        LoadRepositories();
        app = App::AppController::Instance();
        app->SetActiveAppState(App::AppState::Lobby);
        Lobby::LobbySceneDataStore::InitialLobbyMenu = Lobby::LobbyMenu::Home;
        Add<App::AppManagerSlot::Level>();
        Add<App::AppManagerSlot::Card>();
        Add<App::AppManagerSlot::Court>();
        review = Add<App::AppManagerSlot::Review>();
    }
    void TearDown() override {
        Lobby::LobbySceneDataStore::InitialLobbyMenu = Lobby::LobbyMenu::Home;
        ProgressionTest::TearDown();
    }

    Data::ReviewData& Review() {
        return App::RepositoryContainer::Instance()
            .Get<App::RepositorySlot::Review>()
            ->DataCollection()
            ->ReviewData;
    }
    // The "Review" file as saved in the data folder.
    Platform::Json SavedReview() const {
        const std::string text = folders.ReadStored("Data/Common/Review");
        if (text.empty()) return Platform::Json::object();
        return Platform::Json::parse(text).value("ReviewData", Platform::Json::object());
    }
    void SetLevel(int level) {
        App::RepositoryContainer::Instance()
            .Get<App::RepositorySlot::Level>()
            ->DataCollection()
            ->PlayerLevelData.Level = level;
    }
    void SetPlayNormalModeComplete(bool complete) {
        auto& part = App::RepositoryContainer::Instance()
                         .Get<App::RepositorySlot::Tutorial>()
                         ->DataCollection()
                         ->TutorialData.PlayNormalModePartData;
        ASSERT_TRUE(part.has_value());
        part->State = complete ? Data::TutorialPartState::Complete : Data::TutorialPartState::Wait;
    }

    App::AppController* app = nullptr;
    Application::Managers::ReviewManager* review = nullptr;
};

}  // namespace Tessaly::Swishvale::Testing
