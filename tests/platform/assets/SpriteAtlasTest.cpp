/*
 * Checks that an atlas gives out independent sprite copies, renamed with a suffix, while its own
 * sprites keep their names and order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/SpriteAtlas.h"

using namespace Tessaly::Platform;

namespace {

// The order of this list matters, as the tests compare names position by position.
SpriteAtlas Props() {
    return SpriteAtlas("Atlas_Match",
                       {Sprite::Placeholder("Ball", 128, 128, Sprite::Shape::Circle),
                        Sprite::Placeholder("Hoop", 256, 96), Sprite::Placeholder("Net", 224, 160)});
}

std::vector<std::string> Names(const std::vector<Sprite>& sprites) {
    std::vector<std::string> names;
    for (const Sprite& sprite : sprites) names.push_back(sprite.name);
    return names;
}

}  // namespace

TEST(SpriteAtlasTest, HandsOutCopiesNamedWithTheCloneSuffixInItsOrder) {
    SpriteAtlas atlas = Props();
    std::vector<Sprite> copies = atlas.GetSprites();
    EXPECT_EQ(Names(copies), (std::vector<std::string>{"Ball(Clone)", "Hoop(Clone)", "Net(Clone)"}));
    EXPECT_EQ(copies[0].shape, Sprite::Shape::Circle);
    EXPECT_EQ(copies[1].width, 256);
    // The colour is that of "Net", not "Net(Clone)", so a copy keeps the original's colour instead
    // of deriving one from its new name.
    EXPECT_EQ(copies[2].color, Sprite::ColorFor("Net")) << "the copy looks like the original";

    // Copies are copies: changing one, or asking again, leaves the atlas as it was.
    copies[0].name = "Changed";
    EXPECT_EQ(Names(atlas.GetSprites()),
              (std::vector<std::string>{"Ball(Clone)", "Hoop(Clone)", "Net(Clone)"}));
    EXPECT_EQ(atlas.SpriteNames(), (std::vector<std::string>{"Ball", "Hoop", "Net"}));

    std::optional<Sprite> hoop = atlas.GetSprite("Hoop");
    ASSERT_TRUE(hoop);
    EXPECT_EQ(hoop->name, "Hoop(Clone)");
    // The suffix exists on copies alone, so a copy's name cannot be used to look it up again.
    EXPECT_FALSE(atlas.GetSprite("Hoop(Clone)")) << "asked by its own name, not the copy's";
    EXPECT_FALSE(atlas.GetSprite("Rim"));
    // A default-built atlas gives an empty list.
    EXPECT_TRUE(SpriteAtlas().GetSprites().empty());
}
