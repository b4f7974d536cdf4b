/*
 * Checks the wrappers that hold one loaded asset together with its group, kind and name, and the
 * fixed order in which the kinds are listed. An atlas item unpacks its sprites while it is
 * constructed, strips the copy suffix from their names and passes them to an optional callback.
 * Assets are shared by pointer, so one taken from an item outlives it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/assets/SpriteAtlas.h"
#include "ui/assets/AddressableAssetItem.h"
#include "ui/assets/AddressableAssetItemSpriteAtlas.h"
#include "ui/assets/AddressableHelper.h"

using namespace Tessaly::Swishvale::Infrastructure::Addressables;
using namespace Tessaly::Platform;

namespace {

AssetPtr PropsAtlas() {
    SpriteAtlas atlas("Atlas_Props", {Sprite::Placeholder("Ball", 8, 8), Sprite::Placeholder("Hoop", 8, 8),
                                      Sprite::Placeholder("Net", 8, 8)});
    return std::make_shared<const Asset>(
        AssetLocation{"Local", AssetKind::SpriteAtlas, "Atlas_Props", 10, false}, std::move(atlas));
}

std::vector<std::string> NamesOf(const std::vector<Sprite>& sprites) {
    std::vector<std::string> names;
    for (const Sprite& sprite : sprites) names.push_back(sprite.name);
    return names;
}

}  // namespace

TEST(AddressableAssetItemTest, TheKindsComeInOneFixedOrderOnEveryCall) {
    // Compared as a list, so a kind out of place fails the test just as a lacking one does.
    const std::vector<AssetKind> expected{AssetKind::SpriteAtlas, AssetKind::Sprite,
                                          AssetKind::ObjectTemplate, AssetKind::Material};
    std::vector<AssetKind> first = AddressableHelper::GetAddressableItemTypes();
    first.clear();
    EXPECT_EQ(AddressableHelper::GetAddressableItemTypes(), expected) << "a new list each time";
}

TEST(AddressableAssetItemTest, AnAtlasHandsItsCallbackItsSpritesWithoutTheCopySuffix) {
    AssetPtr atlas = PropsAtlas();
    ASSERT_EQ(atlas->AsSpriteAtlas()->GetSprites()[0].name, "Ball(Clone)") << "the atlas hands out copies";

    // One inner list for each call, so the outer size counts the calls and the inner lists keep
    // what was passed.
    std::vector<std::vector<std::string>> calls;
    AddressableAssetItemSpriteAtlas item(
        atlas, AddressableAssetItemData("Local", AssetKind::SpriteAtlas, "Atlas_Props"),
        [&](const std::vector<Sprite>& sprites) { calls.push_back(NamesOf(sprites)); });

    ASSERT_EQ(calls.size(), 1u) << "called once, while the item is made";
    EXPECT_EQ(calls[0], (std::vector<std::string>{"Ball", "Hoop", "Net"}));
    EXPECT_EQ(NamesOf(item.GetSprites()), (std::vector<std::string>{"Ball", "Hoop", "Net"}));
    EXPECT_EQ(item.GetAsset()->Name(), "Atlas_Props");
}

TEST(AddressableAssetItemTest, AnAtlasWithoutACallbackStillUnpacksAndRenames) {
    // The last argument is an empty callback, which the constructor has to skip without leaving
    // the unpacking out.
    AddressableAssetItemSpriteAtlas item(
        PropsAtlas(), AddressableAssetItemData("Local", AssetKind::SpriteAtlas, "Atlas_Props"), {});
    EXPECT_EQ(NamesOf(item.GetSprites()), (std::vector<std::string>{"Ball", "Hoop", "Net"}));
}

TEST(AddressableAssetItemTest, AnItemSharesItsAssetAndAMissingOneAnswersNothing) {
    // Declared outside the block, so that when the block ends this is the one handle left to the
    // asset.
    std::shared_ptr<const Sprite> sprite;
    {
        AssetPtr asset = std::make_shared<const Asset>(AssetLocation{"Local", AssetKind::Sprite, "Icon_Gem"},
                                                       Sprite::Placeholder("Icon_Gem", 4, 4));
        AddressableAssetItemSprite item(asset,
                                        AddressableAssetItemData("Local", AssetKind::Sprite, "Icon_Gem"));
        sprite = item.GetAsset();
    }
    ASSERT_TRUE(sprite) << "kept alive past its item and the store's handle";
    EXPECT_EQ(sprite->name, "Icon_Gem");

    // Neither an asset nor a name: GetAsset must give null instead of reading through the empty
    // pointer.
    AddressableAssetItemMaterial missing(
        nullptr, AddressableAssetItemData("Local", AssetKind::Material, std::nullopt));
    EXPECT_EQ(missing.GetAsset(), nullptr);
    EXPECT_FALSE(missing.GetData().Name.has_value());
}
