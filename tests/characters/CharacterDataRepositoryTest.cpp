// The player's characters on the device: the first start, the migration of old files, the
// load correction, the server's data and the launch inventory's card counts.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "CharacterDataTestSupport.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Data::Testing {
namespace {

using Common::CharacterPeriod;
using Platform::PlayFab::ItemInstance;
using AnimationMap = std::map<std::string, bool>;

// A character's state as one comparable value.
struct State {
    // Holds the four values that change together as a character advances. Purchase and card count
    // are left out, since they exist on one kind of record each.
    CharacterPeriod period;
    int level;
    int total;
    bool maxed;
    // Compares all four members, so one EXPECT_EQ checks the whole state.
    bool operator==(const State&) const = default;
};
// GoogleTest finds this through the namespace of State and uses it to print a failed comparison in
// readable form; the cast is needed because a scoped enum has no output of its own.
std::ostream& operator<<(std::ostream& out, const State& s) {
    return out << "{period " << static_cast<int>(s.period) << ", level " << s.level << ", total " << s.total
               << (s.maxed ? ", maxed}" : "}");
}
// Takes the common base, so default and premium records both fit.
State Of(const CharacterData& record) {
    return {record.ActivePeriod, record.PeriodLevel, record.TotalLevel, record.IsCharacterMaxed};
}
// Speaks of the level state alone. On a first start "free" has exactly this state although its
// IsPurchased is true, so ownership has to be checked separately.
const State NOT_OWNED{CharacterPeriod::None, 0, 0, false};

// A template because the two lists hold different record types. The order is kept, so comparing
// the result checks the order of the records as well as their ids.
template <typename T>
std::vector<std::string> Ids(const std::vector<T>& list) {
    std::vector<std::string> ids;
    for (const T& record : list) ids.push_back(record.Id);
    return ids;
}

using CharacterDataRepositoryTest = CharacterDataTest;

// Starts from a file without any user data, so each record, the equipped character and the
// animation map must come from the configuration.
TEST_F(CharacterDataRepositoryTest, AFirstStartHasARecordOfEveryConfiguredCharacterLinkedToItsConfiguration) {
    // The shipped file holds only its version.
    CharacterDataRepositoryCollection& collection = Load();
    EXPECT_EQ(collection.Version, "2.0");
    const CharacterUserData& data = collection.UserData;
    // The first default character of the configuration, which here is also free.
    EXPECT_EQ(data.EquippedCharacterId, "free");
    EXPECT_FALSE(data.HasInitialPackOpened);
    ASSERT_EQ(Ids(data.DefaultCharacterDataList),
              (std::vector<std::string>{"free", "priced", "pricey", "plain"}));
    ASSERT_EQ(Ids(data.PremiumCharacterDataList), (std::vector<std::string>{"star", "comet"}));

    // What differs between the default characters; the ids of cards and configurations follow from
    // the id in the loop.
    struct Expected {
        std::string id;
        bool purchased;
        State state;
    };
    // Price-less characters are owned; one whose Rookie period boosts nothing is maxed at Rookie 1.
    for (const Expected& e : std::vector<Expected>{{"free", true, NOT_OWNED},
                                                   {"priced", false, NOT_OWNED},
                                                   {"pricey", false, NOT_OWNED},
                                                   {"plain", true, {CharacterPeriod::Rookie, 1, 1, true}}}) {
        SCOPED_TRACE(e.id);
        const DefaultCharacterData* record = Characters().GetDefaultCharacterData(e.id);
        ASSERT_NE(record, nullptr);
        // Holds because the small configuration names default cards "character_" plus the id and
        // premium cards "card_" plus the id.
        EXPECT_EQ(record->CardId, "character_" + e.id);
        EXPECT_EQ(record->IsPurchased, e.purchased);
        // The entry of a default character starts equal to its purchase: true for "free" and
        // "plain", false for the two with a price.
        EXPECT_EQ(collection.CharacterItemViewLockAnimationMap.at(e.id), e.purchased);
        EXPECT_EQ(Of(*record), e.state);
        EXPECT_EQ(record->Type, CharacterType::Default);
        ASSERT_NE(record->GetConfigData(), nullptr);
        EXPECT_EQ(record->GetConfigData()->Id, e.id);
    }
    for (const char* id : {"star", "comet"}) {
        SCOPED_TRACE(id);
        const PremiumCharacterData* record = Characters().GetPremiumCharacterData(id);
        ASSERT_NE(record, nullptr);
        // The std::string is needed: two plain char pointers cannot be added.
        EXPECT_EQ(record->CardId, std::string("card_") + id);
        EXPECT_EQ(record->CardCount, 0);
        EXPECT_EQ(Of(*record), NOT_OWNED);
        EXPECT_EQ(record->Type, CharacterType::Premium);
        ASSERT_NE(record->GetConfigData(), nullptr);
        EXPECT_EQ(record->GetConfigData()->Id, id);
        // Both accessors must lead to the same configuration object, whether the record is used as
        // its own kind or through the base.
        EXPECT_EQ(record->ConfigData(), record->GetConfigData());
        EXPECT_FALSE(collection.CharacterItemViewLockAnimationMap.at(id));
    }
    // "free" does exist, but as a default character: each look-up searches the list of its own
    // kind.
    EXPECT_EQ(Characters().GetPremiumCharacterData("free"), nullptr);
    EXPECT_EQ(Characters().GetDefaultCharacterData("nobody"), nullptr);

    // The unlock level is the whole test: at it true, one below false.
    const DefaultCharacterData& priced = *Characters().GetDefaultCharacterData("priced");
    // "priced" has UnlockLevel 4, so 3 is the last level that keeps it locked. "comet" has 5.
    EXPECT_FALSE(priced.IsUnlocked(3));
    EXPECT_TRUE(priced.IsUnlocked(4));
    EXPECT_FALSE(Characters().GetPremiumCharacterData("comet")->IsUnlocked(4));
    EXPECT_TRUE(Characters().GetPremiumCharacterData("comet")->IsUnlocked(5));
    // A copy, so the record in the repository keeps its id. Renaming it is enough to lose the
    // configuration, and even level 99 then unlocks nothing.
    DefaultCharacterData unlinked = priced;
    unlinked.Id = "nobody";
    EXPECT_FALSE(unlinked.IsUnlocked(99)) << "no configuration, nothing unlocked";
}

// An old file: "priced" bought and levelled, "pricey" not bought but levelled, "gone" no longer
// configured, "star" with cards and a played animation, "old" a premium no longer configured;
// "priced" equipped and the tutorial pack opened.
std::string OldFile(const std::optional<std::string>& version) {
    // Without a version the member is left out altogether, while an empty one is written as
    // "Version": "". With "1.0" the text begins {"Version": "1.0", "UserData": and so on.
    const std::string member = version ? R"("Version": ")" + *version + R"(", )" : "";
    // The records are deliberately out of step with the configuration: some are unknown to it,
    // "free", "plain" and "comet" are missing, "priced" has another card id, and "pricey" gives
    // its period as the number 2, which is Rookie. The animation map names just "star" and "gone".
    return "{" + member + R"("UserData": {"EquippedCharacterId": "priced", "HasInitialPackOpened": true,
        "DefaultCharacterDataList": [
            {"Id": "gone", "CardId": "character_gone", "ActivePeriod": "Rookie", "PeriodLevel": 1, "TotalLevel": 1,
             "IsPurchased": true},
            {"Id": "priced", "CardId": "old_card", "ActivePeriod": "AllStar", "PeriodLevel": 3, "TotalLevel": 8,
             "IsCharacterMaxed": true, "IsPurchased": true},
            {"Id": "pricey", "CardId": "character_pricey", "ActivePeriod": 2, "PeriodLevel": 2, "TotalLevel": 2,
             "IsPurchased": false}],
        "PremiumCharacterDataList": [
            {"Id": "old", "CardId": "card_old", "ActivePeriod": "Rookie", "PeriodLevel": 1, "TotalLevel": 1,
             "CardCount": 3},
            {"Id": "star", "CardId": "card_star", "ActivePeriod": "AllStar", "PeriodLevel": 2, "TotalLevel": 4,
             "CardCount": 7}]},
        "CharacterItemViewLockAnimationMap": {"star": true, "gone": true}})";
}

