/*
 * Covers how the character manager answers questions about characters and how it changes them. The
 * helper tests need no manager; the others start the fixture, place records in a period and level,
 * and then query the manager or send a request with a scripted reply. What counts as locked or
 * equipped depends on the player's level and the stored equipped id, so a test that needs another
 * equipped id at the start sets it before Start. The popup tests hold a blocking popup open, which
 * keeps new popups in the queue where they can be counted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CharacterManagerTestSupport.h"
#include "characters/application/CharacterHelper.h"
#include "framework/core/KMissing.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "lobby/application/LobbyMenu.h"

// The character manager's state, queries, boosts, equipping, purchase and info popups, and
// the character helper's tables.
namespace Tessaly::Swishvale::Testing {
namespace {

using Common::CardId;
using Common::CharacterPeriod;
using Common::CharacterRarity;
using Data::CharacterType;
using Platform::Json;
using Strings = std::vector<std::string>;
using Helper = Application::Helpers::CharacterHelper;

TEST(CharacterHelperTest, ColoursOfRaritiesAndPeriodsWithWhiteForAnyOtherValue) {
    struct RarityCase {
        CharacterRarity rarity;
        const char* hex;
    };
    // The last value is outside the enum, cast in to reach the fallback, which is white.
    const RarityCase rarities[] = {
        {CharacterRarity::Default, "#D8D8D8"},   {CharacterRarity::Common, "#7BE8AF"},
        {CharacterRarity::Rare, "#986CE7"},      {CharacterRarity::Epic, "#D92A87"},
        {CharacterRarity::Legendary, "#FF6A00"}, {static_cast<CharacterRarity>(9), "#FFFFFF"}};
    for (const RarityCase& c : rarities)
        EXPECT_EQ(Helper::GetCharacterRarityColorHEX(c.rarity), c.hex) << c.hex;
    struct PeriodCase {
        CharacterPeriod period;
        const char* hex;
    };
    // None has no colour of its own and gets the same white as Default.
    const PeriodCase periods[] = {
        {CharacterPeriod::Default, "#FFFFFF"}, {CharacterPeriod::None, "#FFFFFF"},
        {CharacterPeriod::Rookie, "#1D94E4"},  {CharacterPeriod::AllStar, "#A26FEA"},
        {CharacterPeriod::Prime, "#A1D946"},   {CharacterPeriod::HallOfFame, "#E6B049"}};
    for (const PeriodCase& c : periods)
        EXPECT_EQ(Helper::GetCharacterPeriodColorHEX(c.period), c.hex) << Platform::EnumName(c.period);
}

TEST(CharacterHelperTest, PeriodsOfTenTenAndFifteenLevelsRunOneToTenElevenToTwentyAndTwentyOneToThirtyFive) {
    // Built by hand with three periods in order; the helper reads nothing else.
    Data::PremiumCharacterConfigData config;
    for (auto [period, levels] :
         {std::pair{CharacterPeriod::Rookie, 10}, std::pair{CharacterPeriod::AllStar, 10},
          std::pair{CharacterPeriod::Prime, 15}}) {
        Data::CharacterPeriodConfigData entry;
        entry.Period = period;
        entry.TotalLevelAmount = levels;
        config.CharacterPeriodConfigDataList.push_back(entry);
    }
    struct Case {
        CharacterPeriod period;
        int start;
        int end;
    };
    // A period the config does not list starts after the last level and ends at it.
    const Case cases[] = {{CharacterPeriod::Rookie, 1, 10},
                          {CharacterPeriod::AllStar, 11, 20},
                          {CharacterPeriod::Prime, 21, 35},
                          {CharacterPeriod::HallOfFame, 36, 35}};
    // A period starts one after the sum of the levels listed before it: AllStar at 10 + 1 = 11,
    // Prime at 10 + 10 + 1 = 21, ending at 20 + 15 = 35. For the unlisted HallOfFame the sum runs
    // through the whole list, giving 36 to 35, a range with no level in it.
    for (const Case& c : cases) {
        SCOPED_TRACE(Platform::EnumName(c.period));
        EXPECT_EQ(Helper::GetCharacterPeriodStartLevel(config, c.period), c.start);
        EXPECT_EQ(Helper::GetCharacterPeriodEndLevel(config, c.period), c.end);
    }
}

// --- queries ---

TEST_F(CharacterManagerTest, QueriesFindTheRightKindAndAnUnknownIdIsADefaultThatDoesNotExist) {
    Start();
    EXPECT_EQ(manager->GetCharacterType("zed"), CharacterType::Premium);
    EXPECT_EQ(manager->GetCharacterType("rookie_ray"), CharacterType::Default);
    // Checked first, because two null results would also compare equal on the next line.
    ASSERT_NE(manager->GetPremiumCharacterData("zed"), nullptr);
    EXPECT_EQ(manager->GetCharacterData("zed"), manager->GetPremiumCharacterData("zed"));
    EXPECT_EQ(manager->GetCharacterConfigData("rookie_ray")->Name, "Ray");
    EXPECT_EQ(manager->GetCharacterName("amy"), "Amy");
    EXPECT_TRUE(manager->IsCharacterExists("skyhook_sam"));
    EXPECT_EQ(manager->RequiredLevelToUnlock(), 3);
    EXPECT_EQ(manager->TutorialCharacterCardPackConfigData()->CardId, "character_c");

    // An unknown id gets the type Default, so the type alone does not prove that a character
    // exists; IsCharacterExists does. The queries below must accept such an id and answer with an
    // empty name, null or false.
    EXPECT_EQ(manager->GetCharacterType("nobody"), CharacterType::Default);
    EXPECT_EQ(manager->GetCharacterName("nobody"), "");
    EXPECT_FALSE(manager->IsCharacterExists("nobody"));
    EXPECT_EQ(manager->GetCharacterData("nobody"), nullptr);
    EXPECT_FALSE(manager->IsCharacterPeriodLevelMaxed(CharacterType::Default, "nobody"));
    EXPECT_FALSE(manager->IsCharacterMaxed(CharacterType::Default, "nobody"));
    EXPECT_FALSE(manager->IsCharacterMaxed(CharacterType::Default, "zed"))
        << "only the list of the type given";
}

TEST_F(CharacterManagerTest, TheNextLevelLiesInThePeriodOrTheFollowingOneAndNowhereAtHallOfFamesEnd) {
    Start();
    struct Case {
        CharacterPeriod period;
        int level;
        bool periodLevelMaxed;
        bool maxed;
        std::optional<CharacterPeriod> next;
    };
    // Rookie, AllStar and HallOfFame have two levels here and Prime has five. Level 0 of None
    // counts as the end of its period, which is what leads a character not owned yet on to Rookie.
    // Prime 3 is still in the middle of its period, although the requirement list ends there.
    const Case cases[] = {
        {CharacterPeriod::None, 0, true, false, CharacterPeriod::Rookie},  // not owned: Rookie level 1 next
        {CharacterPeriod::Rookie, 1, false, false, CharacterPeriod::Rookie},
        {CharacterPeriod::AllStar, 2, true, false, CharacterPeriod::Prime},
        {CharacterPeriod::Prime, 3, false, false, CharacterPeriod::Prime},
        {CharacterPeriod::HallOfFame, 1, false, false, CharacterPeriod::HallOfFame},
        {CharacterPeriod::HallOfFame, 2, true, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Platform::EnumName(c.period)) + " " + std::to_string(c.level));
        Place(Premium("zed"), c.period, c.level);
        EXPECT_EQ(manager->IsCharacterPeriodLevelMaxed(CharacterType::Premium, "zed"), c.periodLevelMaxed);
        EXPECT_EQ(manager->IsCharacterMaxed(CharacterType::Premium, "zed"), c.maxed);
        // True at each level of HallOfFame, the last period; being maxed also takes that period's
        // last level, as the final two cases show.
        EXPECT_EQ(manager->IsCharacterPeriodMaxed(CharacterType::Premium, "zed"),
                  c.period == CharacterPeriod::HallOfFame);
        // Null at the very end, unlike GetNextLevelRequirementsConfigData, which still answers
        // with HallOfFame's first level there.
        const Data::CharacterPeriodConfigData* next =
            manager->GetNextLevelPeriodConfigData(CharacterType::Premium, "zed");
        ASSERT_EQ(next != nullptr, c.next.has_value());
        if (next) {
            EXPECT_EQ(next->Period, *c.next);
        }
    }
}

TEST_F(CharacterManagerTest, TheCharactersOfExactlyThePlayersLevelDefaultsFirst) {
    Start();
    SetPlayerLevel(1);
    Strings ids;
    // The comparison is for equality: level 4 below gives skyhook_sam alone, without the four
    // characters of level 1. Defaults come before premium ones.
    for (const Data::CharacterData* record : manager->GetListOfCharactersEqualToPlayerLevel())
        ids.push_back(record->Id);
    EXPECT_EQ(ids, (Strings{"rookie_ray", "plain_pat", "zed", "amy"}));
    SetPlayerLevel(4);
    ids.clear();
    for (const Data::CharacterData* record : manager->GetListOfCharactersEqualToPlayerLevel())
        ids.push_back(record->Id);
    EXPECT_EQ(ids, (Strings{"skyhook_sam"}));
}

// --- boosts ---

TEST_F(CharacterManagerTest, DurationBoostsReadTheLevelsEntryOfTheCardsDurationRow) {
    Start();
    // Level n reads entry n - 1 of the row: Prime 3 reads entry 2, which is 7, and the next level
    // reads entry 3, which is 8.
    Place(Premium("zed"), CharacterPeriod::Prime, 3);
    Place(Premium("max"), CharacterPeriod::Rookie, 1);
    struct Case {
        const char* what;
        float current;
        float next;
    };
    const float zedGravity = manager->GetCharacterCurrentDurationBoostValue(Premium("zed"), CardId::Gravity);
    EXPECT_FLOAT_EQ(zedGravity, 7.0f)
        << "level 3 of Prime: entry 2 of the Duration row, never the Effect row";
    EXPECT_FLOAT_EQ(
        manager->GetCharacterNextLevelDurationBoostValue(CharacterType::Premium, "zed", CardId::Gravity),
        8.0f)
        << "level 4 of 5: BoostValueList[3]";
    // Zero stands for no boost, and the same value answers for a card not boosted, a locked
    // character and a missing next level. A caller cannot tell these apart from the number.
    EXPECT_FLOAT_EQ(manager->GetCharacterCurrentDurationBoostValue(Premium("zed"), CardId::SlowMo), 0.0f)
        << "a card the period does not boost";
    EXPECT_FLOAT_EQ(manager->GetCharacterCurrentDurationBoostValue(Premium("max"), CardId::SlowMo), 0.0f)
        << "locked at the player's level 5 (unlocks at 9)";
    // The player's level is the one thing that changes, and max's boost goes from 0 to 7: the lock
    // is checked at each call and hides a boost the record already has.
    SetPlayerLevel(9);
    EXPECT_FLOAT_EQ(manager->GetCharacterCurrentDurationBoostValue(Premium("max"), CardId::SlowMo), 7.0f);

    // AllStar ends at level 2, so the next level is Prime 1, which reads the first entry of
    // Prime's row, 5.
    Place(Premium("zed"), CharacterPeriod::AllStar, 2);
    EXPECT_FLOAT_EQ(
        manager->GetCharacterNextLevelDurationBoostValue(CharacterType::Premium, "zed", CardId::Gravity),
        5.0f)
        << "the next period at level 1";
    // Nothing follows the last level of the last period, so there is no entry to read.
    Place(Premium("zed"), CharacterPeriod::HallOfFame, 2);
    EXPECT_FLOAT_EQ(
        manager->GetCharacterNextLevelDurationBoostValue(CharacterType::Premium, "zed", CardId::Gravity),
        0.0f)
        << "maxed";
}

TEST_F(CharacterManagerTest, TheEquippedBoostIsTheEquippedRecordsAndZeroWithTheLineWhenNothingIsEquipped) {
    // Set before Start, because the manager equips the stored id while it begins.
    Characters().UserData()->EquippedCharacterId = "skyhook_sam";  // not bought: not equipped at begin
    Start();
    EXPECT_EQ(manager->EquippedCharacterData(), nullptr);
    EXPECT_FLOAT_EQ(manager->GetEquippedCharacterCurrentDurationBoostValue(CardId::SlowMo), 0.0f);
    EXPECT_TRUE(log.Contains(
        "CharacterManager: GetEquippedCharacterCurrentDurationBoostValue: EquippedCharacterData: Null"));

    // Changing the stored id equips nothing by itself; EquipCharacter reads it and looks up the
    // record.
    Characters().UserData()->EquippedCharacterId = "rookie_ray";
    manager->EquipCharacter();
    // The level changes after equipping, and the boost follows it to 2 without equipping again:
    // the manager must not keep a copy of the value.
    Place(Default("rookie_ray"), CharacterPeriod::Rookie, 2);
    EXPECT_FLOAT_EQ(manager->GetEquippedCharacterCurrentDurationBoostValue(CardId::SlowMo), 2.0f)
        << "read afresh from the record";
}

// --- equipping ---

TEST_F(CharacterManagerTest, EquipTestsRefuseWithTheirReasonLines) {
    Start();
    // amy needs a period other than None to count as owned; zed is left at None to show the
    // refusal.
    Place(Premium("amy"), CharacterPeriod::Rookie, 1);
    struct Case {
        const char* id;
        bool allowed;
        const char* line;
    };
    // An unknown id is taken for a default character, so "nobody" is refused by the default test.
    // skyhook_sam is unlocked at the player's level 5 and fails on the purchase instead.
    const Case cases[] = {
        {"rookie_ray", true, nullptr},
        {"amy", true, nullptr},
        {"nobody", false, "CharacterManager: AllowEquipDefaultCharacter: CharacterData: Null"},
        {"skyhook_sam", false, "CharacterManager: AllowEquipDefaultCharacter: CharacterPurchased: False"},
        {"max", false, "CharacterManager: AllowEquipPremiumCharacter: CharacterUnlocked: False"},
        {"zed", false, "CharacterManager: AllowEquipPremiumCharacter: CharacterPeriod: None"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Keeps a line of an earlier case from satisfying this one.
        log.Clear();
        EXPECT_EQ(manager->AllowEquipCharacter(c.id), c.allowed);
        if (c.line) {
            EXPECT_TRUE(log.Contains(c.line));
        }
    }
    // Below skyhook_sam's level of 4 the reason changes from not bought to locked, although it is
    // still not bought: the lock is checked first.
    SetPlayerLevel(3);
    EXPECT_FALSE(manager->AllowEquipDefaultCharacter("skyhook_sam"));
    EXPECT_TRUE(log.Contains("CharacterManager: AllowEquipDefaultCharacter: CharacterUnlocked: False"));
}

TEST_F(CharacterManagerTest, AnEquipReplyAppliesTheDataReEquipsAndReportsTheCharacterItReplaced) {
    Start();
    // The event below must name the character that was replaced, so there has to be one to begin
    // with.
    ASSERT_NE(manager->EquippedCharacterData(), nullptr);
    EXPECT_EQ(manager->EquippedCharacterData()->Id, "rookie_ray");

    AnswerData({{"EquippedCharacterId", "amy"},
                {"UserData", UserData("amy", {}, {PremiumRecord("amy", "character_c", "Rookie", 1, 1, 0)})}});
    manager->RequestCommand_UpdateEquippedCharacter("amy");
    Run(0.3);
    // The old id has to be taken before the reply's data is applied and the new character
    // equipped; afterwards it would read amy.
    EXPECT_EQ(heard, (Strings{"equipped amy (was rookie_ray)"}));
    ASSERT_NE(manager->EquippedCharacterData(), nullptr);
    EXPECT_EQ(manager->EquippedCharacterData()->Id, "amy");
    EXPECT_EQ(FunctionCalls().back()["FunctionParameter"], (Json{{"EquippedCharacterId", "amy"}}));
    // Read back from storage, not from memory: applying a reply also has to write the data out.
    EXPECT_EQ(Json::parse(folders.ReadStored("Data/Common/Character"))["UserData"]["EquippedCharacterId"],
              "amy")
        << "the merge saved";
}

TEST_F(CharacterManagerTest, AnEquipReplyWithNothingEquippedBeforeReportsNoUnequippedId) {
    // zed has no period yet, so the stored id names a character that may not be equipped and the
    // manager begins without one.
    Characters().UserData()->EquippedCharacterId = "zed";  // not owned: nothing equipped at begin
    Start();
    ASSERT_EQ(manager->EquippedCharacterData(), nullptr);
    AnswerData({{"EquippedCharacterId", "rookie_ray"}, {"UserData", UserData("rookie_ray", {}, {})}});
    manager->RequestCommand_UpdateEquippedCharacter("rookie_ray");
    Run(0.3);
    // With nothing to replace, the old id is left empty and the event is still raised.
    EXPECT_EQ(heard, (Strings{"equipped rookie_ray (was )"}));
}

// A Fail reply shows the error popup with its code, applies nothing and raises the failure
// event; a request failure raises it alone.
TEST_F(CharacterManagerTest, FailRepliesShowTheErrorPopupApplyNothingAndRaiseTheFailureEvent) {
    Start();
    // The reply names amy as equipped, so rookie_ray still being there below shows that a Fail
    // status keeps the data out.
    const Json reply = {{"EquippedCharacterId", "amy"}, {"UserData", UserData("amy", {}, {})}};
    AnswerNext("Fail", 403, reply);
    manager->RequestCommand_UpdateEquippedCharacter("amy");
    Run(0.3);
    EXPECT_EQ(heard, (Strings{"equip failed"}));
    ASSERT_NE(errorPopup->shown, nullptr);
    EXPECT_EQ(errorPopup->shown->ErrorCode, "403");
    EXPECT_EQ(Characters().UserData()->EquippedCharacterId, "rookie_ray");
    EXPECT_EQ(manager->EquippedCharacterData()->Id, "rookie_ray");
    EXPECT_TRUE(log.Contains(
        "CharacterManager: OnRequestSuccess_UpdateEquippedCharacter: command.Response.Status: Fail"));

    // Both are reset so that the second half sees its own event and can tell that no new popup
    // came.
    heard.clear();
    errorPopup->shown.reset();
    Platform::BackendClient::SetOffline(true);
    // No Run is needed here: the refused request raises its failure before it returns.
    manager->RequestCommand_UpdateEquippedCharacter("amy");
    Platform::BackendClient::SetOffline(false);
    EXPECT_EQ(heard, (Strings{"equip failed"}));
    EXPECT_EQ(errorPopup->shown, nullptr) << "no popup for a request failure";
}

// --- purchase state ---

TEST_F(CharacterManagerTest,
       APurchaseReplyAppliesTheDataThenCoinsThenGemsReportsTheUnlockAndNamesTheCharacter) {
    Start();
    Strings order;
    // The coin and gem handlers write to one list, which records which balance was applied first.
    currency->OnCoinValueChangedEvent.Add(
        [&](Core::KEventSender, const Application::Managers::CoinValueChangedEventArgs&) {
            order.push_back("coins");
        });
    currency->OnGemValueChangedEvent.Add(
        [&](Core::KEventSender, const Application::Managers::GemValueChangedEventArgs&) {
            order.push_back("gems");
        });
    AnswerData({{"CharacterId", "skyhook_sam"},
                {"VirtualCurrency", {{"GO", 700}, {"GM", 40}}},
                {"UserData", UserData("rookie_ray", {DefaultRecord("skyhook_sam", "Rookie", 1, 1)}, {})}});
    // Takes the card's id and sends the character's: character_skyhook_sam is looked up among the
    // default characters and goes out as skyhook_sam.
    manager->RequestCommand_UpdateCharacterPurchaseState("character_skyhook_sam");
    Run(0.3);
    EXPECT_EQ(FunctionCalls().back()["FunctionParameter"], (Json{{"CharacterId", "skyhook_sam"}}));
    EXPECT_EQ(heard, (Strings{"bought skyhook_sam"}));
    EXPECT_TRUE(Default("skyhook_sam").IsPurchased);
    EXPECT_EQ(order, (Strings{"coins", "gems"}));
    // The balance is the one in the reply, taken over as it is; the client does not subtract a
    // price.
    EXPECT_EQ(currency->Coin().Value, 700);
    // The name from the config is sent, not the id.
    EXPECT_EQ(SentValue("Character_Unlocked", "Name"),
              Platform::AnalyticsParameter::Value(std::string("Sam")));
    // Shows the new balance, so the unlock must be reported after the coins are applied.
    EXPECT_EQ(SentValue("Character_Unlocked", "Soft_Currency"),
              Platform::AnalyticsParameter::Value(std::int64_t{700}));
    // This is the player's level, 5 in this fixture; the character itself came with level 1.
    EXPECT_EQ(SentValue("Character_Unlocked", "Level"), Platform::AnalyticsParameter::Value(std::int64_t{5}));
}

TEST_F(CharacterManagerTest, APurchaseOfACardNoDefaultCharacterHasSendsNothingAndFails) {
    Start();
    // character_b is zed's card, and zed is premium. The search covers the default characters,
    // finds none and fails before anything is sent.
    manager->RequestCommand_UpdateCharacterPurchaseState("character_b");
    Run(0.3);
    EXPECT_TRUE(FunctionCalls().empty());
    EXPECT_EQ(heard, (Strings{"purchase failed"}));
}

// --- info popups and the store ---

TEST_F(CharacterManagerTest,
       InfoPopupsAreAskedForByKindQueuedBehindAnOpenPopupAndComeBackWhenTheStoreCloses) {
    Start();
    // plain_pat has no Rookie boosts, so there is nothing to put in a popup. It must not be
    // remembered either, or the store closing below would bring it up.
    manager->ShowCharacterInfoPopup(Default("plain_pat"));
    EXPECT_TRUE(popups->PopupQueueList().empty())
        << "a default character without Rookie boosts shows nothing";
    EXPECT_FALSE(Helper::HasCharacterPowerUpCard(CharacterType::Default, "plain_pat"));
    EXPECT_TRUE(Helper::HasCharacterPowerUpCard(CharacterType::Default, "rookie_ray"));

    manager->OnStoreStateChanged(nullptr, Lobby::StoreStateChangedEventArgs(false));
    EXPECT_TRUE(popups->PopupQueueList().empty())
        << "closing the store with no remembered popup does nothing";

    // Without an open popup the next one could be shown at once and leave the queue, and the
    // counts below would not hold.
    ASSERT_TRUE(ShowBlockingPopup());
    manager->ShowCharacterInfoPopup(Premium("zed"));
    ASSERT_EQ(popups->PopupQueueList().size(), 1u);
    EXPECT_EQ(popups->PopupQueueList()[0]->PopupName, "PremiumCharacterInfoPopup");
    EXPECT_TRUE(popups->PopupQueueList()[0]->AllowHistory);
    // The data travels with the popup under its own type; asking for that type must give a pointer
    // that is not null before it is read.
    auto data = popups->PopupQueueList()[0]->Data.As<Data::PremiumCharacterInfoPopupData>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->PremiumCharacterData.Id, "zed");

    manager->OnStoreStateChanged(nullptr, Lobby::StoreStateChangedEventArgs(true));
    EXPECT_EQ(popups->PopupQueueList().size(), 1u) << "the store opening changes nothing";
    // The manager remembers the last info popup it asked for and queues it again when the store
    // closes. The first entry is still waiting, so there are now two.
    manager->OnStoreStateChanged(nullptr, Lobby::StoreStateChangedEventArgs(false));
    ASSERT_EQ(popups->PopupQueueList().size(), 2u);
    EXPECT_EQ(popups->PopupQueueList()[1]->PopupName, "PremiumCharacterInfoPopup");

    // Forgets the remembered popup but leaves the queue as it is: the next closing adds nothing
    // and the count stays at 2.
    manager->DeactivateCharacterInfoPopup();
    manager->OnStoreStateChanged(nullptr, Lobby::StoreStateChangedEventArgs(false));
    EXPECT_EQ(popups->PopupQueueList().size(), 2u);

    // The popup follows the kind of character. rookie_ray has a Rookie boost, so unlike plain_pat
    // it gets one, added at the end of the queue.
    manager->ShowCharacterInfoPopup(Default("rookie_ray"));
    EXPECT_EQ(popups->PopupQueueList().back()->PopupName, "DefaultCharacterInfoPopup");
}

// The lobby's manager tells the character manager in the slot when the store closes; once the
// slot is empty the store's closing reaches nobody.
TEST_F(CharacterManagerTest, TheLobbysStoreClosingBringsBackTheInfoPopupOfTheManagerInTheSlot) {
    Start();
    ASSERT_TRUE(ShowBlockingPopup());
    manager->ShowCharacterInfoPopup(Premium("zed"));
    ASSERT_EQ(popups->PopupQueueList().size(), 1u);
    // A real lobby manager is brought up here, so the notice comes by way of the store and not by
    // calling the handler directly.
    auto* lobbies =
        Platform::SceneObject::Create("LobbyManagerContainer")->AddBehaviour<Lobby::LobbyManagerContainer>();
    lobbies->Init();
    lobbies->Launch();
    Application::Managers::LobbyManager& lobby = *lobbies->Lobby();

    lobby.ShowStore();
    EXPECT_EQ(popups->PopupQueueList().size(), 1u) << "the store opening changes nothing";
    // Opening the store first matters: hiding it is then a real change of state, which the lobby
    // passes on to the character manager.
    lobby.HideStore();
    ASSERT_EQ(popups->PopupQueueList().size(), 2u);
    EXPECT_EQ(popups->PopupQueueList()[1]->PopupName, "PremiumCharacterInfoPopup");

    // Out of its slot, and so out of the fixture's clean-up.
    manager->UnRegister();
    // The list holds base pointers, so the manager is cast to that type for the comparison.
    std::erase(added, static_cast<Core::Managers::KManager*>(manager));
    managers->Set<App::AppManagerSlot::Character>(nullptr);
    manager = nullptr;
    lobby.ShowStore();
    // With the slot empty the lobby has no manager to tell and must get through the closing
    // without one.
    lobby.HideStore();
    EXPECT_EQ(popups->PopupQueueList().size(), 2u);
}

TEST_F(CharacterManagerTest, AnUnlockAnimationPlayedIsSavedInTheMap) {
    Start();
    // Saved under the character's id within the call itself: the stored file is read straight
    // afterwards, without a Run.
    manager->SetUnlockAnimationPlayed(Premium("max"));
    EXPECT_TRUE(
        Json::parse(folders.ReadStored("Data/Common/Character"))["CharacterItemViewLockAnimationMap"]["max"]);
}

TEST_F(CharacterManagerTest, APlayerLevelUpAsksTheBackendForTheCharactersAndAppliesThem) {
    Start();
    AnswerData(
        {{"UserData", UserData("rookie_ray", {}, {PremiumRecord("zed", "character_b", "Rookie", 1, 1, 4)})}});
    // Raised by hand with level 6. The manager listens to this event and fetches the characters
    // again without being asked.
    level->OnLevelIncreasedEvent.Raise(level, Application::Managers::LevelIncreasedEventArgs(6));
    Run(0.3);
    const Strings calls = FunctionsCalled();
    // Searched for among all the calls, since the level-up may lead to others and the position is
    // not part of the rule.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Characters_Initialize_v2"), calls.end());
    EXPECT_EQ(heard, (Strings{"initialized"}));
    // The count comes from the reply's record, which shows that the data was applied and not just
    // that the event was raised.
    EXPECT_EQ(Premium("zed").CardCount, 4);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
