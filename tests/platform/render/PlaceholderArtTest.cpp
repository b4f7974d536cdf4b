/*
 * Checks how a sprite's name is turned into a placeholder form and an optional colour by a table
 * of wildcard rules. The tests go from the matcher alone, through the shipped table and rule
 * order, to the parser's error texts and the fallback when the shipped table cannot be used.
 * Parser tests pass JSON text directly, while the fallback tests point TextAssets at a temporary
 * folder and then ask Shipped. That root is shared by the whole process, so those tests have to
 * set it back before they end.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/render/PlaceholderArt.h"
#include "platform/storage/TempFolder.h"
#include "platform/storage/TextAssets.h"

using namespace Tessaly::Platform;

namespace {

TEST(PlaceholderArtTest, APatternMatchesTheWholeNameWithStarsForAnyRun) {
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    };
    // A star may stand for nothing, so "Image_*_Ball" accepts "Image__Ball". It must also be able
    // to take more after a first try: "*a*a*" fits "banana", but "*a*a*a*a" needs four letters a
    // and the name has three. Without a closing star the name has to end with the pattern's last
    // part, which is why "Image_Ball_Shadow" is refused.
    const Case cases[] = {
        {"Ball", "Ball", true},
        {"Ball", "Balls", false},
        {"Ball", "ABall", false},
        {"Icon_Coin*", "Icon_Coin", true},
        {"Icon_Coin*", "Icon_Coin_Bordered_S", true},
        {"Icon_Coin*", "Icon_Gem", false},
        {"Image_*_Ball", "Image_Baller_Ball", true},
        {"Image_*_Ball", "Image_Ball_Shadow", false},
        {"Image_*_Ball", "Image__Ball", true},
        {"Image_Box_*_Top", "Image_Box_RareBox_Medium_Top", true},
        {"Image_Box_*_Top", "Image_Box_RareBox_Medium_Top_Glow", false},
        {"Image_*_Angry_*", "Image_Ray_Angry_Medium", true},
        {"*a*a*", "banana", true},
        {"*a*a*a*a", "banana", false},
        {"*", "", true},
        {"", "", true},
        {"", "x", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceholderArt::Matches(c.pattern, c.name), c.matches) << c.pattern << " ~ " << c.name;
}

// The shipped table gives the kinds a player must tell apart their forms; the rest stay plain.
TEST(PlaceholderArtTest, TheShippedTableGivesEachKindItsForm) {
    using Form = PlaceholderForm;
    // Many rows are near neighbours with different answers: "Image_Card_Back" is a card but
    // "Image_Card_Frame" is plain, and "Image_Box_RareBox_Medium" loses its box form once "_Mask"
    // is added. A rule that is widened or moved in the table shows up here.
    const std::pair<const char*, Form> cases[] = {
        {"Image_Box_RareBox_Medium", Form::Box},
        {"Image_Box_Box_Large", Form::Box},
        {"Image_Box_EpicBox_Large_Top", Form::BoxLid},
        {"Image_Box_EpicBox_Large_Bottom", Form::BoxBody},
        {"Image_Box_RareBox_Medium_Mask", Form::Plain},
        {"Image_Card_SlowMo_S", Form::Card},
        {"Image_Card_Coin_B", Form::Card},
        {"Image_Card_Back", Form::Card},
        {"Image_Card_Frame", Form::Plain},
        {"Image_CardRarity_Hint_Rare", Form::Plain},
        {"Icon_Coin", Form::Coin},
        {"Icon_Coin_Bordered_S", Form::Coin},
        {"Coin", Form::Coin},
        {"Icon_Gem_Bordered_M", Form::Gem},
        {"Gem", Form::Gem},
        {"Image_NormalMode_Court_3_Mask_NoGlow", Form::Court},
        {"Image_NormalMode_Court_3_Background", Form::Plain},
        {"Image_LevelUp_Court_2", Form::Court},
        {"Image_Baller_Ball", Form::Ball},
        {"Image_Ball_Small_0", Form::Ball},
        {"Image_Ball_Shadow", Form::Plain},
        {"Image_Ball_Indicator", Form::Plain},
        {"Hoop", Form::Hoop},
        {"Image_Hoop_Rim", Form::Plain},
        {"Icon_Ring_WhiteBorder_M", Form::Ring},
        {"Image_Avatar_2", Form::Avatar},
        {"Image_Avatar_Glow_2", Form::Plain},
        {"Image_Ray_Angry_Medium", Form::Avatar},
        {"Image_Character_Medium", Form::Avatar},
        {"Image_Court_Floor", Form::Plain},
        {"SomethingElse", Form::Plain},
    };
    PlaceholderArt& art = PlaceholderArt::Shipped();
    for (const auto& [name, form] : cases) {
        EXPECT_EQ(art.FormFor(name), form) << name;
        // A repeated lookup of one name has to agree with the first, so an answer kept from the
        // first call cannot differ from a computed one.
        EXPECT_EQ(art.FormFor(name), form) << name << ", asked again";
    }
}

TEST(PlaceholderArtTest, TheShippedTableColoursBoxesByRarityAndCoinsGold) {
    PlaceholderArt& art = PlaceholderArt::Shipped();
    EXPECT_EQ(art.ColorFor("Image_Box_RareBox_Medium"), Color::FromBytes(0x9D, 0x65, 0xF1));
    // The store's variant of a box shares the colour of its rarity, whatever its size or part.
    EXPECT_EQ(art.ColorFor("Image_Box_StoreRareBox_Large_Top"), Color::FromBytes(0x9D, 0x65, 0xF1));
    EXPECT_EQ(art.ColorFor("Image_Box_LegendaryBox_Small"), Color::FromBytes(0xEE, 0x9B, 0x2F));
    EXPECT_EQ(art.ColorFor("Icon_Coin_Bordered_M"), Color::FromBytes(0xFF, 0xCC, 0x33));
    // ColorFor gives an optional: an empty one says that the table sets no colour for this name.
    EXPECT_FALSE(art.ColorFor("Image_Card_SlowMo_S")) << "keeps the colour of its name";
}

TEST(PlaceholderArtTest, TheFirstMatchingRuleDecides) {
    std::string error;
    // The rules overlap on purpose. "Icon_Coin_Glow" fits all three form rules, "Icon_Coin_S" the
    // last two and "Icon_Ring" only the last, so the answers plain, coin and gem follow from the
    // list order alone. Eight hex digits carry alpha at the end: "#FF000080" is 255, 0, 0 with
    // alpha 128. A name that fits no rule is plain and has no colour.
    std::optional<PlaceholderArt> art = PlaceholderArt::Parse(
        R"({"version": 1,
            "forms": [{"form": "plain", "names": ["Icon_Coin_Glow"]},
                      {"form": "coin", "names": ["Icon_Coin*"]},
                      {"form": "gem", "names": ["Icon_*"]}],
            "colors": [{"color": "#FF000080", "names": ["Icon_Coin*"]},
                       {"color": "#00FF00", "names": ["Icon_*"]}]})",
        "test", &error);
    ASSERT_TRUE(art) << error;
    EXPECT_EQ(art->FormFor("Icon_Coin_Glow"), PlaceholderForm::Plain);
    EXPECT_EQ(art->FormFor("Icon_Coin_S"), PlaceholderForm::Coin);
    EXPECT_EQ(art->FormFor("Icon_Ring"), PlaceholderForm::Gem);
    EXPECT_EQ(art->FormFor("Image_Ring"), PlaceholderForm::Plain);
    EXPECT_EQ(art->ColorFor("Icon_Coin_S"), Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(art->ColorFor("Icon_Ring"), Color::FromBytes(0, 255, 0));
    EXPECT_FALSE(art->ColorFor("Image_Ring"));
}

TEST(PlaceholderArtTest, AMalformedTableIsRefusedWithWhereAndWhy) {
    // Each pair is a table text and the start of its error. The leading "test" is the source name
    // handed to Parse, and the number in brackets is the rule's place in its list, counted from 0.
    const std::pair<const char*, const char*> cases[] = {
        {"[1, 2]", "test: the table must be a JSON object"},
        {"{", "test: not JSON"},
        {R"({"shapes": []})", "test: unknown member \"shapes\""},
        {R"({"version": "1"})", "test: \"version\" must be a whole number"},
        {R"({"forms": {}})", "test: \"forms\" must be a list of rules"},
        {R"({"forms": [{"form": "star", "names": ["A"]}]})", "test: forms[0]: unknown form \"star\""},
        {R"({"forms": [{"form": "coin", "names": []}]})",
         "test: forms[0]: \"names\" must be a list of at least one name pattern"},
        {R"({"forms": [{"form": "coin", "names": [""]}]})",
         "test: forms[0]: \"names\" must be a list of at least one name pattern"},
        {R"({"forms": [{"form": "coin", "names": ["A"], "color": "#FFFFFF"}]})",
         "test: forms[0]: unknown member \"color\""},
        {R"({"forms": [{"names": ["A"]}]})", "test: forms[0]: \"form\" must be a text"},
        {R"({"colors": [{"color": "gold", "names": ["A"]}]})",
         "test: colors[0]: \"color\" must be a colour such as \"#RRGGBB\""},
        {R"({"colors": [{"color": "#12345G", "names": ["A"]}]})",
         "test: colors[0]: \"color\" must be a colour such as \"#RRGGBB\""},
        {R"({"colors": [{"color": "#FFFFFF", "names": "A"}]})",
         "test: colors[0]: \"names\" must be a list of at least one name pattern"},
    };
    for (const auto& [text, expected] : cases) {
        std::string error;
        EXPECT_FALSE(PlaceholderArt::Parse(text, "test", &error)) << text;
        // rfind with position 0 can only match at the very start, so this is a prefix test: the
        // message may go on after the expected part.
        EXPECT_EQ(error.rfind(expected, 0), 0u) << text << "\n" << error;
    }
}

TEST(PlaceholderArtTest, WithoutTheShippedTableEveryPlaceholderIsPlainAndThatIsSaidOnce) {
    Testing::TempFolder folder;
    // The folder holds no table. Shipped has to follow the new root even if an earlier test in
    // this process has already used the real table, in which "Icon_Coin" is a coin.
    TextAssets::SetRoot(folder.Path());
    LogCapture log;
    EXPECT_EQ(PlaceholderArt::Shipped().FormFor("Icon_Coin"), PlaceholderForm::Plain);
    EXPECT_FALSE(PlaceholderArt::Shipped().ColorFor("Image_Box_RareBox_Medium"));
    // Shipped was called twice above, yet the message may appear only once.
    EXPECT_EQ(log.Count("[PlaceholderArt] - Shipped"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "placeholders.json is missing; every placeholder is plain"));
    // Later tests may need the real table again. The checks above are EXPECTs, which do not leave
    // the test on failure, so this line is still reached.
    TextAssets::SetRoot("");
}

TEST(PlaceholderArtTest, AMalformedShippedTableIsAnErrorAndEveryPlaceholderIsPlain) {
    Testing::TempFolder folder;
    // The rule has a form but no names, which refuses the table as a whole. A malformed table is
    // logged as an error, a missing one only as a warning.
    folder.Write("assets/placeholders.json", R"({"forms": [{"form": "coin"}]})");
    TextAssets::SetRoot(folder.Path());
    LogCapture log;
    EXPECT_EQ(PlaceholderArt::Shipped().FormFor("Icon_Coin"), PlaceholderForm::Plain);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "forms[0]: \"names\" must be a list"));
    EXPECT_EQ(log.Count("[PlaceholderArt] - Shipped"), 1);
    TextAssets::SetRoot("");
}

}  // namespace
