/*
 * Plays the card-burn screen through its controller and checks that cells, pile, picks and pools
 * agree. SetUp puts the burn config in place, adds the managers, places the pools for two
 * registered templates and creates the controller over a hidden view. Each test then calls Show,
 * after which taps on grid cells move copies to the pile and taps on pile copies move them back.
 * The burn manager holds the picks, while the two containers show them with pooled objects. Cells
 * stand in the grid only while the screen is open, so the lookups by card rely on a Show before
 * them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "backend/titledata/PlayFabTitleDataStore.h"
#include "cards/application/CardBurnManager.h"
#include "cards/application/CardManager.h"
#include "cards/presentation/CardBurnDiscardMenuItem.h"
#include "cards/presentation/CardBurnDiscardMenuItemContainerUI.h"
#include "cards/presentation/CardBurnMenuController.h"
#include "cards/presentation/CardBurnMenuItem.h"
#include "cards/presentation/CardBurnMenuView.h"
#include "cards/presentation/CardBurnSelectionMenuItemContainerUI.h"
#include "framework/utilities/KHtmlColor.h"
#include "lobby/ProgressionTestSupport.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/LobbyPoolContainer.h"
#include "lobby/application/StatsManager.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "lobby/application/pools/CardBurnSelectionDiscardItemBehaviour.h"
#include "lobby/application/pools/CardBurnSelectionInventoryItemBehaviour.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/json/EnumNames.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "ui/controls/KButton.h"
#include "ui/mvc/MvcFactory.h"

// The card-burn grid and pile inside the burn screen, over the lobby's pools, for a player at
// level 6 with the shipped cards (3 CleanShot, 3 SlowMo, 2 Multiplier2x) and coins for any pick.
namespace Tessaly::Swishvale::Testing {
namespace {

using Cards::CardBurnDiscardMenuItem;
using Cards::CardBurnMenuItem;
using Common::CardId;
using Platform::SceneObject;

class CardBurnListsTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        AddServicesWithAnalytics();
        LoadRepositories();
        // The config is in place before the managers are added. Its unlock level of 6 equals the
        // player level written below, so the two numbers belong together.
        auto config = std::make_shared<Backend::PlayFabCardBurnConfigData>();
        config->UnlockLevel = 6;
        config->PriceConfig = Backend::PlayFabCardBurnConfig{"GO", 20, 60, 200};
        config->RewardConfig = Backend::PlayFabCardBurnConfig{"GM", 1, 3, 10};
        Backend::PlayFabTitleDataStore::PlayFabCardBurnConfigTitleData = std::move(config);
        App::RepositoryContainer::Instance()
            .Get<App::RepositorySlot::Level>()
            ->DataCollection()
            ->PlayerLevelData.Level = 6;
        currency = Add<App::AppManagerSlot::Currency>();
        Add<App::AppManagerSlot::Level>();
        Add<App::AppManagerSlot::Stats>();
        Add<App::AppManagerSlot::Card>();
        burn = Add<App::AppManagerSlot::CardBurn>();
        currency->UpdateCoin(1000);

        Platform::Scene& scene = *engine.Scenes().ActiveScene();
        // The pool settings refer to the templates by name, so both are registered before the
        // pools are placed.
        CardBurnMenuItem::TEMPLATE.Register();
        CardBurnDiscardMenuItem::TEMPLATE.Register();
        Lobby::LobbyPoolContainer::PoolSettings pools;
        pools.CardBurnSelectionInventoryItem = {CardBurnMenuItem::TEMPLATE.Name, 12, true};
        pools.CardBurnSelectionDiscardItem = {CardBurnDiscardMenuItem::TEMPLATE.Name, 12, true};
        poolContainer = Lobby::LobbyPoolContainer::Place(scene, pools);
        const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
        view = factory.PlaceView<Cards::CardBurnMenuView>(scene);
        view->Object().SetActive(false);
        controller = factory.CreateController<Cards::CardBurnMenuController>(
            factory.CreateModel<Cards::CardBurnMenuModel>(), view);
        Run(0.1);
    }
    void TearDown() override {
        // The controller member outlives TearDown, since members are destroyed with the fixture,
        // so it is shut down here, before the base class takes its own part down.
        controller->DeInit();
        ProgressionTest::TearDown();
    }

    Cards::CardBurnSelectionMenuItemContainerUI& Grid() const {
        return *view->CardBurnSelectionItemContainerUI();
    }
    Cards::CardBurnDiscardMenuItemContainerUI& Pile() const {
        return *view->CardBurnDiscardItemContainerUI();
    }
    // A cell is found by its object name under the grid's container, and the result is null when
    // no such child is there, as after Hide. Tap and the tests use the result directly, so they
    // need an open screen.
    CardBurnMenuItem* Cell(CardId id) const {
        SceneObject* object = Grid().CardContainer()->FindChild(CardBurnMenuItem::ObjectName(id));
        return object != nullptr ? object->Get<CardBurnMenuItem>() : nullptr;
    }
    // A tap on the cell's card button, and its press delay.
    void Tap(CardId id) {
        Cell(id)->References().BtnCard->Button()->Click();
        Run(0.2);
    }
    void TapCopy(CardBurnDiscardMenuItem* copy, int times = 1) {
        // The clicks follow one another without a tick between them, so times = 2 puts both inside
        // the same press delay.
        for (int i = 0; i < times; ++i) copy->References().BtnCard->Button()->Click();
        Run(0.2);
    }
    static std::string CountHex(CardBurnMenuItem& cell) {
        // The colour is read from the Face child of TxtCount. In these tests #70DE54 goes with
        // copies left to pick and #E7524C with none left.
        SceneObject* face = cell.References().InfoContainer->FindChild("TxtCount")->FindChild("Face");
        return "#" + Utilities::KHtmlColor::ToHexRGB(face->Get<Platform::Text>()->GetColor());
    }
    static bool Interactable(CardBurnMenuItem& cell) {
        return cell.References().BtnCard->Button()->Interactable();
    }

    Application::Managers::CurrencyManager* currency = nullptr;
    Application::Managers::CardBurnManager* burn = nullptr;
    Lobby::LobbyPoolContainer* poolContainer = nullptr;
    Cards::CardBurnMenuView* view = nullptr;
    // The fixture owns the controller alone; the raw pointers above refer to objects kept
    // elsewhere.
    std::unique_ptr<Cards::CardBurnMenuController> controller;
};

TEST_F(CardBurnListsTest, TheGridShowsEveryCardWithItsCopiesLockAndColours) {
    controller->Show();
    std::vector<std::string> names;
    for (CardBurnMenuItem* cell : Grid().CardBurnMenuItemList()) names.push_back(cell->Object().Name());
    // The lists are compared whole, so order counts as well as presence. The three cells looked at
    // below stand for three states: CleanShot owned, Gravity unlocked but without a copy, Magnet
    // still locked.
    EXPECT_EQ(names, (std::vector<std::string>{
                         "CardBurnItem_CleanShot", "CardBurnItem_SlowMo", "CardBurnItem_Multiplier2x",
                         "CardBurnItem_Pistons", "CardBurnItem_Gravity", "CardBurnItem_Locked3Pts",
                         "CardBurnItem_ClutchPlus10", "CardBurnItem_FreeZone", "CardBurnItem_DrDiet",
                         "CardBurnItem_XLarge", "CardBurnItem_BlindTest", "CardBurnItem_Magnet"}));
    CardBurnMenuItem& owned = *Cell(CardId::CleanShot);
    EXPECT_EQ(CountHex(owned), "#70DE54");
    EXPECT_TRUE(Interactable(owned));
    EXPECT_FALSE(owned.References().DeactiveContainer->ActiveSelf());
    CardBurnMenuItem& none = *Cell(CardId::Gravity);
    EXPECT_EQ(CountHex(none), "#E7524C");
    EXPECT_TRUE(none.References().DeactiveContainer->ActiveSelf()) << "dimmed";
    EXPECT_TRUE(none.References().InfoContainer->ActiveSelf());
    EXPECT_FALSE(Interactable(none));
    CardBurnMenuItem& locked = *Cell(CardId::Magnet);
    EXPECT_TRUE(locked.References().LockContainer->ActiveSelf());
    EXPECT_FALSE(locked.References().InfoContainer->ActiveSelf()) << "a lock without its count";
    EXPECT_FALSE(Interactable(locked));
    EXPECT_TRUE(view->References().InfoContainer->ActiveSelf());
}

TEST_F(CardBurnListsTest, PicksPileUpAtSmallAnglesAndACopyTappedTwicePutsBackOne) {
    controller->Show();
    Tap(CardId::Multiplier2x);
    Tap(CardId::Multiplier2x);
    // The player holds two copies, so the second tap takes the last one: the count changes colour
    // and the cell stops taking taps.
    CardBurnMenuItem& pair = *Cell(CardId::Multiplier2x);
    EXPECT_EQ(CountHex(pair), "#E7524C");
    EXPECT_FALSE(Interactable(pair)) << "every copy picked";
    ASSERT_EQ(Pile().CardBurnDiscardItemList().size(), 2u);
    for (CardBurnDiscardMenuItem* copy : Pile().CardBurnDiscardItemList()) {
        // Placement is checked by its bounds, not by exact values: at most 30 to either side on
        // each axis and at most 30 of rotation either way.
        const Platform::Transform& area = copy->References().ClickArea->GetTransform();
        EXPECT_LE(std::abs(area.LocalPosition().x), 30.0f);
        EXPECT_LE(std::abs(area.LocalPosition().y), 30.0f);
        EXPECT_LE(std::abs(area.Rotation()), 30.0f);
    }
    EXPECT_TRUE(view->References().BurnContainer->ActiveSelf());

    // The copy's pointer is taken once, before the first click, so both clicks go to the same copy
    // even if the list changes in between.
    TapCopy(Pile().CardBurnDiscardItemList()[0], 2);
    EXPECT_EQ(Pile().CardBurnDiscardItemList().size(), 1u) << "one copy back, however often it was tapped";
    // Only Multiplier2x was picked, so entry 0 is its entry: two picked less one put back leaves
    // 1.
    EXPECT_EQ(burn->SelectedCardBurnItemDataList()[0].CardCount, 1);
    EXPECT_EQ(CountHex(pair), "#70DE54");
    EXPECT_TRUE(Interactable(pair));
}

TEST_F(CardBurnListsTest, EveryOpeningStartsAfreshFromThePoolsWithAnEmptyPile) {
    controller->Show();
    Tap(CardId::CleanShot);
    Tap(CardId::SlowMo);
    // Both pools are counted with two copies in the pile, more than the second opening will need,
    // so reopening has no reason to make new objects.
    const std::size_t pooled = poolContainer->CardBurnSelectionInventoryItem()->PooledObjects().size() +
                               poolContainer->CardBurnSelectionDiscardItem()->PooledObjects().size();
    // No tick runs between Hide and the checks, so the picks and the cells must be gone by the
    // time the call returns.
    controller->Hide();
    EXPECT_TRUE(burn->SelectedCardBurnItemDataList().empty()) << "closing drops the picks";
    EXPECT_EQ(Grid().CardContainer()->ChildCount(), 0u) << "the cells went back to their pool";

    controller->Show();
    std::set<std::string> names;
    for (CardBurnMenuItem* cell : Grid().CardBurnMenuItemList()) names.insert(cell->Object().Name());
    // The set folds equal names, so 12 means twelve different cards, and the child count of 12
    // rules out cells left over from the first opening.
    EXPECT_EQ(names.size(), 12u) << "each card once";
    EXPECT_EQ(Grid().CardContainer()->ChildCount(), 12u);
    EXPECT_TRUE(Pile().CardBurnDiscardItemList().empty());
    // The first opening took one of the three copies, so a count carried over would read 2 here.
    EXPECT_EQ(burn->CardBurnItemDataList()[0].CardCount, 3) << "fresh counts";
    Tap(CardId::CleanShot);
    // The cells are reused objects: a click handler left on one from the first opening would add a
    // second copy for this single tap.
    EXPECT_EQ(Pile().CardBurnDiscardItemList().size(), 1u) << "one tap, one copy";
    EXPECT_EQ(poolContainer->CardBurnSelectionInventoryItem()->PooledObjects().size() +
                  poolContainer->CardBurnSelectionDiscardItem()->PooledObjects().size(),
              pooled)
        << "no new objects";
}

TEST_F(CardBurnListsTest, WhileABurnIsAskedForNothingCanBePickedPutBackOrClosed) {
    // The switch is static and outlives the test, so it is set before the burn is clicked and
    // turned off again at the end for the tests that follow.
    Platform::BackendClient::SetNoAnswer(true);
    controller->Show();
    Tap(CardId::CleanShot);
    view->References().BtnBurn->Button()->Click();
    // The wait covers the press delay. After it the request is out and unanswered, the state in
    // which the next checks must hold.
    Run(0.2);
    EXPECT_TRUE(view->References().WaitingResponse->ActiveSelf());
    EXPECT_FALSE(view->References().BtnHide->Object().ActiveSelf()) << "no close";
    EXPECT_FALSE(Interactable(*Cell(CardId::SlowMo))) << "no pick";
    EXPECT_FALSE(Pile().CardBurnDiscardItemList()[0]->References().BtnCard->Button()->Interactable())
        << "no put-back";
    EXPECT_FALSE(view->References().BtnBurn->Button()->Interactable()) << "no second request";

    // The one try times out: ready again with the pile kept.
    Run(6.0);
    EXPECT_FALSE(view->References().WaitingResponse->ActiveSelf());
    EXPECT_TRUE(view->References().BtnHide->Object().ActiveSelf());
    EXPECT_TRUE(Interactable(*Cell(CardId::SlowMo)));
    // Making the grid tappable again has to go by each card's copies: SlowMo comes back, while
    // Gravity, with none, must not.
    EXPECT_FALSE(Interactable(*Cell(CardId::Gravity))) << "an unowned card stays untappable";
    EXPECT_EQ(Pile().CardBurnDiscardItemList().size(), 1u);
    EXPECT_EQ(FunctionCalls().size(), 1u) << "one try only";
    // The checks above are EXPECTs, which do not end the test, so a failed one still lets this
    // line run.
    Platform::BackendClient::SetNoAnswer(false);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
