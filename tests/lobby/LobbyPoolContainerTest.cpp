/*
 * Checks how the lobby's three item pools hand out scene objects, with a bare template standing
 * for every item. Place puts a container with chosen sizes into the active scene, and the tests
 * then take items through its getters. An item counts as taken only while it is active, so the
 * caller's SetActive calls drive the pool.
 */
#include <gtest/gtest.h>

#include "framework/core/KMissing.h"
#include "lobby/application/LobbyPoolContainer.h"
#include "lobby/application/pools/CardBurnSelectionDiscardItemBehaviour.h"
#include "lobby/application/pools/CardBurnSelectionInventoryItemBehaviour.h"
#include "lobby/application/pools/CardSelectionInventoryItemSlotBehaviour.h"
#include "platform/core/Log.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

namespace Tessaly::Swishvale::Lobby {
namespace {

using Platform::SceneObject;

// A lobby-like scene with one item template for every pool.
class LobbyPoolContainerTest : public ::testing::Test {
protected:
    static constexpr const char* ITEM = "LobbyPoolTestItem";

    // The template list is shared beyond the fixture, so the destructor takes the name out again
    // for the next test.
    LobbyPoolContainerTest() {
        Platform::ObjectTemplates::Register(ITEM, [](SceneObject&) {});
    }
    ~LobbyPoolContainerTest() override { Platform::ObjectTemplates::Unregister(ITEM); }

    // Only the card selection pool varies. The burn inventory pool starts with one item and may
    // grow, and the discard pool has one item and may not.
    LobbyPoolContainer* Place(int cardSelectionSlots, bool cardSelectionGrows) {
        LobbyPoolContainer::PoolSettings settings;
        settings.CardSelectionInventoryItemSlot = {ITEM, cardSelectionSlots, cardSelectionGrows};
        settings.CardBurnSelectionInventoryItem = {ITEM, 1, true};
        settings.CardBurnSelectionDiscardItem = {ITEM, 1, false};
        return LobbyPoolContainer::Place(*engine.Scenes().ActiveScene(), settings);
    }

    Platform::Engine engine;
};

// Two slots without growth give two items and then null, with the pool still at 2. The burn
// inventory pool starts at 1, and a second request while the first item is active makes it 2.
TEST_F(LobbyPoolContainerTest, AFullPoolThatMayNotGrowHandsOutNoneAndAGrowingOneMakesAnother) {
    LobbyPoolContainer* pools = Place(2, false);
    ASSERT_EQ(LobbyPoolContainer::Instance(), pools);
    ASSERT_NE(pools->CardSelectionInventoryItemSlot(), nullptr);
    for (int i = 0; i < 2; ++i) {
        SceneObject* slot = pools->GetCardSelectionMenuInventoryItem();
        ASSERT_NE(slot, nullptr);
        EXPECT_FALSE(slot->ActiveInHierarchy()) << "the list activates what it takes";
        // Without this the slot would still be free and the next request could return the same
        // one.
        slot->SetActive(true);
    }
    EXPECT_EQ(pools->GetCardSelectionMenuInventoryItem(), nullptr);
    EXPECT_EQ(pools->CardSelectionInventoryItemSlot()->PooledObjects().size(), 2u);

    SceneObject* burn = pools->GetCardBurnMenuInventoryItem();
    ASSERT_NE(burn, nullptr);
    burn->SetActive(true);
    EXPECT_NE(pools->GetCardBurnMenuInventoryItem(), nullptr) << "the inventory pool grows";
    EXPECT_EQ(pools->CardBurnSelectionInventoryItem()->PooledObjects().size(), 2u);
    SceneObject* discard = pools->GetCardBurnMenuDiscardItem();
    ASSERT_NE(discard, nullptr);
    discard->SetActive(true);
    EXPECT_EQ(pools->GetCardBurnMenuDiscardItem(), nullptr);
    discard->SetActive(false);
    EXPECT_EQ(pools->GetCardBurnMenuDiscardItem(), discard) << "given back by deactivating it";
}

TEST_F(LobbyPoolContainerTest, ASecondContainerDestroysItselfAndTheFirstStaysTheInstance) {
    LobbyPoolContainer* first = Place(1, false);
    LobbyPoolContainer* second = Place(1, false);
    EXPECT_TRUE(second->Object().IsPendingDestroy());
    // The second container is only marked until the tick; afterwards the first must still be the
    // instance and still hand out items.
    engine.Tick(0.1f);
    EXPECT_EQ(LobbyPoolContainer::Instance(), first);
    EXPECT_NE(first->GetCardSelectionMenuInventoryItem(), nullptr);
}

TEST_F(LobbyPoolContainerTest, APoolWithoutATemplateIsNotMadeAndHandsOutNone) {
    LobbyPoolContainer* pools = LobbyPoolContainer::Place(*engine.Scenes().ActiveScene(), {});
    // Capturing starts after Place, so the one line counted comes from asking for an item and not
    // from building the container.
    Platform::LogCapture log;
    EXPECT_EQ(pools->CardSelectionInventoryItemSlot(), nullptr);
    EXPECT_EQ(pools->GetCardSelectionMenuInventoryItem(), nullptr);
    EXPECT_EQ(Core::MissingLine::Count(log, "LobbyPoolContainer", "CardSelectionInventoryItemSlotBehaviour"),
              1);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Lobby
