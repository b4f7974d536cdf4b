// The event operations of the profile, card burning, the card-reveal game, the store, account
// linking, the Free TV ladder, advert impressions, passes, daily rewards, Blacktop, characters,
// timed leaderboard events and the prediction. The launch, match and box operations are in
// FirebaseAnalyticModule.cpp.
#include <utility>

#include "services/analytics/FirebaseAnalyticModule.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Analytics {

// --- launch, profile and cards ---

void FirebaseAnalyticModule::LoadingTimeExceed(const FirebaseAnalyticEventData_LoadingTimeExceed& data) {
    // The event has no parameters, so the name the caller put into data.EventName is all that
    // SendEventData gets. The methods of this file take the name from the data object in the same
    // way and do not choose one themselves.
    SendEventData(data.EventName, {});
}

void FirebaseAnalyticModule::ProfileScreenAvatarIconClicked(
    const FirebaseAnalyticEventData_ScreenProfileAvatarIconClick& data) {
    // The key strings are the names under which the values are collected. Changing one starts a
    // new parameter and leaves the values already sent under the old one.
    SendEventData(data.EventName, {{"Avatar_Id", data.AvatarId}});
}

void FirebaseAnalyticModule::ProfileScreenBallsIconClicked(
    const FirebaseAnalyticEventData_ScreenProfileBallsIconClick& data) {
    // The id goes out as the caller filled it, with no lookup or range check on the way.
    SendEventData(data.EventName, {{"Balls_Id", data.Balls_Id}});
}

void FirebaseAnalyticModule::ProfileScreenAvatarNameChangeClicked(
    const FirebaseAnalyticEventData_ScreenProfileAvatarNameChangeClick& data) {
    // The click is sent without a name. The names belong to
    // ProfileScreenAvatarNameChangeCompleted, so the two events have to be compared to tell
    // started changes from finished ones.
    SendEventData(data.EventName, {});
}

void FirebaseAnalyticModule::ProfileScreenAvatarNameChangeCompleted(
    const FirebaseAnalyticEventData_ScreenProfileAvatarNameChangeComplete& data) {
    // The new and the old name travel in one event, because no state is kept here from which the
    // previous name could be added later.
    SendEventData(data.EventName,
                  {{"Avatar_Name", data.AvatarName}, {"Avatar_Name_Old", data.AvatarNameOld}});
}

void FirebaseAnalyticModule::CardBurnBurn(const FirebaseAnalyticEventData_CardBurnBurn& data) {
    // No total is computed. Burning 5 common, 2 rare and no epic cards for 30 gems sends 5, 2, 0
    // and 30: the zero is sent, not left out.
    SendEventData(data.EventName, {
                                      {"Common_Burn", data.Common_Burn},
                                      {"Rare_Burn", data.Rare_Burn},
                                      {"Epic_Burn", data.Epic_Burn},
                                      {"Earn_Gem", data.Earn_Gem},
                                  });
}

void FirebaseAnalyticModule::DezaZevorEnter(const FirebaseAnalyticEventData_DezaZevorEnter& data) {
    // A parameter value can hold different types, so the cast makes the ratio a double before the
    // list is built. The other events of this file pass WinRatio as its data type declares it.
    SendEventData(data.EventName, {
                                      {"Level", data.Level},
                                      {"Match_Count", data.MatchCount},
                                      {"Win_Ratio", static_cast<double>(data.WinRatio)},
                                      {"Registration_Day", data.RegistrationDay},
                                      {"Soft_Currency", data.SoftCurrency},
                                      {"Enter_State", data.EnterState},
                                  });
}

void FirebaseAnalyticModule::DezaZevorReward(const FirebaseAnalyticEventData_DezaZevorReward& data) {
    // These keys carry a prefix of their own and none of them occurs in the enter event, so a
    // report over both events cannot match them by parameter name.
    SendEventData(data.EventName, {
                                      {"Derod_Round", data.DerodRound},
                                      {"Derod_Rare", data.DerodRare},
                                      {"Derod_Epic", data.DerodEpic},
                                      {"Derod_Gem_Spent", data.DerodGemSpent},
                                      {"Derod_Foul_Count", data.DerodFoulCount},
                                  });
}

// --- free box advert and store ---

