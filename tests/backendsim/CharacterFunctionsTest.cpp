/*
 * Runs the character functions against a local backend whose catalog, store, character and card
 * pack files are built here. The fixture writes that content, reloads it and logs one player in;
 * helpers then put items and coins straight into the store, while the calls under test go through
 * the server functions. A character's cards are ordinary inventory items, so card counts in a
 * reply and uses in the inventory must agree. Levels, ownership and the equipped character are
 * state the server keeps between calls. Most expected numbers follow from the small configuration
 * below, so a change there has to be carried into the tests.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "backendsim/BackendFixture.h"
#include "backendsim/CharacterFunctions.h"
#include "platform/random/Random.h"

// The player's characters on the local backend: records, equipping, buying, levelling and card
// packs from the server's own configuration, items and balances.
namespace Tessaly::BackendSim::Testing {
namespace {

constexpr const char* INITIALIZE = "Characters_Initialize_v2";
constexpr const char* EQUIP = "Characters_UpdateEquippedCharacter_v3";
constexpr const char* PURCHASE_STATE = "Characters_UpdateDefaultCharacterPurchaseState_v3";
// The two level-up functions do not overlap: this one refuses default characters, the next one
// refuses premium ones. This one takes cards and coins, the other coins only.
constexpr const char* LEVEL_UP = "Characters_LevelUp_v3";
constexpr const char* LEVEL_UP_DEFAULT = "Characters_LevelUpDefault_v3";
constexpr const char* OPEN_PACK = "Characters_OpenCardPack_v3";
constexpr const char* OPEN_TUTORIAL_PACK = "Characters_OpenTutorialCardPack_v3";
constexpr const char* INCREASE_CARD = "Characters_IncreaseCard_v3";

// A period entry: its levels' costs as {cards, gold} pairs; `boosts` false gives an empty boost list.
Json Period(const char* name, std::initializer_list<std::pair<int, int>> costs, bool boosts = true) {
    // One entry for each level, in order, and an entry is the price of reaching its level, not of
    // leaving it. With {2, 100}, {4, 200}, {6, 300} the step from level 1 to level 2 costs 200
    // coins. A character owned from the start is already at level 1, so it never pays the first
    // entry.
    Json requirements = Json::array();
    for (const auto& [cards, gold] : costs)
        requirements.push_back({{"CardAmount", cards}, {"GoldAmount", gold}});
    Json boostList = Json::array();
    // An empty list matters to the server: a character whose period boosts nothing counts as maxed
    // at its first level and cannot be levelled up.
    if (boosts)
        boostList.push_back({{"PowerUpCardId", "CleanShot"},
                             {"Type", "Duration"},
                             {"BoostValueList", {1.0}},
                             {"MaxValue", 5.0}});
    return {{"Period", name},
            {"TotalLevelAmount", costs.size()},
            {"CharacterPowerUpCardBoostConfigDataList", boostList},
            {"CharacterLevelUpRequirementsConfigDataList", requirements}};
}

// A null price makes the character free: it is owned and at Rookie 1 from the first initialise.
// With a price it starts unowned, at period None and level 0, until its card has been bought.
Json Default(const char* id, Json price, Json periods) {
    return {{"Id", id},
            {"CardId", std::string("character_") + id},
            {"Name", id},
            {"Type", 0},
            {"UnlockLevel", 1},
            {"CharacterPurchaseRequirementsConfigData", std::move(price)},
            {"CharacterPeriodConfigDataList", std::move(periods)}};
}

// Has no purchase price: a premium character is unlocked by its first level-up, paid in cards and
// coins. The rarity decides which share of a pack's drop ratios can reach it.
Json Premium(const char* id, const char* rarity, Json periods) {
    return {{"Id", id},
            {"CardId", std::string("character_") + id},
            {"Name", id},
            {"Type", 1},
            {"UnlockLevel", 2},
            {"Rarity", rarity},
            {"CharacterPeriodConfigDataList", std::move(periods)}};
}

// ray: free, three Rookie levels; sam: 2500 GO; plain: free, its Rookie period boosts nothing.
// blaze (Rare) runs through all four periods; frost (Epic) lacks AllStar, so Prime is out of
// its reach; titan (Legendary).
Json CharacterConfig() {
    // The order of the lists is the order of the records in a reply, and tests pick records by
    // that position as well. Making a period longer or changing a cost shifts the levels and
    // balances expected further down.
    return {{"RequiredLevelToUnlock", 2},
            {"DefaultCharacterConfigDataList",
             {Default("ray", nullptr, {Period("Rookie", {{2, 100}, {4, 200}, {6, 300}})}),
              Default("sam", {{"VCType", "GO"}, {"Amount", 2500}},
                      {Period("Rookie", {{9, 50}, {9, 60}}), Period("AllStar", {{9, 70}})}),
              Default("plain", nullptr, {Period("Rookie", {{0, 10}}, false)})}},
            {"PremiumCharacterConfigDataList",
             {Premium("blaze", "Rare",
                      {Period("Rookie", {{2, 10}, {3, 20}}), Period("AllStar", {{4, 30}}),
                       Period("Prime", {{5, 40}}), Period("HallOfFame", {{6, 50}, {7, 60}})}),
              Premium("frost", "Epic", {Period("Rookie", {{1, 1}, {1, 1}}), Period("Prime", {{1, 1}})}),
              Premium("titan", "Legendary", {Period("Rookie", {{1, 1}})})}}};
}

// Rarities by number: Rare 2, Epic 3, Legendary 4.
constexpr const char* CARD_PACK_CONFIG = R"({"PackConfigList": [
    {"Id": "pack_common", "State": true, "Rarity": 0, "TotalCardCount": 5, "MaxUniqueCardCount": 2,
     "DropRatioList": [{"Rarity": 2, "Ratio": 50}, {"Rarity": 3, "Ratio": 50}, {"Rarity": 4, "Ratio": 0}]},
    {"Id": "pack_rare", "State": true, "Rarity": 1, "TotalCardCount": 4, "MaxUniqueCardCount": 3,
     "DropRatioList": [{"Rarity": 2, "Ratio": 100}]},
    {"Id": "pack_empty", "State": true, "Rarity": 0, "TotalCardCount": 5, "MaxUniqueCardCount": 2}],
    "TutorialPackConfig": {"CardId": "character_blaze", "TotalCardCount": 5}})";

// Without prices an item cannot be bought for a currency here, only handed out; character_sam is
// the one given a price, the same 2500 GO as in its character configuration.
Json Card(const char* id, const char* itemClass, Json prices = Json::object()) {
    return {{"ItemId", id},
            {"ItemClass", itemClass},
            {"VirtualCurrencyPrices", std::move(prices)},
            {"Consumable", {{"UsageCount", 1}}},
            {"IsStackable", true}};
}

class CharacterFunctionsTest : public BackendFixture {
protected:
    void SetUp() override {
        // The base set-up comes first, as the folder and the running service used next belong to
        // it. The content is in place before the player logs in.
        BackendFixture::SetUp();
        WriteCharacterContent();
        player = LogIn("device-1");  // 100 GO, 10 GM
    }

    void WriteCharacterContent() {
        const char* CARD = "CharacterCardStoreProductData";
        const char* PACK = "CharacterCardPackStoreProductData";
        // Beside the shared content's items.
        Json catalog = Json::parse(folder.Read("content/Catalog_StoreCatalog_v1.json"));
        for (Json item : {Card("character_blaze", CARD), Card("character_frost", CARD),
                          Card("character_titan", CARD), Card("character_sam", CARD, {{"GO", 2500}}),
                          Card("pack_common", PACK), Card("pack_rare", PACK), Card("pack_empty", PACK)})
            catalog["Catalog"].push_back(std::move(item));
        // The whole catalog is written back, the shared items with the new ones appended, so that
        // what the base fixture put there stays available.
        folder.Write("content/Catalog_StoreCatalog_v1.json", catalog.dump());
        folder.Write("content/Stores/store_character.json",
                     R"({"Store": [{"ItemId": "character_sam"}, {"ItemId": "character_blaze"}]})");
        folder.Write("content/TitleData/CharacterConfig_v4.json", CharacterConfig().dump());
        folder.Write("content/TitleData/CharacterCardPackConfig_v2.json", CARD_PACK_CONFIG);
        // The service is already running at this point and takes in the new files only through a
        // reload; tests that write a file later have to do the same.
        service->ReloadContent();
        // Stops at the first problem found in the content, so that a slip in the files above shows
        // here and not as an odd refusal in a test. The message is built only when the check
        // fails, so front() is not called on an empty list.
        ASSERT_TRUE(service->Content().Problems().empty()) << service->Content().Problems().front();
    }

    // Looks the account up anew on each call, so it follows a test that logs in another player. It
    // needs a logged-in player: the result of the lookup is used without a check.
    std::int64_t AccountId() { return service->Store().FindAccountByPlayFabId(player.PlayFabId)->Id; }
    void SetCoins(int coins) {
        // The store changes balances by an amount, so the difference is handed over: from 100
        // coins to 10 it is -90.
        const int now = service->Store().Balance(AccountId(), "GO");
        ASSERT_TRUE(service->Store().ChangeBalance(AccountId(), "GO", coins - now));
    }
    // An item of that id with that many uses, as a store purchase or a reward leaves it.
    void Give(const std::string& itemId, int uses) {
        // Goes straight into the store, past prices and functions. Packs given this way carry the
        // card class too and still open.
        OwnedItem item;
        item.ItemId = itemId;
        item.ItemClass = "CharacterCardStoreProductData";
        item.RemainingUses = uses;
        ASSERT_TRUE(service->Store().AddItem(AccountId(), item));
    }
    // The uses left on the player's items of that id.
    int Uses(const std::string& itemId) {
        // Adds up over all items of the id, since several Give calls may leave several of them. An
        // item that is gone and one with no uses left both count as 0.
        int uses = 0;
        for (const Json& item : Inventory(player))
            if (item["ItemId"] == itemId) uses += item.value("RemainingUses", 0);
        return uses;
    }

    // Uses EXPECT because a function that returns a value cannot hold an ASSERT. After a failure
    // the test therefore goes on with whatever the reply holds as Data, and later mismatches may
    // only follow from the first.
    Json Succeeds(const char* name, const Json& parameters = Json::object()) {
        Json reply = Function(player, name, parameters);
        EXPECT_EQ(reply["Status"], "Success") << name << " " << parameters.dump() << ": " << reply.dump();
        return reply["Data"];
    }
    // Returns the code and leaves the comparison to the caller, which can add its own label. A
    // reply without a code gives 0, which differs from the failure codes expected here.
    int FailsWith(const char* name, const Json& parameters) {
        Json reply = Function(player, name, parameters);
        EXPECT_EQ(reply["Status"], "Fail") << name << " " << parameters.dump() << ": " << reply.dump();
        return reply.value("StatusCode", 0);
    }
    // The record of that id in a reply's UserData; null when it has none.
    static Json RecordOf(const Json& data, const char* list, const std::string& id) {
        for (const Json& record : data["UserData"][list])
            if (record["Id"] == id) return record;
        return nullptr;
    }
    static Json PremiumOf(const Json& data, const std::string& id) {
        return RecordOf(data, "PremiumCharacterDataList", id);
    }
    static Json DefaultOf(const Json& data, const std::string& id) {
        return RecordOf(data, "DefaultCharacterDataList", id);
    }
    // The fields a level decides: period, level in it, level overall, maxed.
    static Json Level(const char* period, int periodLevel, int totalLevel, bool maxed) {
        return {{"ActivePeriod", period},
                {"PeriodLevel", periodLevel},
                {"TotalLevel", totalLevel},
                {"IsCharacterMaxed", maxed}};
    }
    // Picks the same four fields as Level, so that two records can be compared by level alone,
    // whatever their card count or purchase flag says.
    static Json LevelOf(const Json& record) {
        return {{"ActivePeriod", record["ActivePeriod"]},
                {"PeriodLevel", record["PeriodLevel"]},
                {"TotalLevel", record["TotalLevel"]},
                {"IsCharacterMaxed", record["IsCharacterMaxed"]}};
    }
    static Json Id(const std::string& id) { return {{"CharacterId", id}}; }

    Player player;
};

TEST_F(CharacterFunctionsTest, InitialiseMakesEveryConfiguredCharacterOnceAndThenAnswersTheStoredState) {
    // Given before the first initialise, so that blaze's count of 3 in the new record can only
    // come from the inventory.
    Give("character_blaze", 3);
    const Json first = Succeeds(INITIALIZE);
    // Covers each way a record can start: ray is free and equipped, sam has a price and is
    // unowned, plain is free but maxed at once because its period boosts nothing, and the premium
    // characters are locked at None 0 with their card counts.
    const Json expected = {{"EquippedCharacterId", "ray"},
                           {"HasInitialPackOpened", false},
                           {"DefaultCharacterDataList",
                            {{{"Id", "ray"},
                              {"CardId", "character_ray"},
                              {"ActivePeriod", "Rookie"},
                              {"PeriodLevel", 1},
                              {"TotalLevel", 1},
                              {"IsCharacterMaxed", false},
                              {"IsPurchased", true}},
                             {{"Id", "sam"},
                              {"CardId", "character_sam"},
                              {"ActivePeriod", "None"},
                              {"PeriodLevel", 0},
                              {"TotalLevel", 0},
                              {"IsCharacterMaxed", false},
                              {"IsPurchased", false}},
                             {{"Id", "plain"},
                              {"CardId", "character_plain"},
                              {"ActivePeriod", "Rookie"},
                              {"PeriodLevel", 1},
                              {"TotalLevel", 1},
                              {"IsCharacterMaxed", true},
                              {"IsPurchased", true}}}},
                           {"PremiumCharacterDataList",
                            {{{"Id", "blaze"},
                              {"CardId", "character_blaze"},
                              {"ActivePeriod", "None"},
                              {"PeriodLevel", 0},
                              {"TotalLevel", 0},
                              {"IsCharacterMaxed", false},
                              {"CardCount", 3}},
                             {{"Id", "frost"},
                              {"CardId", "character_frost"},
                              {"ActivePeriod", "None"},
                              {"PeriodLevel", 0},
                              {"TotalLevel", 0},
                              {"IsCharacterMaxed", false},
                              {"CardCount", 0}},
                             {{"Id", "titan"},
                              {"CardId", "character_titan"},
                              {"ActivePeriod", "None"},
                              {"PeriodLevel", 0},
                              {"TotalLevel", 0},
                              {"IsCharacterMaxed", false},
                              {"CardCount", 0}}}}};
    // Compares the whole reply, so an extra field, a missing one or another order of the records
    // fails too.
    EXPECT_EQ(first, (Json{{"UserData", expected}}));
    EXPECT_FALSE(service->Store().DataEntryOf(DataScope::ReadOnly, AccountId(), "CharacterUserData"))
        << "the state is the server's own, out of the player's data";

    // A later call keeps what happened since and reads the card counts from the items again.
    Succeeds(EQUIP, {{"EquippedCharacterId", "plain"}});
    // The first answer showed frost with 0 cards; a count copied into the stored record would stay
    // at 0.
    Give("character_frost", 2);
    const Json later = Succeeds(INITIALIZE);
    // Starts from the first state and changes just the two things that happened, which proves that
    // nothing else was made anew. Index 1 is frost, the second premium character in the
    // configuration.
    Json now = expected;
    now["EquippedCharacterId"] = "plain";
    now["PremiumCharacterDataList"][1]["CardCount"] = 2;
    EXPECT_EQ(later["UserData"], now);
}

TEST_F(CharacterFunctionsTest, OnlyAnOwnedCharacterCanBeEquipped) {
    struct Case {
        const char* label;
        Json parameters;
        int statusCode;
    } cases[] = {
        {"no id", Json::object(), CloudFunctionStatus::BAD_PARAMETERS},
        {"an empty id", {{"EquippedCharacterId", ""}}, CloudFunctionStatus::BAD_PARAMETERS},
        {"an id that is no text", {{"EquippedCharacterId", 5}}, CloudFunctionStatus::BAD_PARAMETERS},
        {"an unknown character", {{"EquippedCharacterId", "nobody"}}, CloudFunctionStatus::NOT_ALLOWED},
        {"a default not bought", {{"EquippedCharacterId", "sam"}}, CloudFunctionStatus::NOT_ALLOWED},
        {"a premium not unlocked", {{"EquippedCharacterId", "blaze"}}, CloudFunctionStatus::NOT_ALLOWED},
    };
    // Malformed parameters and characters the player may not use get different codes: the first is
    // BAD_PARAMETERS, the second NOT_ALLOWED, whether the character is unknown or merely not
    // owned.
    for (const Case& c : cases) EXPECT_EQ(FailsWith(EQUIP, c.parameters), c.statusCode) << c.label;
    EXPECT_EQ(Succeeds(INITIALIZE)["UserData"]["EquippedCharacterId"], "ray") << "nothing changed";

    // Exactly the price of blaze's first level, 2 cards and 10 coins. A premium character needs no
    // more than that level to be equipped.
    Give("character_blaze", 2);
    SetCoins(10);
    Succeeds(LEVEL_UP, Id("blaze"));  // unlocks it at Rookie 1
    const Json equipped = Succeeds(EQUIP, {{"EquippedCharacterId", "blaze"}});
    EXPECT_EQ(equipped["EquippedCharacterId"], "blaze");
    EXPECT_EQ(equipped["UserData"]["EquippedCharacterId"], "blaze");
}

TEST_F(CharacterFunctionsTest, ADefaultCharacterIsOwnedOnceItsCardWasBoughtInTheStore) {
    // Asked before any purchase, so the function must look for the bought card and not take the
    // caller's word. A refused call leaves sam as it was, and the purchase below still goes
    // through.
    EXPECT_EQ(FailsWith(PURCHASE_STATE, Id("sam")), CloudFunctionStatus::NOT_ALLOWED) << "not bought yet";
    EXPECT_EQ(FailsWith(PURCHASE_STATE, Id("blaze")), CloudFunctionStatus::NOT_ALLOWED) << "no default";
    EXPECT_EQ(FailsWith(PURCHASE_STATE, Json::object()), CloudFunctionStatus::BAD_PARAMETERS);

    SetCoins(3000);
    // Buys through the regular store call and not with Give, so the item that proves the ownership
    // is the one a real purchase leaves. The price sent is the one in the catalog, and 3000 - 2500
    // leaves the 500 coins checked below.
    Ok(BackendCallNames::PURCHASE_ITEM,
       {{"ItemId", "character_sam"},
        {"VirtualCurrency", "GO"},
        {"Price", 2500},
        {"StoreId", "store_character"}},
       player.Ticket);
    // Initialise alone already reports sam as bought, before the purchase state was ever asked
    // for.
    EXPECT_EQ(DefaultOf(Succeeds(INITIALIZE), "sam")["IsPurchased"], true)
        << "the card proves the purchase, also when the purchase state's answer is lost";
    const Json reply = Succeeds(PURCHASE_STATE, Id("sam"));
    EXPECT_EQ(reply["CharacterId"], "sam");
    EXPECT_EQ(reply["VirtualCurrency"], (Json{{"GO", 500}, {"GM", 10}}));
    Json sam = DefaultOf(reply, "sam");
    EXPECT_EQ(sam["IsPurchased"], true);
    EXPECT_EQ(LevelOf(sam), Level("Rookie", 1, 1, false));

    // Asking again (an answer lost on the way) changes nothing and is no error.
    SetCoins(1000);
    // Raises sam above its starting level first. Had the repeated call set up the character again,
    // it would be back at Rookie 1 and the next check would notice.
    Succeeds(LEVEL_UP_DEFAULT, Id("sam"));
    EXPECT_EQ(LevelOf(DefaultOf(Succeeds(PURCHASE_STATE, Id("sam")), "sam")), Level("Rookie", 2, 2, false));
    Succeeds(EQUIP, {{"EquippedCharacterId", "sam"}});
}

TEST_F(CharacterFunctionsTest, ALevelUpTakesExactlyItsCardsAndCoinsAndOneShortChangesNothing) {
    // blaze's first level (the unlock) costs 2 cards and 10 coins, its second 3 and 20.
    Give("character_blaze", 2);
    SetCoins(10);
    Json reply = Succeeds(LEVEL_UP, Id("blaze"));
    EXPECT_EQ(reply["CharacterId"], "blaze");
    // The period goes from None to Rookie here, yet only a move from one real period to the next
    // counts as an upgrade.
    EXPECT_EQ(reply["IsPeriodUpgraded"], false) << "the unlock is no period upgrade";
    EXPECT_EQ(reply["VirtualCurrency"], (Json{{"GO", 0}, {"GM", 10}}));
    EXPECT_EQ(LevelOf(PremiumOf(reply, "blaze")), Level("Rookie", 1, 1, false));
    EXPECT_EQ(PremiumOf(reply, "blaze")["CardCount"], 0);
    EXPECT_EQ(Uses("character_blaze"), 0);

    // Each case is short of one thing only: 2 of 3 cards with all 20 coins, then all 3 cards with
    // 19 of 20 coins. The code tells the player which one is missing.
    struct Case {
        const char* label;
        int cards;
        int coins;
        int statusCode;
    } shortOf[] = {
        {"one card short", 2, 20, CloudFunctionStatus::NOT_ALLOWED},
        {"one coin short", 3, 19, CloudFunctionStatus::NOT_ENOUGH_CURRENCY},
    };
    for (const Case& c : shortOf) {
        // Tops the cards up to the wanted number: 2 - 0 = 2 in the first case, then 3 - 2 = 1, as
        // the refusal before it took none.
        Give("character_blaze", c.cards - Uses("character_blaze"));
        SetCoins(c.coins);
        // Taken after the cards and coins are set, so that any difference afterwards comes from
        // the refused level-up. State, cards and coins are each checked, since a level-up touches
        // all three.
        const Json before = Succeeds(INITIALIZE);
        EXPECT_EQ(FailsWith(LEVEL_UP, Id("blaze")), c.statusCode) << c.label;
        EXPECT_EQ(Succeeds(INITIALIZE), before) << c.label;
        EXPECT_EQ(Uses("character_blaze"), c.cards) << c.label;
        EXPECT_EQ(Balances(player)["GO"], c.coins) << c.label;
    }

    // A default character pays coins only (200 for Rookie 2): its cards (none held) are not asked for.
    SetCoins(200);
    reply = Succeeds(LEVEL_UP_DEFAULT, Id("ray"));
    EXPECT_EQ(LevelOf(DefaultOf(reply, "ray")), Level("Rookie", 2, 2, false));
    EXPECT_EQ(reply["VirtualCurrency"], (Json{{"GO", 0}, {"GM", 10}}));
    // Ray's next level costs 300 and nothing is left, so the refusal is about the coins.
    EXPECT_EQ(FailsWith(LEVEL_UP_DEFAULT, Id("ray")), CloudFunctionStatus::NOT_ENOUGH_CURRENCY);
}

TEST_F(CharacterFunctionsTest, ACharacterClimbsItsPeriodsAndIsMaxedAtTheLastLevelOfHallOfFame) {
    Give("character_blaze", 1000);
    SetCoins(1000);
    // The total level keeps counting while the level in the period starts again at 1: Rookie has
    // two levels, so AllStar 1 is total level 3. Being maxed comes only with HallOfFame 2, the
    // sixth and last.
    struct Step {
        Json level;
        bool periodUpgraded;
    } steps[] = {
        {Level("Rookie", 1, 1, false), false},    {Level("Rookie", 2, 2, false), false},
        {Level("AllStar", 1, 3, false), true},    {Level("Prime", 1, 4, false), true},
        {Level("HallOfFame", 1, 5, false), true}, {Level("HallOfFame", 2, 6, true), false},
    };
    int cards = 1000;
    int coins = 1000;
    // The same costs as in blaze's configuration, laid end to end over its four periods; the two
    // have to be changed together.
    const int costs[][2] = {{2, 10}, {3, 20}, {4, 30}, {5, 40}, {6, 50}, {7, 60}};
    // Keeps running totals, so a step charged with its neighbour's price fails at that very step.
    // The six steps take 27 cards and 210 coins, which leaves 973 and 790.
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const Json reply = Succeeds(LEVEL_UP, Id("blaze"));
        cards -= costs[i][0];
        coins -= costs[i][1];
        EXPECT_EQ(LevelOf(PremiumOf(reply, "blaze")), steps[i].level) << "step " << i;
        EXPECT_EQ(reply["IsPeriodUpgraded"], steps[i].periodUpgraded) << "step " << i;
        EXPECT_EQ(PremiumOf(reply, "blaze")["CardCount"], cards) << "step " << i;
        EXPECT_EQ(reply["VirtualCurrency"]["GO"], coins) << "step " << i;
    }
    // The next level would be HallOfFame's first again: refused, nothing taken.
    EXPECT_EQ(FailsWith(LEVEL_UP, Id("blaze")), CloudFunctionStatus::NOT_ALLOWED);
    EXPECT_EQ(Uses("character_blaze"), cards);
    EXPECT_EQ(Balances(player)["GO"], coins);

    // frost has no AllStar period, so Rookie's last level is its last.
    Give("character_frost", 10);
    // Two level-ups at 1 card and 1 coin each reach Rookie 2. Frost does have a Prime period, but
    // periods are climbed one after the other and a gap ends the climb.
    Succeeds(LEVEL_UP, Id("frost"));
    EXPECT_EQ(LevelOf(PremiumOf(Succeeds(LEVEL_UP, Id("frost")), "frost")), Level("Rookie", 2, 2, true));
    EXPECT_EQ(FailsWith(LEVEL_UP, Id("frost")), CloudFunctionStatus::NOT_ALLOWED);
}

TEST_F(CharacterFunctionsTest, ALevelUpOfACharacterThatCannotRiseIsRefused) {
    // Far more than any level costs, so that no case can be refused for its coins.
    SetCoins(100'000);
    struct Case {
        const char* label;
        const char* function;
        Json parameters;
        int statusCode;
    } cases[] = {
        {"no id", LEVEL_UP, Json::object(), CloudFunctionStatus::BAD_PARAMETERS},
        {"an id that is no text",
         LEVEL_UP_DEFAULT,
         {{"CharacterId", true}},
         CloudFunctionStatus::BAD_PARAMETERS},
        {"not an object", LEVEL_UP, Json::array({"blaze"}), CloudFunctionStatus::BAD_PARAMETERS},
        {"a default through the premium level-up", LEVEL_UP, Id("ray"), CloudFunctionStatus::NOT_ALLOWED},
        {"a premium through the default level-up", LEVEL_UP_DEFAULT, Id("blaze"),
         CloudFunctionStatus::NOT_ALLOWED},
        {"an unknown character", LEVEL_UP, Id("nobody"), CloudFunctionStatus::NOT_ALLOWED},
        {"a default not owned", LEVEL_UP_DEFAULT, Id("sam"), CloudFunctionStatus::NOT_ALLOWED},
        {"a default whose Rookie period boosts nothing", LEVEL_UP_DEFAULT, Id("plain"),
         CloudFunctionStatus::NOT_ALLOWED},
        {"a premium without cards", LEVEL_UP, Id("titan"), CloudFunctionStatus::NOT_ALLOWED},
    };
    // The state before the first refusal serves all cases, because none of them may change it.
    // Titan is the one character here that fails on its price: its first level asks for 1 card and
    // it has none.
    const Json before = Succeeds(INITIALIZE);
    for (const Case& c : cases) {
        EXPECT_EQ(FailsWith(c.function, c.parameters), c.statusCode) << c.label;
        EXPECT_EQ(Succeeds(INITIALIZE), before) << c.label;
        EXPECT_EQ(Balances(player)["GO"], 100'000) << c.label;
    }
}

TEST_F(CharacterFunctionsTest, APackUsesUpOneOfItsItemsAndRollsItsCardsOverItsRarities) {
    // Two of the first pack, to see that opening uses up one and not all. The blaze card held
    // beforehand shows that rewards are added to what is there.
    Give("pack_common", 2);
    Give("pack_rare", 1);
    Give("character_blaze", 1);

    // Rare 50, Epic 50, Legendary 0, two characters at most: blaze and frost, never titan.
    Json reply = Succeeds(OPEN_PACK, {{"CharacterCardPackId", "pack_common"}});
    EXPECT_EQ(reply["CharacterCardPackId"], "pack_common");
    // A reference into reply, which is assigned again for the next pack; the two counts are
    // therefore copied out here, and cards must not be used after that.
    const Json& cards = reply["RewardedCards"];
    ASSERT_EQ(cards.size(), 2u) << cards.dump();
    const int blaze = cards.value("character_blaze", 0);
    const int frost = cards.value("character_frost", 0);
    // The split between the two is random, so only its bounds are checked: at least one card each,
    // five together. A split of 2 and 3 leaves blaze with 1 + 2 cards in the record and in the
    // inventory.
    EXPECT_GE(blaze, 1);
    EXPECT_GE(frost, 1);
    EXPECT_EQ(blaze + frost, 5);
    EXPECT_EQ(PremiumOf(reply, "blaze")["CardCount"], 1 + blaze);
    EXPECT_EQ(PremiumOf(reply, "frost")["CardCount"], frost);
    EXPECT_EQ(Uses("character_blaze"), 1 + blaze);
    EXPECT_EQ(Uses("pack_common"), 1);

    // Rare only, up to three characters: the one Rare character gets all four cards.
    reply = Succeeds(OPEN_PACK, {{"CharacterCardPackId", "pack_rare"}});
    // The limit of three characters is an upper bound and not a demand: blaze is the only Rare
    // one, so the pack still gives its full four cards.
    EXPECT_EQ(reply["RewardedCards"], (Json{{"character_blaze", 4}}));
    EXPECT_EQ(Uses("pack_rare"), 0);

    // Comes after the only pack_rare was opened, so its first case meets a known pack whose item
    // is gone.
    struct Case {
        const char* label;
        Json parameters;
        int statusCode;
    } refused[] = {
        {"the item is used up", {{"CharacterCardPackId", "pack_rare"}}, CloudFunctionStatus::NOT_ALLOWED},
        {"an unknown pack", {{"CharacterCardPackId", "pack_gold"}}, CloudFunctionStatus::NOT_ALLOWED},
        {"no id", Json::object(), CloudFunctionStatus::BAD_PARAMETERS},
        {"an id that is no text", {{"CharacterCardPackId", 1}}, CloudFunctionStatus::BAD_PARAMETERS},
    };
    for (const Case& c : refused) EXPECT_EQ(FailsWith(OPEN_PACK, c.parameters), c.statusCode) << c.label;

    // A pack that can drop nobody keeps its item.
    Give("pack_empty", 1);
    // This pack has no drop ratios, so the player did nothing wrong and the answer is a server
    // error. The item must survive, or the player would pay for a faulty configuration.
    EXPECT_EQ(FailsWith(OPEN_PACK, {{"CharacterCardPackId", "pack_empty"}}),
              CloudFunctionStatus::SERVER_ERROR);
    EXPECT_EQ(Uses("pack_empty"), 1);
}

TEST_F(CharacterFunctionsTest, TheSameSeedRollsTheSamePack) {
    // Seeds, opens the backend anew and rolls, in the same order both times; a step that draws a
    // random number in one run only would make them differ. Each run logs in another device and so
    // starts with an account of its own. Player is replaced because Give and Succeeds work on it.
    auto roll = [this](const std::string& device) {
        Platform::Random::SetSeed(37);
        Open();
        player = LogIn(device);
        Give("pack_common", 1);
        return Succeeds(OPEN_PACK, {{"CharacterCardPackId", "pack_common"}})["RewardedCards"];
    };
    const Json first = roll("device-2");
    // Compares the two rolls with each other and not with a fixed list, so the way cards are split
    // may change without touching the test.
    EXPECT_EQ(roll("device-3"), first);
}

TEST_F(CharacterFunctionsTest, AFreeTVPackRewardIsOnePackToOpen) {
    folder.Write("content/TitleData/FreeTVRewardConfig_v4.json",
                 R"({"CharacterCardPackRewardConfigList": [{"Id": "pack_rare", "RefreshDuration": 60}]})");
    service->ReloadContent();
    // Asked first to show that listing a pack as a reward is not enough; it has to be given.
    EXPECT_EQ(FailsWith(OPEN_PACK, {{"CharacterCardPackId", "pack_rare"}}), CloudFunctionStatus::NOT_ALLOWED)
        << "no pack yet";
    Succeeds("FreeTVReward_GiveCharacterCardPackReward_v3", {{"PackId", "pack_rare"}});
    // The reward is stored as an inventory item with one use, the same form Give leaves, and
    // opening it takes the same path.
    EXPECT_EQ(Uses("pack_rare"), 1);
    const Json reply = Succeeds(OPEN_PACK, {{"CharacterCardPackId", "pack_rare"}});
    EXPECT_EQ(reply["RewardedCards"], (Json{{"character_blaze", 4}}));
    EXPECT_EQ(PremiumOf(reply, "blaze")["CardCount"], 4);
    EXPECT_EQ(Uses("pack_rare"), 0);
    EXPECT_EQ(FailsWith(OPEN_PACK, {{"CharacterCardPackId", "pack_rare"}}), CloudFunctionStatus::NOT_ALLOWED)
        << "used up";
}

TEST_F(CharacterFunctionsTest, ADailyCalendarsPackOpensWithoutAnItemOnceADay) {
    folder.Write("content/TitleData/DailyRewardsConfig_v3.json", R"({"DailyRewardsConfigData": {
        "TotalDuration": 604800, "DayRewardConfigList": [
            {"Id": "1", "Type": "VC", "IsBigReward": false, "Amount": 100, "VCType": "GO"},
            {"Id": "2", "Type": "CharacterCardPack", "IsBigReward": true, "Amount": 0, "PackId": "pack_rare"}]}})");
    service->ReloadContent();
    EXPECT_EQ(Uses("pack_rare"), 0);
    // No item is held and no day's reward is claimed: that a day of the calendar lists the pack is
    // enough to open it.
    EXPECT_EQ(Succeeds(OPEN_PACK, {{"CharacterCardPackId", "pack_rare"}})["RewardedCards"],
              (Json{{"character_blaze", 4}}));
    EXPECT_EQ(FailsWith(OPEN_PACK, {{"CharacterCardPackId", "pack_rare"}}), CloudFunctionStatus::NOT_ALLOWED)
        << "one a day";
    // Still refused although pack_common itself is a valid pack: the way around the item is open
    // only to packs the calendar lists.
    EXPECT_EQ(FailsWith(OPEN_PACK, {{"CharacterCardPackId", "pack_common"}}),
              CloudFunctionStatus::NOT_ALLOWED)
        << "no day of the calendar gives it";
    // Checks both sides of the limit: after 86399 seconds the pack is refused, one second later it
    // opens. The refused tries in between do not start the wait again.
    Clock::Jump(24 * 3600 - 1);
    EXPECT_EQ(FailsWith(OPEN_PACK, {{"CharacterCardPackId", "pack_rare"}}), CloudFunctionStatus::NOT_ALLOWED);
    Clock::Jump(1);
    Succeeds(OPEN_PACK, {{"CharacterCardPackId", "pack_rare"}});
    // Two openings of four cards each; the refused ones added nothing.
    EXPECT_EQ(Uses("character_blaze"), 8);
}

TEST_F(CharacterFunctionsTest, TheTutorialPackIsGivenOnce) {
    // Needs no item and no pack id: the configuration names both the character and the number, 5
    // cards for blaze.
    Json reply = Succeeds(OPEN_TUTORIAL_PACK);
    EXPECT_EQ(reply["UserData"]["HasInitialPackOpened"], true);
    EXPECT_EQ(PremiumOf(reply, "blaze")["CardCount"], 5);

    // The second call is a success with the stored state, not an error, so a client may repeat it.
    // The flag set by the first call keeps the count at 5 instead of 10.
    reply = Succeeds(OPEN_TUTORIAL_PACK);  // a retry after a lost answer
    EXPECT_EQ(PremiumOf(reply, "blaze")["CardCount"], 5) << "nothing more";
    EXPECT_EQ(Uses("character_blaze"), 5);
}

TEST_F(CharacterFunctionsTest, CardsAreAddedToPremiumCharactersOnly) {
    Json reply = Succeeds(INCREASE_CARD, {{"CharacterId", "titan"}, {"CardCount", 3}});
    // The call takes the character's id, while the reward is listed under the id of its card item.
    EXPECT_EQ(reply["RewardedCards"], (Json{{"character_titan", 3}}));
    reply = Succeeds(INCREASE_CARD, {{"CharacterId", "titan"}, {"CardCount", 2}});
    EXPECT_EQ(PremiumOf(reply, "titan")["CardCount"], 5);
    EXPECT_EQ(Uses("character_titan"), 5);

    // Read from the constant so that both sides of the limit move with it: one more is refused,
    // the limit itself is accepted at the end.
    const int limit = MAX_INCREASE_CARD_COUNT;
    struct Case {
        const char* label;
        Json parameters;
        int statusCode;
    } cases[] = {
        {"a default character", {{"CharacterId", "ray"}, {"CardCount", 3}}, CloudFunctionStatus::NOT_ALLOWED},
        {"an unknown character",
         {{"CharacterId", "nobody"}, {"CardCount", 3}},
         CloudFunctionStatus::NOT_ALLOWED},
        {"no count", {{"CharacterId", "titan"}}, CloudFunctionStatus::BAD_PARAMETERS},
        {"a count of 0", {{"CharacterId", "titan"}, {"CardCount", 0}}, CloudFunctionStatus::BAD_PARAMETERS},
        {"a negative count",
         {{"CharacterId", "titan"}, {"CardCount", -1}},
         CloudFunctionStatus::BAD_PARAMETERS},
        {"a count as text",
         {{"CharacterId", "titan"}, {"CardCount", "3"}},
         CloudFunctionStatus::BAD_PARAMETERS},
        {"over the limit",
         {{"CharacterId", "titan"}, {"CardCount", limit + 1}},
         CloudFunctionStatus::BAD_PARAMETERS},
    };
    for (const Case& c : cases) EXPECT_EQ(FailsWith(INCREASE_CARD, c.parameters), c.statusCode) << c.label;
    // The 3 + 2 cards from above, checked after all refused calls together.
    EXPECT_EQ(Uses("character_titan"), 5);

    Succeeds(INCREASE_CARD, {{"CharacterId", "titan"}, {"CardCount", limit}});
    EXPECT_EQ(Uses("character_titan"), 5 + limit) << "the limit itself is added";
}

TEST_F(CharacterFunctionsTest, WithoutItsConfigurationEveryFunctionAnswersAServerError) {
    // Valid JSON of the wrong shape: a list where an object is expected, so there are no
    // characters to work with.
    folder.Write("content/TitleData/CharacterConfig_v4.json", "[]");
    service->ReloadContent();
    EXPECT_EQ(FailsWith(INITIALIZE, Json::object()), CloudFunctionStatus::SERVER_ERROR);
    // With a configuration this call would be refused for the missing cards; the server error
    // shows that the configuration is checked first.
    EXPECT_EQ(FailsWith(LEVEL_UP, Id("blaze")), CloudFunctionStatus::SERVER_ERROR);
}

}  // namespace
}  // namespace Tessaly::BackendSim::Testing
