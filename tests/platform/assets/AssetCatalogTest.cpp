/*
 * Checks how a JSON catalogue of asset groups is parsed, searched and refused, and how the store
 * holds on to one. Three kinds of input are used: the shipped catalogue file, a small test
 * catalogue with known contents, and short broken texts. Lookups go by group, kind and name, or by
 * labels and kind, and both lead to the same entries. The store tests build an Engine first,
 * because the current store belongs to it; parsing alone needs no engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/AssetCatalog.h"
#include "platform/assets/AssetStore.h"
#include "platform/assets/AssetTestCatalog.h"
#include "platform/core/Log.h"
#include "platform/storage/TextAssets.h"
#include "platform/time/Engine.h"

using namespace Tessaly::Platform;
using Tessaly::Platform::Testing::TEST_CATALOGUE;

namespace {

// GoogleTest's ASSERT macros need a function returning void, so a failed read is reported with
// EXPECT and an empty catalogue is returned. The calling test then fails further on its own checks
// instead of dereferencing an empty optional.
AssetCatalog Shipped() {
    std::string error;
    std::optional<AssetCatalog> catalog =
        AssetCatalog::ReadFile(TextAssets::Root() + "/" + AssetStore::CATALOGUE_ASSET + ".json", &error);
    EXPECT_TRUE(catalog) << error;
    return catalog ? std::move(*catalog) : AssetCatalog();
}

std::vector<std::string> Names(const std::vector<AssetLocation>& locations) {
    std::vector<std::string> names;
    for (const AssetLocation& location : locations) names.push_back(location.name);
    return names;
}

// Whether a sprite look-up of `name` in `group` can answer: a loose sprite or one in an atlas.
bool GroupHasSprite(const AssetCatalog& catalog, const std::string& group, const std::string& name) {
    // Loose sprites are entries of their own kind, but a sprite packed in an atlas is part of the
    // atlas entry's content, so the atlases must be searched as well.
    if (catalog.Find(group, AssetKind::Sprite, name)) return true;
    const AssetGroupEntry* entry = catalog.FindGroup(group);
    // An unknown group answers false, so a misspelt group in the table shows up as a failed case,
    // not a crash.
    if (!entry) return false;
    for (const AssetEntry& atlas : entry->Assets(AssetKind::SpriteAtlas))
        if (std::get<SpriteAtlas>(atlas.content).GetSprite(name)) return true;
    return false;
}

}  // namespace

// The key lists are compared whole, so adding, dropping, renaming or reordering a group in the
// shipped file means changing this test too.
TEST(AssetCatalogTest, ShippedCatalogueListsTheThirteenGroupsInOrderWithTheirKinds) {
    AssetCatalog catalog = Shipped();
    std::vector<std::string> keys;
    std::vector<std::string> remote;
    for (const AssetGroupEntry& group : catalog.Groups()) {
        keys.push_back(group.key);
        // Local_Common, Lobby and Game are the groups that do not reach this list; they need no
        // download.
        if (group.remote) remote.push_back(group.key);
        EXPECT_GT(group.TotalBytes(), 0) << group.key;
        EXPECT_FALSE(group.Assets(AssetKind::SpriteAtlas).empty()) << group.key << " has no atlas";
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"Local_Common", "Remote_Common", "Tutorial", "Lobby", "Game",
                                              "Court_1", "Court_2", "Court_3", "Court_4", "Court_5",
                                              "Court_6", "Court_7", "Training"}));
    EXPECT_EQ(remote, (std::vector<std::string>{"Remote_Common", "Tutorial", "Court_1", "Court_2", "Court_3",
                                                "Court_4", "Court_5", "Court_6", "Court_7", "Training"}));

    // Every asset carries its group key as label, so a look-up by label finds exactly the group.
    const AssetGroupEntry* lobby = catalog.FindGroup("Lobby");
    ASSERT_TRUE(lobby);
    for (AssetKind kind : ASSET_KINDS) {
        std::vector<AssetLocation> listed;
        for (const AssetEntry& entry : lobby->Assets(kind)) listed.push_back(entry.location);
        // Equality covers order as well as content: a label Lobby on an asset of another group
        // would add a location here and fail the check.
        EXPECT_EQ(catalog.Locations({"Lobby"}, kind), listed) << AssetKindName(kind);
    }
}

TEST(AssetCatalogTest, ShippedGroupsHoldTheTemplatesAndSizesTheScenesNeed) {
    AssetCatalog catalog = Shipped();
    std::vector<std::pair<std::string, std::string>> cases = {{"Tutorial", "TutorialView"},
                                                              {"Lobby", "LobbyView"},
                                                              {"Game", "GameView"},
                                                              {"Training", "TrainingView"}};
    for (int n = 1; n <= 7; ++n) {
        // Court n adds its own view to the four fixed cases, so Court_3 must hold GameplayView_3
        // and 11 pairs are checked below.
        std::string key = "Court_" + std::to_string(n);
        cases.emplace_back(key, "GameplayView_" + std::to_string(n));
        const AssetGroupEntry* court = catalog.FindGroup(key);
        ASSERT_TRUE(court);
        EXPECT_GT(court->TotalBytes(), 2'000'000) << key << ": a court group is a few megabytes";
        EXPECT_LT(court->TotalBytes(), 8'000'000) << key;
    }
    for (const auto& [group, view] : cases) {
        const AssetEntry* entry = catalog.Find(group, AssetKind::ObjectTemplate, view);
        ASSERT_TRUE(entry) << group << " lacks " << view;
        // The entry's name and the name stored inside the template are separate values; they have
        // to agree.
        EXPECT_EQ(std::get<ObjectTemplateAsset>(entry->content).name, view);
    }
    const AssetEntry* ring = catalog.Find("Game", AssetKind::Material, "Material_RingArc");
    ASSERT_TRUE(ring);
    EXPECT_FLOAT_EQ(std::get<Material>(ring->content).Float("_Arc2"), 360.0f);
}

// The table pairs sample names with the group that has to answer for them. Whether a name is a
// loose sprite or sits in an atlas does not matter, so sprites can be repacked inside a group
// without touching the table.
TEST(AssetCatalogTest, ShippedGroupsHoldOneSpriteOfEveryNamingPatternInTheGroupThatServesIt) {
    AssetCatalog catalog = Shipped();
    struct Case {
        const char* group;
        const char* sprite;
    };
    const Case cases[] = {
        {"Local_Common", "Image_Avatar_0"},
        {"Local_Common", "Image_Avatar_3"},
        {"Local_Common", "Image_Avatar_Glow_2"},
        {"Local_Common", "Image_Avatar_Rate_FivePoint_1"},
        {"Local_Common", "Image_Ball_Small_5"},
        {"Local_Common", "Image_Ball_Medium_0"},
        {"Local_Common", "Image_Ball_Stone"},
        {"Local_Common", "Image_Baller_Ball"},
        {"Local_Common", "Image_NormalMode_Court_7_Mask_NoGlow"},
        {"Local_Common", "Image_Blacktop_Court_HarborYard_Large"},
        {"Local_Common", "Image_Leaderboard_Placement_First_Background"},
        {"Local_Common", "Image_Leaderboard_Placement__Background"},
        {"Local_Common", "Image_Card_Magnet_S"},
        {"Local_Common", "Image_Card_CleanShot_B"},
        {"Local_Common", "Image_CardBurn_XLarge"},
        {"Local_Common", "Image_CardBurn_Frame_Epic"},
        {"Local_Common", "Image_CardRarity_Hint_Rare"},
        {"Local_Common", "Icon_Coin_Bordered_S"},
        {"Local_Common", "Icon_Gem_Bordered_M"},
        {"Local_Common", "Image_StoreGoldPack_1"},
        {"Local_Common", "Image_StoreGemPack_6"},
        {"Local_Common", "Image_SeasonPass_Reward_Special_Banner"},
        {"Local_Common", "Image_SeasonPass_Reward_Epic_Card"},
        {"Local_Common", "Image_Box_Spalding_Large"},
        {"Local_Common", "Image_Box_CommonBox_Small"},
        {"Local_Common", "Image_Box_StoreLegendaryBox_Medium_Mask"},
        {"Local_Common", "Image_Box_Box_Large_Top"},
        {"Local_Common", "Image_Card_Coin_B"},
        {"Local_Common", "Image_Card_Gem_B"},
        {"Local_Common", "Icon_Ring_WhiteBorder_B"},
        {"Local_Common", "Icon_GOAT_Ball"},
        {"Local_Common", "Icon_Timer"},
        {"Local_Common", "Image_CheckMark_Green_S"},
        {"Remote_Common", "Image_Titan_EvilLaugh_Large"},
        {"Remote_Common", "Image_Baller_Angry_Medium"},
        {"Remote_Common", "Image_Character_Card_AllStar"},
        {"Remote_Common", "Image_Character_Avatar_Default_Bg"},
        {"Remote_Common", "Image_CharacterCardPack_Draft"},
        {"Remote_Common", "Image_CharacterCardPack_Ripped_Bottom_Legendary"},
        {"Remote_Common", "Image_Store_CharacterCardPack_Common"},
        {"Remote_Common", "Image_CharacterCardPackInfoPopup_EpicCard"},
        {"Remote_Common", "Image_NormalMode_Crown_Bg"},
        {"Remote_Common", "Image_GOAT_TopBg"},
        {"Lobby", "Image_LeaderboardRewardsTablePopup_Silver_KingsCup"},
        {"Game", "Image_LevelUp_Court_4"},
        {"Game", "Image_Hoop_BlockHand_Red"},
        {"Game", "Ball"},
        {"Game", "Hoop"},
        {"Game", "Net"},
    };
    // EXPECT lets the loop run on, so one run lists all the missing sprites.
    for (const Case& c : cases)
        EXPECT_TRUE(GroupHasSprite(catalog, c.group, c.sprite)) << c.group << ": " << c.sprite;
    // A name lives in the group its getter asks, not in another one.
    EXPECT_FALSE(GroupHasSprite(catalog, "Local_Common", "Image_Hoop_BlockHand_Red"));
    // Image_Titan_EvilLaugh_Large is served by Remote_Common above; a sprite of the same family
    // must not turn up in the local group.
    EXPECT_FALSE(GroupHasSprite(catalog, "Local_Common", "Image_Titan_Idle_Large"));
}

TEST(AssetCatalogTest, ReadsEveryKindWithItsContent) {
    std::string error;
    std::optional<AssetCatalog> catalog = AssetCatalog::Parse(TEST_CATALOGUE, "test", &error);
    // The checks below dereference the catalogue, so a parse failure has to end the test here.
    ASSERT_TRUE(catalog) << error;
    EXPECT_EQ(catalog->Version(), 1);

    const AssetEntry* atlas = catalog->Find("Local", AssetKind::SpriteAtlas, "Atlas_Props");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->location, (AssetLocation{"Local", AssetKind::SpriteAtlas, "Atlas_Props", 1000, false}));
    const auto& props = std::get<SpriteAtlas>(atlas->content);
    EXPECT_EQ(props.SpriteNames(), (std::vector<std::string>{"Ball", "Hoop", "Net"}));
    EXPECT_EQ(props.GetSprite("Ball")->shape, Sprite::Shape::Circle);
    EXPECT_EQ(props.GetSprite("Net")->label, "net");

    const AssetEntry* gem = catalog->Find("Local", AssetKind::Sprite, "Icon_Gem");
    ASSERT_TRUE(gem);
    const auto& sprite = std::get<Sprite>(gem->content);
    EXPECT_EQ(sprite.width, 96);
    EXPECT_EQ(sprite.height, 64);
    EXPECT_EQ(sprite.shape, Sprite::Shape::Rect);
    EXPECT_EQ(sprite.label, "Gem");
    EXPECT_EQ(sprite.color, Sprite::ColorFor("Icon_Gem"));

    const AssetEntry* logo = catalog->Find("Court_1", AssetKind::Sprite, "Logo");
    ASSERT_TRUE(logo);
    EXPECT_TRUE(logo->location.remote);
    // The group key comes first as a label of its own, followed by Icons; that is what lets a
    // label lookup with the group key find the asset.
    EXPECT_EQ(logo->labels, (std::vector<std::string>{"Court_1", "Icons"}));
    EXPECT_FALSE(catalog->Find("Court_1", AssetKind::SpriteAtlas, "Logo"))
        << "a name is found only in its kind";

    // Several labels: the assets that carry all of them.
    EXPECT_EQ(Names(catalog->Locations({"Icons"}, AssetKind::Sprite)),
              (std::vector<std::string>{"Icon_Coin", "Logo"}));
    // Labels narrow the result: Icons alone matches two sprites, but Logo belongs to Court_1 and
    // does not carry Local, so Icon_Coin remains.
    EXPECT_EQ(Names(catalog->Locations({"Icons", "Local"}, AssetKind::Sprite)),
              (std::vector<std::string>{"Icon_Coin"}));
    // An unknown label is an empty answer rather than an error.
    EXPECT_TRUE(catalog->Locations({"Nothing"}, AssetKind::Sprite).empty());
    EXPECT_EQ(catalog->FindGroup("Court_2")->Bytes(AssetKind::SpriteAtlas), 0);
    // Atlas 3000, logo 2000 and template 500.
    EXPECT_EQ(catalog->FindGroup("Court_1")->TotalBytes(), 5500);
}

// A refused text yields no catalogue at all, and the message has three parts: the source name
// given to Parse, the place of the fault, and the reason. Places count from 0, as in groups[1] for
// the second group, and add the quoted name once it is known: sprites[0] "A", but plain sprites[0]
// when the name itself is what is missing.
TEST(AssetCatalogTest, BadCataloguesAreRefusedWithTheReasonAndWhere) {
    // Wraps members in an otherwise complete group, so the fault under test is the one reported.
    // The case with "remote": "yes" repeats a key already written here, and it is the repeated
    // value that Parse has to refuse.
    auto group = [](const std::string& members) {
        return R"({"groups": [{"key": "Lobby", "remote": false, )" + members + "}]}";
    };
    struct Case {
        std::string text;
        std::string fragment;
    };
    const Case cases[] = {
        {"", "not JSON"},
        {"{\"groups\": [", "not JSON"},
        {"[1, 2]", "must be a JSON object"},
        {"{\"version\": 1}", "\"groups\" must be a list of at least one group"},
        {"{\"groups\": []}", "\"groups\" must be a list of at least one group"},
        {"{\"groups\": [{\"remote\": true}]}", "groups[0]: \"key\" must be a text"},
        {"{\"groups\": [{\"key\": \"A\"}, {\"key\": \"A\"}]}", "groups[1]: group \"A\" is listed twice"},
        {"{\"groups\": [{\"key\": \"A/B\"}]}", "must be a plain name"},
        {"{\"groups\": [{\"key\": \"A\"}], \"extra\": 1}", "unknown member \"extra\""},
        {group(R"("sprite": [])"), "groups[0] \"Lobby\": unknown member \"sprite\""},
        {group(R"("remote": "yes")"), "\"remote\" must be true or false"},
        {group(R"("sprites": {})"), "\"sprites\" must be a list"},
        {group(R"("sprites": [{"name": "A", "bytes": 0, "size": [1, 1]}])"),
         "sprites[0] \"A\": \"bytes\" must be a whole number above 0"},
        {group(R"("sprites": [{"name": "A", "bytes": -5, "size": [1, 1]}])"),
         "\"bytes\" must be a whole number above 0"},
        {group(R"("sprites": [{"name": "A", "bytes": "10", "size": [1, 1]}])"),
         "\"bytes\" must be a whole number"},
        {group(R"("sprites": [{"name": "A", "bytes": 1.5, "size": [1, 1]}])"),
         "\"bytes\" must be a whole number"},
        {group(R"("sprites": [{"name": "A", "bytes": 10}])"), "\"size\" must be [width, height]"},
        {group(R"("sprites": [{"name": "A", "bytes": 10, "size": [0, 4]}])"),
         "\"size\" must be [width, height]"},
        {group(R"("sprites": [{"name": "A", "bytes": 10, "size": [4, 4], "shape": "star"}])"),
         "\"shape\" must be \"rect\" or \"circle\""},
        {group(R"("sprites": [{"bytes": 10, "size": [4, 4]}])"), "sprites[0]: \"name\" must be a text"},
        {group(
             R"("sprites": [{"name": "A", "bytes": 1, "size": [1, 1]}, {"name": "A", "bytes": 1, "size": [1, 1]}])"),
         "sprites[1]: \"A\" is listed twice"},
        {group(R"("spriteAtlases": [{"name": "T", "bytes": 10}])"), "\"sprites\" must be a list of sprites"},
        {group(
             R"("spriteAtlases": [{"name": "T", "bytes": 10, "sprites": [{"name": "S", "size": [1, 1], "bytes": 3}]}])"),
         "spriteAtlases[0] \"T\": sprites[0]: unknown member \"bytes\""},
        {group(R"("materials": [{"name": "M", "bytes": 10, "floats": {"_A": "x"}}])"),
         "\"floats\" must map names to numbers"},
        {group(R"("objectTemplates": [{"name": "V", "bytes": 10, "size": [1, 1]}])"),
         "unknown member \"size\""},
        {group(R"("sprites": [{"name": "A", "bytes": 1, "size": [1, 1], "labels": "x"}])"),
         "\"labels\" must be a list of texts"},
    };
    for (const Case& c : cases) {
        std::string error;
        // The source name is a plain argument: no cat.json is read, the text comes from the table.
        EXPECT_FALSE(AssetCatalog::Parse(c.text, "cat.json", &error)) << c.text;
        EXPECT_NE(error.find("cat.json: "), std::string::npos) << error;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << "text: " << c.text << "\nerror: " << error;
    }
}

TEST(AssetCatalogTest, TheStoreKeepsItsCatalogueAndSaysWhyWhenANewOneIsBad) {
    Engine engine;
    AssetStore& store = AssetStore::Current();
    LogCapture log;
    ASSERT_TRUE(store.LoadCatalogueText(TEST_CATALOGUE, "test"));

    // The good catalogue was loaded just before, so this shows that a failed load leaves the
    // store's content alone and records the reason beside it.
    EXPECT_FALSE(store.LoadCatalogueFile("/nonexistent/catalog.json"));
    EXPECT_NE(store.CatalogueError().find("/nonexistent/catalog.json: the catalogue file is missing"),
              std::string::npos);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the catalogue file is missing"));
    ASSERT_TRUE(store.Catalogue());
    EXPECT_TRUE(store.Find("Local", AssetKind::Sprite, "Icon_Coin")) << "the good catalogue stays";

    // A second engine brings its own store, and Current() now answers with that one; the first
    // engine and its catalogue stay alive next to it.
    Engine fresh;
    AssetStore& empty = AssetStore::Current();
    // The text is valid JSON with a wrong type, so the failure comes from the catalogue rules, not
    // from the JSON parser.
    EXPECT_FALSE(empty.LoadCatalogueText("{\"groups\": 3}", "broken.json"));
    EXPECT_EQ(empty.Catalogue(), nullptr) << "no shipped fallback is read after an explicit failure";
    // A look-up would read the shipped catalogue on first use. After the failed explicit load it
    // returns the stored error instead, so a broken catalogue is not hidden by the shipped one.
    AssetLocationList found = empty.Locations("Lobby", AssetKind::Sprite);
    EXPECT_FALSE(found.Succeeded());
    EXPECT_NE(found.error.find("broken.json: \"groups\" must be a list"), std::string::npos) << found.error;
    // The handle is returned even though there is nothing to load from; its failure is checked
    // after one tick.
    LoadHandle load = empty.LoadAssets("Lobby", AssetKind::Sprite);
    fresh.Tick(0.1f);
    EXPECT_TRUE(load->Failed());
    EXPECT_NE(load->Error().find("no asset catalogue"), std::string::npos);
}

// No load call comes first: Locations itself triggers the reading of the shipped file.
TEST(AssetCatalogTest, TheStoreReadsTheShippedCatalogueOnFirstUse) {
    Engine engine;
    LogCapture log;
    AssetLocationList found = AssetStore::Current().Locations("Court_3", AssetKind::ObjectTemplate);
    ASSERT_TRUE(found.Succeeded()) << found.error;
    EXPECT_EQ(Names(found.locations), (std::vector<std::string>{"GameplayView_3"}));
    EXPECT_TRUE(found.locations[0].remote);
}
