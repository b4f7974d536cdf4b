// The character data the game ships: the defaults in data/Data/ and what the local backend
// publishes (title data, catalogue, stores) agree, and every character can grow through its
// periods.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "app/ConfigRepositoryContainer.h"
#include "app/ContainerTestSupport.h"
#include "app/RepositoryContainer.h"
#include "characters/application/data/CharacterCardPackConfigDataRepository.h"
#include "characters/application/data/CharacterConfigDataRepository.h"
#include "characters/application/data/CharacterDataRepository.h"
#include "framework/data/KTitleData.h"
#include "framework/data/KTitleDataTable.h"
#include "game/application/data/AICharacterConfigDataRepository.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/assets/AssetStore.h"
#include "platform/core/Log.h"
#include "platform/json/EnumNames.h"
#include "platform/json/Json.h"
#include "platform/json/JsonCodec.h"
#include "platform/storage/TextAssets.h"
#include "ShippedData.h"

namespace Tessaly::Swishvale::Data {
namespace {

using Common::CharacterPeriod;
using Platform::Json;


// A collection's values without the repository's own bookkeeping.
template <typename T>
Json Values(const T* collection) {
    // A missing collection becomes JSON null, which differs from any written collection and so
    // fails the comparison instead of crashing it.
    if (collection == nullptr) return nullptr;
    Json json = Platform::JsonCodec::Write(*collection);
    // These keys describe where a collection came from and not what it holds, so they would make
    // equal configurations look different. Only the top level is stripped, so a key of the same
    // name deeper down would still be compared.
    for (const char* own : {"Version", "FileName", "Path"}) json.erase(own);
    return json;
}

// Searches the catalogue in order and returns the first item with that id, or null when there is
// none. The pointer leads into the JSON passed in, so that object has to outlive its use, and
// callers assert it before reading fields.
const Json* CatalogItem(const Json& catalog, const std::string& itemId) {
    for (const Json& item : catalog.at("Catalog"))
        if (item.at("ItemId") == itemId) return &item;
    return nullptr;
}

class CharacterShippedDataTest : public ::testing::Test {
protected:
    App::ConfigRepositoryContainer& Configs() { return App::ConfigRepositoryContainer::Instance(); }
    // May run more than once in a test, as the containers are shared instances. A failed ASSERT
    // leaves just this helper, so the calling test carries on after the failure is recorded.
    void Launch() {
        Configs().Init();
        Configs().Launch();
        ASSERT_TRUE(Configs().Ready());
    }
    // Launches with the published files as the title data. Each key doubles as the file's name, so
    // "AICharacterConfig" is read from backend/TitleData/AICharacterConfig.json.
    void LaunchWithTitleData() {
        for (const char* key : {"CharacterConfig_v4", "CharacterCardPackConfig_v2", "AICharacterConfig"})
            title.Set(key, ::Tessaly::Testing::ShippedJson(std::string("backend/TitleData/") + key + ".json"));
        // The source has to be set before Launch, or the repositories would load without the
        // published values.
        Tessaly::Data::KTitleData::SetSource(&title);
        Launch();
        // An error logged while loading fails the test even if the containers report ready.
        // ADD_FAILURE does not stop the loop, so every captured error line is listed.
        for (const auto& line : log.Lines())
            if (line.level == Platform::LogLevel::Error) ADD_FAILURE() << line.text;
    }
    const CharacterConfigDataRepository& Characters() { return *Configs().Get<App::ConfigRepositorySlot::CharacterConfig>(); }

