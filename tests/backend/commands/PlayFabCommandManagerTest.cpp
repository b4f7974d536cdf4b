/*
 * Checks the command registry against a fixed table of function names and log names: Begin must
 * fill it with those commands in that order, look-ups by name and by type must reach the same
 * object, and a request sent by name must land on the typed command. LIST_ORDER is the shared
 * expectation, so a row serves as list position, look-up key and target of a scripted reply. Each
 * test gets a fresh registry and has to call Begin itself. Replies are read only after Run has let
 * the fixture's time pass.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "backend/commands/PFC_MatchmakingAction_EndMatch.h"
#include "backend/commands/PFC_StartUnlockProcess.h"
#include "backend/commands/PlayFabCommandManager.h"
#include "contracts/MatchmakingEndMatch.h"

namespace Tessaly::Swishvale::Infrastructure::Backend::Testing {
namespace {

using Platform::LogLevel;

// One expected registry entry. Both names are stored because neither follows from the other:
// InventoryItemAction_IsUnlockTimerCompleted logs as PFC_IsUnlockProcessCompleted, and the log
// names carry no version suffix such as _v2.
struct Listed {
    // The exact look-up key, version suffix included; replies are scripted under the same string.
    const char* functionName;
    // The name the command's reply check logs under.
    const char* logName;
};

// The registry's list order: the backend's table with enter before allow-enter and the
// character commands in the registry's own order.
const std::vector<Listed> LIST_ORDER = {
    {"MatchmakingAction_EnterMatch_v2", "PFC_MatchmakingAction_EnterMatch"},
    {"MatchmakingAction_AllowEnterMatch_v2", "PFC_AllowEnterMatch"},
    {"MatchmakingAction_EndMatch_v5", "PFC_MatchmakingAction_EndMatch"},
    {"InventoryItemAction_AllowStartUnlockProcess", "PFC_AllowStartUnlockProcess"},
    {"InventoryItemAction_StartUnlockProcess_v2", "PFC_StartUnlockProcess"},
    {"InventoryItemAction_FinishUnlockProcess", "PFC_FinishUnlockProcess"},
    {"InventoryItemAction_IsUnlockTimerCompleted", "PFC_IsUnlockProcessCompleted"},
    {"InventoryItemAction_SkipUnlockProcessWithHardCurrency_v2", "PFC_SkipUnlockProcessWithHC"},
    {"InventoryItemAction_OpenWithHardCurrency_v2", "PFC_OpenInventoryItemWithHC"},
    {"InventoryItemAction_SlotFullBoxOpenWithHardCurrency_v2", "PFC_SlotFullBoxOpenWithHC"},
    {"InventoryItem_SkipUnlockProcessWithAd", "PFC_SkipUnlockProcessWithAd"},
    {"InventoryVCAction_GrantVirtualCurrency", "PFC_GrantVirtualCurrency"},
    {"InventoryVCAction_UpdateVirtualCurrency", "PFC_UpdateVirtualCurrency"},
    {"OfferAction_GetUserOfferData_v2", "PFC_GetOffers"},
    {"OfferAction_UpdateOfferState_v2", "PFC_UpdateOfferState"},
    {"FreeBoxAction_Initialize_v2", "PFC_FreeBoxInitialize"},
    {"FreeBoxAction_RefreshTimer_v2", "PFC_FreeBoxRefreshTimer"},
    {"FreeTVReward_GetRewardData_v3", "PFC_GetFreeTVRewardData"},
    {"FreeTVReward_GiveReward_v3", "PFC_GiveFreeTVReward"},
    {"FreeTVReward_GiveBoxReward_v3", "PFC_GiveFreeTVBoxReward"},
    {"FreeTVReward_GiveCharacterCardPackReward_v3", "PFC_GiveFreeTVCharacterCardPackReward"},
    {"Player_UpdateProfile", "PFC_UpdatePlayerProfileData"},
    {"SeasonPass_InitPlayerData_v4", "PFC_InitPlayerSeasonPassData"},
    {"SeasonPass_UpdateXp_v4", "PFC_UpdateSeasonPassXp"},
    {"SeasonPass_PurchaseTier_v4", "PFC_PurchaseSeasonPassTier"},
    {"SeasonPass_ClaimTierReward_v4", "PFC_ClaimTierReward"},
    {"NoAdsReward_Initialize", "PFC_InitializeNoAdsRewards"},
    {"NoAdsReward_Give", "PFC_GiveNoAdsRewards"},
    {"CardBurn_Process", "PFC_ProcessCardBurn"},
    {"Blacktop_Initialize", "PFC_BlacktopInitialize"},
    {"Blacktop_Activate", "PFC_BlacktopActivate"},
    {"Blacktop_EndMatch_v2", "PFC_BlacktopEndMatch"},
    {"Blacktop_GetLeaderboard", "PFC_GetLeaderboard"},
    {"Blacktop_GetLastDayLeaderboard", "PFC_GetLastDayLeaderboard"},
    {"DezaZevor_EnterWithGem", "PFC_DezaZevorEnterWithGem"},
    {"DezaZevor_ContinueWithGem", "PFC_DezaZevorContinueWithGem"},
    {"Characters_Initialize_v2", "PFC_Characters_Initialize"},
    {"Characters_UpdateEquippedCharacter_v3", "PFC_Characters_UpdateEquippedCharacter"},
    {"Characters_LevelUp_v3", "PFC_Characters_LevelUp"},
    {"Characters_LevelUpDefault_v3", "PFC_Characters_LevelUpDefault"},
    {"Characters_OpenCardPack_v3", "PFC_Characters_OpenCardPack"},
    {"Characters_OpenTutorialCardPack_v3", "PFC_Characters_OpenTutorialCardPack"},
    {"Characters_UpdateDefaultCharacterPurchaseState_v3", "PFC_UpdateCharacterPurchaseState"},
    {"Characters_IncreaseCard_v3", "PFC_Characters_IncreaseCard"},
    {"GetMatchEndLeaderboard", "PFC_GetMatchEndLeaderboard"},
    {"AI_GetPlayerProfile", "PFC_GetAIPlayerProfile"},
    {"StoreAction_ValidatePurchase", "PFC_ValidatePurchase"},
};

class PlayFabCommandManagerTest : public CommandTest {
protected:
    // A new object for each test, separate from the shared Instance(), so commands created by one
    // test's Begin are not found by the next.
    PlayFabCommandManager registry;
};

// A command added, removed or moved needs the same change in LIST_ORDER; a changed total also
// touches both counts here and the call count in the next test.
TEST_F(PlayFabCommandManagerTest, TheRegistryHoldsTheFortySevenCommandsInItsListOrder) {
    // Construction alone registers nothing: until Begin the list is empty and even a valid name
    // finds null.
    EXPECT_TRUE(registry.CommandList().empty());
    EXPECT_EQ(registry.GetCommand("MatchmakingAction_EndMatch_v5"), nullptr);
    registry.Begin();
    // This has to stop the test on a mismatch, because the loop below indexes the command list
    // with LIST_ORDER's positions and would run past the end of a shorter list.
    ASSERT_EQ(registry.CommandList().size(), 47u);
    // A set drops duplicates, so 47 entries at the end show that no two commands share a function
    // name, which the list's size alone cannot show.
    std::set<std::string> names;
    for (std::size_t i = 0; i < LIST_ORDER.size(); ++i) {
        EXPECT_EQ(registry.CommandList()[i]->FunctionName(), LIST_ORDER[i].functionName) << "at " << i;
        names.insert(registry.CommandList()[i]->FunctionName());
        EXPECT_EQ(registry.GetCommand(LIST_ORDER[i].functionName), registry.CommandList()[i]);
    }
    EXPECT_EQ(names.size(), 47u);

    // A second Begin (the backend service built again) keeps every command.
    const std::vector<IPFCommandRequest*> first = registry.CommandList();
    registry.Begin();
    // The vectors hold pointers, so equality asks for the same objects in the same order. New
    // commands with equal names would not be enough, and pointers taken before the second Begin
    // stay usable.
    EXPECT_EQ(registry.CommandList(), first);
    EXPECT_EQ(&PlayFabCommandManager::Instance(), &PlayFabCommandManager::Instance());
}

// Each command calls its own function and checks its reply under its own log name.
TEST_F(PlayFabCommandManagerTest, EveryCommandCallsItsFunctionAndChecksTheReplyUnderItsLogName) {
    registry.Begin();
    // Filled in LIST_ORDER's order, so heard[i] belongs to row i in the checking loop. The
    // pointers are kept while more listeners are added, so what Listen returns must stay at a
    // fixed address.
    std::vector<Heard*> heard;
    for (const Listed& listed : LIST_ORDER) {
        // The reply is scripted before the request goes out. A refusal carries no payload, so the
        // same one suits all commands, whatever data they parse.
        Answer(listed.functionName, CloudFunctionResult::Fail(409, "refused"));
        // The result is null both when the name is unknown and when the command does not derive
        // from the base class; the assertion stops the test before it is dereferenced.
        auto* command = dynamic_cast<PFCommandRequestBase*>(registry.GetCommand(listed.functionName));
        ASSERT_NE(command, nullptr) << listed.functionName;
        heard.push_back(&Listen(*command));
        command->Request(false);
    }
    Run(0.3);
    ASSERT_EQ(received.size(), 47u);
    for (std::size_t i = 0; i < LIST_ORDER.size(); ++i) {
        SCOPED_TRACE(LIST_ORDER[i].functionName);
        // A refusal by the function still counts as a success of the request: an answer arrived,
        // and the Fail state is part of it.
        EXPECT_EQ(heard[i]->successes, 1);
        EXPECT_TRUE(log.Contains(
            LogLevel::Info, std::string(LIST_ORDER[i].logName) + ".OnDeSerializeResponse: state => Fail"));
    }
}

TEST_F(PlayFabCommandManagerTest, LookUpIsByTheExactNameAndGivesTheSameObject) {
    registry.Begin();
    IPFCommandRequest* endMatch = registry.GetCommand(Contracts::MatchmakingEndMatch::NAME);
    ASSERT_NE(endMatch, nullptr);
    EXPECT_EQ(endMatch->FunctionName(), "MatchmakingAction_EndMatch_v5");
    EXPECT_EQ(registry.GetCommand("MatchmakingAction_EndMatch_v5"), endMatch);
    EXPECT_EQ(registry.Get<PFC_MatchmakingAction_EndMatch>(), endMatch);

    // A miss gives null, not the nearest match: different case, a missing _v5 and an empty name
    // all find nothing.
    EXPECT_EQ(registry.GetCommand("matchmakingaction_endmatch_v5"), nullptr);
    EXPECT_EQ(registry.GetCommand("MatchmakingAction_EndMatch"), nullptr);
    EXPECT_EQ(registry.GetCommand(""), nullptr);
    EXPECT_NE(static_cast<IPFCommandRequest*>(registry.Get<PFC_StartUnlockProcess>()), endMatch);
    EXPECT_EQ(registry.Get<PFC_StartUnlockProcess>()->FunctionName(),
              "InventoryItemAction_StartUnlockProcess_v2");
}

TEST_F(PlayFabCommandManagerTest, TheRegistrysSendsByNameAreHeardOnTheTypedCommand) {
    // The look-up by type is also null until Begin has run, so callers cannot dereference it
    // earlier.
    EXPECT_EQ(registry.Get<PFC_MatchmakingAction_EndMatch>(), nullptr);
    registry.Begin();
    const std::string name = Contracts::MatchmakingEndMatch::NAME;
    PFC_MatchmakingAction_EndMatch* endMatch = registry.Get<PFC_MatchmakingAction_EndMatch>();
    // No response exists before the first request, so the one read below can only come from this
    // test's call.
    EXPECT_FALSE(endMatch->Response());
    Answer(name,
           CloudFunctionResult::Success({{"ItemId", "box_silver"}, {"VirtualCurrency", {{"GO", 120}}}}));

    const Json parameters = {
        {"MatchType", "Normal"}, {"CourtId", "2"}, {"BoxId", "box_silver"}, {"IsTutorialMatch", false}};
    // Request returns the command it sent through, which is the same object the typed pointer
    // refers to; that is why the reply shows up on endMatch.
    EXPECT_EQ(registry.Request(name, parameters, false), registry.GetCommand(name));
    Run(0.3);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], parameters);
    ASSERT_TRUE(endMatch->Response() && endMatch->Response()->Data);
    EXPECT_EQ(endMatch->Response()->Data->ItemId, "box_silver");
    EXPECT_EQ(endMatch->Response()->Data->VirtualCurrency.at("GO"), 120);

    // An unknown name returns null, logs a warning and sends nothing: the call count below is
    // still 1, from the EndMatch request.
    EXPECT_EQ(registry.Request("Nope", false), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "PlayFabCommandManager.Request: no command is named Nope"));
    EXPECT_EQ(FunctionCalls().size(), 1u);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Infrastructure::Backend::Testing
