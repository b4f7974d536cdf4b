/*
 * Checks that the static sprite getters turn ids, enum values and pack amounts into exact asset
 * names and look in the right group. The getters take no service as an argument: they reach it
 * through the service container, so a test has to set that up before it expects a sprite. Common
 * groups answer after start-up, scene groups only once their pack is loaded. Store-pack getters
 * also read the product lists in PlayFabDataStore, which the tests fill directly. The last test
 * repeats a sample of the look-ups on the shipped catalogue.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ResourceServiceFixture.h"
#include "app/ServiceContainer.h"
#include "backend/data/PlayFabDataStore.h"
#include "framework/core/KMissing.h"
#include "platform/scene/SceneObject.h"
#include "ui/assets/ResourceServiceExtensions.h"
#include "ui/assets/SpriteResourceProvider.h"

using namespace Tessaly;
using namespace Tessaly::Swishvale::Infrastructure::Services;
using Swishvale::Common::CharacterCardPackRarity;
using Swishvale::Common::CharacterPeriod;
using Swishvale::Common::CharacterRarity;
using Swishvale::Common::LeaderboardType;
using Swishvale::Common::MatchType;
using Swishvale::Testing::ResourceServiceTest;
using Swishvale::Testing::TestAsset;
using Swishvale::Testing::TestGroup;
using SRP = SpriteResourceProvider;
using Swishvale::Backend::PlayFabDataStore;

namespace {

// The service container of the init scene, holding the test's resource and timer services.
void ServeFromContainer(ResourceService* resource, TimerService* timers) {
    // Needed only where LinkEverything is not called, since that makes a container too. The
    // resource service may be null, which is how a container without one is tested.
    auto* container =
        Platform::SceneObject::Create("ServiceContainer")->AddBehaviour<Swishvale::App::ServiceContainer>();
    container->SetSceneServices(resource, timers, nullptr);
}

// The catalogue's packs of one section, in store order, as the backend's data store holds them.
template <typename TProduct>
void Catalogue(std::vector<TProduct>& products, const std::string& storeId, const std::vector<int>& amounts) {
    // The lists passed in are static members of the data store, so a second call has to replace
    // the packs instead of adding to them.
    products.clear();
    std::vector<Platform::PlayFab::StoreItem> items;
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        TProduct product;
        // Product and store item share this id, which ties the amount to its place in the store:
        // with gold amounts 1200, 100, 5000, 500 the pack of 5000 becomes store_currency_gold_2.
        product.ProductId = storeId + "_" + std::to_string(i);
        product.Amount = amounts[i];
        products.push_back(product);
        items.push_back({product.ProductId, std::nullopt, {}, std::nullopt});
    }
    PlayFabDataStore::SetStore(storeId, items);
}

// Stands in for the characters' emotion enumeration.
enum class CharacterEmotionType : int { Angry = 0, Happy = 3, Sighed = 8 };
// The values have gaps, so a name cannot be found by counting entries: Happy is 3 and has to come
// out as "Happy" in Image_Swish_Happy_Small.
TESSALY_ENUM_NAMES(CharacterEmotionType, Angry, Happy, Sighed)

struct Case {
    // Deferred, because the list is also built in SetUp, before any service can answer. There only
    // the name and group are read; the call is made later, once the groups are loaded.
    std::function<SRP::Sprite()> get;
    const char* name;
    const char* group;
};

// Every getter but the four store-pack ones (tested with their amounts), some with several
// arguments, with the name it must build and the group it must look in.
std::vector<Case> NamingCases() {
    // Some rows pin down less obvious rules. A leaderboard place beyond the third leaves its piece
    // empty, hence the double underscore. The match mode appears in Crown names but not in those
    // for Ring or GOAT. A box id gives its last piece with a capital first letter:
    // "timed_box_air_default" loses its suffix, then "air" becomes "Air".
    return {
        {[] { return SRP::GetAvatarSprite("1"); }, "Image_Avatar_1", "Local_Common"},
        {[] { return SRP::GetAvatarGlowSprite("1"); }, "Image_Avatar_Glow_1", "Local_Common"},
        {[] { return SRP::GetRateOnePointAvatarSprite("1"); }, "Image_Avatar_Rate_OnePoint_1",
         "Local_Common"},
        {[] { return SRP::GetRateTwoPointAvatarSprite("1"); }, "Image_Avatar_Rate_TwoPoint_1",
         "Local_Common"},
        {[] { return SRP::GetRateThreePointAvatarSprite("1"); }, "Image_Avatar_Rate_ThreePoint_1",
         "Local_Common"},
        {[] { return SRP::GetRateFourPointAvatarSprite("1"); }, "Image_Avatar_Rate_FourPoint_1",
         "Local_Common"},
        {[] { return SRP::GetRateFivePointAvatarSprite("1"); }, "Image_Avatar_Rate_FivePoint_1",
         "Local_Common"},
        {[] { return SRP::GetBallSmallSprite("2"); }, "Image_Ball_Small_2", "Local_Common"},
        {[] { return SRP::GetBallMediumSprite("2"); }, "Image_Ball_Medium_2", "Local_Common"},
        {[] { return SRP::GetBallStoneSprite(); }, "Image_Ball_Stone", "Local_Common"},
        {[] { return SRP::GetCharacterBall("Swish"); }, "Image_Swish_Ball", "Local_Common"},
        {[] { return SRP::GetNormalModeCourtCupSprite("3"); }, "Image_NormalMode_Court_3_Cup",
         "Local_Common"},
        {[] { return SRP::GetNormalModeCourtBackgroundSprite("3"); }, "Image_NormalMode_Court_3_Background",
         "Local_Common"},
        {[] { return SRP::GetNormalModeCourtMask("3"); }, "Image_NormalMode_Court_3_Mask", "Local_Common"},
        {[] { return SRP::GetNormalModeCourtMaskNoGlow("3"); }, "Image_NormalMode_Court_3_Mask_NoGlow",
         "Local_Common"},
        {[] { return SRP::GetBlacktopCourt_Large(SRP::RemoveWhiteSpaces("Harbor Yard")); },
         "Image_Blacktop_Court_HarborYard_Large", "Local_Common"},
        {[] { return SRP::GetBlacktopCourt_Small("HarborYard"); }, "Image_Blacktop_Court_HarborYard_Small",
         "Local_Common"},
        {[] { return SRP::GetLevelUpPopupCourtImages("4"); }, "Image_LevelUp_Court_4", "Game"},
        {[] { return SRP::GetHoopBlockHand(true); }, "Image_Hoop_BlockHand_Green", "Game"},
        {[] { return SRP::GetHoopBlockHand(false); }, "Image_Hoop_BlockHand_Red", "Game"},
        {[] { return SRP::GetLeaderboardPlacementBackground(1); },
         "Image_Leaderboard_Placement_First_Background", "Local_Common"},
        {[] { return SRP::GetLeaderboardPlacementBackground(2); },
         "Image_Leaderboard_Placement_Second_Background", "Local_Common"},
        {[] { return SRP::GetLeaderboardPlacementBackground(3); },
         "Image_Leaderboard_Placement_Third_Background", "Local_Common"},
        {[] { return SRP::GetLeaderboardPlacementBackground(4); }, "Image_Leaderboard_Placement__Background",
         "Local_Common"},
        {[] { return SRP::GetLeaderboardRewardTableHeaderStatTier(LeaderboardType::KingsCup, "Gold"); },
         "Image_LeaderboardRewardsTablePopup_Gold_KingsCup", "Lobby"},
        {[] { return SRP::GetLeaderboardTypeBackground(LeaderboardType::Crown, MatchType::NormalMode); },
         "Image_NormalMode_Crown_Bg", "Remote_Common"},
        {[] { return SRP::GetLeaderboardTypeBackground(LeaderboardType::Ring, MatchType::Blacktop); },
         "Image_Ring_Bg", "Remote_Common"},
        {[] { return SRP::GetLeaderboardTopBackground(LeaderboardType::Crown, MatchType::Blacktop); },
         "Image_Blacktop_Crown_TopBg", "Remote_Common"},
        {[] { return SRP::GetLeaderboardTopBackground(LeaderboardType::GOAT, MatchType::NormalMode); },
         "Image_GOAT_TopBg", "Remote_Common"},
        {[] { return SRP::GetCardSpriteBig("SlowMo"); }, "Image_Card_SlowMo_B", "Local_Common"},
        {[] { return SRP::GetCardSpriteSmall("SlowMo"); }, "Image_Card_SlowMo_S", "Local_Common"},
        {[] { return SRP::GetCardBurnSprite("SlowMo"); }, "Image_CardBurn_SlowMo", "Local_Common"},
        {[] { return SRP::GetCardBurnRarityFrameSprite("Rare"); }, "Image_CardBurn_Frame_Rare",
         "Local_Common"},
        {[] { return SRP::GetCardRarityHint("Epic"); }, "Image_CardRarity_Hint_Epic", "Local_Common"},
        {[] { return SRP::GetCurrencyIconGold(); }, "Icon_Coin", "Local_Common"},
        {[] { return SRP::GetCurrencyIconGoldBorderedSmall(); }, "Icon_Coin_Bordered_S", "Local_Common"},
        {[] { return SRP::GetCurrencyIconGoldBorderedMedium(); }, "Icon_Coin_Bordered_M", "Local_Common"},
        {[] { return SRP::GetCurrencyIconGem(); }, "Icon_Gem", "Local_Common"},
        {[] { return SRP::GetCurrencyIconGemBorderedSmall(); }, "Icon_Gem_Bordered_S", "Local_Common"},
        {[] { return SRP::GetCurrencyIconGemBorderedMedium(); }, "Icon_Gem_Bordered_M", "Local_Common"},
        {[] { return SRP::GetStoreProductCharacterCardPack(CharacterCardPackRarity::Epic); },
         "Image_Store_CharacterCardPack_Epic", "Remote_Common"},
        {[] { return SRP::GetSeasonPassRewardBg("Rare"); }, "Image_SeasonPass_Reward_Rare_Bg",
         "Local_Common"},
        {[] { return SRP::GetSeasonPassRewardBanner("Rare"); }, "Image_SeasonPass_Reward_Rare_Banner",
         "Local_Common"},
        {[] { return SRP::GetSeasonPassRewardCard("Rare"); }, "Image_SeasonPass_Reward_Rare_Card",
         "Local_Common"},
        {[] { return SRP::GetTimerIcon(); }, "Icon_Timer", "Local_Common"},
        {[] { return SRP::GetBoxSpriteSmall("box_air"); }, "Image_Box_Air_Small", "Local_Common"},
        {[] { return SRP::GetBoxSpriteSmall("Gold"); }, "Image_Box_Gold_Small", "Local_Common"},
        {[] { return SRP::GetBoxSpriteMedium("box_air"); }, "Image_Box_Air_Medium", "Local_Common"},
        {[] { return SRP::GetBoxSpriteMediumTop("box_air"); }, "Image_Box_Air_Medium_Top", "Local_Common"},
        {[] { return SRP::GetBoxSpriteMediumBottom("box_air"); }, "Image_Box_Air_Medium_Bottom",
         "Local_Common"},
        {[] { return SRP::GetBoxSpriteMaskMedium("box_air"); }, "Image_Box_Air_Medium_Mask", "Local_Common"},
        {[] { return SRP::GetBoxSpriteLarge(SRP::RemoveDefaultSuffix("timed_box_air_default")); },
         "Image_Box_Air_Large", "Local_Common"},
        {[] { return SRP::GetBoxSpriteLargeTop("box_air"); }, "Image_Box_Air_Large_Top", "Local_Common"},
        {[] { return SRP::GetBoxSpriteLargeBottom("box_air"); }, "Image_Box_Air_Large_Bottom",
         "Local_Common"},
        {[] { return SRP::GetCrownIconBorderedSmall(); }, "Icon_Crown_Bordered_S", "Local_Common"},
        {[] { return SRP::GetCrownIconBorderedMedium(); }, "Icon_Crown_Bordered_M", "Local_Common"},
        {[] { return SRP::GetCrownIconBorderedGlow(); }, "Icon_Crown_Bordered_Glow", "Local_Common"},
        {[] { return SRP::GetRingIconSmall(); }, "Icon_Ring_S", "Local_Common"},
        {[] { return SRP::GetRingIconMedium(); }, "Icon_Ring_M", "Local_Common"},
        {[] { return SRP::GetRingIconBig(); }, "Icon_Ring_B", "Local_Common"},
        {[] { return SRP::GetRingIconWhiteBorderedSmall(); }, "Icon_Ring_WhiteBorder_S", "Local_Common"},
        {[] { return SRP::GetRingIconWhiteBorderedMedium(); }, "Icon_Ring_WhiteBorder_M", "Local_Common"},
        {[] { return SRP::GetRingIconWhiteBorderedBig(); }, "Icon_Ring_WhiteBorder_B", "Local_Common"},
        {[] { return SRP::GetRingIconWhiteBorderedGlow(); }, "Icon_Ring_WhiteBorder_Glow", "Local_Common"},
        {[] { return SRP::GetKingsCupIcon(); }, "Icon_KingsCup", "Local_Common"},
        {[] { return SRP::GetGOATBallIcon(); }, "Icon_GOAT_Ball", "Local_Common"},
        {[] { return SRP::GetCharacterSmall("Swish", CharacterEmotionType::Happy); },
         "Image_Swish_Happy_Small", "Remote_Common"},
        {[] { return SRP::GetCharacterMedium("Swish", CharacterEmotionType::Sighed); },
         "Image_Swish_Sighed_Medium", "Remote_Common"},
        {[] { return SRP::GetCharacterLarge("Swish", CharacterEmotionType::Angry); },
         "Image_Swish_Angry_Large", "Remote_Common"},
        {[] { return SRP::GetCharacterItemBg(CharacterPeriod::AllStar); }, "Image_Character_Card_AllStar",
         "Remote_Common"},
        {[] { return SRP::GetCharacterAvatarPeriodBackgroundSmall(CharacterPeriod::HallOfFame); },
         "Image_Character_Avatar_HallOfFame_Bg", "Remote_Common"},
        {[] { return SRP::GetCharacterCardPack(CharacterCardPackRarity::Draft); },
         "Image_CharacterCardPack_Draft", "Remote_Common"},
        {[] { return SRP::GetCharacterCardPackRippedTop(CharacterCardPackRarity::Rare); },
         "Image_CharacterCardPack_Ripped_Top_Rare", "Remote_Common"},
        {[] { return SRP::GetCharacterCardPackRippedBottom(CharacterCardPackRarity::Legendary); },
         "Image_CharacterCardPack_Ripped_Bottom_Legendary", "Remote_Common"},
        {[] { return SRP::GetCharacterCardPackInfoPopupRarityCard(CharacterRarity::Legendary); },
         "Image_CharacterCardPackInfoPopup_LegendaryCard", "Remote_Common"},
    };
}

// The provider's own groups hold exactly the named sprites, plus what the fall-backs and the
// store packs need; every group is local, so nothing downloads.
class SpriteProviderTest : public ResourceServiceTest {
protected:
    void SetUp() override {
        // Collects the names by group, so each sprite lies only in the group its getter should
        // use; a look-up in another group finds nothing. Both common groups have to occur among
        // the cases, as StartUp waits for the two of them to load.
        std::map<std::string, std::vector<TestAsset>> sprites;
        for (const Case& c : NamingCases()) sprites[c.group].push_back({c.name});
        // Image_Avatar_Glow_0 is missing here on purpose: the fall-back test relies on the glow
        // getter finding neither sprite.
        for (const char* extra : {"Image_Avatar_0", "Image_StoreGoldPack_0", "Image_StoreGoldPack_1",
                                  "Image_StoreGoldPack_2", "Image_StoreGoldPack_3", "Image_StoreGemPack_0",
                                  "Image_StoreGemPack_1", "Image_StoreGemPack_2"})
            sprites["Local_Common"].push_back({extra});
        std::vector<TestGroup> groups;
        for (auto& [key, list] : sprites) groups.push_back(TestGroup{key, false, {}, list, {}, {}});
        UseCatalogue(groups);
        // Has to come before the start: it creates the service container through which the getters
        // find the service.
        LinkEverything();
        StartUp();
    }
    // With "-1" for the court only the scene's own group is loaded.
    void LoadPack(const char* scene) {
        RunRoutine(ResourceServiceExtensions::LoadResourcePack(*service, scene, "-1"));
    }
    // Turns a missing sprite into readable text, so a failed look-up shows up as a wrong name and
    // not as a null access.
    static std::string NameOf(const SRP::Sprite& sprite) { return sprite ? sprite->name : "(none)"; }
};

}  // namespace

TEST_F(SpriteProviderTest, EveryGetterBuildsItsNameAndLooksInItsGroup) {
    // Guards the table against lost rows; adding a case means changing this number as well.
    EXPECT_EQ(NamingCases().size(), 75u) << "68 getters, five of them with more than one case";
    // The rows look in the Lobby and Game groups besides the common ones, and StartUp loads only
    // the common ones.
    LoadPack("03-Lobby");
    LoadPack("04-Game");
    for (const Case& c : NamingCases()) EXPECT_EQ(NameOf(c.get()), c.name) << c.group;
}

TEST_F(SpriteProviderTest, SceneGroupsAnswerOnlyWhileTheirPackIsLoaded) {
    EXPECT_EQ(SRP::GetHoopBlockHand(false), nullptr);
    EXPECT_TRUE(log.Contains("AddressableAssetAdapter: GetAsset: Group is not loaded! (MainKey: Game)"));
    EXPECT_EQ(SRP::GetLeaderboardRewardTableHeaderStatTier(LeaderboardType::KingsCup, "Gold"), nullptr);
    // The same call that failed above now succeeds, so the earlier miss came from the unloaded
    // group and was not remembered.
    LoadPack("04-Game");
    EXPECT_EQ(NameOf(SRP::GetHoopBlockHand(false)), "Image_Hoop_BlockHand_Red");
}

TEST_F(SpriteProviderTest, OnlyTheAvatarGettersFallBackToTheirZeroSprite) {
    // Two look-ups happen here: the one for avatar 9 fails and is logged, then the one for avatar
    // 0 supplies the answer. A successful fall-back therefore still leaves a miss in the log.
    EXPECT_EQ(NameOf(SRP::GetAvatarSprite("9")), "Image_Avatar_0");
    EXPECT_TRUE(log.Contains(
        "AddressableAssetGroup: GetAsset: Key: Local_Common - Sprite: Image_Avatar_9 Asset is NULL!"));
    // The glow getter falls back within its own names, not to the plain Image_Avatar_0, which does
    // exist.
    EXPECT_EQ(SRP::GetAvatarGlowSprite("9"), nullptr) << "neither Glow_9 nor Glow_0 exists";
    EXPECT_EQ(SRP::GetRateOnePointAvatarSprite("9"), nullptr) << "no fall-back";
    EXPECT_EQ(SRP::GetCardSpriteSmall("Nothing"), nullptr);
}

TEST_F(SpriteProviderTest, StorePacksAreNumberedByTheirPlaceAmongTheCataloguesPacks) {
    // The amounts are out of order on purpose. By size they are 100, 500, 1200, 5000, so 1200 is
    // pack 3 although it stands first in the store.
    Catalogue(PlayFabDataStore::GoldProducts, "store_currency_gold", {1200, 100, 5000, 500});
    Catalogue(PlayFabDataStore::GemProducts, "store_currency_gem", {10, 50});
    struct Pack {
        std::function<SRP::Sprite()> get;
        const char* name;
    };
    // The plain getters need an exact amount and answer pack 0 otherwise, as for 999 gold or 49
    // gems. The range getters take the smallest pack that covers the amount: 300 gold falls to the
    // 500 pack, number 2. Above the largest pack, as with 9000, they answer pack 1.
    const Pack packs[] = {
        {[] { return SRP::GetStoreProductGold(1200); }, "Image_StoreGoldPack_3"},
        {[] { return SRP::GetStoreProductGold(999); }, "Image_StoreGoldPack_0"},
        {[] { return SRP::GetStoreProductGoldInRange(1200); }, "Image_StoreGoldPack_3"},
        {[] { return SRP::GetStoreProductGoldInRange(300); }, "Image_StoreGoldPack_2"},
        {[] { return SRP::GetStoreProductGoldInRange(9000); }, "Image_StoreGoldPack_1"},
        {[] { return SRP::GetStoreProductGem(50); }, "Image_StoreGemPack_2"},
        {[] { return SRP::GetStoreProductGem(49); }, "Image_StoreGemPack_0"},
        {[] { return SRP::GetStoreProductGemInRange(1); }, "Image_StoreGemPack_1"},
    };
    for (const Pack& p : packs) EXPECT_EQ(NameOf(p.get()), p.name);
    // Two packs of 100 would take places 1 and 2 by size; the lower number has to win.
    Catalogue(PlayFabDataStore::GoldProducts, "store_currency_gold", {100, 500, 100});
    EXPECT_EQ(NameOf(SRP::GetStoreProductGold(100)), "Image_StoreGoldPack_1") << "the first of equal amounts";
}

TEST_F(SpriteProviderTest, WithoutTheCataloguesPacksTheFallBackPackNumbersAreUsed) {
    // With no packs to compare, every amount is treated as unmatched: the exact getters answer
    // number 0 and the range getters number 1, for gold and gems alike.
    EXPECT_EQ(NameOf(SRP::GetStoreProductGold(500)), "Image_StoreGoldPack_0");
    EXPECT_EQ(NameOf(SRP::GetStoreProductGoldInRange(500)), "Image_StoreGoldPack_1");
    EXPECT_EQ(NameOf(SRP::GetStoreProductGem(5)), "Image_StoreGemPack_0");
    EXPECT_EQ(NameOf(SRP::GetStoreProductGemInRange(5)), "Image_StoreGemPack_1");
}

TEST_F(SpriteProviderTest, BoxIdsThatAreEmptyOrEndInAnUnderscoreGiveNothing) {
    struct Empty {
        std::function<SRP::Sprite()> get;
        const char* error;
    };
    // The texts are compared in full, so they have to match the logged ones to the letter. The
    // mask getter's line names it GetBoxSpriteMediumMask_, which differs from the name of the
    // function called.
    const Empty empties[] = {
        {[] { return SRP::GetBoxSpriteSmall(""); }, "SpriteResourceProvider GetBoxSpriteSmall: Id is empty!"},
        {[] { return SRP::GetBoxSpriteMedium(""); },
         "SpriteResourceProvider GetBoxSpriteMedium: Id is empty!"},
        {[] { return SRP::GetBoxSpriteMediumTop(""); },
         "SpriteResourceProvider GetBoxSpriteMediumTop: Id is empty!"},
        {[] { return SRP::GetBoxSpriteMediumBottom(""); },
         "SpriteResourceProvider GetBoxSpriteMediumBottom: Id is empty!"},
        {[] { return SRP::GetBoxSpriteMaskMedium(""); },
         "SpriteResourceProvider GetBoxSpriteMediumMask_: Id is empty!"},
        {[] { return SRP::GetBoxSpriteLarge(""); }, "SpriteResourceProvider GetBoxSpriteLarge: Id is empty!"},
        {[] { return SRP::GetBoxSpriteLargeTop(""); },
         "SpriteResourceProvider GetBoxSpriteLargeTop: Id is empty!"},
        {[] { return SRP::GetBoxSpriteLargeBottom(""); },
         "SpriteResourceProvider GetBoxSpriteLargeBottom: Id is empty!"},
    };
    for (const Empty& e : empties) {
        log.Clear();
        EXPECT_EQ(e.get(), nullptr);
        // Exactly one line means the getter stopped at the empty id, as a look-up that failed
        // would log a line of its own. The assertion also protects the two index accesses below
        // from an empty log.
        ASSERT_EQ(log.Lines().size(), 1u) << "no look-up at all: " << e.error;
        EXPECT_EQ(log.Lines()[0].level, Platform::LogLevel::Error);
        EXPECT_EQ(log.Lines()[0].text, e.error);
    }

    log.Clear();
    // An id ending in an underscore is not empty, so it passes the check above and is looked up;
    // its last piece is empty, which gives the name two underscores in a row.
    EXPECT_EQ(SRP::GetBoxSpriteSmall("box_"), nullptr);
    EXPECT_TRUE(log.Contains("Sprite: Image_Box__Small Asset is NULL!"))
        << "the empty last piece names no asset";
    EXPECT_EQ(SRP::GetBoxSpriteLarge("_"), nullptr);
    // Without an underscore the whole id is the last piece, so "air" and "box_air" lead to the
    // same sprite.
    EXPECT_EQ(NameOf(SRP::GetBoxSpriteSmall("air")), "Image_Box_Air_Small");
}

TEST(SpriteResourceProviderTextTest, DefaultSuffixAndSpacesComeOffExactly) {
    struct Case {
        const char* text;
        const char* withoutDefault;
    };
    // Only the exact ending "_default" is removed: "default" lacks the underscore, "_Default"
    // differs in case, and in "box_default_air" it is not at the end. A text consisting of nothing
    // but the suffix becomes empty.
    for (const Case& c : std::initializer_list<Case>{{"box_air_default", "box_air"},
                                                     {"Air", "Air"},
                                                     {"_default", ""},
                                                     {"default", "default"},
                                                     {"box_air_Default", "box_air_Default"},
                                                     {"box_default_air", "box_default_air"},
                                                     {"", ""}})
        EXPECT_EQ(SRP::RemoveDefaultSuffix(c.text), c.withoutDefault) << c.text;
    EXPECT_EQ(SRP::RemoveWhiteSpaces(" Harbor  Yard\t"), "HarborYard\t") << "only spaces go";
}

TEST_F(ResourceServiceTest, WithoutTheResourceServiceEveryGetterAnswersNothing) {
    // LinkEverything has not been called, so a resource service exists but no container through
    // which the getters could find it.
    EXPECT_EQ(SRP::GetCurrencyIconGem(), nullptr);
    EXPECT_EQ(SRP::GetAvatarSprite("1"), nullptr);
    // One look-up for the gem and two for the avatar make three; the missing container is logged
    // each time.
    EXPECT_EQ(Core::MissingLine::Count(log, "SpriteResourceProvider", "ServiceContainer"), 3)
        << "the avatar getter looks twice, for its sprite and its fall-back";

    // Now the container is there but holds no resource service. That is a different failure, and
    // its line names the sprite and group that were asked for.
    ServeFromContainer(nullptr, timers);
    EXPECT_EQ(SRP::GetCurrencyIconGem(), nullptr);
    EXPECT_TRUE(
        log.Contains("SpriteResourceProvider: ResourceService is NULL! (Sprite: Icon_Gem) (MainKey: "
                     "Local_Common)"));
}

// The shipped catalogue, downloaded like a first start: the provider's groups hold the
// names the shipped data produces.
TEST_F(ResourceServiceTest, TheShippedCatalogueHoldsTheProvidersSpritesInTheirGroups) {
    // Replaces the small made-up catalogue with the shipped one, so a name the provider builds but
    // the data lacks is noticed here.
    ASSERT_TRUE(store.LoadCatalogue());
    LinkEverything();
    StartUp();
    RunRoutine(ResourceServiceExtensions::LoadResourcePack(*service, "03-Lobby", "-1"));
    // Court 1 is named because its gameplay template is looked up below along with those of the
    // lobby and game groups.
    RunRoutine(ResourceServiceExtensions::LoadResourcePack(*service, "04-Game", "1"));
    EXPECT_GT(view.downloadStates, 0);

    // The getters run while this list is being built, so both packs have to be loaded by now.
    // Avatar 99 goes through the fall-back. "tutorial_box" gives the piece "Box" and so
    // Image_Box_Box_Medium_Mask, while "CommonBox" has no underscore and stays whole.
    const std::vector<std::pair<SRP::Sprite, const char*>> found{
        {SRP::GetCurrencyIconGoldBorderedSmall(), "Icon_Coin_Bordered_S"},
        {SRP::GetAvatarSprite("99"), "Image_Avatar_0"},
        {SRP::GetCardSpriteSmall("SlowMo"), "Image_Card_SlowMo_S"},
        {SRP::GetBoxSpriteMaskMedium("tutorial_box"), "Image_Box_Box_Medium_Mask"},
        {SRP::GetBoxSpriteLargeTop("CommonBox"), "Image_Box_CommonBox_Large_Top"},
        {SRP::GetBoxSpriteLargeBottom("StoreEpicBox"), "Image_Box_StoreEpicBox_Large_Bottom"},
        {SRP::GetCardSpriteBig("Coin"), "Image_Card_Coin_B"},
        {SRP::GetCardSpriteBig("Gem"), "Image_Card_Gem_B"},
        {SRP::GetCharacterMedium("Baller", CharacterEmotionType::Happy), "Image_Baller_Happy_Medium"},
        {SRP::GetCharacterItemBg(CharacterPeriod::AllStar), "Image_Character_Card_AllStar"},
        {SRP::GetLeaderboardTypeBackground(LeaderboardType::Crown, MatchType::NormalMode),
         "Image_NormalMode_Crown_Bg"},
        {SRP::GetLeaderboardPlacementBackground(7), "Image_Leaderboard_Placement__Background"},
        {SRP::GetLeaderboardRewardTableHeaderStatTier(LeaderboardType::KingsCup, "Gold"),
         "Image_LeaderboardRewardsTablePopup_Gold_KingsCup"},
        {SRP::GetHoopBlockHand(true), "Image_Hoop_BlockHand_Green"},
        {SRP::GetLevelUpPopupCourtImages("1"), "Image_LevelUp_Court_1"},
        {SRP::GetCharacterCardPackInfoPopupRarityCard(CharacterRarity::Legendary),
         "Image_CharacterCardPackInfoPopup_LegendaryCard"},
        {ResourceServiceExtensions::GetSprite(*service, "Image_CheckMark_Green_S", MainKey::LocalCommon),
         "Image_CheckMark_Green_S"},
    };
    for (const auto& [sprite, name] : found) EXPECT_EQ(sprite ? sprite->name : "(none)", name);
    // Here view is the name of a template and hides the loading view of the fixture within the
    // loop.
    for (const auto& [group, view] : std::vector<std::pair<const char*, const char*>>{
             {"Lobby", "LobbyView"}, {"Game", "GameView"}, {"Court_1", "GameplayView_1"}})
        EXPECT_NE(ResourceServiceExtensions::GetObjectTemplate(*service, view, group), nullptr) << view;
    // Looks through all captured lines, including those of the look-ups above. The miss for avatar
    // 99 is part of that, so a sprite replaced by its fall-back may be logged only as information.
    for (const Platform::LogLine& line : log.Lines())
        EXPECT_EQ(line.level, Platform::LogLevel::Info) << "a clean first start: " << line.text;
}
