// The in-scene advert surfaces show the scene's default pictures, unit by unit in order.

#include <gtest/gtest.h>

#include "platform/animation/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/Adverty.h"
#include "platform/time/Engine.h"
#include "services/infrastructure/ads/EmbeddedAdsUI.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Ads {
namespace {

// Checks how EmbeddedAdsUI pairs its in-play units with default sprites by index when its scene
// object starts. The first test builds the surfaces with Place, where an entry's name comes back
// as its sprite; the second hands over units and sprites with SetUnits, so that it can make the
// lists uneven and destroy a unit first. Sprites are set during an engine tick, so the final
// expectations follow one.
TEST(EmbeddedAdsUITest, EachUnitGetsTheDefaultSpriteAtItsOwnPositionWhenTheSceneStarts) {
    Platform::Engine engine;
    Platform::SceneObject* root = Platform::SceneObject::Create("Court");
    EmbeddedAdsUI* ui = EmbeddedAdsUI::Place(
        *root, {{"AdBoard_A", {-3.0f, 2.0f}}, {"AdBoard_B", {0.0f, 2.0f}}, {"AdBoard_C", {3.0f, 2.0f}}});
    const std::vector<Platform::AdvertyInPlayUnit*> units = ui->InPlayUnits();
    ASSERT_EQ(units.size(), 3u);
    for (Platform::AdvertyInPlayUnit* unit : units)
        EXPECT_EQ(unit->Renderer()->Sprite(), "") << "not before the start";
    engine.Tick(0.1f);
    EXPECT_EQ(units[0]->Renderer()->Sprite(), "AdBoard_A");
    EXPECT_EQ(units[1]->Renderer()->Sprite(), "AdBoard_B");
    EXPECT_EQ(units[2]->Renderer()->Sprite(), "AdBoard_C");
    EXPECT_FLOAT_EQ(units[2]->Object().GetTransform().LocalPosition().x, 3.0f);
}

TEST(EmbeddedAdsUITest, AUnitWithoutASpriteOrGoneBeforeTheStartIsLeftAlone) {
    Platform::Engine engine;
    Platform::SceneObject* root = Platform::SceneObject::Create("Court");
    auto addUnit = [root](const char* name, const char* sprite) {
        Platform::SceneObject* object = root->CreateChild(name);
        object->AddBehaviour<Platform::SpriteRenderer>()->SetSprite(sprite);
        return object->AddBehaviour<Platform::AdvertyInPlayUnit>();
    };
    Platform::AdvertyInPlayUnit* gone = addUnit("Gone", "scene");
    Platform::AdvertyInPlayUnit* kept = addUnit("Kept", "scene");
    Platform::AdvertyInPlayUnit* extra = addUnit("Extra", "scene");
    // The surfaces' holder waits inactive (not started) while one unit is destroyed.
    Platform::SceneObject* holder = root->CreateChild("EmbeddedAdsUI");
    // Made inactive first, so that the behaviour added next can't start on the tick that follows
    // the destroy.
    holder->SetActive(false);
    // Three units against two sprites: index 0 pairs gone with "one", index 1 pairs kept with
    // "two", and index 2 has no sprite.
    holder->AddBehaviour<EmbeddedAdsUI>()->SetUnits({gone, kept, extra}, {"one", "two"});
    // The holder was given this unit, so its start must step over the entry without shifting the
    // rest; a shift would give kept "one".
    Platform::SceneObject::Destroy(&gone->Object());
    engine.Tick(0.1f);
    holder->SetActive(true);
    engine.Tick(0.1f);
    EXPECT_EQ(kept->Renderer()->Sprite(), "two") << "by position, not by what is left";
    EXPECT_EQ(extra->Renderer()->Sprite(), "scene") << "no default sprite for it";
}

}  // namespace
}  // namespace Tessaly::Swishvale::Infrastructure::Services::Ads
