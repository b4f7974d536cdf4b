/*
 * Sends box and payment commands to the local backend and watches what their replies do to the
 * game's repositories, then checks how parameter and reply records are written and read as JSON.
 * In the fixture tests, Answer scripts the cloud function, SendWithoutTimer sends, Run lets frames
 * pass until the reply is in, and the boxes or currencies are read straight from the
 * RepositoryContainer. That container is one shared instance, so SetUp must initialise and launch
 * it before a test touches its data.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "app/ContainerTestSupport.h"
#include "app/RepositoryContainer.h"
#include "backend/commands/PFC_IsUnlockTimerCompleted.h"
#include "backend/commands/PFC_MatchmakingAction_EndMatch.h"
#include "backend/commands/PFC_OpenInventoryItemWithHC.h"
#include "backend/commands/PFC_SkipUnlockProcessWithHC.h"
#include "backend/commands/PFC_SlotFullBoxOpenWithHC.h"
#include "backend/commands/PFC_StartUnlockProcess.h"
#include "backend/commands/PFC_UpdateOfferState.h"
#include "boxes/application/data/BoxDataRepository.h"
#include "common/OfferState.h"
#include "common/SeasonPassState.h"
#include "contracts/IsUnlockTimerCompleted.h"
#include "contracts/OpenInventoryItemWithHC.h"
#include "contracts/SkipUnlockProcessWithHC.h"
#include "contracts/SlotFullBoxOpenWithHC.h"
#include "lobby/application/data/CurrencyDataRepository.h"

// The commands that act on their own reply, the parameter records as they go out, and the
// wire forms of the reply fields.
namespace Tessaly::Swishvale::Infrastructure::Backend::Testing {
namespace {

using App::RepositoryContainer;
using Data::DurationEntityState;
using Data::TimedBoxData;

class PFCommandRepliesTest : public CommandTest {
protected:
    // The base goes first, so the backend, the held clock and the login are in place when the
    // container starts. The container must be Ready before Boxes or Currency dereference its
    // repositories.
    void SetUp() override {
        CommandTest::SetUp();
        container.Init();
        container.Launch();
        ASSERT_TRUE(container.Ready());
    }

    // The live list inside the repository, not a copy: a test puts its boxes in here and the
    // command's reply handler changes the same objects.
    std::vector<std::unique_ptr<TimedBoxData>>& Boxes() {
        return container.Get<App::RepositorySlot::Box>()->DataCollection()->TimedBoxDataList;
    }
    Data::CurrencyDataRepositoryCollection& Currency() {
        return *container.Get<App::RepositorySlot::Currency>()->DataCollection();
    }
    // Nothing written to the player's files and nothing marked for the cloud save.
    void ExpectNothingSaved() {
        EXPECT_TRUE(folders.PlayerFiles().empty());
        EXPECT_FALSE(container.Get<App::RepositorySlot::Box>()->IsDirty());
        EXPECT_FALSE(container.Get<App::RepositorySlot::Currency>()->IsDirty());
    }

    Tessaly::Testing::ContainerTestFolders folders;
    RepositoryContainer& container = RepositoryContainer::Instance();
};

// A box with 100.0 left and Paused, a pair no updating case expects, so an untouched box can be
// told from a changed one.
std::unique_ptr<TimedBoxData> Box(const std::string& instanceId) {
    auto box = std::make_unique<TimedBoxData>();
    box->Id = instanceId;
    box->ItemInstanceId = instanceId;
    box->Duration = 100.0;
    box->DurationState = DurationEntityState::Paused;
    return box;
}

// The remaining time is the server's EndDate minus the present, in seconds. The clock stays at
// START_MS while frames run, so an EndDate of START_MS + 90'500 ms gives exactly 90.5, however
// many frames the reply took.
TEST_F(PFCommandRepliesTest, TheUnlockTimerReplySetsTheBoxsRemainingTimeFromTheServersTimer) {
    struct Case {
        const char* name;
        CloudFunctionResult reply;
        double duration;
        DurationEntityState state;
    };
    auto unlock = [](std::int64_t endMs) {
        return Json{{"State", "InProgress"}, {"StartDate", START_MS - 1000}, {"EndDate", endMs}};
    };
    // IsCompleted outweighs the dates: the first case still has 50 s to its EndDate and yet ends
    // at 0.0 and Completed. The last three must leave the box at 100.0 and Paused, because the
    // reply has no dates, names an instance that is not in the list, or is a Fail envelope.
    const Case cases[] = {
        {"completed",
         CloudFunctionResult::Success({{"IsCompleted", true},
                                       {"ItemInstanceId", "box-a"},
                                       {"UnlockInformation", unlock(START_MS + 50'000)}}),
         0.0, DurationEntityState::Completed},
        {"running",
         CloudFunctionResult::Success({{"IsCompleted", false},
                                       {"ItemInstanceId", "box-a"},
                                       {"UnlockInformation", unlock(START_MS + 90'500)}}),
         90.5, DurationEntityState::InProgress},
        // Not clamped: the sender clamps.
        {"end already past",
         CloudFunctionResult::Success({{"IsCompleted", false},
                                       {"ItemInstanceId", "box-a"},
                                       {"UnlockInformation", unlock(START_MS - 30'000)}}),
         -30.0, DurationEntityState::InProgress},
        {"no unlock information",
         CloudFunctionResult::Success({{"IsCompleted", false}, {"ItemInstanceId", "box-a"}}), 100.0,
         DurationEntityState::Paused},
        {"another box",
         CloudFunctionResult::Success(
             {{"IsCompleted", true}, {"ItemInstanceId", "box-z"}, {"UnlockInformation", unlock(0)}}),
         100.0, DurationEntityState::Paused},
        {"refused", CloudFunctionResult::Fail(404, "no such box"), 100.0, DurationEntityState::Paused},
    };
    const std::string name = Contracts::IsUnlockTimerCompleted::NAME;
    PFC_IsUnlockTimerCompleted command;
    command.Init(name);
    Heard& heard = Listen(command);
    int expectedSuccesses = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh boxes undo the case before. With box-a second, a handler that changed the first
        // box instead of the one with the matching ItemInstanceId would be caught by the checks on
        // Boxes()[0].
        Boxes().clear();
        Boxes().push_back(Box("box-b"));
        Boxes().push_back(Box("box-a"));
        Answer(name, c.reply);
        command.SendWithoutTimer(InventoryItemRequestData{"box-a"}, nullptr, {});
        Run(0.3);
        // The sender's success handler runs afterwards, whatever the box.
        EXPECT_EQ(heard.successes, ++expectedSuccesses);
        EXPECT_DOUBLE_EQ(Boxes()[1]->Duration, c.duration);
        EXPECT_EQ(Boxes()[1]->DurationState, c.state);
        EXPECT_DOUBLE_EQ(Boxes()[0]->Duration, 100.0);
        EXPECT_EQ(Boxes()[0]->DurationState, DurationEntityState::Paused);
    }
    EXPECT_EQ(heard.failures, 0);
    ExpectNothingSaved();
}

// Currencies start at 500 coins and 30 gems. A reply with IsSuccess false overwrites the currency
// it names with Balance: GM 12 turns 30 gems into 12, GO 40 turns 500 coins into 40. A code that
// is neither changes nothing.
TEST_F(PFCommandRepliesTest, ARefusedGemPaymentTakesTheServersBalanceWithoutSaving) {
    struct Case {
        const char* name;
        CloudFunctionResult reply;
        int coins;
        int gems;
    };
    auto payment = [](bool success, const char* currency, int balance) {
        return CloudFunctionResult::Success({{"IsSuccess", success},
                                             {"ItemInstanceId", "box-a"},
                                             {"VirtualCurrency", currency},
                                             {"Balance", balance}});
    };
    // The paid case carries a Balance of 12 and still expects 30 gems: the handler takes the
    // balance from refusals alone. The 402 case is refused one level higher, in the envelope, and
    // brings no Balance.
    const Case cases[] = {
        {"gems refused", payment(false, "GM", 12), 500, 12},
        {"coins refused", payment(false, "GO", 40), 40, 30},
        {"another currency", payment(false, "XX", 99), 500, 30},
        {"paid", payment(true, "GM", 12), 500, 30},
        {"refused envelope", CloudFunctionResult::Fail(402, "not enough gems"), 500, 30},
    };
    // Generic because the commands and their parameter records differ in type, while the replies
    // they get and the results expected are the same for the three.
    auto check = [&](auto& command, const std::string& name, const auto& parameters) {
        command.Init(name);
        Heard& heard = Listen(command);
        for (const Case& c : cases) {
            SCOPED_TRACE(name + " " + c.name);
            Currency().CoinData.Value = 500;
            Currency().GemData.Value = 30;
            Answer(name, c.reply);
            command.SendWithoutTimer(parameters, nullptr, {});
            Run(0.3);
            EXPECT_EQ(Currency().CoinData.Value, c.coins);
            EXPECT_EQ(Currency().GemData.Value, c.gems);
        }
        // The five replies, the 402 one included, each raise the success event: a Fail envelope is
        // still a delivered answer.
        EXPECT_EQ(heard.successes, static_cast<int>(std::size(cases)));
    };
    PFC_SkipUnlockProcessWithHC skip;
    check(skip, Contracts::SkipUnlockProcessWithHC::NAME, InventoryItemRequestData{"box-a"});
    PFC_OpenInventoryItemWithHC open;
    check(open, Contracts::OpenInventoryItemWithHC::NAME, InventoryItemRequestData{"box-a"});
    PFC_SlotFullBoxOpenWithHC slotFull;
    check(slotFull, Contracts::SlotFullBoxOpenWithHC::NAME,
          SlotFullBoxOpenRequestData{"box_gold", InventoryItemType::Box, "3"});
    ExpectNothingSaved();
}

// Needs no fixture, as JsonCodec::Write works without a backend or a login. These names are the
// protocol with the cloud functions, so a change that alters them must be made on both sides.
TEST(PFCommandParametersTest, ParameterRecordsGoOutWithTheirNamesAndEnumerationsByName) {
    struct Case {
        const char* name;
        Json written;
        const char* expected;
    };
    using Platform::JsonCodec;
    // The first record sets the id alone and still goes out with InventoryItemType Box, its
    // default. The grant turns its pairs of code and amount into a list of objects, in the order
    // given. A record with no fields must give {}, not null.
    const Case cases[] = {
        {"box", JsonCodec::Write(InventoryItemRequestData{"box-7"}),
         R"({"ItemInstanceId":"box-7","InventoryItemType":"Box"})"},
        {"slot-full box",
         JsonCodec::Write(SlotFullBoxOpenRequestData{"box_gold", InventoryItemType::Box, "3"}),
         R"({"ItemId":"box_gold","InventoryItemType":"Box","CourtId":"3"})"},
        {"bought offer", JsonCodec::Write(OfferStateRequestData{"offer-1", Common::OfferState::Purchased}),
         R"({"OfferId":"offer-1","OfferState":"Purchased"})"},
        // The common card's kind number, not the feature's reward type.
        {"common card", JsonCodec::Write(FreeTVRewardRequestData{2, 50}), R"({"Type":2,"Reward":50})"},
        {"two foul cards", JsonCodec::Write(DezaZevorContinueRequestData{2}), R"({"FoulCardCount":2})"},
        {"grant", JsonCodec::Write(GrantVirtualCurrencyRequestData{{{"GO", 5}, {"GM", 1}}, ""}),
         R"({"VirtualCurrencies":[{"VirtualCurrency":"GO","Amount":5},{"VirtualCurrency":"GM","Amount":1}]})"},
        {"end of match", JsonCodec::Write(MatchmakingEndMatchRequestData{"Normal", "2", "box_silver", true}),
         R"({"MatchType":"Normal","CourtId":"2","BoxId":"box_silver","IsTutorialMatch":true})"},
        {"claim", JsonCodec::Write(SeasonPassClaimTierRewardRequestData{4, true}),
         R"({"TierId":4,"IsPremium":true})"},
        {"no parameters", JsonCodec::Write(PFCommandEmptyRequestData{}), "{}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.written, Json::parse(c.expected));
    }
}

// Enumerations arrive in two forms: response, unlock and offer states as names, season-pass reward
// states as numbers.
TEST(PFCommandRepliesReadTest, ReplyFieldsAreReadInTheirWireForms) {
    using Platform::JsonCodec;
    auto endMatch =
        JsonCodec::FromJson<PFCommandResponse<PFC_MatchmakingActions_EndMatchResponseData>>(Json::parse(R"({
        "Status": "Success", "StatusCode": 200, "StatusMessage": "OK", "Extra": 1,
        "Data": {"VirtualCurrency": {"GO": 620, "GM": 14}, "ItemId": "box_silver", "AddedInstanceId": "i-9",
                 "GiveBoxRewardSuccess": true, "DidSeasonPassReset": false,
                 "Inventory": [{"ItemId": "box_silver", "ItemInstanceId": "i-9", "CustomData": {"BoxType": "Timed"}}],
                 "SeasonPassUserData": {"Id": 3, "IsPremium": true,
                     "TierUserDataList": [{"Id": 1, "Xp": 40, "FreeRewardState": 2, "PremiumRewardState": 1}]}}})"));
    // The error text is streamed only if the assertion fails, so error is not dereferenced after a
    // successful read. The check on Data must likewise come before the reference taken from it.
    ASSERT_TRUE(endMatch.Ok()) << endMatch.error->Text();
    ASSERT_TRUE(endMatch.value->Data);
    const auto& data = *endMatch.value->Data;
    EXPECT_EQ(endMatch.value->Status, PFCommandResponseState::Success);
    EXPECT_EQ(data.VirtualCurrency.at("GM"), 14);
    ASSERT_EQ(data.Inventory.size(), 1u);
    EXPECT_EQ(data.Inventory[0].CustomData->at("BoxType"), "Timed");
    ASSERT_TRUE(data.SeasonPassUserData);
    // The numbers do not follow the order of claiming: 2 is Claimable and 1 is Claimed, so the
    // enumerators' values are part of the wire format.
    EXPECT_EQ(data.SeasonPassUserData->TierUserDataList[0].FreeRewardState,
              Common::SeasonPassTierRewardState::Claimable);
    EXPECT_EQ(data.SeasonPassUserData->TierUserDataList[0].PremiumRewardState,
              Common::SeasonPassTierRewardState::Claimed);

    // EndDate lies 3'600'000 ms after StartDate, which is one hour. Both are millisecond counts
    // that do not fit in 32 bits, so the fields must be wider than that.
    auto started = JsonCodec::FromJson<PFC_StartUnlockProcessResponseData>(
        Json::parse(R"({"ItemInstanceId": "i-9", "UnlockInformation":
            {"State": "InProgress", "StartDate": 1767268800000, "EndDate": 1767272400000}})"));
    ASSERT_TRUE(started.Ok()) << started.error->Text();
    EXPECT_EQ(started.value->UnlockInformation->State, InventoryItemUnlockState::InProgress);
    EXPECT_EQ(started.value->UnlockInformation->EndDate, 1'767'272'400'000);

    auto offers = JsonCodec::FromJson<PFC_UpdateOfferStateResponseData>(Json::parse(R"({"OfferGroupData": {
        "OneTimeOfferDataList": [{"Id": "starter", "State": "Purchased"}],
        "PermanentOfferDataList": [{"Id": "daily", "State": "Initialized", "PurchaseCount": 2}]}})"));
    ASSERT_TRUE(offers.Ok()) << offers.error->Text();
    EXPECT_EQ(offers.value->OfferGroupData->OneTimeOfferDataList[0].State, Common::OfferState::Purchased);
    EXPECT_EQ(offers.value->OfferGroupData->PermanentOfferDataList[0].PurchaseCount, 2);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Infrastructure::Backend::Testing