    // Members are destroyed in reverse order, so the folders are there before the log capture and
    // the title table and outlast both.
    Tessaly::Testing::ContainerTestFolders folders;
    Platform::LogCapture log;
    Tessaly::Data::KTitleDataTable title;
};

// Launches twice in one test: first on the shipped defaults, then with the published title data on
// top, and compares what the repositories hold each time.
TEST_F(CharacterShippedDataTest, TheShippedDefaultsAndThePublishedTitleDataHoldTheSameValues) {
    Launch();
    // The values are written out as JSON copies before the second launch, because the live
    // collection may change under it.
    const Json characters = Values(Configs().Get<App::ConfigRepositorySlot::CharacterConfig>()->DataCollection());
    const Json packs = Values(Configs().Get<App::ConfigRepositorySlot::CharacterCardPackConfig>()->DataCollection());
    LaunchWithTitleData();
    EXPECT_EQ(characters, Values(Configs().Get<App::ConfigRepositorySlot::CharacterConfig>()->DataCollection()))
        << "ConfigCharacter / CharacterConfig_v4";
    EXPECT_EQ(packs, Values(Configs().Get<App::ConfigRepositorySlot::CharacterCardPackConfig>()->DataCollection()))
        << "ConfigCharacterCardPack / CharacterCardPackConfig_v2";
}

// Walks each character's periods in order and checks that the per-level lists line up, so that a
// level can be used as an index into both boosts and costs.
TEST_F(CharacterShippedDataTest, EveryCharacterGrowsThroughItsPeriodsInOrderWithAValueAndACostPerLevel) {
    LaunchWithTitleData();
    // Pointers to the common base type let one loop check default and premium characters alike.
    // They lead into the repository's lists, so nothing may relaunch the configuration while they
    // are in use.
    std::vector<const CharacterConfigData*> all;
    for (const auto& config : Characters().DefaultCharacterConfigDataList()) all.push_back(&config);
    for (const auto& config : Characters().PremiumCharacterConfigDataList()) all.push_back(&config);
    // Without a minimum, an empty configuration would pass, since the loop below would have
    // nothing to check.
    ASSERT_GE(all.size(), 5u);
    std::set<std::string> ids;
    for (const CharacterConfigData* config : all) {
        SCOPED_TRACE(config->Id);
        // insert reports false in its second part when the id is already there, so a character
        // listed twice, or in both lists, is caught.
        EXPECT_TRUE(ids.insert(config->Id).second) << "ids are unique";
        EXPECT_EQ(config->CardId, "character_" + config->Id);
        ASSERT_FALSE(config->CharacterPeriodConfigDataList.empty());
        // Holds the number the next period must have and goes up by one per entry. Rookie followed
        // directly by Prime fails at Prime, because AllStar's number was due.
        int expected = static_cast<int>(CharacterPeriod::Rookie);
        // Declared outside the period loop, so the first cost of AllStar is compared with the last
        // cost of Rookie. It starts again as null for each character, since costs are not compared
        // between characters.
        const CharacterLevelUpRequirementsConfigData* previous = nullptr;
        for (const CharacterPeriodConfigData& period : config->CharacterPeriodConfigDataList) {
            EXPECT_EQ(static_cast<int>(period.Period), expected++) << "Rookie first, then no gap";
            // Converted once to compare with container sizes. A negative amount would turn into a
            // huge number and fail the size checks below.
            const auto levels = static_cast<std::size_t>(period.TotalLevelAmount);
            EXPECT_GT(levels, 0u);
            EXPECT_FALSE(period.CharacterPowerUpCardBoostConfigDataList.empty());
            for (const CharacterPowerUpCardBoostConfigData& boost :
                 period.CharacterPowerUpCardBoostConfigDataList) {
                // A period of three levels needs exactly three values. This is an ASSERT because
                // the checks that follow read the list's contents.
                ASSERT_EQ(boost.BoostValueList.size(), levels);
                // Equal neighbours are allowed: 1, 2, 2 passes, while 1, 3, 2 fails.
                EXPECT_TRUE(std::is_sorted(boost.BoostValueList.begin(), boost.BoostValueList.end()));
                // In a sorted list the last value is the largest, so this one comparison covers
                // the whole row.
                EXPECT_GE(boost.MaxValue, boost.BoostValueList.back());
            }
            ASSERT_EQ(period.CharacterLevelUpRequirementsConfigDataList.size(), levels);
            for (const CharacterLevelUpRequirementsConfigData& cost :
                 period.CharacterLevelUpRequirementsConfigDataList) {
                // The very first level has nothing before it to be compared with.
                if (previous != nullptr) {
                    EXPECT_GE(cost.CardAmount, previous->CardAmount)
                        << "no level is cheaper than the one before";
                    // Coins have to rise strictly, while cards may stay equal. Cards could not be
                    // held to the stricter rule, because default characters need 0 at every level.
                    EXPECT_GT(cost.GoldAmount, previous->GoldAmount);
                }
                if (config->Type == CharacterType::Premium)
                    EXPECT_GT(cost.CardAmount, 0);
                else
                    EXPECT_EQ(cost.CardAmount, 0) << "default characters level up with coins alone";
                previous = &cost;
            }
        }
    }
    // The two that once skipped periods.
    EXPECT_EQ(Characters().GetPremiumCharacterConfigData("frost")->CharacterPeriodConfigDataList.size(), 3u);
    // The loop above has already ruled out gaps, so the count fixes which periods exist: three run
    // from Rookie to Prime, four reach HallOfFame.
    EXPECT_EQ(Characters().GetPremiumCharacterConfigData("titan")->CharacterPeriodConfigDataList.size(), 4u);
}

// Checks the backend's sales files against the configuration in both directions: what is
// configured must be on offer as expected, and the store may hold nothing beyond it.
TEST_F(CharacterShippedDataTest, TheCatalogueAndTheStoresSellWhatTheConfigurationNames) {
    LaunchWithTitleData();
    const Json catalog = ::Tessaly::Testing::ShippedJson("backend/Catalog_StoreCatalog_v1.json");
    const Json store = ::Tessaly::Testing::ShippedJson("backend/Stores/store_character.json");
    std::set<std::string> sold;
    // Collects the store's item ids, so the checks below can ask whether a card is sold without
    // searching the list again.
    for (const Json& item : store.at("Store")) sold.insert(item.at("ItemId").get<std::string>());

    // Premium cards: stackable consumables counted by their remaining uses, won from packs.
    for (const PremiumCharacterConfigData& config : Characters().PremiumCharacterConfigDataList()) {
        SCOPED_TRACE(config.Id);
        const Json* item = CatalogItem(catalog, config.CardId);
        // Has to stop the test on null, because the next lines dereference the item.
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->at("ItemClass"), CharacterDataRepository::CHARACTER_CARD_ITEM_CLASS);
        EXPECT_TRUE(item->value("IsStackable", false));
        EXPECT_EQ(item->at("Consumable").at("UsageCount"), 1);
        EXPECT_EQ(sold.count(config.CardId), 0u) << "not sold in the character store";
    }
    // Priced default characters: a durable card item at the configured price in the store.
    int priced = 0;
    for (const DefaultCharacterConfigData& config : Characters().DefaultCharacterConfigDataList()) {
        SCOPED_TRACE(config.Id);
        // A default character without purchase requirements is free, so there is no price to look
        // for.
        if (!config.CharacterPurchaseRequirementsConfigData) continue;
        ++priced;
        const auto& price = *config.CharacterPurchaseRequirementsConfigData;
        const Json* item = CatalogItem(catalog, config.CardId);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->at("ItemClass"), CharacterDataRepository::CHARACTER_CARD_ITEM_CLASS);
        // The absence of a Consumable block is what makes the item durable, in contrast to the
        // premium cards above.
        EXPECT_FALSE(item->contains("Consumable"));
        // The configured currency code is the key into the item's price table, so a price in
        // another currency fails just as a wrong amount does.
        EXPECT_EQ(item->at("VirtualCurrencyPrices").at(price.VCType), price.Amount);
        ASSERT_EQ(sold.count(config.CardId), 1u);
        // The store entry carries a price of its own, so it is compared separately. A price
        // changed in the catalogue alone would pass the check above and fail here.
        for (const Json& entry : store.at("Store")) {
            if (entry.at("ItemId") == config.CardId) {
                EXPECT_EQ(entry.at("VirtualCurrencyPrices").at(price.VCType), price.Amount);
            }
        }
    }
    // Each priced character was found in the store above, so equal counts leave no room for extra
    // items. With two priced characters and three items sold, this is where it fails.
    EXPECT_EQ(priced, static_cast<int>(sold.size())) << "the store sells the priced defaults alone";

