/*
 * Checks the values that placeholder sprites derive from their names, colour and label, and the
 * fallback of a material's named floats.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/assets/Material.h"
#include "platform/assets/Sprite.h"

using namespace Tessaly::Platform;

TEST(SpriteTest, PlaceholderColourComesFromTheNameAlone) {
    Sprite a = Sprite::Placeholder("Image_Card_SlowMo_S", 160, 200);
    Sprite b = Sprite::Placeholder("Image_Card_SlowMo_S", 10, 10, Sprite::Shape::Circle);
    EXPECT_EQ(a.color, b.color);
    // Pinned: the colour must not hang on the standard library's hash or the machine, or
    // screenshots of headless runs would differ between machines.
    Color pinned = Sprite::ColorFor("Image_Card_SlowMo_S");
    EXPECT_NEAR(pinned.r, 0.688160f, 1e-5f);
    EXPECT_NEAR(pinned.g, 0.920000f, 1e-5f);
    EXPECT_NEAR(pinned.b, 0.257600f, 1e-5f);
    EXPECT_NE(Sprite::ColorFor("Image_Card_SlowMo_S"), Sprite::ColorFor("Image_Card_SlowMo_B"));
    // The empty name is included because it too must give a valid, bright colour.
    for (const char* name : {"", "Ball", "Image_Avatar_0", "Icon_Coin", "Image_Titan_EvilLaugh_Large"}) {
        Color c = Sprite::ColorFor(name);
        for (float component : {c.r, c.g, c.b}) {
            EXPECT_GE(component, 0.0f) << name;
            EXPECT_LE(component, 1.0f) << name;
        }
        EXPECT_EQ(c.a, 1.0f) << name;
        EXPECT_GE(std::max({c.r, c.g, c.b}), 0.7f - 1e-6f) << name << ": bright enough to read a label on";
    }
}

TEST(SpriteTest, LabelIsTheShortenedName) {
    // The leading Image_ or Icon_ goes, runs of underscores become one space, and the result is
    // cut to 24 characters: "Leaderboard Placement Background" ends at "Ba". "Image_" keeps its
    // word, as dropping it would leave no label.
    const std::pair<const char*, const char*> cases[] = {
        {"Image_Card_SlowMo_S", "Card SlowMo S"},
        {"Icon_Coin_Bordered_M", "Coin Bordered M"},
        {"Ball", "Ball"},
        {"Image_", "Image"},
        {"Image_Leaderboard_Placement__Background", "Leaderboard Placement Ba"},
        {"Image_Blacktop_Court_HarborYard_Large", "Blacktop Court HarborYar"},
    };
    for (const auto& [name, label] : cases) EXPECT_EQ(Sprite::LabelFor(name), label) << name;
    // A label passed in wins over the one made from the name, which would be "Avatar 0".
    EXPECT_EQ(Sprite::Placeholder("Image_Avatar_0", 1, 1, Sprite::Shape::Rect, "Me").label, "Me");
}

TEST(SpriteTest, MaterialFloatsFallBackWhenAbsent) {
    Material ring{"Material_RingArc", {{"_Arc2", 360.0f}}};
    EXPECT_TRUE(ring.HasFloat("_Arc2"));
    EXPECT_FLOAT_EQ(ring.Float("_Arc2"), 360.0f);
    EXPECT_FALSE(ring.HasFloat("_Glow"));
    // The second argument is returned only because the name is absent.
    EXPECT_FLOAT_EQ(ring.Float("_Glow", 0.5f), 0.5f);
}
