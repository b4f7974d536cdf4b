/*
 * Sends records through FirebaseAnalyticModule and compares the event that comes out with a table:
 * its name, its parameters in order and the kind of each value. The fixture starts a module, lets
 * one engine tick pass and clears the event list, so a test sees just what it sends itself. The
 * table test also looks up each sent name in FirebaseAnalyticEventName::All(), which ties the
 * sending code to the catalogue. The other tests check the catalogue's size and naming rule, and
 * the console lines of the tutorial operations.
 */
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AnalyticsTestFixture.h"
#include "services/analytics/FirebaseAnalyticModule.h"

// The profile, card-burn, card-reveal, store, linking, Free TV, advert, pass, daily-reward,
// Blacktop, character, leaderboard and prediction events, and the names catalogue.
namespace Tessaly::Swishvale::Infrastructure::Services::Analytics {
namespace {

using Common::CardId;
using Testing::Params;
using Name = FirebaseAnalyticEventName;

class FirebaseAnalyticCatalogueTest : public Testing::AnalyticsFixture {
protected:
    void SetUp() override {
        // The base set-up must run before the module is made, because it sets the data folder, the
        // random seed and the clock.
        AnalyticsFixture::SetUp();
        module = std::make_unique<FirebaseAnalyticModule>();
        module->Init();
        // Events sent before the dependency check has had its tick are dropped, so without this
        // line the tests would find an empty list.
        engine.Tick(0.02f);
        Platform::Analytics::ClearLoggedEvents();
    }