// Runs the same old data through each version. What both paths share is checked first, then the
// two outcomes, which differ in levels, order, equipped character and animation map.
TEST_F(CharacterDataRepositoryTest, OnlyFilesOfVersionOneOrWithoutOneMigrateOthersPassUnchanged) {
    struct Case {
        std::optional<std::string> version;  // none: no Version member
        bool migrates;
    };
    // An empty version and a missing one both count as old. "1.5" is neither 1.0 nor the current
    // 2.0, and shows that any other version is left as it is rather than brought up to date.
    for (const Case& c : std::vector<Case>{{"1.0", true}, {"", true}, {std::nullopt, true}, {"1.5", false}}) {
        SCOPED_TRACE("saved version " + c.version.value_or("(absent)"));
        // A folder for each case, so that no case loads the file the one before it left behind.
        Tessaly::Testing::ContainerTestFolders fresh;
        Fresh(fresh);
        CharacterDataRepositoryCollection& collection = Load(OldFile(c.version));
        const CharacterUserData& data = collection.UserData;
        const AnimationMap& map = collection.CharacterItemViewLockAnimationMap;
        EXPECT_TRUE(data.HasInitialPackOpened);
        // References into the loaded lists; they are good for this pass alone, as the next Load
        // fills the repository again.
        const DefaultCharacterData& priced = *Characters().GetDefaultCharacterData("priced");
        const DefaultCharacterData& pricey = *Characters().GetDefaultCharacterData("pricey");
        const PremiumCharacterData& star = *Characters().GetPremiumCharacterData("star");
        EXPECT_EQ(star.CardCount, 7);
        // Levels of premium characters survive the migration, unlike those of default characters.
        // Total 4 is the 2 levels of Rookie plus 2 in AllStar.
        EXPECT_EQ(Of(star), (State{CharacterPeriod::AllStar, 2, 4, false})) << "premium records stand";
        EXPECT_TRUE(map.at("star"));
        EXPECT_TRUE(priced.IsPurchased);

        if (c.migrates) {
            EXPECT_EQ(collection.Version, "2.0");
            // The file had "priced" equipped, and it is still owned, yet the migration goes back
            // to the first default character.
            EXPECT_EQ(data.EquippedCharacterId, "free") << "the first default character";
            // In configuration order, the unconfigured ones dropped.
            EXPECT_EQ(Ids(data.DefaultCharacterDataList),
                      (std::vector<std::string>{"free", "priced", "pricey", "plain"}));
            // "old" is dropped and "comet" is added, so the list again matches the configuration
            // one to one.
            EXPECT_EQ(Ids(data.PremiumCharacterDataList), (std::vector<std::string>{"star", "comet"}));
            // The file had AllStar 3 with a total of 8 and maxed. A bought default character
            // starts over at Rookie 1; one that was not bought, like "pricey" below, loses its
            // levels completely.
            EXPECT_EQ(Of(priced), (State{CharacterPeriod::Rookie, 1, 1, false}));
            EXPECT_EQ(priced.CardId, "character_priced") << "from the configuration";
            EXPECT_EQ(Of(pricey), NOT_OWNED);
            EXPECT_FALSE(pricey.IsPurchased);
            // "comet" was not in the file, so it gets a new record that owns nothing.
            EXPECT_EQ(Of(*Characters().GetPremiumCharacterData("comet")), NOT_OWNED);
            // Absent entries: a default's from its purchase, a premium's false.
            EXPECT_EQ(map, (AnimationMap{{"free", true},
                                         {"priced", true},
                                         {"pricey", false},
                                         {"plain", true},
                                         {"star", true},
                                         {"comet", false}}));
        } else {
            // The version stays as saved: the load correction adds missing records but does not
            // claim that a migration took place.
            EXPECT_EQ(collection.Version, "1.5");
            EXPECT_EQ(data.EquippedCharacterId, "priced");
            EXPECT_EQ(Of(priced), (State{CharacterPeriod::AllStar, 3, 8, true}));
            EXPECT_EQ(priced.CardId, "old_card");
            // The levels stay although the character was never bought, since the correction does
            // not weigh them against the purchase.
            EXPECT_EQ(Of(pricey), (State{CharacterPeriod::Rookie, 2, 2, false}));
            // The load correction completes it; the unconfigured records stay, unlinked.
            EXPECT_EQ(Ids(data.DefaultCharacterDataList),
                      (std::vector<std::string>{"gone", "priced", "pricey", "free", "plain"}));
            // Saved records keep their places and missing ones are appended, so here the order is
            // that of the file and not of the configuration.
            EXPECT_EQ(Ids(data.PremiumCharacterDataList), (std::vector<std::string>{"old", "star", "comet"}));
            EXPECT_EQ(Characters().GetDefaultCharacterData("gone")->ConfigData(), nullptr);
            // The record can still be found by its id, so code that walks the lists must be ready
            // for records without a configuration.
            EXPECT_FALSE(Characters().GetDefaultCharacterData("gone")->IsLinked());
            EXPECT_EQ(Characters().GetPremiumCharacterData("old")->ConfigData(), nullptr);
            EXPECT_TRUE(map.at("gone"));
            // Compare the migration, which gives "priced" true because it was bought. Here the
            // purchase is not looked at.
            EXPECT_FALSE(map.at("priced")) << "the correction adds false";
        }
        // Linked either way.
        ASSERT_NE(priced.GetConfigData(), nullptr);
        // Proves the link leads to the right entry, as 4 is the UnlockLevel of "priced" alone.
        EXPECT_EQ(priced.GetConfigData()->UnlockLevel, 4);
    }
}