    // Packs: the catalogue's pack items, the tutorial pack a premium character's cards.
    std::set<std::string> packItems;
    for (const Json& item : catalog.at("Catalog"))
        if (item.at("ItemClass") == "CharacterCardPackStoreProductData")
            packItems.insert(item.at("ItemId").get<std::string>());
    std::set<std::string> packs;
    for (const CharacterCardPackConfigData& pack :
         Configs().Get<App::ConfigRepositorySlot::CharacterCardPackConfig>()->DataCollection()->CharacterCardPackConfigDataList) {
        packs.insert(pack.Id);
        EXPECT_GT(pack.TotalCardCount, 0) << pack.Id;
        // A pack of three cards cannot contain five different ones, so the total must be at least
        // the limit on distinct cards.
        EXPECT_GE(pack.TotalCardCount, pack.MaxUniqueCardCount) << pack.Id;
    }
    // The names are spelled out, so adding or renaming a pack means updating this set along with
    // the configuration and the catalogue.
    EXPECT_EQ(packs, (std::set<std::string>{"pack_common", "pack_rare", "pack_epic"}));
    EXPECT_EQ(packs, packItems);
    const TutorialCharacterCardPackConfigData& tutorial =
        *Configs().Get<App::ConfigRepositorySlot::CharacterCardPackConfig>()->GetTutorialCharacterCardPackConfigData();
    // Set once a premium character's card matches the tutorial pack's. A default character's card
    // would leave it false.
    bool premium = false;
    for (const PremiumCharacterConfigData& config : Characters().PremiumCharacterConfigDataList())
        premium = premium || config.CardId == tutorial.CardId;
    EXPECT_TRUE(premium) << tutorial.CardId;

