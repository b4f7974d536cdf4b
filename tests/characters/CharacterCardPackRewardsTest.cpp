/*
 * Gives the daily login and Free TV managers a configuration and queued cloud replies, then
 * follows a claim to the opened pack. Both end in the same cloud function for the pack, whose
 * reply fills the player's characters and the pack popup. SetUp stores the configuration before
 * the repositories load it, and the tests queue each reply before the request that will use it.
 * Between them they show two ways a popup meets one already open: forced in, or queued.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CharacterManagerTestSupport.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/RepositoryContainer.h"
#include "backend/playerdata/PlayFabPlayerDataStore.h"
#include "backend/titledata/PlayFabTitleDataStore.h"
#include "freetv/application/DailyRewardsManager.h"
#include "freetv/application/FreeTVRewardManager.h"
#include "freetv/application/data/DailyRewardsConfigDataRepository.h"
#include "freetv/application/data/DailyRewardsDataRepository.h"
#include "freetv/application/data/FreeTVRewardConfigDataRepository.h"
#include "freetv/application/data/FreeTVRewardDataRepository.h"
#include "platform/json/JsonCodec.h"
#include "platform/time/DateTime.h"

// The card packs other rewards give, opened through the character manager: a pack day of the
// daily login calendar (its popup forced over any other) and a Free TV pack (its popup queued
// behind an open one).
namespace Tessaly::Swishvale::Testing {
namespace {

using Platform::Json;
using Strings = std::vector<std::string>;

// Flattens the rewards to one string such as "zed x4; ", trailing separator included, so a single
// comparison covers ids, amounts and order.
std::string Describe(const Data::CharacterCardPackRewardContent& content) {
    std::string text;
    for (const Data::CharacterCardPackRewardData& entry : content.CharacterCardPackRewardDataList)
        text += entry.CharacterId + " x" + std::to_string(entry.Amount) + "; ";
    return text;
}

class CharacterCardPackRewardsTest : public CharacterManagerTest {
protected:
    void SetUp() override {
        CharacterManagerTest::SetUp();
        // The table holds strings, so each value is JSON as text. Day 1 is worth its pack, with
        // Amount 0; day 2 is a plain 5 GO.
        std::map<std::string, std::string> table{
            {"DailyRewardsConfig_v3",
             Json{{"DailyRewardsConfigData",
                   {{"TotalDuration", 2 * 86400},
                    {"DayRewardConfigList", Json::array({{{"Id", "1"},
                                                          {"Type", "CharacterCardPack"},
                                                          {"IsBigReward", true},
                                                          {"Amount", 0},
                                                          {"PackId", "pack_rare"}},
                                                         {{"Id", "2"},
                                                          {"Type", "VC"},
                                                          {"IsBigReward", false},
                                                          {"Amount", 5},
                                                          {"VCType", "GO"}}})}}}}
                 .dump()},
            {"FreeTVRewardConfig_v4",
             R"({"CharacterCardPackRewardConfigList": [{"Id": "pack_rare", "RefreshDuration": 60}]})"}};
        // The repositories load from this stored table, so it must be saved first; the daily state
        // loads after both configurations.
        Backend::PlayFabTitleDataStore::Save(&table);
        auto& configs = App::ConfigRepositoryContainer::Instance();
        configs.Get<App::ConfigRepositorySlot::DailyRewardsConfig>()->Load();
        configs.Get<App::ConfigRepositorySlot::FreeTVRewardConfig>()->Load();
        App::RepositoryContainer::Instance().Get<App::RepositorySlot::DailyRewards>()->Load();
        Start();
    }
    void TearDown() override {
        // This record is static and outlives the fixture; left set, it would still be there for
        // the next test.
        Backend::PlayFabPlayerDataStore::PlayFabFreeTVRewardsPlayerReadOnlyData.reset();
        CharacterManagerTest::TearDown();
    }

    // The reply of "Characters_OpenCardPack_v3" for "pack_rare": four cards of zed.
    static Json PackOpened() {
        // The reply names the character "character_b", and the record in UserData ties that name
        // to "zed", which is why the tests expect "zed x4". The record's last 4 is the card count
        // after the opening.
        return {
            {"CharacterCardPackId", "pack_rare"},
            {"RewardedCards", {{"character_b", 4}}},
            {"UserData", UserData("rookie_ray", {}, {PremiumRecord("zed", "character_b", "None", 0, 0, 4)})}};
    }
    static Data::DailyRewardsDayRewardState DayOne(Application::Managers::DailyRewardsManager& daily) {
        return daily.DailyRewardsData()->DayRewardDataList.at(0).State;
    }
};

TEST_F(CharacterCardPackRewardsTest, APackDayOpensItsPackAndShowsItsPopupOverTheOpenOne) {
    auto* daily = Add<App::AppManagerSlot::DailyRewards>();
    Strings events;
    daily->OnDailyRewardsDayRewardClaimSucceededEvent.Add(
        [&](Core::KEventSender, const Core::KEventArgs&) { events.push_back("claimed"); });
    ASSERT_EQ(DayOne(*daily), Data::DailyRewardsDayRewardState::Available);
    ASSERT_TRUE(ShowBlockingPopup());

    AnswerData(PackOpened());
    ASSERT_TRUE(daily->AllowClaimDailyRewardsDayReward("1"));
    daily->ClaimDailyRewardsDayReward("1");
    Run(1.0);
    EXPECT_EQ(FunctionsCalled(), Strings{"Characters_OpenCardPack_v3"}) << "no grant: the pack is the reward";
    EXPECT_EQ(FunctionCalls().back()["FunctionParameter"], (Json{{"CharacterCardPackId", "pack_rare"}}));
    EXPECT_EQ(heard, Strings{"pack opened"});
    EXPECT_EQ(events, Strings{"claimed"});
    EXPECT_EQ(DayOne(*daily), Data::DailyRewardsDayRewardState::Claimed);
    EXPECT_EQ(Premium("zed").CardCount, 4);
    ASSERT_NE(cardPackPopup->shown, nullptr) << "forced: the open popup made way";
    EXPECT_EQ(Describe(cardPackPopup->shown->CharacterCardPackRewardContent), "zed x4; ");
    EXPECT_EQ(cardPackPopup->shown->CharacterCardPackConfigData.Rarity,
              Common::CharacterCardPackRarity::Rare);
    EXPECT_FALSE(popups->IsPopupOpen("BlockingPopup"));
    // The blocking popup was closed, not put back in the queue, so nothing is waiting to return.
    EXPECT_TRUE(popups->PopupQueueList().empty());
}

TEST_F(CharacterCardPackRewardsTest, APackDayWhosePackIsRefusedIsAvailableAgain) {
    auto* daily = Add<App::AppManagerSlot::DailyRewards>();
    Strings events;
    daily->OnDailyRewardsDayRewardClaimFailedEvent.Add(
        [&](Core::KEventSender, const Core::KEventArgs&) { events.push_back("claim failed"); });
    // The refused reply still carries a full pack; the status must win, so no popup appears and
    // zed's count stays 0.
    AnswerNext("Fail", 403, PackOpened());
    daily->ClaimDailyRewardsDayReward("1");
    Run(1.0);
    EXPECT_EQ(heard, Strings{"pack failed"});
    EXPECT_EQ(events, Strings{"claim failed"});
    EXPECT_EQ(DayOne(*daily), Data::DailyRewardsDayRewardState::Available);
    EXPECT_EQ(cardPackPopup->shown, nullptr);
    EXPECT_EQ(Premium("zed").CardCount, 0);
}

TEST_F(CharacterCardPackRewardsTest, AFreeTVPackIsOpenedAndItsPopupQueuesBehindTheOpenOne) {
    Backend::PlayFabFreeTVRewardsPlayerReadOnlyData record;
    // FromJson returns an error when there is one, so an empty result means the record was read.
    ASSERT_FALSE(Platform::JsonCodec::FromJson(
                     Json{{"CharacterCardPackRewards", Json::array({{{"Id", "pack_rare"}}})}}, record)
                     .has_value());
    // Plays the part of the player's server record and is put in place before
    // CreateFreeTVRewardData builds the state.
    Backend::PlayFabPlayerDataStore::PlayFabFreeTVRewardsPlayerReadOnlyData =
        std::make_shared<Backend::PlayFabFreeTVRewardsPlayerReadOnlyData>(record);
    auto& state = *App::RepositoryContainer::Instance().Get<App::RepositorySlot::FreeTVReward>();
    state.CreateFreeTVRewardData();
    auto* freeTv = Add<App::AppManagerSlot::FreeTVReward>();
    Strings packs;
    freeTv->OnGiveFreeTVCharacterCardPackRewardDataSuccessEvent.Add(
        [&](Core::KEventSender, const auto& e) { packs.push_back(e.Id); });
    ASSERT_TRUE(ShowBlockingPopup());

    // Taken once and used for both the reply and the later EndDate check; a second reading of the
    // clock would differ and break the exact comparison.
    const Platform::DateTime now = Platform::DateTime::UtcNow();
    AnswerData(
        {{"Id", "pack_rare"}, {"StartDate", now.ToIso8601()}, {"EndDate", now.AddSeconds(60).ToIso8601()}});
    // Replies are used in the order they are queued: the first answers the grant with its 60 s
    // window, the second the opening of the pack, matching the two calls checked below.
    AnswerData(PackOpened());
    freeTv->GiveFreeTVCharacterCardPackRewardRequest("pack_rare");
    Run(1.0);
    EXPECT_EQ(FunctionsCalled(),
              (Strings{"FreeTVReward_GiveCharacterCardPackReward_v3", "Characters_OpenCardPack_v3"}));
    EXPECT_EQ(packs, Strings{"pack_rare"});
    // The cards are already counted while the popup still waits, so the grant does not depend on
    // the popup being shown.
    EXPECT_EQ(Premium("zed").CardCount, 4);
    EXPECT_EQ(state.GetCharacterCardPackRewardData()->front().EndDate, now.AddSeconds(60));
    EXPECT_EQ(cardPackPopup->shown, nullptr) << "waits behind the open popup";
    ASSERT_EQ(popups->PopupQueueList().size(), 1u);
    EXPECT_EQ(popups->PopupQueueList()[0]->PopupName, "CharacterCardPackPopup");

    // Closing the open popup lets the queue move on, and the frames run next give the waiting
    // popup time to appear with its content intact.
    blockingPopup->Hide();
    Run(1.0);
    ASSERT_NE(cardPackPopup->shown, nullptr);
    EXPECT_EQ(Describe(cardPackPopup->shown->CharacterCardPackRewardContent), "zed x4; ");
    EXPECT_EQ(cardPackPopup->shown->CharacterCardPackConfigData.Rarity,
              Common::CharacterCardPackRarity::Rare);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