TEST_F(CharacterDataRepositoryTest, AMigratedFileIsSavedWithTheNewVersionAndNotMigratedAgain) {
    Load(OldFile("1.0"));
    // The migration put this level at 1. Raising it to 2 makes a second migration visible, because
    // that would set it back.
    Characters().GetDefaultCharacterData("priced")->PeriodLevel = 2;
    Characters().Save();
    // Reads the stored file itself, so the new version is proven on disk and not just in memory.
    EXPECT_EQ(Platform::Json::parse(folders.ReadStored("Data/Common/Character")).at("Version"), "2.0");
    // Drops the lines of the first load, whose migration would otherwise be counted below.
    log.Clear();
    // Called without text, so it writes no file and reads the one just saved.
    Load();
    EXPECT_EQ(log.Count("OnUpdateDataCollection"), 0);
    EXPECT_EQ(Characters().GetDefaultCharacterData("priced")->PeriodLevel, 2);
}

TEST_F(CharacterDataRepositoryTest, TheServersDataReplacesTheLocalValuesButAFreeCharacterStaysOwned) {
    Load();
    // "comet" is missing from the server data below; the 5 is there to show that such a record is
    // left alone.
    Characters().GetPremiumCharacterData("comet")->CardCount = 5;
    // Each record tests one rule: "free" arrives as not purchased, "plain" as not maxed, "priced"
    // without levels, "star" with another card id, and "stranger" and "visitor" have no
    // configuration.
    const auto server = Platform::JsonCodec::FromText<CharacterUserData>(R"({
        "EquippedCharacterId": "star", "HasInitialPackOpened": true,
        "DefaultCharacterDataList": [
            {"Id": "free", "CardId": "character_free", "ActivePeriod": "Rookie", "PeriodLevel": 2, "TotalLevel": 2,
             "IsPurchased": false},
            {"Id": "plain", "CardId": "character_plain", "ActivePeriod": "Rookie", "PeriodLevel": 1, "TotalLevel": 1,
             "IsCharacterMaxed": false, "IsPurchased": true},
            {"Id": "priced", "CardId": "character_priced", "ActivePeriod": "None", "IsPurchased": false},
            {"Id": "stranger", "CardId": "character_stranger", "ActivePeriod": "Rookie", "PeriodLevel": 1,
             "TotalLevel": 1, "IsPurchased": true}],
        "PremiumCharacterDataList": [
            {"Id": "star", "CardId": "card_star_2", "ActivePeriod": "AllStar", "PeriodLevel": 1, "TotalLevel": 3,
             "IsCharacterMaxed": false, "CardCount": 4},
            {"Id": "visitor", "CardId": "card_visitor", "ActivePeriod": "Rookie", "PeriodLevel": 1, "TotalLevel": 1,
             "CardCount": 2}]})");
    // The value is dereferenced for the injection, so a parse error has to end the test here.
    ASSERT_TRUE(server.Ok()) << server.error->Text();
    // A first start leaves this true. Turning it off first means that the true expected afterwards
    // can only come from the injection.
    Characters().CharacterItemViewLockAnimationMap()->at("free") = false;
    Characters().InjectCharacterUserData(&*server.value);

    const CharacterUserData& data = *Characters().UserData();
    EXPECT_EQ(data.EquippedCharacterId, "star");
    EXPECT_TRUE(data.HasInitialPackOpened);
    const DefaultCharacterData& free = *Characters().GetDefaultCharacterData("free");
    // The server said false; the missing price outweighs it, and the animation entry follows.
    EXPECT_TRUE(free.IsPurchased) << "a character without a price is always owned";
    EXPECT_TRUE(Characters().CharacterItemViewLockAnimationMap()->at("free"));
    EXPECT_EQ(Of(free), (State{CharacterPeriod::Rookie, 2, 2, false}));
    // The local load had marked "plain" maxed at Rookie 1, because its period boosts nothing. The
    // server's false replaces that and is not worked out again.
    EXPECT_EQ(Of(*Characters().GetDefaultCharacterData("plain")),
              (State{CharacterPeriod::Rookie, 1, 1, false}))
        << "the server's values stand, no maxing rule here";
    EXPECT_FALSE(Characters().GetDefaultCharacterData("priced")->IsPurchased);
    const PremiumCharacterData& star = *Characters().GetPremiumCharacterData("star");
    EXPECT_EQ(Of(star), (State{CharacterPeriod::AllStar, 1, 3, false}));
    EXPECT_EQ(star.CardCount, 4);
    // The card id is replaced too, though the configuration still says "card_star".
    EXPECT_EQ(star.CardId, "card_star_2");
    EXPECT_EQ(Characters().GetPremiumCharacterData("comet")->CardCount, 5) << "not mentioned: unchanged";

    // Records of no configuration are kept and told, and find no configuration.
    ASSERT_NE(Characters().GetDefaultCharacterData("stranger"), nullptr);
    ASSERT_NE(Characters().GetPremiumCharacterData("visitor"), nullptr);
    // The kind is set even where no configuration is found, so code may rely on Type for unknown
    // records as well.
    EXPECT_EQ(Characters().GetPremiumCharacterData("visitor")->Type, CharacterType::Premium);
    EXPECT_EQ(Characters().GetPremiumCharacterData("visitor")->ConfigData(), nullptr);
    EXPECT_EQ(Warnings("no configuration of the default character stranger"), 1);
    EXPECT_EQ(Warnings("no configuration of the premium character visitor"), 1);
    // The animation map gets no entry for an unknown character, so a look-up with at() would throw
    // for "stranger".
    EXPECT_EQ(Characters().CharacterItemViewLockAnimationMap()->count("stranger"), 0u);

    // Saved at once.
    const Platform::Json saved = Platform::Json::parse(folders.ReadStored("Data/Common/Character"));
    // There is no call of Save in this test: the injection itself has to write the file.
    EXPECT_EQ(saved.at("UserData").at("EquippedCharacterId"), "star");
}