void FirebaseAnalyticModule::FreeBoxAdClicked(const FirebaseAnalyticEventData_FreeBoxAdClicked& data) {
    // AdManager::OnRewardedVideoClicked fills this data, and only for the placement
    // FREE_BOX_OPEN_ONE_MORE. If the level or currency manager is missing there, those fields keep
    // their initial values and the event is still sent.
    SendEventData(data.EventName, {
                                      {"Level", data.Level},
                                      {"Balance_Gold", data.BalanceGold},
                                      {"Balance_Gem", data.BalanceGem},
                                  });
}

void FirebaseAnalyticModule::GoldPurchase(const FirebaseAnalyticEventData_GoldPurchase& data) {
    // The balances are not adjusted by the price or the amount bought. With Price_Gem 50 and
    // BalanceGem 120 the event carries 50 and 120, so whether 120 is the balance before or after
    // the purchase is the caller's decision.
    SendEventData(data.EventName, {
                                      {"Product_Name", data.ProductName},
                                      {"Price_Gem", data.PriceGem},
                                      {"Amount_Gold", data.AmountGold},
                                      {"Balance_Gold", data.BalanceGold},
                                      {"Balance_Gem", data.BalanceGem},
                                  });
}

void FirebaseAnalyticModule::BoxOpenedStore(const FirebaseAnalyticEventData_BoxOpenedStore& data) {
    // The list is a local variable because AppendEarnedCards has to extend it before it is sent.
    // Events with a fixed set of parameters pass theirs inline.
    ParameterList parameters{
        {"Box_Name", data.BoxName},
        {"Price_Gem", data.PriceGem},
        {"Earn_Gem", data.EarnGem},
        {"Earn_Gold", data.EarnGold},
    };
    AppendEarnedCards(parameters, data.CardCountInfo);
    // The move hands the list over without copying it. It has to stay the last use of parameters,
    // whose content is unspecified afterwards.
    SendEventData(data.EventName, std::move(parameters));
}

// Sends the figures of BoxOpenedStore plus the two balances. The two methods share only the card
// helper, so a parameter meant for both store events has to be added in both.
void FirebaseAnalyticModule::BoxPurchase(const FirebaseAnalyticEventData_BoxPurchase& data) {
    ParameterList parameters{
        {"Box_Name", data.BoxName},   {"Price_Gem", data.PriceGem},       {"Earn_Gem", data.EarnGem},
        {"Earn_Gold", data.EarnGold}, {"Balance_Gold", data.BalanceGold}, {"Balance_Gem", data.BalanceGem},
    };
    // The helper is the one BoxOpenedStore and the Free TV claims use. Going through it keeps the
    // card parameters of these events alike.
    AppendEarnedCards(parameters, data.CardCountInfo);
    SendEventData(data.EventName, std::move(parameters));
}

void FirebaseAnalyticModule::SeasonPassPurchased(const FirebaseAnalyticEventData_SeasonPassPurchased& data) {
    // The tier is reported under SP_Tier here, while SeasonPassRewardClaimed uses
    // Reward_Claimed_Tier and Current_Tier. A report that follows a player from the purchase to
    // the rewards has to map these keys.
    SendEventData(data.EventName, {
                                      {"Level", data.Level},
                                      {"Win_Ratio", data.WinRatio},
                                      {"Match_Count", data.MatchCount},
                                      {"SP_Tier", data.SPTier},
                                      {"Seniority", data.Seniority},
                                  });
}

// --- account linking ---

void FirebaseAnalyticModule::SendLoginConnect(const FirebaseAnalyticEventData_LoginConnect& data) {
    // One body serves the started, failed and tried events, which differ only in the EventName
    // their data brings. A parameter added here reaches all three but not LoginConnectCompleted,
    // which builds its own list.
    SendEventData(data.EventName, {
                                      {"Level", data.Level},
                                      {"FromScreen", data.FromScreen},
                                      {"Method", data.Method},
                                  });
}

void FirebaseAnalyticModule::LoginConnectStarted(const FirebaseAnalyticEventData_LoginConnectStarted& data) {
    // SendLoginConnect sees only the part of the data that the login events have in common. A
    // field particular to this event would need a parameter list here.
    SendLoginConnect(data);
}

void FirebaseAnalyticModule::LoginConnectFailed(const FirebaseAnalyticEventData_LoginConnectFailed& data) {
    // A failure goes out with the same three values as a start: level, screen and method.
    SendLoginConnect(data);
}

void FirebaseAnalyticModule::LoginConnectTried(const FirebaseAnalyticEventData_LoginConnectTried& data) {
    // Only data.EventName separates this attempt from the started and failed events, so a caller
    // that fills in the wrong name has it counted under that one.
    SendLoginConnect(data);
}