    // The opponent's premium characters are configured ones.
    for (const auto& [id, weight] :
         Configs().Get<App::ConfigRepositorySlot::AICharacterConfig>()->DataCollection()->PremiumCharacterSelectionConfigData.RatioList) {
        // Just the ids are checked here, not the weights that go with them.
        EXPECT_NE(Characters().GetPremiumCharacterConfigData(id), nullptr) << id;
    }
}

// Runs the configuration launch and then the player repositories, with no server reply, and looks
// at the records the character repository ends up with.
TEST_F(CharacterShippedDataTest, AFirstStartWithTheShippedFilesHasEveryConfiguredCharacter) {
    // A new version, so saved "1.0" and unversioned files migrate once.
    const Json shipped = ::Tessaly::Testing::ShippedJson("Data/Common/Character.json");
    ASSERT_TRUE(shipped.contains("Version"));
    EXPECT_NE(shipped.at("Version"), "1.0");
    EXPECT_NE(shipped.at("Version"), "");

    LaunchWithTitleData();
    // The configuration has to be launched first, since the character records are made from it.
    App::RepositoryContainer::Instance().Init();
    App::RepositoryContainer::Instance().Launch();
    CharacterDataRepository& characters = *App::RepositoryContainer::Instance().Get<App::RepositorySlot::Character>();
    for (const auto& config : Characters().DefaultCharacterConfigDataList()) {
        // Asserted because the next check dereferences the same lookup.
        ASSERT_NE(characters.GetDefaultCharacterData(config.Id), nullptr) << config.Id;
        // The purchase flag must be the opposite of having a price: a free character starts as
        // owned, a priced one does not.
        EXPECT_EQ(characters.GetDefaultCharacterData(config.Id)->IsPurchased,
                  !config.CharacterPurchaseRequirementsConfigData)
            << config.Id;
    }
    for (const auto& config : Characters().PremiumCharacterConfigDataList())
        EXPECT_NE(characters.GetPremiumCharacterData(config.Id), nullptr) << config.Id;
    // Until the server's character data arrives the player plays the first default at Rookie 1.
    EXPECT_EQ(characters.UserData()->EquippedCharacterId,
              Characters().DefaultCharacterConfigDataList().front().Id);
    const DefaultCharacterData& equipped =
        *characters.GetDefaultCharacterData(characters.UserData()->EquippedCharacterId);
    // This also requires the first configured default to be free, as a priced one would start
    // unpurchased. Reordering the list can therefore break the first start.
    EXPECT_TRUE(equipped.IsPurchased);
    EXPECT_EQ(equipped.ActivePeriod, CharacterPeriod::Rookie);
    EXPECT_EQ(equipped.PeriodLevel, 1);
    EXPECT_EQ(equipped.TotalLevel, 1);
    // The lookups above show that no configured character is missing, and equal sizes show that
    // there is no leftover record either.
    EXPECT_EQ(characters.UserData()->DefaultCharacterDataList.size(),
              Characters().DefaultCharacterConfigDataList().size())
        << "the shipped records are the configured ones";
    EXPECT_EQ(characters.UserData()->PremiumCharacterDataList.size(),
              Characters().PremiumCharacterConfigDataList().size());
}

