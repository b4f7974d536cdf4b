// The store's menu in the lobby's store overlay: opening the overlay shows the gem and the
// gold screens with the catalogue's packs; closing it hides them and their cards go.

#include <gtest/gtest.h>

#include <string>

#include "StoreMenuCurrencyTestSupport.h"
#include "lobby/presentation/LobbySceneTestSupport.h"
#include "store/presentation/StoreMenu.h"

namespace Tessaly::Swishvale::Store::Testing {
namespace {

constexpr const char* MENU = "LobbyView/StoreBackgroundContainer/StoreMenu";

class StoreMenuTest : public Lobby::Testing::LobbySceneFixture {
protected:
    StoreMenuTest() { SellPacks(GEM_PACKS, GOLD_PACKS); }

    // The lobby view's store menu (found while the overlay is closed too).
    static StoreMenu* Menu() { return dynamic_cast<StoreMenu*>(View().StoreMenu()); }
    static bool CardShown(const std::string& screen, const std::string& id) {
        return Shown(std::string(MENU) + "/" + screen + "/ProductContainer/" + id + "/BtnPurchase");
    }
};

TEST_F(StoreMenuTest, OpeningTheStoreShowsTheGemAndGoldScreensAndClosingItHidesThem) {
    LoadLobby();
    StoreMenu* menu = Menu();
    ASSERT_NE(menu, nullptr) << "the lobby's store overlay holds the store's menu";
    EXPECT_FALSE(menu->GemScreenUI()->Visible());
    EXPECT_FALSE(menu->GoldScreenUI()->Visible());

    Lobby().ShowStore();
    engine.Tick(FRAME);
    EXPECT_TRUE(menu->GemScreenUI()->Visible());
    EXPECT_TRUE(menu->GoldScreenUI()->Visible());
    EXPECT_EQ(menu->GemScreenUI()->Cards().size(), GEM_PACKS.size());
    EXPECT_EQ(menu->GoldScreenUI()->Cards().size(), GOLD_PACKS.size());
    EXPECT_TRUE(CardShown("StoreMenuScreenGemUI", "gem_pack_2"));
    EXPECT_TRUE(CardShown("StoreMenuScreenGoldUI", "gold_pack_6"));

    Lobby().HideStore();
    engine.Tick(FRAME);
    EXPECT_FALSE(menu->GemScreenUI()->Visible());
    EXPECT_FALSE(menu->GoldScreenUI()->Visible());
    EXPECT_TRUE(menu->GemScreenUI()->Cards().empty());
    EXPECT_FALSE(CardShown("StoreMenuScreenGemUI", "gem_pack_2"));

    // A tab switch closes the overlay too.
    Lobby().ShowStore();
    Lobby().ChangeLobbyMenu(Lobby::LobbyMenu::Home);
    engine.Tick(FRAME);
    EXPECT_FALSE(menu->GemScreenUI()->Visible());
}

}  // namespace
}  // namespace Tessaly::Swishvale::Store::Testing