void FirebaseAnalyticModule::LoginConnectCompleted(
    const FirebaseAnalyticEventData_LoginConnectCompleted& data) {
    // Only a restored old profile has a level of its own to report.
    const bool oldProfile = data.Type == FirebaseAnalyticEventData_LoginConnectCompleted::TypeOldProfile;
    // Old_Level is part of the event for each type, so the set of keys stays the same. With
    // OldLevel 12, an old profile sends 12 and another type sends 0, even if the caller left a
    // number in the field.
    SendEventData(data.EventName, {
                                      {"Level", data.Level},
                                      {"FromScreen", data.FromScreen},
                                      {"Method", data.Method},
                                      {"Type", data.Type},
                                      {"Old_Level", oldProfile ? data.OldLevel : 0},
                                  });
}

// --- the Free TV reward ladder ---

void FirebaseAnalyticModule::FreeTVCurrencyRewardsAdClicked(
    const FirebaseAnalyticEventData_FreeTVCurrencyRewardAdClicked& data) {
    // Leverage, Gain_Ratio and Countdown use the same keys as in the claimed event, so a click and
    // the claim that follows it can be compared.
    SendEventData(data.EventName, {
                                      {"Level", data.Level},
                                      {"Currency_Type", data.CurrencyType},
                                      {"Total_Gold", data.TotalGold},
                                      {"Total_Gem", data.TotalGem},
                                      {"Leverage", data.Leverage},
                                      {"Gain_Ratio", data.GainRatio},
                                      {"Countdown", data.Countdown},
                                  });
}

void FirebaseAnalyticModule::FreeTVCurrencyRewardsAdClaimed(
    const FirebaseAnalyticEventData_FreeTVCurrencyRewardAdClaimed& data) {
    // One amount is sent for either currency, and Currency_Type gives its unit. An Earn_Currency
    // of 40 means nothing without it, so the two have to be filled together.
    SendEventData(data.EventName, {
                                      {"Level", data.Level},
                                      {"Currency_Type", data.CurrencyType},
                                      {"Earn_Currency", data.EarnCurrency},
                                      {"Leverage", data.Leverage},
                                      {"Gain_Ratio", data.GainRatio},
                                      {"Countdown", data.Countdown},
                                  });
}

void FirebaseAnalyticModule::FreeTVCardRewardsAdClicked(
    const FirebaseAnalyticEventData_FreeTVCardRewardAdClicked& data) {
    // The click reports card totals for the three rarities, whereas the claim reports what
    // AppendEarnedCards adds for the cards won. Unlike the currency step, neither card event has a
    // countdown.
    SendEventData(data.EventName, {
                                      {"Level", data.Level},
                                      {"Total_Common_Card", data.TotalCommonCard},
                                      {"Total_Rare_Card", data.TotalRareCard},
                                      {"Total_Epic_Card", data.TotalEpicCard},
                                      {"Leverage", data.Leverage},
                                      {"Gain_Ratio", data.GainRatio},
                                      {"Card_Type", data.CardType},
                                  });
}

void FirebaseAnalyticModule::FreeTVCardRewardsAdClaimed(
    const FirebaseAnalyticEventData_FreeTVCardRewardAdClaimed& data) {
    // These are the parameters that do not depend on the cards won; the rest is appended from
    // CardCountInfo.
    ParameterList parameters{
        {"Level", data.Level},
        {"Leverage", data.Leverage},
        {"Gain_Ratio", data.GainRatio},
        {"Card_Type", data.CardType},
    };
    // The card information is passed on without a test, since this step's data holds it directly.
    // The box claim below has to test for it first.
    AppendEarnedCards(parameters, data.CardCountInfo);
    SendEventData(data.EventName, std::move(parameters));
}

void FirebaseAnalyticModule::FreeTVBoxRewardsAdClicked(
    const FirebaseAnalyticEventData_FreeTVBoxRewardAdClicked& data) {
    // The click has no leverage yet in its data; the box claim is the event that reports it.
    SendEventData(data.EventName, {
                                      {"Level", data.Level},
                                      {"Total_Gold", data.TotalGold},
                                      {"Total_Gem", data.TotalGem},
                                  });
}

