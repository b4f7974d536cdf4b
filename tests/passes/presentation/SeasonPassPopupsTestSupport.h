#pragma once

#include <map>
#include <string>

#include "app/RepositoryContainer.h"
#include "backend/titledata/PlayFabTitleDataStore.h"
#include "boxes/manager/BoxManagerTestSupport.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/MenuStateManager.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "lobby/application/data/MenuStateInfoData.h"
#include "passes/application/SeasonPassManager.h"
#include "platform/json/Json.h"

namespace Tessaly::Swishvale::Testing {

// The box manager's fixture (reward, card, box, popup and duration managers on the local
// backend, the clock at 2026-01-01T12:00Z) with the player at level 5 and season 7, which ends
// an hour after the clock with an hour of claim-only time and opens at level 3. Tier 1 (100 XP):
// free 50 coins; tier 2 (100): premium two store boxes; tier 3 (200): free one store box and
// three common cards. The season pass manager begins once its init reply is scripted.
class SeasonPassPopupsFixture : public BoxManagerTest {
protected:
    static constexpr int UNLOCK_LEVEL = 3;

    static std::string SeasonTitleData(int unlockLevel) {
        using Platform::Json;
        auto reward = [](int id, const char* type, int amount, Json extra = Json::object()) {
            Json r = {{"Id", id}, {"Type", type}, {"Amount", amount}};
            r.update(extra);
            return r;
        };
        auto tier = [](int id, int xp, Json free, Json premium) {
            return Json{
                {"Id", id}, {"TierRequiredXp", xp}, {"FreeRewardList", free}, {"PremiumRewardList", premium}};
        };
        const Json box = {{"BoxId", "StoreBox"}};
        Json tiers = Json::array(
            {tier(1, 100, Json::array({reward(1, "GO", 50)}), Json::array()),
             tier(2, 100, Json::array(), Json::array({reward(1, "Box", 1, box), reward(2, "Box", 1, box)})),
             tier(3, 200,
                  Json::array({reward(1, "Box", 1, box), reward(2, "Card", 3, {{"Rarity", "Common"}})}),
                  Json::array())});
        Json season = {{"Id", 7},
                       {"Name", "Season 7"},
                       {"StartDate", "2025-12-01T00:00:00Z"},
                       {"EndDate", "2026-01-01T13:00:00Z"},
                       {"Value", 10},
                       {"ExtraDuration", 3600},
                       {"TierDataList", tiers}};
        return Json{{"SeasonPassUnlockLevel", unlockLevel},
                    {"SeasonPassGemValueOfXp", 0.25},
                    {"SeasonPassConfigList", Json::array({season})},
                    {"SeasonPassPopupConfigData", {{"PopupShowRewardClaimCountDataList", Json::array()}}}}
            .dump();
    }

    // Tier 1 complete and claimable, tier 2 at 40 XP.
    static Platform::Json ServerRecord() {
        using Platform::Json;
        auto tier = [](int id, int xp, int free) {
            return Json{{"Id", id}, {"Xp", xp}, {"FreeRewardState", free}, {"PremiumRewardState", 0}};
        };
        return {{"Id", 7},
                {"IsPremium", false},
                {"TierUserDataList", Json::array({tier(1, 100, 2), tier(2, 40, 3), tier(3, 0, 3)})}};
    }

    void SetUp() override {
        std::map<std::string, std::string> table{{"SeasonPassConfig_v4", SeasonTitleData(UNLOCK_LEVEL)}};
        Backend::PlayFabTitleDataStore::Save(&table);
        BoxManagerTest::SetUp();
        Add<App::AppManagerSlot::Level>();
        menuState = Add<App::AppManagerSlot::MenuState>();
        SetPlayerLevel(5);
        BoxManagerTest::Start();
    }

    static void SetPlayerLevel(int level) {
        App::RepositoryContainer::Instance()
            .Get<App::RepositorySlot::Level>()
            ->DataCollection()
            ->PlayerLevelData.Level = level;
    }

    // The manager begun, its init answered with the record above.
    Application::Managers::SeasonPassManager& StartSeason() {
        AnswerData({{"SeasonPassUserData", ServerRecord()}, {"DidReset", false}});
        season = Add<App::AppManagerSlot::SeasonPass>();
        Run(0.3);
        return *season;
    }

    Application::Managers::SeasonPassManager* season = nullptr;
    Application::Managers::MenuStateManager* menuState = nullptr;
};

}  // namespace Tessaly::Swishvale::Testing
