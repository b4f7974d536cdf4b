/*
 * Drives the character manager through its card pack requests with scripted backend replies and
 * checks what it reports and what it stores. Each test starts the fixture, scripts a reply or
 * takes the backend offline, sends a request, and then reads the event names in heard, the
 * character records and the log. Online replies arrive while Run lets time pass, so checks on them
 * come after it; an offline request has already failed when the call returns. The tutorial pack
 * adds state that outlives its request: whether it was asked for, whether it was opened and
 * whether its popup is still owed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CharacterManagerTestSupport.h"
#include "platform/playfab/BackendClient.h"

// The character manager's card packs: opening a pack, the tutorial pack's give and show
// rules, and the debug card increase.
namespace Tessaly::Swishvale::Testing {
namespace {

using Platform::Json;
using Strings = std::vector<std::string>;

// Flattens the rewards to one string, so a single comparison covers ids, amounts, count and order:
// max with 1 and zed with 4 give "max x1; zed x4; ". Each entry ends in a separator, the last too,
// and an empty list gives an empty string.
std::string Describe(const Data::CharacterCardPackRewardContent& content) {
    std::string text;
    for (const Data::CharacterCardPackRewardData& entry : content.CharacterCardPackRewardDataList)
        text += entry.CharacterId + " x" + std::to_string(entry.Amount) + "; ";
    return text;
}

// Three premium cards and one of no character: three entries in the reply's order (the card
// ids' order as the reply object arrives), each naming the character, not its card.
TEST_F(CharacterManagerTest, APackReplyGivesOneEntryPerCharacterInTheRepliesOrderAndAppliesTheCards) {
    Start();
    // max is rewarded but has no record in UserData, and is still expected in the report: entries
    // are built from RewardedCards, not from the character records.
    AnswerData(
        {{"CharacterCardPackId", "pack_rare"},
         {"RewardedCards", {{"character_a", 1}, {"character_b", 4}, {"character_c", 5}, {"character_x", 2}}},
         {"UserData", UserData("rookie_ray", {},
                               {PremiumRecord("zed", "character_b", "None", 0, 0, 4),
                                PremiumRecord("amy", "character_c", "None", 0, 0, 5)})}});
    manager->RequestCommand_OpenCardPack("pack_rare");
    Run(0.3);
    EXPECT_EQ(FunctionCalls().back()["FunctionParameter"], (Json{{"CharacterCardPackId", "pack_rare"}}));
    EXPECT_EQ(heard, (Strings{"pack opened"}));
    // Stops the test here if no event came, since the lines below read through the pointer.
    ASSERT_NE(openedPack, nullptr);
    EXPECT_EQ(Describe(openedPack->CharacterCardPackRewardContent), "max x1; zed x4; amy x5; ");
    EXPECT_EQ(openedPack->CharacterCardPackConfigData.Id, "pack_rare");
    EXPECT_EQ(openedPack->CharacterCardPackConfigData.Rarity, Common::CharacterCardPackRarity::Rare);
    EXPECT_EQ(Premium("zed").CardCount, 4) << "the cards came with the reply's character data";
    // The card without a character gets no entry, but its id is named in the log.
    EXPECT_TRUE(log.Contains("character_x"));
}

TEST_F(CharacterManagerTest, APackOfNoConfiguredIdStillReportsItsCardsUnderItsIdWithTheCommonLook) {
    Start();
    // The reply names a pack the config does not have. The cards must still be reported, so the id
    // is taken from the reply and the rarity falls back to Common.
    AnswerData({{"CharacterCardPackId", "pack_gone"},
                {"RewardedCards", {{"character_b", 2}}},
                {"UserData", UserData("rookie_ray", {}, {})}});
    manager->RequestCommand_OpenCardPack("pack_gone");
    Run(0.3);
    ASSERT_NE(openedPack, nullptr);
    EXPECT_EQ(openedPack->CharacterCardPackConfigData.Id, "pack_gone");
    EXPECT_EQ(openedPack->CharacterCardPackConfigData.Rarity, Common::CharacterCardPackRarity::Common);
    EXPECT_EQ(Describe(openedPack->CharacterCardPackRewardContent), "zed x2; ");
}

TEST_F(CharacterManagerTest, APackFailReplyShowsTheErrorPopupAndARefusedRequestFailsWithoutOne) {
    Start();
    // The failed reply carries 9 cards for zed on purpose: a count of 0 afterwards shows that its
    // data was not applied.
    AnswerNext(
        "Fail", 403,
        {{"CharacterCardPackId", "pack_rare"},
         {"RewardedCards", {{"character_b", 2}}},
         {"UserData", UserData("rookie_ray", {}, {PremiumRecord("zed", "character_b", "None", 0, 0, 9)})}});
    manager->RequestCommand_OpenCardPack("pack_rare");
    Run(0.3);
    EXPECT_EQ(heard, (Strings{"pack failed"}));
    ASSERT_NE(errorPopup->shown, nullptr);
    EXPECT_EQ(errorPopup->shown->ErrorCode, "403");
    EXPECT_EQ(Premium("zed").CardCount, 0);
    EXPECT_TRUE(
        log.Contains("CharacterManager: OnRequestSuccess_OpenCardPack: command.Response.Status: Fail"));

    // Emptied so that the next check sees the second failure alone.
    heard.clear();
    // Offline covers just the one call. The failure is expected without a Run, so it is raised
    // before the request returns.
    Platform::BackendClient::SetOffline(true);
    manager->RequestCommand_OpenCardPack("pack_rare");
    Platform::BackendClient::SetOffline(false);
    EXPECT_EQ(heard, (Strings{"pack failed"}));
    EXPECT_TRUE(log.Contains("CharacterManager: OnRequestFail_OpenCardPack"));
}

// --- tutorial pack ---

TEST_F(CharacterManagerTest, TheTutorialPackIsGivenFromTheUnlockLevelOnWhileTheFirstPackIsNotOpened) {
    Start();
    struct Case {
        int level;
        bool opened;
        bool give;
    };
    // The unlock level is 3, and both sides of it are tried. The last case differs from the second
    // in the opened flag alone, so that flag by itself withholds the pack.
    const Case cases[] = {{2, false, false}, {3, false, true}, {4, false, true}, {3, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + (c.opened ? " opened" : ""));
        SetPlayerLevel(c.level);
        // Written straight into the user data: the manager has to read the flag at each question,
        // not keep a copy.
        Characters().UserData()->HasInitialPackOpened = c.opened;
        EXPECT_EQ(manager->AllowGiveTutorialCharacterCardPack(), c.give);
    }
}

// Given at the unlock level, its popup may show up to that level only (at most, not at
// least) and only once its reply has arrived; a popup already open keeps it waiting.
TEST_F(CharacterManagerTest,
       TheTutorialPacksPopupShowsAtMostAtTheUnlockLevelAfterItsReplyAndQueuesBehindAnOpenPopup) {
    Start();
    SetPlayerLevel(3);
    // There is no RewardedCards list in this reply, so the "amy x5" expected of the popup at the
    // end cannot come from one.
    AnswerData({{"UserData",
                 UserData("rookie_ray", {}, {PremiumRecord("amy", "character_c", "None", 0, 0, 5)}, true)}});
    manager->GiveTutorialCharacterCardPack();
    EXPECT_TRUE(manager->OpenTutorialCharacterCardPackRequested) << "set as soon as it is sent";
    EXPECT_FALSE(manager->AllowShowTutorialCharacterCardPackRewardsUI()) << "no reply yet";
    EXPECT_TRUE(log.Contains("CharacterManager - GiveTutorialCharacterCardPack"));
    Run(0.3);
    EXPECT_EQ(FunctionsCalled(), (Strings{"Characters_OpenTutorialCardPack_v3"}));
    // The function takes no arguments, and an empty object is sent for them.
    EXPECT_EQ(FunctionCalls().back()["FunctionParameter"], Json::object());
    EXPECT_EQ(heard, (Strings{"tutorial pack opened"}));
    EXPECT_TRUE(Characters().UserData()->HasInitialPackOpened);
    EXPECT_FALSE(manager->AllowGiveTutorialCharacterCardPack());

    struct Case {
        int level;
        bool show;
    };
    // Asking does not use up the permission: it is asked three times here and is still there for
    // the show below.
    for (const Case& c : {Case{1, true}, Case{3, true}, Case{4, false}}) {
        SetPlayerLevel(c.level);
        EXPECT_EQ(manager->AllowShowTutorialCharacterCardPackRewardsUI(), c.show) << c.level;
    }

    // The loop ends at level 4, which refuses by itself. Back at 3, the refusals below can come
    // from the popup having been shown.
    SetPlayerLevel(3);
    ASSERT_TRUE(ShowBlockingPopup());
    // The permission is spent when the popup is queued, not when it becomes visible, so a second
    // call cannot queue it twice while it waits.
    manager->ShowTutorialCharacterCardPackRewardsUI();
    EXPECT_FALSE(manager->AllowShowTutorialCharacterCardPackRewardUI());
    EXPECT_FALSE(manager->AllowShowTutorialCharacterCardPackRewardsUI()) << "once";
    ASSERT_EQ(popups->PopupQueueList().size(), 1u);
    EXPECT_EQ(popups->PopupQueueList()[0]->PopupName, "CharacterCardPackPopup");
    EXPECT_TRUE(popups->PopupQueueList()[0]->AllowHistory);
    EXPECT_EQ(cardPackPopup->shown, nullptr) << "waits behind the open popup";

    // Hiding the open popup frees the queue, and the run gives the waiting one time to appear.
    blockingPopup->Hide();
    Run(1.0);
    ASSERT_NE(cardPackPopup->shown, nullptr);
    EXPECT_EQ(Describe(cardPackPopup->shown->CharacterCardPackRewardContent), "amy x5; ");
    EXPECT_EQ(cardPackPopup->shown->CharacterCardPackConfigData.Rarity,
              Common::CharacterCardPackRarity::Common);
}

TEST_F(CharacterManagerTest, AFailedTutorialPackLeavesItRequestedWithoutAPopupToShow) {
    Start();
    SetPlayerLevel(3);
    Platform::BackendClient::SetOffline(true);
    manager->GiveTutorialCharacterCardPack();
    Platform::BackendClient::SetOffline(false);
    EXPECT_EQ(heard, (Strings{"tutorial pack failed"}));
    // The requested flag tells that a request was sent, not that it succeeded. Showing therefore
    // needs more than this flag, and giving does not look at it.
    EXPECT_TRUE(manager->OpenTutorialCharacterCardPackRequested);
    EXPECT_FALSE(manager->AllowShowTutorialCharacterCardPackRewardsUI());
    EXPECT_TRUE(manager->AllowGiveTutorialCharacterCardPack()) << "the next match end tries again";
    EXPECT_TRUE(log.Contains("CharacterManager - OnRequestFail_Characters_OpenTutorialCardPack"));
}

// --- debug card increase ---

TEST_F(CharacterManagerTest, ACardIncreaseReportsTheAmountsByCharacterId) {
    Start();
    AnswerData(
        {{"RewardedCards", {{"character_b", 7}}},
         {"UserData", UserData("rookie_ray", {}, {PremiumRecord("zed", "character_b", "None", 0, 0, 7)})}});
    // The request names the character, while the reply counts by card id; the manager turns
    // character_b back into zed before it raises the event.
    manager->RequestCommand_Characters_IncreaseCard("zed", 7);
    Run(0.3);
    EXPECT_EQ(FunctionCalls().back()["FunctionParameter"], (Json{{"CharacterId", "zed"}, {"CardCount", 7}}));
    EXPECT_EQ(heard, (Strings{"cards increased"}));
    EXPECT_EQ(increased, (std::map<std::string, int>{{"zed", 7}}));
    EXPECT_EQ(Premium("zed").CardCount, 7);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