void FirebaseAnalyticModule::FreeTVBoxRewardsAdClaimed(
    const FirebaseAnalyticEventData_FreeTVBoxRewardAdClaimed& data) {
    // The fixed part of the claim is five parameters, sent whether or not the box held cards.
    ParameterList parameters{
        {"Level", data.Level},      {"Earn_Gem", data.EarnGem},  {"Earn_Gold", data.EarnGold},
        {"Box_Name", data.BoxName}, {"Leverage", data.Leverage},
    };
    // The card information is optional here and must be tested before it is dereferenced. Without
    // it the event goes out with the five parameters above and no card parameters, not with counts
    // of zero.
    if (data.CardCountInfo) AppendEarnedCards(parameters, *data.CardCountInfo);
    SendEventData(data.EventName, std::move(parameters));
}

void FirebaseAnalyticModule::FreeTVCharacterCardPackRewardsAdClicked(
    const FirebaseAnalyticEventData_FreeTVCharacterCardPackRewardAdClicked& data) {
    // The keys are those of the box click, so only the event name tells the two rewards apart.
    SendEventData(data.EventName, {
                                      {"Level", data.Level},
                                      {"Total_Gold", data.TotalGold},
                                      {"Total_Gem", data.TotalGem},
                                  });
}

void FirebaseAnalyticModule::FreeTVCharacterCardPackRewardsAdClaimed(
    const FirebaseAnalyticEventData_FreeTVCharacterCardPackRewardAdClaimed& data) {
    // The level is the one parameter that this claim puts into its list unconditionally. Gold,
    // gems and cards are not part of the event.
    ParameterList parameters{{"Level", data.Level}};
    // Leverage goes through AppendIfSet here, whereas the currency, card and box claims put it
    // straight into their lists.
    AppendIfSet(parameters, "Leverage", data.Leverage);
    SendEventData(data.EventName, std::move(parameters));
}

// --- adverts ---

void FirebaseAnalyticModule::AdImpression(const FirebaseAnalyticEventData_AdImpression& data) {
    // The lower-case keys such as ad_platform, ad_source, currency and value are the ones Firebase
    // defines for advert impressions, so they must keep this exact spelling. The value is an
    // amount in the given currency, and one without the other cannot be counted as revenue.
    // AdManager::OnAdImpressionSuccess fills the data.
    SendEventData(data.EventName, {
                                      {"ad_format", data.AdFormat},
                                      {"ad_platform", data.AdPlatform},
                                      {"ad_unit_name", data.AdUnitName},
                                      {"ad_source", data.AdSource},
                                      {"currency", data.Currency},
                                      {"value", data.Value},
                                      {"placement", data.Placement},
                                      {"precision", data.Precision},
                                  });
}

// --- passes and daily rewards ---

void FirebaseAnalyticModule::SeasonPassRewardClaimed(
    const FirebaseAnalyticEventData_SeasonPassRewardClaimed& data) {
    // The claimed tier and the reached tier are separate because a reward can be taken late.
    // Claiming tier 3 while standing at tier 7 sends 3 and 7.
    SendEventData(data.EventName, {
                                      {"Reward_Claimed_Tier", data.RewardClaimedTier},
                                      {"Reward_Type", data.RewardType},
                                      {"Current_Tier", data.CurrentTier},
                                  });
}

void FirebaseAnalyticModule::DailyPassRewardClaimed(
    const FirebaseAnalyticEventData_DailyPassRewardClaimed& data) {
    // Pass_Type is needed because one event covers more than one kind of pass. The player's level
    // is sent too, which the season pass claim does not do.
    SendEventData(data.EventName, {
                                      {"Pass_Type", data.PassType},
                                      {"Level", data.Level},
                                      {"Current_Tier", data.CurrentTier},
                                      {"Reward_Claimed_Tier", data.RewardClaimedTier},
                                  });
}

void FirebaseAnalyticModule::DailyRewardsClaimed(const FirebaseAnalyticEventData_DailyRewardsClaimed& data) {
    // Tier and Remaining_Day go out as given; neither is worked out from the other here.
    SendEventData(data.EventName, {
                                      {"Level", data.Level},
                                      {"Tier", data.Tier},
                                      {"Remaining_Day", data.RemainingDay},
                                  });
}

// --- Blacktop ---

void FirebaseAnalyticModule::BlacktopEnter(const FirebaseAnalyticEventData_BlacktopEnter& data) {
    // Court_Id is a parameter value in this event. In BlacktopReward the court id becomes part of
    // the parameter names instead, so the two cannot be joined on a common key.
    SendEventData(data.EventName, {
                                      {"Level", data.Level},
                                      {"Court_Id", data.CourtId},
                                      {"Match_Count", data.MatchCount},
                                      {"Win_Ratio", data.WinRatio},
                                      {"Registration_Day", data.RegistrationDay},
                                      {"Soft_Currency", data.SoftCurrency},
                                  });
}