TEST_F(CharacterDataRepositoryTest, NoServerDataChangesAndSavesNothing) {
    Load();
    // Taken after Load, so files written by the load itself do not count as a change.
    const std::vector<std::string> before = folders.PlayerFiles();
    Characters().InjectCharacterUserData(nullptr);
    EXPECT_EQ(folders.PlayerFiles(), before);
    EXPECT_EQ(Characters().UserData()->EquippedCharacterId, "free");
}

// Builds an inventory entry with just the fields these cases need. Uses is optional because an
// item without a count is treated differently from one with 0.
ItemInstance Item(const std::string& itemClass, const std::string& itemId, std::optional<int> uses) {
    ItemInstance item;
    item.ItemClass = itemClass;
    item.ItemId = itemId;
    item.ItemInstanceId = itemId + "_1";
    item.RemainingUses = uses;
    return item;
}

// Each case starts from the same player state and applies one inventory. For default characters a
// count above 0 means purchased; for premium ones it is the number of cards.
TEST_F(CharacterDataRepositoryTest, TheInventoryGivesTheCardCountsOfCharacterCardItemsOnly) {
    const std::string CARD = CharacterDataRepository::CHARACTER_CARD_ITEM_CLASS;
    struct Case {
        const char* name;
        std::vector<ItemInstance> items;
        // In the case "no uses left" even "free" ends up not purchased: unlike the server's data,
        // the inventory can take a character without a price away.
        bool priced, pricey, free;  // purchased
        // Counts are set, not added: "star" holds 3 and an item with 6 uses leaves 6, not 9. A
        // character that no item names keeps what it had, so "comet" stays at 5.
        int star, comet;            // cards
        // Items of another class are passed over in silence and do not count here; only a
        // character card that fits nobody is reported.
        int unknown;                // items no character took
    };
    // Before each: "star" holds 3 cards, "comet" 5 and carries "pricey"'s card id.
    const std::vector<Case> cases = {
        {"counts",
         {Item(CARD, "character_priced", 1), Item(CARD, "card_star", 6)},
         true,
         false,
         true,
         6,
         5,
         0},
        {"another class",
         {Item("BoxStoreProductData", "card_star", 9), Item("", "character_priced", 1)},
         false,
         false,
         true,
         3,
         5,
         0},
        {"no count is one",
         {Item(CARD, "card_star", std::nullopt), Item(CARD, "character_priced", std::nullopt)},
         true,
         false,
         true,
         1,
         5,
         0},
        {"no uses left",
         {Item(CARD, "card_star", 0), Item(CARD, "character_free", 0)},
         false,
         false,
         false,
         0,
         5,
         0},
        {"unknown card", {Item(CARD, "card_nobody", 4)}, false, false, true, 3, 5, 1},
        {"default wins", {Item(CARD, "character_pricey", 2)}, false, true, true, 3, 5, 0},
        {"default wins at 0", {Item(CARD, "character_pricey", 0)}, false, false, true, 3, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tessaly::Testing::ContainerTestFolders fresh;
        Fresh(fresh);
        // A capture for each case, so the lines of earlier cases are not counted again.
        Platform::LogCapture lines;
        Load();
        Characters().GetPremiumCharacterData("star")->CardCount = 3;
        Characters().GetPremiumCharacterData("comet")->CardCount = 5;
        // Gives one card id two possible takers, a default and a premium character. The default
        // one takes the item alone, even at 0 uses, so "comet" keeps its 5 cards.
        Characters().GetPremiumCharacterData("comet")->CardId = "character_pricey";
        Characters().UpdateCharactersWithInventoryCharacterCards(c.items);
        EXPECT_EQ(Characters().GetDefaultCharacterData("priced")->IsPurchased, c.priced);
        EXPECT_EQ(Characters().GetDefaultCharacterData("pricey")->IsPurchased, c.pricey);
        EXPECT_EQ(Characters().GetDefaultCharacterData("free")->IsPurchased, c.free);
        EXPECT_EQ(Characters().GetPremiumCharacterData("star")->CardCount, c.star);
        EXPECT_EQ(Characters().GetPremiumCharacterData("comet")->CardCount, c.comet);
        EXPECT_EQ(lines.Count("no character has the card"), c.unknown);
        // Saved after the last item.
        const Platform::Json saved = Platform::Json::parse(fresh.ReadStored("Data/Common/Character"));
        // Entry 0 is "star", the first premium character. In the cases that leave it at 3, that 3
        // was set in memory only, so finding it in the file proves the update saves even when no
        // item fitted.
        EXPECT_EQ(saved.at("UserData").at("PremiumCharacterDataList").at(0).at("CardCount"), c.star);
    }
}

}  // namespace
}  // namespace Tessaly::Swishvale::Data::Testing
