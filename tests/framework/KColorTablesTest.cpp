/*
 * Pins the HTML color parser, the hex writer and the rarity color tables to exact values, so a
 * changed table entry fails on its own line. Many tables are read in two forms, as hex text and as
 * a Color, and both are checked for values outside the enum. The usual answer there is empty text
 * and a fully transparent color, but a few tables have a fallback of their own. The tests share no
 * state and can run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/utilities/KHtmlColor.h"
#include "framework/utilities/KRarityColor.h"

using namespace Tessaly;
using Tessaly::Platform::Color;
using Tessaly::Utilities::KHtmlColor;
using Tessaly::Utilities::KRarityColor;
using namespace Tessaly::Swishvale::Common;

namespace {

// The assertion leaves only this helper when the optional is empty, which protects the dereference
// below while the caller goes on with its next color. `text` names the input, since the reported
// line is the same for each call.
void ExpectColor(const std::optional<Color>& actual, int r, int g, int b, int a, const std::string& text) {
    ASSERT_TRUE(actual.has_value()) << text;
    EXPECT_EQ(*actual, Color::FromBytes(r, g, b, a)) << text;
}

}  // namespace

TEST(KHtmlColorTest, ParsesAllFourDigitFormsAndNames) {
    // In the short form each digit is doubled, so F80 becomes FF, 88, 00. Without alpha digits the
    // color is opaque.
    ExpectColor(KHtmlColor::Parse("#F80"), 0xFF, 0x88, 0x00, 0xFF, "#F80");
    // A fourth digit is the alpha, doubled in the same way: 8 becomes 0x88. Lower case digits are
    // accepted.
    ExpectColor(KHtmlColor::Parse("#f808"), 0xFF, 0x88, 0x00, 0x88, "#f808");
    ExpectColor(KHtmlColor::Parse("#40EDAC"), 0x40, 0xED, 0xAC, 0xFF, "#40EDAC");
    ExpectColor(KHtmlColor::Parse("#40edac7f"), 0x40, 0xED, 0xAC, 0x7F, "#40edac7f");
    // Names match in any mix of upper and lower case.
    ExpectColor(KHtmlColor::Parse("red"), 0xFF, 0x00, 0x00, 0xFF, "red");
    ExpectColor(KHtmlColor::Parse("Teal"), 0x00, 0x80, 0x80, 0xFF, "Teal");
    ExpectColor(KHtmlColor::Parse("GREY"), 0x80, 0x80, 0x80, 0xFF, "GREY");

    // Only 3, 4, 6 or 8 digits after the '#' are valid, so 2, 5, 7 and 9 fail. So do a missing
    // '#', the non-hex G, a name with extra letters and a trailing space, which is not trimmed.
    for (const char* bad :
         {"", "#", "#12", "#12345", "#1234567", "#123456789", "40EDAC", "#40EDAG", "reddish", "#40EDAC "}) {
        EXPECT_FALSE(KHtmlColor::Parse(bad).has_value()) << bad;
    }
}

TEST(KHtmlColorTest, WritesHexDigits) {
    // The alpha of 0x10 is dropped here and kept by the RGBA form. Neither writes a leading '#',
    // which Parse needs for hex digits.
    EXPECT_EQ(KHtmlColor::ToHexRGB(Color::FromBytes(0xEC, 0x00, 0x8C, 0x10)), "EC008C");
    EXPECT_EQ(KHtmlColor::ToHexRGBA(Color::FromBytes(0xEC, 0x00, 0x8C, 0x10)), "EC008C10");
    // Channels are clamped before they are written: 2.0 gives FF and -1.0 gives 00. The half is
    // rounded, 0.5 * 255 = 127.5 becoming 128, or 80; cutting it would give 7F.
    EXPECT_EQ(KHtmlColor::ToHexRGBA(Color(2.0f, -1.0f, 0.5f, 1.0f)), "FF0080FF");
}

TEST(KRarityColorTest, CardBoxCharacterAndPackTables) {
    EXPECT_EQ(KRarityColor::GetCardRarityHex(CardRarity::Common), "#40EDAC");
    EXPECT_EQ(KRarityColor::GetCardRarityHex(CardRarity::Rare), "#9D65F1");
    EXPECT_EQ(KRarityColor::GetCardRarityHex(CardRarity::Epic), "#EC008C");
    // The cast makes a rarity with no table entry. The text form answers with empty text, the
    // Color form with alpha 0.
    EXPECT_EQ(KRarityColor::GetCardRarityHex(static_cast<CardRarity>(7)), "");
    EXPECT_EQ(KRarityColor::GetCardRarityColor(CardRarity::Epic), Color::FromBytes(0xEC, 0x00, 0x8C));
    EXPECT_EQ(KRarityColor::GetCardRarityColor(static_cast<CardRarity>(7)), Color(0, 0, 0, 0));

    EXPECT_EQ(KRarityColor::GetCardGlowHex(CardRarity::Epic), "#E843E3");
    // The two glow fallbacks differ. The text is black, which would parse as opaque, while the
    // Color on the next line is transparent, so one cannot be derived from the other.
    EXPECT_EQ(KRarityColor::GetCardGlowHex(static_cast<CardRarity>(7)), "#000000");
    EXPECT_EQ(KRarityColor::GetCardGlowColor(static_cast<CardRarity>(7)), Color(0, 0, 0, 0));
    EXPECT_EQ(KRarityColor::GetCardGlowColor(CardRarity::Common), Color::FromBytes(0x40, 0xED, 0xAC));

    const std::vector<std::pair<BoxRarity, std::string>> boxes = {{BoxRarity::Common, "#40EDAC"},
                                                                  {BoxRarity::Rare, "#9D65F1"},
                                                                  {BoxRarity::Epic, "#EC008C"},
                                                                  {BoxRarity::Special, "#58F7EC"},
                                                                  {BoxRarity::Legendary, "#EE9B2F"}};
    for (const auto& [rarity, hex] : boxes) {
        EXPECT_EQ(KRarityColor::GetBoxRarityHex(rarity, false), hex);
        // A true second argument replaces the rarity's color with one fixed color. It is applied
        // even to the unknown rarity 9 below, which has no color without it.
        EXPECT_EQ(KRarityColor::GetBoxRarityHex(rarity, true), "#F98000");
    }
    EXPECT_EQ(KRarityColor::GetBoxRarityHex(static_cast<BoxRarity>(9), false), "");
    EXPECT_EQ(KRarityColor::GetBoxRarityHex(static_cast<BoxRarity>(9), true), "#F98000");
    EXPECT_EQ(KRarityColor::GetBoxRarityColor(static_cast<BoxRarity>(9), true),
              Color::FromBytes(0xF9, 0x80, 0x00));
    EXPECT_EQ(KRarityColor::GetBoxRarityColor(static_cast<BoxRarity>(9), false), Color(0, 0, 0, 0));

    EXPECT_EQ(KRarityColor::GetCharacterAvatarFrameHex(CharacterRarity::Common), "#7BE8AF");
    EXPECT_EQ(KRarityColor::GetCharacterAvatarFrameHex(CharacterRarity::Rare), "#986CE7");
    EXPECT_EQ(KRarityColor::GetCharacterAvatarFrameHex(CharacterRarity::Epic), "#D92A87");
    EXPECT_EQ(KRarityColor::GetCharacterAvatarFrameHex(CharacterRarity::Legendary), "#FF6A00");
    // Default is a named enumerator but has no frame color, so callers can get empty text from a
    // valid rarity.
    EXPECT_EQ(KRarityColor::GetCharacterAvatarFrameHex(CharacterRarity::Default), "");
    EXPECT_EQ(KRarityColor::GetCharacterAvatarFrameColor(CharacterRarity::Default), Color(0, 0, 0, 0));

    EXPECT_EQ(KRarityColor::GetCardPackRarityHex(CharacterCardPackRarity::Legendary), "#EE9B2F");
    EXPECT_EQ(KRarityColor::GetCardPackRarityHex(CharacterCardPackRarity::Draft), "#85C3FF");
    EXPECT_EQ(KRarityColor::GetCardPackRarityColor(CharacterCardPackRarity::Draft),
              Color::FromBytes(0x85, 0xC3, 0xFF));
}

TEST(KRarityColorTest, LeaderboardCurrencyAndSeasonPassTables) {
    using LT = LeaderboardType;
    // Crown changes to its dark color only when the flag is true and the match type is Blacktop.
    // This call and the next each meet one condition and keep the green.
    EXPECT_EQ(KRarityColor::GetLeaderboardBackgroundTypeHex(LT::Crown, false, MatchType::Blacktop),
              "#4A9620");
    EXPECT_EQ(KRarityColor::GetLeaderboardBackgroundTypeHex(LT::Crown, true, MatchType::NormalMode),
              "#4A9620");
    EXPECT_EQ(KRarityColor::GetLeaderboardBackgroundTypeHex(LT::Crown, true, MatchType::Blacktop), "#2C2E3D");
    // Ring keeps its color even with both conditions met, so the dark variant does not extend to
    // it.
    EXPECT_EQ(KRarityColor::GetLeaderboardBackgroundTypeHex(LT::Ring, true, MatchType::Blacktop), "#338E9D");
    EXPECT_EQ(KRarityColor::GetLeaderboardBackgroundTypeHex(LT::KingsCup, false, MatchType::NormalMode),
              "#CC3410");
    EXPECT_EQ(KRarityColor::GetLeaderboardBackgroundTypeHex(LT::GOAT, false, MatchType::NormalMode),
              "#063A93");
    EXPECT_EQ(KRarityColor::GetLeaderboardBackgroundTypeHex(static_cast<LT>(9), false, MatchType::NormalMode),
              "");

    EXPECT_EQ(KRarityColor::GetLeaderboardEntityBackgroundTypeHex(LT::Crown, false, MatchType::NormalMode),
              "#68A976");
    EXPECT_EQ(KRarityColor::GetLeaderboardEntityBackgroundTypeHex(LT::Crown, true, MatchType::Blacktop),
              "#597484");
    EXPECT_EQ(KRarityColor::GetLeaderboardEntityBackgroundTypeHex(LT::Ring, false, MatchType::NormalMode),
              "#5FC5C7");
    EXPECT_EQ(KRarityColor::GetLeaderboardEntityBackgroundTypeHex(LT::KingsCup, false, MatchType::NormalMode),
              "#A8776E");
    EXPECT_EQ(KRarityColor::GetLeaderboardEntityBackgroundTypeHex(LT::GOAT, true, MatchType::Blacktop),
              "#467AAF");
    // Unlike the background table above, which gives empty text, the entity table falls back to
    // Crown's ordinary color for an unknown type.
    EXPECT_EQ(
        KRarityColor::GetLeaderboardEntityBackgroundTypeHex(static_cast<LT>(9), false, MatchType::NormalMode),
        "#68A976");
    EXPECT_EQ(KRarityColor::GetLeaderboardEntityFrameTypeHex(LT::GOAT, true, MatchType::Blacktop), "#133102");

    EXPECT_EQ(KRarityColor::GetCurrencyTypeHex("GM"), "#EC008C");
    EXPECT_EQ(KRarityColor::GetCurrencyTypeHex("GO"), "#FEAB23");
    EXPECT_EQ(KRarityColor::GetCurrencyTypeHex("RM"), "#FFFFFF");
    // Currency codes are case-sensitive: "gm" misses the GM entry and gets white.
    EXPECT_EQ(KRarityColor::GetCurrencyTypeHex("gm"), "#FFFFFF");

    // These are separate from the box table above, however close they look: Common is #41EDAC here
    // and #40EDAC there. Merging the two would change colors.
    const std::vector<std::tuple<BoxRarity, std::string, std::string>> passBoxes = {
        {BoxRarity::Common, "#41EDAC", "#022E25"},
        {BoxRarity::Rare, "#B489F4", "#360186"},
        {BoxRarity::Epic, "#FFA3F9", "#621251"},
        {BoxRarity::Special, "#58F7EC", "#0A2983"},
        {BoxRarity::Legendary, "#F4C289", "#83500A"}};
    for (const auto& [rarity, text, border] : passBoxes) {
        EXPECT_EQ(KRarityColor::GetSeasonPassBoxRarityTextHex(rarity), text);
        EXPECT_EQ(KRarityColor::GetSeasonPassBoxRarityTextBorderHex(rarity), border);
    }
    // The three card rarities use the same text and border pairs as the boxes of the same name.
    const std::vector<std::tuple<CardRarity, std::string, std::string>> passCards = {
        {CardRarity::Common, "#41EDAC", "#022E25"},
        {CardRarity::Rare, "#B489F4", "#360186"},
        {CardRarity::Epic, "#FFA3F9", "#621251"}};
    for (const auto& [rarity, text, border] : passCards) {
        EXPECT_EQ(KRarityColor::GetSeasonPassCardRarityTextHex(rarity), text);
        EXPECT_EQ(KRarityColor::GetSeasonPassCardRarityTextBorderHex(rarity), border);
    }
    EXPECT_EQ(KRarityColor::GetSeasonPassCardRarityTextHex(static_cast<CardRarity>(5)), "");
}