void FirebaseAnalyticModule::BlacktopReward(const FirebaseAnalyticEventData_BlacktopReward& data) {
    // These two parameters are sent even when the court list is empty. Each court then adds two
    // more, so three courts make 2 + 3 * 2 = 8 parameters.
    ParameterList parameters{{"Level", data.Level}, {"Balance_Gem", data.BalanceGem}};
    for (const FirebaseAnalyticEventData_BlacktopCourtRewardInfo& court : data.CourtRewardInfoList) {
        // The court id is built into the key to keep the courts of one event apart. A court with
        // the id "2" gives Blacktop_Court_2_Reward and Blacktop_Court_2_Crown. The ids in the list
        // must differ, because a repeated id would add the same two names again.
        const std::string prefix = "Blacktop_Court_" + court.CourtId;
        parameters.emplace_back(prefix + "_Reward", court.RewardAmount);
        parameters.emplace_back(prefix + "_Crown", court.Crown);
    }
    SendEventData(data.EventName, std::move(parameters));
}

// --- characters, timed events, prediction ---

void FirebaseAnalyticModule::CharacterSelected(const FirebaseAnalyticEventData_CharacterSelected& data) {
    // Char_Level belongs to the character and Level is sent beside it as a figure of its own, so
    // the two must not be swapped when the data is filled.
    SendEventData(data.EventName, {
                                      {"Name", data.Name},
                                      {"Char_Level", data.CharLevel},
                                      {"Level", data.Level},
                                      {"Match_Count", data.MatchCount},
                                      {"Win_Ratio", data.WinRatio},
                                      {"Soft_Currency", data.SoftCurrency},
                                  });
}

void FirebaseAnalyticModule::CharacterUnlocked(const FirebaseAnalyticEventData_CharacterUnlocked& data) {
    // The unlock has no Char_Level, unlike the selection and the upgrade; the remaining keys are
    // the same.
    SendEventData(data.EventName, {
                                      {"Name", data.Name},
                                      {"Level", data.Level},
                                      {"Match_Count", data.MatchCount},
                                      {"Win_Ratio", data.WinRatio},
                                      {"Soft_Currency", data.SoftCurrency},
                                  });
}

void FirebaseAnalyticModule::CharacterUpgrade(const FirebaseAnalyticEventData_CharacterUpgrade& data) {
    // Only one character level is sent. Whether it is the level before or after the upgrade
    // depends on when the caller reads it.
    SendEventData(data.EventName, {
                                      {"Name", data.Name},
                                      {"Char_Level", data.CharLevel},
                                      {"Level", data.Level},
                                      {"Match_Count", data.MatchCount},
                                      {"Win_Ratio", data.WinRatio},
                                      {"Soft_Currency", data.SoftCurrency},
                                  });
}

void FirebaseAnalyticModule::EventWithLeaderboardFinished(
    const FirebaseAnalyticEventData_EventWithLeaderboardFinished& data) {
    // The Event_Name parameter is the timed event's own name and comes from EventFeatureName. It
    // must not be confused with data.EventName, the name under which the analytics event is sent.
    SendEventData(data.EventName, {
                                      {"Event_Name", data.EventFeatureName},
                                      {"Level", data.Level},
                                      {"Match_Count_During_Event", data.MatchCountDuringEvent},
                                      {"Win_Ratio_During_Event", data.WinRatioDuringEvent},
                                      {"User_End_Stat", data.UserEndStat},
                                      {"User_End_Position", data.UserEndPosition},
                                      {"Anchor_AI_End_Stat", data.AnchorAIEndStat},
                                      {"Anchor_AI_End_Position", data.AnchorAIEndPosition},
                                  });
}

void FirebaseAnalyticModule::AppPredictionResponse(
    const FirebaseAnalyticEventData_AppNavaPredictionResponse& data) {
    // The field Value is sent as Model_Value, next to the model's name, so answers of different
    // models can be kept apart under one event.
    SendEventData(data.EventName, {
                                      {"Model_Name", data.ModelName},
                                      {"Model_Value", data.Value},
                                      {"Request_Time", data.RequestTime},
                                  });
}

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics
