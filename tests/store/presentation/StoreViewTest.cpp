// The store menu in the lobby's store overlay: the row of screens it shows and hides, the hide
// button only on the match end, the snap to a screen, the refresh after a purchase, the
// card-pack screen's visibility, and the snap request's way to the open store.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "StoreMenuTestSupport.h"
#include "app/AppController.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/RectTransform.h"
#include "store/application/purchase/PurchaseManager.h"
#include "store/presentation/StoreHelper.h"
#include "store/presentation/box/StoreMenuScreenBoxUI.h"
#include "store/presentation/cardpack/StoreMenuScreenCharacterCardPackUI.h"
#include "store/presentation/currency/StoreMenuScreenGemUI.h"
#include "store/presentation/currency/StoreMenuScreenGoldUI.h"
#include "store/presentation/offer/StoreMenuScreenOfferUI.h"
#include "store/presentation/seasonpass/StoreMenuScreenSeasonPassUI.h"
#include "ui/controls/KScrollRect.h"

namespace Tessaly::Swishvale::Store::Testing {
namespace {

// Opens, scrolls, refreshes and closes the store in the lobby and checks what becomes of its row
// of screens. Scrolling is measured in two ways: LeftEdgeInView tells where a screen has come to
// rest, and ContentX shows that the row has not moved at all. Snap requests go through StoreHelper
// rather than to the view, so they take effect only with the app in a fitting state, the store
// open and the wanted screen visible. The tests therefore set the app state themselves, and run
// the engine for longer than the one-second scroll before they judge the result.
class StoreViewTest : public StoreMenuLobbyTest {
protected:
    // The screen's left edge, in the scroll view's units from the view's left edge.
    static float LeftEdgeInView(const Platform::Behaviour& screen) {
        // Goes through world space because the screen and the scroll view have different parents.
        // The value falls as the screen moves left, and above 1920 the screen lies beyond the
        // right edge.
        const Platform::Transform& view = Store()->ScrollRect()->GetTransform();
        const Platform::Vec3 world = screen.Object().GetTransform().Position();
        return view.WorldToLocal({world.x, world.y}).x;
    }
    // The tests compare this exactly, without a tolerance, because a refused snap must not shift
    // the row even slightly.
    static float ContentX() { return Store()->ScrollRect()->Content()->AnchoredPosition().x; }
};

TEST_F(StoreViewTest, OpeningTheStoreShowsItsScreensAndClosingItHidesThemAndPutsTheRowBack) {
    ConfigurePacks(true);
    LoadLobby();
    ASSERT_NE(Store(), nullptr) << "the lobby's store backdrop holds the store menu";
    // The view exists from the moment the lobby loads; opening the store only makes it visible.
    EXPECT_FALSE(Store()->Visible());

    OpenStore();
    ASSERT_TRUE(Store()->Visible());
    EXPECT_TRUE(Store()->CharacterCardPackScreenUI()->Visible());
    EXPECT_TRUE(Store()->BoxScreenUI()->Visible());
    EXPECT_TRUE(Store()->GemScreenUI()->Visible());
    EXPECT_TRUE(Store()->GoldScreenUI()->Visible());
    // Three cards on each of these screens match the three packs and three boxes the fixture
    // sells. The pack cards also need ConfigurePacks(true).
    EXPECT_EQ(Store()->CharacterCardPackScreenUI()->Cards().size(), 3u);
    EXPECT_EQ(Store()->BoxScreenUI()->Cards().size(), 3u);
    EXPECT_EQ(Store()->GemScreenUI()->Cards().size(), GEM_PACKS.size());
    EXPECT_NE(At("StoreMenuScreenBoxUI/ProductContainer/StoreRareBox/Btn_Purchase"), nullptr);
    EXPECT_NE(At("StoreMenuScreenCharacterCardPackUI/ProductContainer/pack_rare/Btn_Info"), nullptr);
    EXPECT_FALSE(Store()->HideContainer()->ActiveSelf()) << "the lobby's store has no hide button";
    // Without the player's offers and a season record those two screens stay out of the row.
    EXPECT_FALSE(Store()->OfferScreenUI()->Visible());
    EXPECT_FALSE(Store()->SeasonPassScreenUI()->Visible());
    EXPECT_TRUE(SkipLines("StoreView").empty());

    // Moves the row by hand, so that closing the store has something to put back.
    Store()->ScrollRect()->Content()->SetAnchoredPosition({-900.0f, 0.0f});
    Lobby().HideStore();
    engine.Tick(FRAME);
    EXPECT_FALSE(Store()->Visible());
    EXPECT_FALSE(Store()->BoxScreenUI()->Visible());
    EXPECT_FALSE(Store()->GemScreenUI()->Visible());
    EXPECT_FALSE(Store()->OfferScreenUI()->Visible());
    EXPECT_TRUE(Store()->BoxScreenUI()->Cards().empty());
    EXPECT_TRUE(Store()->CharacterCardPackScreenUI()->Cards().empty());
    // The row's resting position after closing is (1, 1, 1), not the origin, so all three axes are
    // checked.
    const Platform::Vec3 row = Store()->LayoutGroup()->Object().GetTransform().LocalPosition();
    EXPECT_EQ(row.x, 1.0f);
    EXPECT_EQ(row.y, 1.0f);
    EXPECT_EQ(row.z, 1.0f);

    // A tab switch closes it too.
    OpenStore();
    // HideStore is not called here; changing the menu has to close the store by itself.
    Lobby().ChangeLobbyMenu(Lobby::LobbyMenu::Home);
    engine.Tick(FRAME);
    EXPECT_FALSE(Store()->Visible());
    // Counted at the end, so it covers both openings and both ways of closing.
    EXPECT_EQ(Skips("StoreController"), 0);
}

TEST_F(StoreViewTest, WithNoCardPackEnabledTheCardPackScreenStaysHidden) {
    ConfigurePacks(false);
    LoadLobby();
    // In the Lobby state a snap request is let through, which leaves the hidden screen as the only
    // reason for the row to stay put.
    appController->SetActiveAppState(App::AppState::Lobby);
    OpenStore();
    EXPECT_FALSE(Store()->CharacterCardPackScreenUI()->Visible());
    EXPECT_TRUE(Store()->BoxScreenUI()->Visible());

    // A snap to the hidden screen leaves the row where it is.
    const float before = ContentX();
    StoreHelper::StoreMenuSnapRequest(StoreProductType::CharacterPack);
    engine.RunFor(1.2, FRAME);
    EXPECT_EQ(ContentX(), before);
}

TEST_F(StoreViewTest, AGoldSnapScrollsInOneSecondUntilTheGoldScreenSitsThePaddingFromTheEdge) {
    ConfigurePacks(true);
    LoadLobby();
    appController->SetActiveAppState(App::AppState::Lobby);
    OpenStore();
    const Platform::Padding padding = Store()->LayoutGroup()->GetPadding();
    // The target is the sum of the left and right padding, not the left one alone; with 20 on each
    // side the screen would stop at 40.
    const float expected = padding.left + padding.right;
    // Makes sure there is a distance to scroll, since otherwise the arrival check below could pass
    // without any movement.
    EXPECT_GT(LeftEdgeInView(*Store()->GoldScreenUI()), 1920.0f) << "the gold screen starts off the view";

    StoreHelper::StoreMenuSnapRequest(StoreProductType::Gold);
    engine.RunFor(0.5, FRAME);
    // The margin of 1 is wider than the tolerance of 0.5 used on arrival, so a row that has
    // already arrived fails here.
    EXPECT_GT(LeftEdgeInView(*Store()->GoldScreenUI()), expected + 1.0f) << "still on its way at half time";
    // Together with the first half second this makes 1.1 seconds, just past the end of the scroll.
    engine.RunFor(0.6, FRAME);
    EXPECT_NEAR(LeftEdgeInView(*Store()->GoldScreenUI()), expected, 0.5f);

    // This snap starts from where the gold one ended, so the resting place must not depend on
    // where the row was before.
    StoreHelper::StoreMenuSnapRequest(StoreProductType::Box);
    engine.RunFor(1.1, FRAME);
    EXPECT_NEAR(LeftEdgeInView(*Store()->BoxScreenUI()), expected, 0.5f);
}

TEST_F(StoreViewTest, ASnapOutsideTheLobbyAndTheMatchOrWithTheStoreClosedChangesNothing) {
    ConfigurePacks(true);
    LoadLobby();
    OpenStore();
    const float before = ContentX();
    // The store is open and the gold screen visible throughout, so the app state alone must stop
    // the scroll. One starting value serves all three rounds because none of them may move the
    // row.
    for (App::AppState state : {App::AppState::Tutorial, App::AppState::Training, App::AppState::Game}) {
        appController->SetActiveAppState(state);
        StoreHelper::StoreMenuSnapRequest(StoreProductType::Gold);
        engine.RunFor(1.1, FRAME);
        EXPECT_EQ(ContentX(), before) << static_cast<int>(state);
    }
    appController->SetActiveAppState(App::AppState::Lobby);
    Lobby().HideStore();
    // Closing puts the row back, so the position is read afresh here instead of reusing the one
    // from before the loop.
    const float closed = ContentX();
    StoreHelper::StoreMenuSnapRequest(StoreProductType::Gold);
    engine.RunFor(1.1, FRAME);
    EXPECT_EQ(ContentX(), closed) << "a closed store does not scroll";
    // The offer and season pass screens hidden (no offers, no season record): no scroll.
    OpenStore();
    engine.RunFor(1.1, FRAME);  // the row settles at its start
    const float open = ContentX();
    // Both requests are made without a frame between them, and each must leave its own log line.
    StoreHelper::StoreMenuSnapRequest(StoreProductType::Offer);
    StoreHelper::StoreMenuSnapRequest(StoreProductType::SeasonPass);
    engine.RunFor(1.1, FRAME);
    EXPECT_EQ(ContentX(), open);
    // An unmoved row alone would not tell a refused snap from a request that never reached the
    // store; the log lines do.
    EXPECT_TRUE(log.Contains("SnapToScreenUI: the Offer screen is hidden, not scrolled"));
    EXPECT_TRUE(log.Contains("SnapToScreenUI: the SeasonPass screen is hidden, not scrolled"));
    EXPECT_TRUE(SkipLines("StoreView").empty());
    // No check follows this call; the test only needs it to return without trouble when there is
    // no match end.
    StoreHelper::HideLastChanceUI();  // no match end: nothing
}

TEST_F(StoreViewTest, APurchaseRebuildsTheScreensThatRebuildAndLeavesTheBoxAndCardPackCards) {
    ConfigurePacks(true);
    LoadLobby();
    OpenStore();
    // These are copies of the card lists, so they keep the old pointers when the screens rebuild.
    // The old gem cards may be gone by then, so their addresses are only compared and never
    // followed.
    const auto gemCards = Store()->GemScreenUI()->Cards();
    const auto boxCards = Store()->BoxScreenUI()->Cards();
    const auto packCards = Store()->CharacterCardPackScreenUI()->Cards();
    auto* purchase = App::AppManagerContainer::Find<App::AppManagerSlot::Purchase>();
    ASSERT_NE(purchase, nullptr);
    // Raises the success event directly, so the refresh is tested without a purchase being made.
    purchase->OnPurchaseSuccessEvent.Raise(purchase,
                                           Application::Managers::PurchaseSuccessEventArgs("gem_pack_2"));
    engine.Tick(FRAME);
    const auto rebuilt = Store()->GemScreenUI()->Cards();
    ASSERT_EQ(rebuilt.size(), gemCards.size());
    for (auto* card : rebuilt)
        EXPECT_EQ(std::count(gemCards.begin(), gemCards.end(), card), 0) << "a new card";
    // Equal lists of pointers mean the very same cards in the same order, not just as many of
    // them.
    EXPECT_EQ(Store()->BoxScreenUI()->Cards(), boxCards);
    EXPECT_EQ(Store()->CharacterCardPackScreenUI()->Cards(), packCards);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Store::Testing
