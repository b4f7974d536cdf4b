/*
 * Checks how RichText turns tagged text into styled runs, comparing whole run lists with lists
 * built by hand. Parse passes in the shared BASE colour and SIZE, and R builds expected runs with
 * the same defaults, so an expectation spells out just what a tag changed. The cases go from
 * single tags and their values through nesting, upper-cased and malformed tags to splitting into
 * lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/RichText.h"

using namespace Tessaly::Platform;

namespace {

// A grey that no tag below asks for, so a run that fails to return to the base colour shows up as
// a mismatch.
const Color BASE = Color::FromBytes(200, 200, 200, 255);
constexpr float SIZE = 40.0f;

TextRun R(std::string text, Color color = BASE, float size = SIZE, bool bold = false) {
    return {std::move(text), color, size, bold};
}

std::vector<TextRun> Parse(std::string_view text) {
    return RichText::Parse(text, BASE, SIZE);
}

TEST(RichTextTest, ColourTagsColourOnlyTheirWords) {
    EXPECT_EQ(Parse("YOU GOT <color=#FF0000>3 EPIC</color> card !"),
              (std::vector<TextRun>{R("YOU GOT "), R("3 EPIC", Color(1, 0, 0)), R(" card !")}));
    // Left open: runs to the end, as the "<color=...>RARE" rarity texts do.
    EXPECT_EQ(Parse("<color=#00FF00>12 Common"), (std::vector<TextRun>{R("12 Common", Color(0, 1, 0))}));
}

TEST(RichTextTest, ColourValues) {
    struct Case {
        const char* value;
        bool valid;
        Color color;
    };
    // Short forms double each digit: #F0A is FF 00 AA, and #FF00 is FF FF 00 with alpha 00, not a
    // cut-off six-digit value. Names match in either case and with spaces around them, while seven
    // digits are refused.
    const Case cases[] = {
        {"#FF0000", true, Color(1, 0, 0)},
        {"#da2c4f", true, Color::FromBytes(0xDA, 0x2C, 0x4F)},
        {"#FF000080", true, Color::FromBytes(255, 0, 0, 0x80)},
        {"#F0A", true, Color::FromBytes(255, 0, 0xAA)},
        {"#F0A8", true, Color::FromBytes(255, 0, 0xAA, 0x88)},
        {"red", true, Color(1, 0, 0)},
        {"GREEN", true, Color(0, 1, 0)},
        {" yellow ", true, Color(1, 1, 0)},
        {"#FF00", true, Color::FromBytes(255, 255, 0, 0)},
        {"#GG0000", false, {}},
        {"#FF00000", false, {}},
        {"#", false, {}},
        {"", false, {}},
        {"chartreuse", false, {}},
    };
    for (const Case& c : cases) {
        Color out;
        EXPECT_EQ(RichText::ParseColor(c.value, out), c.valid) << c.value;
        if (c.valid) {
            EXPECT_EQ(out, c.color) << c.value;
        }
    }
}

// The tag's alpha multiplies the text's: 0x80 is 128/255, about 0.502, and half of that is about
// 0.251. Fading a whole text therefore fades its tagged words too.
TEST(RichTextTest, TagColourAlphaIsScaledByTheTextsAlpha) {
    Color faded = BASE.WithAlpha(0.5f);
    auto runs = RichText::Parse("a<color=#FF000080>b", faded, SIZE);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_FLOAT_EQ(runs[0].color.a, 0.5f);
    EXPECT_NEAR(runs[1].color.a, 0.5f * 128 / 255.0f, 1e-4);
}

TEST(RichTextTest, SizeTags) {
    struct Case {
        const char* text;
        float size;
    };
    // Percent and em scale the surrounding 40, so 1.5em is 60. A bare or px number replaces it,
    // and a sign adds to it: -10 gives 30, while -100 would give -60 and stops at 0.
    const Case cases[] = {
        {"<size=70%>x", 28},    {"<size=24>x", 24},  {"<size=24px>x", 24},
        {"<size=1.5em>x", 60},  {"<size=+10>x", 50}, {"<size=-10>x", 30},
        {"<size=\"20\">x", 20}, {"<SIZE=50%>x", 20}, {"<size=-100>x", 0},
    };
    for (const Case& c : cases) {
        auto runs = Parse(c.text);
        // Guards the index below; a failure here ends the whole test, so the remaining cases are
        // not tried.
        ASSERT_EQ(runs.size(), 1u) << c.text;
        EXPECT_FLOAT_EQ(runs[0].size, c.size) << c.text;
    }
}

TEST(RichTextTest, CountdownUnitsAtSeventyPercent) {
    // The countdown texts: "2<size=70%> H</size> 1<size=70%> M</size> ".
    EXPECT_EQ(Parse("2<size=70%> H</size> 1<size=70%> M</size> "),
              (std::vector<TextRun>{R("2"), R(" H", BASE, 28), R(" 1"), R(" M", BASE, 28), R(" ")}));
}

TEST(RichTextTest, ClosingTagsReturnToTheEnclosingStyle) {
    EXPECT_EQ(Parse("a<color=red>b<color=blue>c</color>d</color>e"),
              (std::vector<TextRun>{R("a"), R("b", Color(1, 0, 0)), R("c", Color(0, 0, 1)),
                                    R("d", Color(1, 0, 0)), R("e")}));
    // The size tag changes the size alone, so "small" stays bold inside the open b tag.
    EXPECT_EQ(Parse("<b>bold <size=20>small</size></b> plain"),
              (std::vector<TextRun>{R("bold ", BASE, SIZE, true), R("small", BASE, 20, true), R(" plain")}));
    // Closing what is not open does nothing and is not drawn.
    EXPECT_EQ(Parse("a</color>b</size></b>c"), (std::vector<TextRun>{R("abc")}));
}

TEST(RichTextTest, UpperCasedTagsStillWork) {
    // Some texts are upper-cased whole, tags included.
    EXPECT_EQ(
        Parse("YOU GOT <COLOR=#A0B0C0>5 RARE</COLOR> CARD !"),
        (std::vector<TextRun>{R("YOU GOT "), R("5 RARE", Color::FromBytes(0xA0, 0xB0, 0xC0)), R(" CARD !")}));
    EXPECT_EQ(Parse("<B>x</B>"), (std::vector<TextRun>{R("x", BASE, SIZE, true)}));
}

TEST(RichTextTest, AnythingElseIsDrawnAsItStands) {
    const char* plain[] = {
        "a <i>b</i> c", "1 < 2 > 0", "<color=#ZZZ>x", "<size=big>x", "<color>x", "a<b",
        "<b=1>x",       "<>",        "<<b>",
    };
    // Paired with plain by index, so both lists must keep the same order and length. In "<<b>" the
    // first bracket is text and <b> is still a tag, which leaves "<".
    const char* drawn[] = {
        "a <i>b</i> c", "1 < 2 > 0", "<color=#ZZZ>x", "<size=big>x", "<color>x", "a<b", "<b=1>x", "<>", "<",
    };
    for (std::size_t i = 0; i < std::size(plain); ++i)
        EXPECT_EQ(RichText::Strip(plain[i]), drawn[i]) << plain[i];
    EXPECT_EQ(Parse("<<b>x"), (std::vector<TextRun>{R("<"), R("x", BASE, SIZE, true)}));
    // A bare colour value works as an opening colour tag and is closed by the usual </color>.
    EXPECT_EQ(Parse("<#FF0000>x</color>y"), (std::vector<TextRun>{R("x", Color(1, 0, 0)), R("y")}));
}

TEST(RichTextTest, LinesSplitAtLineBreaksAndKeepTheStyle) {
    auto lines =
        RichText::ParseLines("You need to\nreach <color=#3DFF00>Level 5\nto</color> use\n\nball", BASE, SIZE);
    Color green = Color::FromBytes(0x3D, 0xFF, 0x00);
    // Four breaks make five lines. The colour opened on the second line carries over the break to
    // "to" on the third.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], (RichLine{R("You need to")}));
    EXPECT_EQ(lines[1], (RichLine{R("reach "), R("Level 5", green)}));
    EXPECT_EQ(lines[2], (RichLine{R("to", green), R(" use")}));
    EXPECT_TRUE(lines[3].empty());
    EXPECT_EQ(lines[4], (RichLine{R("ball")}));
    EXPECT_EQ(RichText::ParseLines("", BASE, SIZE).size(), 1u);
    // A break at the very end still starts another line, and empty text counts as one line.
    EXPECT_EQ(RichText::ParseLines("x\n", BASE, SIZE).size(), 2u);
}

}  // namespace