// Every character name the shipped configuration and the published title data give has its
// pictures (small, medium and large for each emotion) in the remote common group and its ball
// in the local one, so no configured character is drawn as a missing sprite.
TEST(CharacterShippedSpritesTest, EveryConfiguredNameHasItsPicturesPerEmotionAndItsBall) {
    std::string error;
    const std::optional<Platform::AssetCatalog> catalog = Platform::AssetCatalog::ReadFile(
        Platform::TextAssets::Root() + "/" + Platform::AssetStore::CATALOGUE_ASSET + ".json", &error);
    // The catalogue is dereferenced throughout the test, so a failed read ends it here with the
    // reader's message.
    ASSERT_TRUE(catalog) << error;
    // A sprite counts as present if the group lists it by itself or if one of the group's atlases
    // contains it. A group the catalogue does not know gives false, so it shows up as a missing
    // sprite.
    auto has = [&catalog](const char* group, const std::string& name) {
        if (catalog->Find(group, Platform::AssetKind::Sprite, name)) return true;
        const Platform::AssetGroupEntry* entry = catalog->FindGroup(group);
        if (entry == nullptr) return false;
        for (const Platform::AssetEntry& atlas : entry->Assets(Platform::AssetKind::SpriteAtlas))
            if (std::get<Platform::SpriteAtlas>(atlas.content).GetSprite(name)) return true;
        return false;
    };
    // A set, because the same names are expected in both files and one check per name is enough.
    std::set<std::string> names;
    for (const char* file : {"Data/Config/ConfigCharacter.json", "backend/TitleData/CharacterConfig_v4.json"}) {
        const Json config = Tessaly::Testing::ShippedJson(file);
        for (const char* list : {"DefaultCharacterConfigDataList", "PremiumCharacterConfigDataList"})
            for (const Json& character : config.at(list)) names.insert(character.at("Name").get<std::string>());
    }
    // Guards against a run that reads no names, in which case the loop below would pass without
    // checking anything.
    EXPECT_TRUE(names.count("Ray") && names.count("Sam")) << "the default characters are configured";
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        for (const auto emotion : Platform::EnumValues<CharacterEmotionType>())
            for (const char* size : {"Small", "Medium", "Large"}) {
                // Emotion and size are combined, so each name needs three pictures per emotion.
                // For Ray, a name starts with "Image_Ray_", goes on with the emotion's name and
                // ends in "_Small", "_Medium" or "_Large".
                const std::string sprite =
                    fmt::format("Image_{0}_{1}_{2}", name, Platform::EnumName(emotion), size);
                EXPECT_TRUE(has("Remote_Common", sprite)) << sprite;
            }
        // The ball is a single picture per character, "Image_Ray_Ball" for Ray, and is looked for
        // in the local group, not the remote one.
        EXPECT_TRUE(has("Local_Common", "Image_" + name + "_Ball"));
    }
}

}  // namespace
}  // namespace Tessaly::Swishvale::Data