    std::unique_ptr<FirebaseAnalyticModule> module;
};

// Magnet is filled in before SlowMo, yet the expected lists below have SlowMo first: the order
// comes from the module and not from the record. Cards left without a count are not sent.
FirebaseAnalyticEventData_CardCountInfo MagnetAndTwoSlowMo() {
    FirebaseAnalyticEventData_CardCountInfo cards;
    cards.Magnet = 1;
    cards.SlowMo = 2;
    return cards;
}

// Every record is left with the event name its constructor gives, so each case also shows
// that the record names its own event.
TEST_F(FirebaseAnalyticCatalogueTest, EachOperationSendsItsEventWithItsParametersInOrderAndKind) {
    // The expected list leaves out the closing Player_Id and Session_Id, which OwnParameters
    // checks and removes. Values are compared by kind as well as by number, so a parameter sent as
    // a double needs a literal such as 55.0 and one sent as an integer needs 55.
    struct Case {
        const char* what;
        std::function<void(FirebaseAnalyticModule&)> send;
        const char* event;
        Params expected;
    };
    const std::vector<Case> cases = {
        {"loading time exceeded", [](auto& m) { m.LoadingTimeExceed({}); }, "Loading_Time_Exceed", {}},
        {"avatar icon",
         [](auto& m) {
             FirebaseAnalyticEventData_ScreenProfileAvatarIconClick data;
             data.AvatarId = "avatar_04";
             m.ProfileScreenAvatarIconClicked(data);
         },
         "Avatar_Icon_Click",
         {{"Avatar_Id", "avatar_04"}}},
        {"balls icon",
         [](auto& m) {
             FirebaseAnalyticEventData_ScreenProfileBallsIconClick data;
             data.Balls_Id = "ball_2";
             m.ProfileScreenBallsIconClicked(data);
         },
         "Balls_Icon_Click",
         {{"Balls_Id", "ball_2"}}},
        {"name change click",
         [](auto& m) { m.ProfileScreenAvatarNameChangeClicked({}); },
         "Avatar_Name_Change_Click",
         {}},
        {"name change complete",
         [](auto& m) {
             // The new name is sent before the old one. Two different texts are used so that a
             // swap would show.
             FirebaseAnalyticEventData_ScreenProfileAvatarNameChangeComplete data;
             data.AvatarName = "Dunker";
             data.AvatarNameOld = "Guest1234";
             m.ProfileScreenAvatarNameChangeCompleted(data);
         },
         "Avatar_Name_Change_Complete",
         {{"Avatar_Name", "Dunker"}, {"Avatar_Name_Old", "Guest1234"}}},
        {"card burn",
         [](auto& m) {
             // The four numbers all differ, so a count sent under another rarity's name fails the
             // comparison.
             FirebaseAnalyticEventData_CardBurnBurn data;
             data.Common_Burn = 6;
             data.Rare_Burn = 2;
             data.Epic_Burn = 1;
             data.Earn_Gem = 35;
             m.CardBurnBurn(data);
         },
         "CardBurn_Burn",
         {{"Common_Burn", 6}, {"Rare_Burn", 2}, {"Epic_Burn", 1}, {"Earn_Gem", 35}}},
        {"card-reveal entry: a float ratio as a double, a 64-bit registration day",
         [](auto& m) {
             FirebaseAnalyticEventData_DezaZevorEnter data;
             data.Level = 8;
             data.MatchCount = 40;
             // 62.5 has an exact binary form, so the float widens to the very same double. A ratio
             // such as 62.6f would not equal the literal 62.6.
             data.WinRatio = 62.5f;
             // Five billion does not fit in 32 bits. Cut down to 32 bits it would arrive as
             // 705032704, so the case fails if the day is narrowed on its way.
             data.RegistrationDay = 5'000'000'000;
             data.SoftCurrency = 1500;
             // The state is a text constant, and its value "gem_spent" is what gets sent.
             data.EnterState = FirebaseAnalyticDezaZevorEnterState::Gem;
             m.DezaZevorEnter(data);
         },
         "DezaZevor_Enter",
         {{"Level", 8},
          {"Match_Count", 40},
          {"Win_Ratio", 62.5},
          {"Registration_Day", std::int64_t{5'000'000'000}},
          {"Soft_Currency", 1500},
          {"Enter_State", "gem_spent"}}},
        {"card-reveal reward",
         [](auto& m) {
             // Rare count, epic count and foul count are separate parameters, and the module sends
             // them in the order expected below, with the gems spent before the fouls.
             FirebaseAnalyticEventData_DezaZevorReward data;
             data.DerodRound = 4;
             data.DerodRare = 2;
             data.DerodEpic = 1;
             data.DerodGemSpent = 30;
             data.DerodFoulCount = 1;
             m.DezaZevorReward(data);
         },
         "DezaZevor_Reward",
         {{"Derod_Round", 4},
          {"Derod_Rare", 2},
          {"Derod_Epic", 1},
          {"Derod_Gem_Spent", 30},
          {"Derod_Foul_Count", 1}}},
        {"free box advert click",
         [](auto& m) {
             FirebaseAnalyticEventData_FreeBoxAdClicked data;
             // The level and both balances are sent, gold before gem.
             data.Level = 3;
             data.BalanceGold = 250;
             data.BalanceGem = 12;
             m.FreeBoxAdClicked(data);
         },
         "FreeBox_Ad_Clicked",
         {{"Level", 3}, {"Balance_Gold", 250}, {"Balance_Gem", 12}}},
        {"gold purchase",
         [](auto& m) {
             FirebaseAnalyticEventData_GoldPurchase data;
             data.ProductName = "gold_pack_1";
             data.PriceGem = 50;
             // The amount bought and the balance are separate parameters. 1000 and 1400 differ so
             // that one cannot pass for the other.
             data.AmountGold = 1000;
             data.BalanceGold = 1400;
             data.BalanceGem = 10;
             m.GoldPurchase(data);
         },
         "Gold_Purchase",
         {{"Product_Name", "gold_pack_1"},
          {"Price_Gem", 50},
          {"Amount_Gold", 1000},
          {"Balance_Gold", 1400},
          {"Balance_Gem", 10}}},
        {"store box opened",
         [](auto& m) {
             FirebaseAnalyticEventData_BoxOpenedStore data;
             data.BoxName = "store_box_rare";
             data.PriceGem = 90;
             data.EarnGem = 5;
             data.EarnGold = 300;
             // The card block comes after the fixed parameters, and only the two cards with a
             // count appear.
             data.CardCountInfo = MagnetAndTwoSlowMo();
             m.BoxOpenedStore(data);
         },
         "Box_OpenedStore",
         {{"Box_Name", "store_box_rare"},
          {"Price_Gem", 90},
          {"Earn_Gem", 5},
          {"Earn_Gold", 300},
          {"Earn_Card_SlowMo", 2},
          {"Earn_Card_Magnet", 1}}},
        {"store box purchase: balances before the cards",
         [](auto& m) {
             FirebaseAnalyticEventData_BoxPurchase data;
             data.BoxName = "store_box_rare";
             data.PriceGem = 90;
             data.EarnGem = 5;
             data.EarnGold = 300;
             // This event has the same fields as the store opening plus two balances. They go
             // between the earnings and the cards, so the cards still close the event's own list.
             data.BalanceGold = 800;
             data.BalanceGem = 15;
             data.CardCountInfo = MagnetAndTwoSlowMo();
             m.BoxPurchase(data);
         },
         "Box_Purchase",
         {{"Box_Name", "store_box_rare"},
          {"Price_Gem", 90},
          {"Earn_Gem", 5},
          {"Earn_Gold", 300},
          {"Balance_Gold", 800},
          {"Balance_Gem", 15},
          {"Earn_Card_SlowMo", 2},
          {"Earn_Card_Magnet", 1}}},
        {"season pass purchase",
         [](auto& m) {
             FirebaseAnalyticEventData_SeasonPassPurchased data;
             data.Level = 9;
             data.WinRatio = 55.0;
             data.MatchCount = 20;
             // The field SPTier is sent as SP_Tier; the parameter name has an underscore that the
             // field lacks.
             data.SPTier = 4;
             data.Seniority = 2;
             m.SeasonPassPurchased(data);
         },
         "SeasonPass_Purchased",
         {{"Level", 9}, {"Win_Ratio", 55.0}, {"Match_Count", 20}, {"SP_Tier", 4}, {"Seniority", 2}}},
        {"link started",
         [](auto& m) {
             // The started, failed and tried events carry the same three parameters, so the event
             // name is what tells them apart. FromScreen is sent without an underscore, unlike
             // Old_Level in the completed event.
             FirebaseAnalyticEventData_LoginConnectStarted data;
             data.Level = 5;
             data.FromScreen = "Profile";
             data.Method = "Facebook";
             m.LoginConnectStarted(data);
         },
         "Connect_Started",
         {{"Level", 5}, {"FromScreen", "Profile"}, {"Method", "Facebook"}}},
        {"link failed",
         [](auto& m) {
             FirebaseAnalyticEventData_LoginConnectFailed data;
             data.Level = 5;
             data.FromScreen = "Profile";
             // The method is free text taken from the record; another one is used here than in the
             // started case, so a fixed value would be noticed.
             data.Method = "Apple";
             m.LoginConnectFailed(data);
         },
         "Connect_Failed",
         {{"Level", 5}, {"FromScreen", "Profile"}, {"Method", "Apple"}}},
        {"link tried",
         [](auto& m) {
             FirebaseAnalyticEventData_LoginConnectTried data;
             data.Level = 5;
             data.FromScreen = "Profile";
             data.Method = "Apple";
             m.LoginConnectTried(data);
         },
         "Connect_Tried",
         {{"Level", 5}, {"FromScreen", "Profile"}, {"Method", "Apple"}}},
        {"link completed, sign-up: no old level even when the record holds one",
         [](auto& m) {
             FirebaseAnalyticEventData_LoginConnectCompleted data;
             data.Level = 5;
             data.FromScreen = "Profile";
             data.Method = "Facebook";
             data.Type = "SignUp";
             // The record holds 5, but 0 is expected: the module looks at the type and sends an
             // old level only for an old profile. The parameter itself stays in the list, so both
             // kinds of completion have the same five parameters.
             data.OldLevel = 5;
             m.LoginConnectCompleted(data);
         },
         "Connect_Completed",
         {{"Level", 5},
          {"FromScreen", "Profile"},
          {"Method", "Facebook"},
          {"Type", "SignUp"},
          {"Old_Level", 0}}},
        {"link completed, old profile",
         [](auto& m) {
             FirebaseAnalyticEventData_LoginConnectCompleted data;
             data.Level = 5;
             data.FromScreen = "Profile";
             data.Method = "Facebook";
             data.Type = "OldProfile";
             // With the type OldProfile the record's value goes through unchanged. 14 differs from
             // the current level 5, so the two levels cannot be mixed up unnoticed.
             data.OldLevel = 14;
             m.LoginConnectCompleted(data);
         },
         "Connect_Completed",
         {{"Level", 5},
          {"FromScreen", "Profile"},
          {"Method", "Facebook"},
          {"Type", "OldProfile"},
          {"Old_Level", 14}}},
        {"Free TV currency click",
         [](auto& m) {
             FirebaseAnalyticEventData_FreeTVCurrencyRewardAdClicked data;
             data.Level = 6;
             data.CurrencyType = "Gold";
             // A click reports what the player holds in both currencies, while the claim in the
             // next case reports only what was earned.
             data.TotalGold = 700;
             data.TotalGem = 8;
             data.Leverage = "2nd";
             data.GainRatio = 1.5;
             data.Countdown = 120.0;
             m.FreeTVCurrencyRewardsAdClicked(data);
         },
         "CurrencyReward_Ad_Clicked",
         {{"Level", 6},
          {"Currency_Type", "Gold"},
          {"Total_Gold", 700},
          {"Total_Gem", 8},
          {"Leverage", "2nd"},
          {"Gain_Ratio", 1.5},
          {"Countdown", 120.0}}},
        {"Free TV currency claim",
         [](auto& m) {
             FirebaseAnalyticEventData_FreeTVCurrencyRewardAdClaimed data;
             data.Level = 6;
             data.CurrencyType = "Gem";
             // One amount serves both currencies, and Currency_Type says which of them is meant.
             data.EarnCurrency = 15;
             data.Leverage = "3rd";
             data.GainRatio = 2.0;
             data.Countdown = 60.0;
             m.FreeTVCurrencyRewardsAdClaimed(data);
         },
         "CurrencyReward_Ad_Claimed",
         {{"Level", 6},
          {"Currency_Type", "Gem"},
          {"Earn_Currency", 15},
          {"Leverage", "3rd"},
          {"Gain_Ratio", 2.0},
          {"Countdown", 60.0}}},
        {"Free TV card click",
         [](auto& m) {
             FirebaseAnalyticEventData_FreeTVCardRewardAdClicked data;
             data.Level = 6;
             // The three totals are counts by rarity, while CardType names the rarity of the
             // reward and is sent last.
             data.TotalCommonCard = 30;
             data.TotalRareCard = 7;
             data.TotalEpicCard = 1;
             data.Leverage = "1st";
             data.GainRatio = 1.0;
             data.CardType = "Rare";
             m.FreeTVCardRewardsAdClicked(data);
         },
         "CardReward_Ad_Clicked",
         {{"Level", 6},
          {"Total_Common_Card", 30},
          {"Total_Rare_Card", 7},
          {"Total_Epic_Card", 1},
          {"Leverage", "1st"},
          {"Gain_Ratio", 1.0},
          {"Card_Type", "Rare"}}},
        {"Free TV card claim",
         [](auto& m) {
             FirebaseAnalyticEventData_FreeTVCardRewardAdClaimed data;
             data.Level = 6;
             data.Leverage = "1st";
             data.GainRatio = 1.0;
             data.CardType = "Rare";
             // The cards follow Card_Type here; each claim adds its card block after its own fixed
             // parameters.
             data.CardCountInfo = MagnetAndTwoSlowMo();
             m.FreeTVCardRewardsAdClaimed(data);
         },
         "CardReward_Ad_Claimed",
         {{"Level", 6},
          {"Leverage", "1st"},
          {"Gain_Ratio", 1.0},
          {"Card_Type", "Rare"},
          {"Earn_Card_SlowMo", 2},
          {"Earn_Card_Magnet", 1}}},
        {"Free TV box click",
         [](auto& m) {
             // No rung is sent with this click, only the level and the two totals; the rung
             // appears in the claim.
             FirebaseAnalyticEventData_FreeTVBoxRewardAdClicked data;
             data.Level = 6;
             data.TotalGold = 700;
             data.TotalGem = 8;
             m.FreeTVBoxRewardsAdClicked(data);
         },
         "BoxReward_Ad_Clicked",
         {{"Level", 6}, {"Total_Gold", 700}, {"Total_Gem", 8}}},
        {"Free TV box claim with cards",
         [](auto& m) {
             FirebaseAnalyticEventData_FreeTVBoxRewardAdClaimed data;
             data.Level = 6;
             data.EarnGem = 3;
             data.EarnGold = 120;
             data.BoxName = "CommonBox";
             data.Leverage = "2nd";
             // The pair of box claims shows that the card block is an addition: with it the event
             // has seven parameters of its own, without it the same first five.
             data.CardCountInfo = MagnetAndTwoSlowMo();
             m.FreeTVBoxRewardsAdClaimed(data);
         },
         "BoxReward_Ad_Claimed",
         {{"Level", 6},
          {"Earn_Gem", 3},
          {"Earn_Gold", 120},
          {"Box_Name", "CommonBox"},
          {"Leverage", "2nd"},
          {"Earn_Card_SlowMo", 2},
          {"Earn_Card_Magnet", 1}}},
        {"Free TV box claim without a card block: still sent, no card parameter",
         [](auto& m) {
             // The card block is left as the record's constructor makes it. The event must still
             // go out, since a box can be reported without card details.
             FirebaseAnalyticEventData_FreeTVBoxRewardAdClaimed data;
             data.Level = 6;
             data.EarnGem = 3;
             data.EarnGold = 120;
             data.BoxName = "CommonBox";
             data.Leverage = "2nd";
             m.FreeTVBoxRewardsAdClaimed(data);
         },
         "BoxReward_Ad_Claimed",
         {{"Level", 6}, {"Earn_Gem", 3}, {"Earn_Gold", 120}, {"Box_Name", "CommonBox"}, {"Leverage", "2nd"}}},
        {"Free TV character pack click",
         [](auto& m) {
             FirebaseAnalyticEventData_FreeTVCharacterCardPackRewardAdClicked data;
             data.Level = 6;
             data.TotalGold = 700;
             data.TotalGem = 8;
             m.FreeTVCharacterCardPackRewardsAdClicked(data);
         },
         "CharacterCardPackReward_Ad_Clicked",
         {{"Level", 6}, {"Total_Gold", 700}, {"Total_Gem", 8}}},
        {"Free TV character pack claim: an unset rung is not sent",
         [](auto& m) {
             // An unset text drops the whole parameter instead of sending an empty one. This
             // differs from numbers, where a zero such as the crowns of Blacktop court 4 is still
             // sent.
             FirebaseAnalyticEventData_FreeTVCharacterCardPackRewardAdClaimed data;
             data.Level = 6;
             m.FreeTVCharacterCardPackRewardsAdClaimed(data);
         },
         "CharacterCardPackReward_Ad_Claimed",
         {{"Level", 6}}},
        {"Free TV character pack claim with a rung",
         [](auto& m) {
             FirebaseAnalyticEventData_FreeTVCharacterCardPackRewardAdClaimed data;
             data.Level = 6;
             // The same record with a rung gains a second parameter, after the level.
             data.Leverage = "1st";
             m.FreeTVCharacterCardPackRewardsAdClaimed(data);
         },
         "CharacterCardPackReward_Ad_Claimed",
         {{"Level", 6}, {"Leverage", "1st"}}},
        {"advert impression",
         [](auto& m) {
             // The event's name and its eight parameter names are lower case, unlike those of the
             // other cases, so they must not be changed to match the rest.
             FirebaseAnalyticEventData_AdImpression data;
             data.AdFormat = "REWARDED";
             data.AdPlatform = "AppLovinMax";
             data.AdUnitName = "rewarded_unit";
             data.AdSource = "StandInNetwork";
             data.Currency = "USD";
             // The revenue is sent as a double and compared exactly, so it must pass through
             // without rounding.
             data.Value = 0.0125;
             data.Placement = "ENTER_COURT";
             data.Precision = "exact";
             m.AdImpression(data);
         },
         "ad_impression",
         {{"ad_format", "REWARDED"},
          {"ad_platform", "AppLovinMax"},
          {"ad_unit_name", "rewarded_unit"},
          {"ad_source", "StandInNetwork"},
          {"currency", "USD"},
          {"value", 0.0125},
          {"placement", "ENTER_COURT"},
          {"precision", "exact"}}},
        {"season pass reward",
         [](auto& m) {
             FirebaseAnalyticEventData_SeasonPassRewardClaimed data;
             // The claimed tier is sent first and the current tier last. 3 and 5 differ, so a swap
             // would fail.
             data.RewardClaimedTier = 3;
             data.RewardType = "Premium";
             data.CurrentTier = 5;
             m.SeasonPassRewardClaimed(data);
         },
         "SeasonPass_Reward_Claimed",
         {{"Reward_Claimed_Tier", 3}, {"Reward_Type", "Premium"}, {"Current_Tier", 5}}},
        {"daily pass reward",
         [](auto& m) {
             FirebaseAnalyticEventData_DailyPassRewardClaimed data;
             data.PassType = "Weekly";
             data.Level = 4;
             // In this event the current tier comes before the claimed one, the reverse of the
             // season pass reward above. The order belongs to each event and cannot be shared
             // between the two.
             data.CurrentTier = 6;
             data.RewardClaimedTier = 2;
             m.DailyPassRewardClaimed(data);
         },
         "DailyPass_Reward_Claimed",
         {{"Pass_Type", "Weekly"}, {"Level", 4}, {"Current_Tier", 6}, {"Reward_Claimed_Tier", 2}}},
        {"login reward",
         [](auto& m) {
             FirebaseAnalyticEventData_DailyRewardsClaimed data;
             data.Level = 4;
             // The tier is text and the remaining days a number. The event's name says Login
             // although the operation and the record say Daily, so searching for one will not find
             // the other.
             data.Tier = "day_3";
             data.RemainingDay = 4;
             m.DailyRewardsClaimed(data);
         },
         "Login_Reward_Claimed",
         {{"Level", 4}, {"Tier", "day_3"}, {"Remaining_Day", 4}}},
        {"Blacktop entry: doubles for ratio, day and currency",
         [](auto& m) {
             FirebaseAnalyticEventData_BlacktopEnter data;
             data.Level = 10;
             // The court id is text, so "3" is expected in quotes and not as a number.
             data.CourtId = "3";
             data.MatchCount = 50;
             data.WinRatio = 48.0;
             // The day and the currency are doubles here but integers in the card-reveal entry,
             // although the parameter names are the same. The expected list keeps to the kind of
             // each event.
             data.RegistrationDay = 12.0;
             data.SoftCurrency = 2200.0;
             m.BlacktopEnter(data);
         },
         "Blacktop_Enter",
         {{"Level", 10},
          {"Court_Id", "3"},
          {"Match_Count", 50},
          {"Win_Ratio", 48.0},
          {"Registration_Day", 12.0},
          {"Soft_Currency", 2200.0}}},
        {"Blacktop reward of three courts: reward before crown per court, in list order",
         [](auto& m) {
             FirebaseAnalyticEventData_BlacktopReward data;
             data.Level = 10;
             data.BalanceGem = 44;
             // The parameter names are built from the court id: {"2", 50, 3} gives
             // Blacktop_Court_2_Reward = 50 and then Blacktop_Court_2_Crown = 3. The ids are out
             // of order on purpose of the check, as sorting them would change the result, and
             // court 4 shows that zeros are sent too.
             data.CourtRewardInfoList = {{"2", 50, 3}, {"1", 20, 1}, {"4", 0, 0}};
             m.BlacktopReward(data);
         },
         "Blacktop_Reward",
         {{"Level", 10},
          {"Balance_Gem", 44},
          {"Blacktop_Court_2_Reward", 50},
          {"Blacktop_Court_2_Crown", 3},
          {"Blacktop_Court_1_Reward", 20},
          {"Blacktop_Court_1_Crown", 1},
          {"Blacktop_Court_4_Reward", 0},
          {"Blacktop_Court_4_Crown", 0}}},
        {"Blacktop reward without courts",
         [](auto& m) {
             // With no courts in the list, just the two fixed parameters remain and the event is
             // still sent.
             FirebaseAnalyticEventData_BlacktopReward data;
             data.Level = 10;
             data.BalanceGem = 44;
             m.BlacktopReward(data);
         },
         "Blacktop_Reward",
         {{"Level", 10}, {"Balance_Gem", 44}}},
        {"character selected",
         [](auto& m) {
             FirebaseAnalyticEventData_CharacterSelected data;
             data.Name = "Ace";
             // The character's level and the player's level are separate parameters, so they get
             // different values here.
             data.CharLevel = 3;
             data.Level = 7;
             data.MatchCount = 25;
             data.WinRatio = 60.0;
             data.SoftCurrency = 900;
             m.CharacterSelected(data);
         },
         "Character_Selected",
         {{"Name", "Ace"},
          {"Char_Level", 3},
          {"Level", 7},
          {"Match_Count", 25},
          {"Win_Ratio", 60.0},
          {"Soft_Currency", 900}}},
        {"leaderboard event finished",
         [](auto& m) {
             FirebaseAnalyticEventData_EventWithLeaderboardFinished data;
             // The field EventFeatureName is sent as Event_Name. It names the in-game event, not
             // the analytics event that carries it.
             data.EventFeatureName = "KingsCup";
             data.Level = 7;
             data.MatchCountDuringEvent = 12;
             data.WinRatioDuringEvent = 75.0;
             // The player's and the anchor's figures are four different numbers, so a value sent
             // under the wrong name is caught.
             data.UserEndStat = 18;
             data.UserEndPosition = 2;
             data.AnchorAIEndStat = 20;
             data.AnchorAIEndPosition = 1;
             m.EventWithLeaderboardFinished(data);
         },
         "Event_With_Leaderboard_Finished",
         {{"Event_Name", "KingsCup"},
          {"Level", 7},
          {"Match_Count_During_Event", 12},
          {"Win_Ratio_During_Event", 75.0},
          {"User_End_Stat", 18},
          {"User_End_Position", 2},
          {"Anchor_AI_End_Stat", 20},
          {"Anchor_AI_End_Position", 1}}},
        {"prediction",
         [](auto& m) {
             FirebaseAnalyticEventData_AppNavaPredictionResponse data;
             data.ModelName = "ltv2";
             // The field Value is sent as Model_Value, so the parameter name cannot be read off
             // the field.
             data.Value = "high";
             // The fixture holds the clock at 1714557600000, so the extra 123 shows that the
             // record's own time is sent and not the current one. The number needs 64 bits.
             data.RequestTime = 1'714'557'600'123;
             m.AppPredictionResponse(data);
         },
         "Prediction",
         {{"Model_Name", "ltv2"},
          {"Model_Value", "high"},
          {"Request_Time", std::int64_t{1'714'557'600'123}}}},
    };

    const auto& all = Name::All();
    std::set<std::string> events;
    for (const Case& c : cases) {
        // The list is emptied before each send, so index 0 is this case's event and not the first
        // one of the table.
        Platform::Analytics::ClearLoggedEvents();
        c.send(*module);
        // This stops the whole test, because the next lines index the list; the label tells which
        // case sent nothing or too much.
        ASSERT_EQ(Events().size(), 1u) << c.what;
        EXPECT_EQ(Events()[0].name, c.event) << c.what;
        // OwnParameters also checks that the player's and the session's ids close the list, so
        // each case covers them without listing them.
        EXPECT_EQ(OwnParameters(Events()[0], module->PlayerId(), module->SessionId()), c.expected) << c.what;
        // The name is turned into a std::string so that the texts are compared; two plain pointers
        // would be compared by address. An event that is sent but not listed in All() fails here.
        EXPECT_NE(
            std::find_if(all.begin(), all.end(), [&](const char* n) { return c.event == std::string(n); }),
            all.end())
            << c.event << " is in the catalogue";
        events.insert(c.event);
    }
    // The table has 38 cases, but four events appear twice: the completed link, the box claim, the
    // character pack claim and the Blacktop reward. That leaves 34, and a new case for a further
    // event raises the number.
    EXPECT_EQ(events.size(), 34u) << "one event per new operation";
}

TEST_F(FirebaseAnalyticCatalogueTest, TheCatalogueHoldsAHundredDistinctNamesAndTheUnsentOnesFollowTheirRule) {
    const auto& all = Name::All();
    std::set<std::string> distinct;
    for (const char* name : all) {
        // The check must come before the next line, since making a std::string from a null pointer
        // is undefined.
        ASSERT_NE(name, nullptr);
        EXPECT_NE(std::string(name), "");
        distinct.insert(name);
    }
    // A set keeps equal names once, so two constants sharing a value would lower the count. Adding
    // a name to the catalogue means raising this number.
    EXPECT_EQ(distinct.size(), 100u);

    // Each tutorial-step constant's value is its own name with a lower-case first letter.
#define STEP(constant) \
    { Name::constant, #constant }
    // STEP pairs a constant's value with its spelling in the source, so each name is written once
    // and the two cannot drift apart. A macro ignores namespaces, hence the #undef right after the
    // table.
    const std::pair<const char*, std::string> steps[] = {
        STEP(Tut0WelcomePopupAppear),
        STEP(Tut1PopupAppear),
        STEP(Tut1ScreenTouch),
        STEP(Tut2PopupAppear),
        STEP(Tut2ScoredPt1),
        STEP(Tut3PopupAppear),
        STEP(Tut3ScreenTouch),
        STEP(Tut3ScoredPt2),
        STEP(Tut4PopupAppear),
        STEP(Tut5BallAppear),
        STEP(Tut5PopupAppear),
        STEP(Tut5ScreenTouch),
        STEP(Tut5ScoredPt3),
        STEP(Tut6PopupAppear),
        STEP(Tut7ProfileScreen),
        STEP(Tut7PopupAppear),
        STEP(Tut7DoneButton),
        STEP(Tut8HomeScreen),
        STEP(Tut8RewardsClaimed),
        STEP(Tut8BoxSlotUnlock),
        STEP(Tut8BoxUnlockStarted),
        STEP(Tut8BoxUnlockWithGem),
        STEP(Tut8BoxUnlockWithTime),
        STEP(Tut8BoxSlotOpenNow),
        STEP(Tut8BoxOpened),
        STEP(Tut9HomeScreen),
        STEP(Tut9PlayButton),
        STEP(Tut91vs1Button),
        STEP(Tut9NormalModeMenuScroll),
        STEP(Tut9NormalModeMenuCourtPlay),
    };
#undef STEP
    std::set<std::string> stepValues;
    for (const auto& [value, constant] : steps) {
        // Tut1PopupAppear, for example, must have the value "tut1PopupAppear": the first letter
        // changes and the rest stays as it is.
        std::string expected = constant;
        // std::tolower takes an int that must fit an unsigned char, hence the inner cast; the
        // outer one turns its int result back into a char.
        expected[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(expected[0])));
        EXPECT_EQ(std::string(value), expected);
        // Following the naming rule is not enough: the value must also be in the list that All()
        // returns.
        EXPECT_TRUE(distinct.count(value)) << value;
        stepValues.insert(value);
    }
    // The thirty steps must have thirty different values, or two steps could not be told apart in
    // the reports.
    EXPECT_EQ(stepValues.size(), 30u);
    // Written out in full, this checks the rule once without the macro, on the name where two
    // digits stand side by side.
    EXPECT_STREQ(Name::Tut91vs1Button, "tut91vs1Button");
    // The end of the tutorial is not a step and does not follow the step rule: its value is lower
    // case with an underscore.
    EXPECT_STREQ(Name::TutorialEnd, "tutorial_end");
    EXPECT_TRUE(distinct.count(Name::TutorialEnd));
    // The value ends in "Upgraded" although the constant does not, so it cannot be worked out from
    // the constant's name.
    EXPECT_STREQ(Name::CharacterUpgrade, "Character_Upgraded");
    EXPECT_STREQ(FirebaseAnalyticDezaZevorEnterState::Gem, "gem_spent");
    // The table above sends the Gem state only, so this line is where the text of the Ad state is
    // checked.
    EXPECT_STREQ(FirebaseAnalyticDezaZevorEnterState::Ad, "watch_ad");
}

TEST_F(FirebaseAnalyticCatalogueTest, EachTutorialOperationLogsItsEventNameBeforeSending) {
    Platform::LogCapture log;
    // The empty records keep the event names their constructors give, and those names are what the
    // console lines below must end with.
    module->TutorialBegin({});
    module->TutorialStep({});
    module->TutorialComplete({});
    EXPECT_TRUE(log.Contains("FirebaseAnalyticModule: TutorialBegin: tutorial_begin"));
    EXPECT_TRUE(log.Contains("FirebaseAnalyticModule: TutorialStep: tutorial_step"));
    EXPECT_TRUE(log.Contains("FirebaseAnalyticModule: TutorialComplete: tutorial_complete"));
    // The list has not been cleared since the set-up, so three means one event for each of the
    // three calls: logging the name does not replace sending it.
    EXPECT_EQ(Events().size(), 3u);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics
