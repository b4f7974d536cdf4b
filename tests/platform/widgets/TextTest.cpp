/*
 * Follows text from a tagged string to what is drawn: tags are recognised and stripped, lines are
 * wrapped, cut or shrunk to a box, and the result is recorded as a draw command. Layout getters
 * are read straight after the setters, so they have to reflect the latest settings. Expected sizes
 * come from estimated metrics of 0.55 em a character and 1.2 em a line, which lets them be worked
 * out by hand. Looking up the recorded command by object path then ties the layout to what the
 * renderer receives.
 */
#include <gtest/gtest.h>

#include "WidgetTestSupport.h"
#include "platform/headless/SceneDump.h"
#include "platform/render/RichText.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextGradient.h"
#include "platform/widgets/WidgetDump.h"
#include "platform/widgets/WorldText.h"

using namespace Tessaly::Platform;
using namespace Tessaly::Platform::Testing;

namespace {

TEST(RichTextTest, StripRemovesRecognisedTagsOnly) {
    // Tag names match in either case, and an opening tag goes only if its value can be read too. A
    // closing tag is judged by its name alone: the colour named nothing stays visible as text, yet
    // the closing tag after it is still removed.
    const std::pair<const char*, const char*> cases[] = {
        {"<color=#ff0000>Hi</color>", "Hi"},
        {"<color=red>A</color><size=50>B</size>", "AB"},
        {"<COLOR=\"#00ff00\">x</Color>", "x"},
        {"<size=150%>big</size> <b>bold</b> it", "big bold it"},
        {"2 < 3 and 4 > 1", "2 < 3 and 4 > 1"},
        {"<colour=red>x", "<colour=red>x"},
        {"<color=nothing>x</color>", "<color=nothing>x"},
        {"<size=abc>x</size>", "<size=abc>x"},
        {"<b=1>x", "<b=1>x"},
        {"unclosed <color=red", "unclosed <color=red"},
        {"Gem <color=#FFD700>1.200</color> ✓", "Gem 1.200 ✓"},
    };
    for (auto [rich, plain] : cases) EXPECT_EQ(RichText::Strip(rich), plain) << rich;
}

TEST(RichTextTest, TokensAndScaledSizes) {
    auto pieces = RichText::Tokenize("a<color=red>b</color><nope>");
    ASSERT_EQ(pieces.size(), 5u);
    EXPECT_FALSE(pieces[0].tag);
    EXPECT_TRUE(pieces[1].tag);
    EXPECT_FALSE(pieces[2].tag);
    EXPECT_TRUE(pieces[3].tag);
    EXPECT_FALSE(pieces[4].tag) << "an unknown tag is visible text";

    // Plain and signed sizes are multiplied, 40 to 50 and +4 to +5, and the sign is kept. A
    // percentage is relative to the base size, which is scaled itself, so scaling it too would
    // count the factor twice.
    EXPECT_EQ(RichText::ScaleSizes("<size=40>x</size><size=50%>y</size><size=+4>z", 1.25f),
              "<size=50>x</size><size=50%>y</size><size=+5>z");
}

// Estimated metrics: at font size 20 a character is 11 units wide and a line 24 tall.
class TextTest : public WidgetTest {
protected:
    // At size 20 the width of 110 holds exactly ten characters, the line length that the wrapping
    // and cutting tests count on.
    TextTest() {
        rect = Place(Root(), "Label", {960, 540}, {110, 100});
        text = rect->Object().AddBehaviour<Text>();
        text->SetFontSize(20);
    }
    RectTransform* rect;
    Text* text;
};

TEST_F(TextTest, WrapsAtSpacesAndBreaksLongWords) {
    text->SetText("<color=red>aaa bbb ccc</color> ddd");
    EXPECT_EQ(text->PlainText(), "aaa bbb ccc ddd");
    // The first seven characters take 77, and adding a space and ccc would make 121, over the 110
    // available. Tags take no width, and the space at the break is dropped.
    EXPECT_EQ(text->Lines(), (std::vector<std::string>{"aaa bbb", "ccc ddd"}));
    // The line break replaces that space inside the tagged string, so the colour carries on into
    // the second line.
    EXPECT_EQ(text->DisplayedText(), "<color=red>aaa bbb\nccc</color> ddd");

    text->SetText("abcdefghijklmnop\n\nend");
    // A word with no space to break at is cut after ten characters. The doubled newline keeps its
    // empty line.
    EXPECT_EQ(text->Lines(), (std::vector<std::string>{"abcdefghij", "klmnop", "", "end"}));
    EXPECT_EQ(text->DisplayedText(), "abcdefghij\nklmnop\n\nend");

    text->SetWordWrap(false);
    EXPECT_EQ(text->Lines(), (std::vector<std::string>{"abcdefghijklmnop", "", "end"}));
}

TEST_F(TextTest, AutoSizePicksTheLargestSizeThatFits) {
    text->SetWordWrap(false);
    text->SetAutoSize(true);
    text->SetAutoSizeRange(10, 72);
    // The size tag inside the text does not hold the fit back: the ten characters are measured at
    // the size being tried, and 10 x 0.55 x 20 fills the 110.
    text->SetText("<size=10>aaaaaaaaaa</size>");
    rect->SetSizeDelta({110, 100});
    EXPECT_FLOAT_EQ(text->RenderedFontSize(), 20) << "ten characters across 110";
    // Now the height decides: 30 / 1.2 is 25, while the width would allow far more.
    rect->SetSizeDelta({1000, 30});
    EXPECT_FLOAT_EQ(text->RenderedFontSize(), 25) << "one line in 30";
    rect->SetSizeDelta({5, 5});
    EXPECT_FLOAT_EQ(text->RenderedFontSize(), 10) << "nothing fits: the minimum";
    // Fitting leaves the size that was set untouched, so switching it off brings back 20.
    text->SetAutoSize(false);
    EXPECT_FLOAT_EQ(text->RenderedFontSize(), 20);
}

// A name on its plate: best fit from 50 down to 24 in a 380 x 76 rect, one line.
TEST_F(TextTest, ALongNameShrinksOntoItsPlateAndSaysWhereItsLinesFall) {
    rect->SetSizeDelta({380, 76});
    text->SetWordWrap(false);
    text->SetFontSize(50);
    text->SetAutoSize(true);
    text->SetAutoSizeRange(24, 50);
    struct Case {
        const char* name;
        float size;  // 0.55 em a character
    };
    // The fit settles on whole sizes: 380 / (17 x 0.55) is about 40.6, and the expected result is
    // 40.
    const Case cases[] = {
        {"Player_1", 50},                               // 220 wide at 50: room to spare
        {"Player_2484697820", 40},                      // 17 characters: 374 at 40, 383 at 41
        {"Player_248469782024846978202484697820", 24},  // too long even at the least size
    };
    const DrawRect plate = text->Rect().Rect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        text->SetText(c.name);
        EXPECT_FLOAT_EQ(text->RenderedFontSize(), c.size);
        const DrawRect lines = text->TextRect();
        // Counting bytes works as a character count here because the names are plain ASCII.
        const float width = 0.55f * c.size * static_cast<float>(std::string(c.name).size());
        EXPECT_NEAR(lines.w, width, 0.01f);
        EXPECT_NEAR(lines.h, 1.2f * c.size, 0.01f);
        EXPECT_NEAR(lines.x + lines.w / 2, plate.x + plate.w / 2, 0.01f) << "centred";
        EXPECT_NEAR(lines.y + lines.h / 2, plate.y + plate.h / 2, 0.01f);
        // Both sides are compared as booleans, so this also checks the name that does not fit. Its
        // 37 characters are about 488 wide at 24 and must stick out of the 380 plate.
        EXPECT_EQ(lines.x >= plate.x && lines.x + lines.w <= plate.x + plate.w, width <= plate.w);
        auto drawn = Find(Record(), "Canvas/Label");
        ASSERT_TRUE(drawn);
        EXPECT_FLOAT_EQ(drawn->fontSize, c.size) << "the renderer draws the fitted size";
    }
    text->SetAlignment(TextAlign::Left);
    text->SetVerticalAlign(Text::VerticalAlign::Top);
    text->SetText("Player_1");
    EXPECT_FLOAT_EQ(text->TextRect().x, plate.x);
    // Since y grows upwards, the top edge is y + h. The line is 60 tall in a rect of 76, so top
    // and middle alignment give different results.
    EXPECT_FLOAT_EQ(text->TextRect().y + text->TextRect().h, plate.y + plate.h);
}

TEST_F(TextTest, OverflowDropsLinesBelowTheRect) {
    // A height of 30 holds one line of 24 but not two. By default both lines are kept all the
    // same, and the text does not count as truncated.
    rect->SetSizeDelta({110, 30});
    text->SetText("<b>aaa bbb ccc ddd</b>");
    EXPECT_EQ(text->Lines().size(), 2u);
    EXPECT_FALSE(text->IsTruncated());

    text->SetOverflow(Text::Overflow::Truncate);
    EXPECT_EQ(text->Lines(), (std::vector<std::string>{"aaa bbb"}));
    EXPECT_TRUE(text->IsTruncated());

    text->SetOverflow(Text::Overflow::Ellipsis);
    // The three dots must fit as well: seven characters and three dots are ten, exactly the width.
    EXPECT_EQ(text->Lines(), (std::vector<std::string>{"aaa bbb..."}));
    EXPECT_EQ(text->DisplayedText(), "<b>aaa bbb...</b>") << "tags after the cut stay balanced";

    text->SetWordWrap(false);
    text->SetText("abcdefghijklmnop");
    // Without wrapping the single line is cut across its width, so seven of the sixteen letters
    // remain before the dots.
    EXPECT_EQ(text->Lines(), (std::vector<std::string>{"abcdefg..."}));
}

TEST_F(TextTest, RecordsScaledTextWithTags) {
    Camera::SetScreenSize({2400, 1080});
    engine.Tick(FRAME);  // match width: 1.25 pixels per canvas unit
    text->SetText("Win <size=40>100</size>");
    text->SetAlignment(TextAlign::Left);
    text->SetVerticalAlign(Text::VerticalAlign::Top);
    text->SetColor({1, 1, 0, 0.5f});
    auto drawn = Find(Record(), "Canvas/Label");
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->kind, DrawCommand::Kind::Text);
    // Sizes written in tags are scaled along with the base size, 40 to 50 and 20 to 25, so their
    // proportion is kept.
    EXPECT_EQ(drawn->text, "Win <size=50>100</size>");
    EXPECT_FLOAT_EQ(drawn->fontSize, 25);
    EXPECT_EQ(drawn->align, TextAlign::Left);
    EXPECT_FLOAT_EQ(drawn->color.a, 0.5f);
    // One line of 24 at the top of the 100-tall rect.
    Vec2 top = rect->LocalToScreen({0, 50 - 12});
    ExpectNear(drawn->center, top, 0.01f);
    // The recorded width is that of the rect, not of the words, while the height is that of the
    // one line.
    ExpectNear(drawn->size, {110 * 1.25f, 24 * 1.25f});
}

TEST_F(TextTest, AGradientSwitchedOnShadesTheDrawnTextAndTheDumpSaysSo) {
    text->SetText("LOCKED");
    auto* gradient = rect->Object().AddBehaviour<TextGradient>();
    gradient->SetColors(Color(1, 1, 1), Color(0.2f, 0.1f, 0.5f));
    // The describers are installed for a single capture and cleared right after it, so they do not
    // stay registered for later tests.
    auto dumped = [] {
        WidgetDump::Install();
        const std::string dump = SceneDump::Capture().dump();
        SceneDump::ClearDescribers();
        return dump;
    };
    // The last pass switches the gradient off after it has been on, which shows that no shading
    // stays behind.
    for (bool on : {false, true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        gradient->SetGradientOn(on);
        auto drawn = Find(Record(), "Canvas/Label");
        ASSERT_TRUE(drawn);
        if (on) {
            ASSERT_EQ(drawn->pointColors.size(), 2u);
            EXPECT_FLOAT_EQ(drawn->pointColors[0].g, 1.0f);
            EXPECT_FLOAT_EQ(drawn->pointColors[1].b, 0.5f);
        } else {
            EXPECT_TRUE(drawn->pointColors.empty()) << "off, the text draws in its colour alone";
        }
        // The marker must be present exactly when the gradient is on, so one comparison covers
        // both states.
        EXPECT_EQ(dumped().find(R"("gradient":true)") != std::string::npos, on);
    }
}

TEST_F(TextTest, WorldTextDrawsInWorldUnits) {
    // This object is created outside the canvas, so its path is just its own name.
    SceneObject* board = SceneObject::Create("Scoreboard");
    board->GetTransform().SetPosition({2, 3, 0});
    board->GetTransform().SetLocalScale({2, 2, 1});
    auto* score = board->AddBehaviour<WorldText>();
    score->SetText("<color=#ffffff>12</color>");
    score->SetFontSize(0.5f);
    score->SetSortingLayer("Gameplay");
    EXPECT_EQ(score->PlainText(), "12");
    auto drawn = Find(Record(), "Scoreboard");
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->space, DrawSpace::World);
    ExpectNear(drawn->center, {2, 3});
    // The object's scale of 2 doubles the font size of 0.5.
    EXPECT_FLOAT_EQ(drawn->fontSize, 1.0f);
    EXPECT_EQ(drawn->text, "<color=#ffffff>12</color>");
    // Its box fits the visible text: two characters of 0.55 em, one line of 1.2 em.
    ExpectNear(drawn->size, {0.55f * 2, 0.6f * 2}, 1e-4f);
}

// Best fit of a world text: its widest line shrinks to the box's width, not below the least
// size; without auto-size, or without a box, it keeps its size.
TEST_F(TextTest, AWorldTextShrinksToItsBoxDownToItsLeastSize) {
    SceneObject* board = SceneObject::Create("Scoreboard");
    auto* name = board->AddBehaviour<WorldText>();
    name->SetSortingLayer("Gameplay");
    name->SetFontSize(0.42f);
    name->SetBoxSize({2.8f, 0.6f});
    name->SetMinFontSize(0.2f);
    struct Case {
        const char* text;
        bool autoSize;
        float size;
    };
    // Unlike the canvas label, a world text is fitted to a fractional size: 2.8 / (17 x 0.55) is
    // about 0.299. The last name has 39 characters and would need about 0.13, so the minimum of
    // 0.2 holds.
    const Case cases[] = {
        {"Player_1", true, 0.42f},                                         // 1.85 wide: fits
        {"Player_2484697820", true, 0.42f * 2.8f / (17 * 0.55f * 0.42f)},  // 3.93 wide: to 2.8
        {"Player_2484697820", false, 0.42f},
        {"Player_2484697820_2484697820_2484697820", true, 0.2f},  // the least size
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        name->SetText(c.text);
        // One object serves all the cases, so the flag is set each time and not carried over from
        // the case before.
        name->SetAutoSize(c.autoSize);
        EXPECT_NEAR(name->RenderedFontSize(), c.size, 1e-5f);
        // The measured width is not limited by the box: the last name is about 4.29 wide at 0.2,
        // against a box of 2.8.
        EXPECT_NEAR(name->Measure(c.size).x, 0.55f * c.size * static_cast<float>(std::string(c.text).size()),
                    1e-4f);
        auto drawn = Find(Record(), "Scoreboard");
        ASSERT_TRUE(drawn);
        EXPECT_NEAR(drawn->fontSize, c.size, 1e-5f);
        // The recorded size is the box that was set, whatever size the text came out at.
        ExpectNear(drawn->size, {2.8f, 0.6f}, 1e-5f);
    }
    // The long name from the last case is still set, so getting 0.42 and not 0.2 shows that the
    // fit is skipped when there is no box.
    name->SetBoxSize({});
    name->SetAutoSize(true);
    EXPECT_FLOAT_EQ(name->RenderedFontSize(), 0.42f) << "no box, nothing to fit";
}

}  // namespace
