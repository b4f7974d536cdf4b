// The views' currency and level calls reach their managers in the app manager container.

#include <gtest/gtest.h>

#include "app/AppManagerContainer.h"
#include "app/ContainerTestSupport.h"
#include "app/RepositoryContainer.h"
#include "framework/core/KMissing.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/data/CurrencyDataRepository.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "ui/views/ViewsNeighbours.h"

namespace Tessaly::UI::Views {
namespace {

using Swishvale::App::AppManagerSlot;

// Walks one currency manager through balance reads, change events and a flip request, then empties
// its slot. The order counts: the missing line is first shown to be absent while the manager is
// there, so the single line counted at the end can only come from the last balance read.
TEST(ViewsNeighboursTest, BalancesTheirEventsAndTheFlipRequestsAreTheCurrencyManagers) {
    Platform::Engine engine;
    Tessaly::Testing::ContainerTestFolders folders;
    Platform::LogCapture log;
    auto* managers = Platform::SceneObject::Create("AppManagerContainer")
                         ->AddBehaviour<Swishvale::App::AppManagerContainer>();
    managers->Init();
    Swishvale::App::RepositoryContainer::Instance().Init();
    // The balances come from the loaded currency data, so the load has to precede the first
    // Balance call; with the fresh test folders it gives 500 coins and 20 gems.
    Swishvale::App::RepositoryContainer::Instance().Currency()->Load();
    auto* currency = managers->Get<AppManagerSlot::Currency>();
    ViewsNeighbours& neighbours = ViewsNeighbours::Current();

    EXPECT_EQ(neighbours.Balance(AnimationCurrencyType::Coin), 500);
    EXPECT_EQ(neighbours.Balance(AnimationCurrencyType::Gem), 20);

    struct Owner : Platform::Trackable {
    } bar;
    const Platform::Trackable* owner = &bar;
    int coinChanges = 0, gemChanges = 0;
    // Declared after the owner and the counters, so these are destroyed first, while everything
    // the handlers refer to still exists.
    Platform::Subscriptions coinSubscriptions, gemSubscriptions;
    neighbours.AddBalanceChanged(AnimationCurrencyType::Coin, coinSubscriptions, owner,
                                 [&] { ++coinChanges; });
    neighbours.AddBalanceChanged(AnimationCurrencyType::Gem, gemSubscriptions, owner, [&] { ++gemChanges; });
    // The increase raises the coin event alone and the refresh raises both: coins count 1 + 1 = 2,
    // gems 0 + 1 = 1. Once the coin subscriptions are cleared, the second refresh moves only the
    // gem count, to 2.
    currency->IncreaseCoin(1);
    currency->RefreshCurrencyUI();
    EXPECT_EQ(coinChanges, 2);
    EXPECT_EQ(gemChanges, 1);
    coinSubscriptions.Clear();
    currency->RefreshCurrencyUI();
    EXPECT_EQ(coinChanges, 2);
    EXPECT_EQ(gemChanges, 2);

    int flips = 0;
    currency->OnRequestPlayGemBarUIFlipAnimationEvent.Add(
        [&](Core::KEventSender, const Core::KEventArgs&) { ++flips; });
    neighbours.RequestBarFlipAnimation(AnimationCurrencyType::Gem);
    EXPECT_EQ(flips, 1);
    EXPECT_EQ(Core::MissingLine::Count(log, "ViewsNeighbours", "CurrencyManager (Coin)"), 0);

    // An emptied slot has to give no value at all, which a view can tell apart from a balance of
    // 0.
    managers->Set<AppManagerSlot::Currency>(nullptr);
    EXPECT_EQ(neighbours.Balance(AnimationCurrencyType::Coin), std::nullopt);
    EXPECT_EQ(Core::MissingLine::Count(log, "ViewsNeighbours", "CurrencyManager (Coin)"), 1);
}

TEST(ViewsNeighboursTest, TheLevelIsTheLevelManagers) {
    Platform::Engine engine;
    Tessaly::Testing::ContainerTestFolders folders;
    Platform::LogCapture log;
    auto* managers = Platform::SceneObject::Create("AppManagerContainer")
                         ->AddBehaviour<Swishvale::App::AppManagerContainer>();
    managers->Init();
    Swishvale::App::RepositoryContainer::Instance().Init();
    Swishvale::App::RepositoryContainer::Instance().Level()->Load();
    // Set in the live collection without a save, so the level manager has to read this same object
    // for the query to return 7.
    Swishvale::App::RepositoryContainer::Instance().Level()->DataCollection()->PlayerLevelData.Level = 7;

    EXPECT_EQ(ViewsNeighbours::Current().PlayerLevel(), 7);
    managers->Set<AppManagerSlot::Level>(nullptr);
    EXPECT_EQ(ViewsNeighbours::Current().PlayerLevel(), std::nullopt);
    // Two level queries were made, but only the second met the empty slot, hence one line.
    EXPECT_EQ(Core::MissingLine::Count(log, "ViewsNeighbours", "LevelManager (Level)"), 1);
}

}  // namespace
}  // namespace Tessaly::UI::Views
