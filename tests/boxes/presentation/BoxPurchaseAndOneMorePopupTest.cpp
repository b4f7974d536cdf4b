// The contents item's texts, the store box popup (information only or for sale, and its price
// colour), and the one-more free box offer queued behind the free box's reward popup, its
// analytics before the internet test and its advert.

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "BoxPopupTestSupport.h"
#include "backend/data/PlayFabDataStore.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "framework/utilities/KHtmlColor.h"
#include "lobby/application/data/CourtStateDataRepository.h"
#include "platform/sdk/Analytics.h"
#include "store/application/purchase/PurchaseManager.h"

namespace Tessaly::Swishvale::Lobby::Testing {
namespace {

using Common::CardRarity;
using Data::BoxPrizeDropRateConfigData;

// Exercises three box views: the contents item's static text functions, the store box popup and
// the one-more free box offer. The text tests pass hand-built tables straight in, while the popup
// tests first write product, store or free box data into shared static stores and configuration,
// then open the popup and read its scene references. That data has to be in place before the popup
// opens. Calls leaving the popups end in test doubles for purchases and adverts or in the
// analytics log, and a manager absent from its slot shows up as a counted log line.
BoxPrizeDropRateConfigData Table(std::vector<Data::BoxPrizeCurrencyConfigData> currencies, int cards,
                                 std::vector<Data::BoxPrizeCardsDropRateConfigData> rates) {
    BoxPrizeDropRateConfigData table;
    table.CurrencyRewards = std::move(currencies);
    table.CardRewards.TotalCardsCount = cards;
    table.CardRewards.DropRates = std::move(rates);
    return table;
}

// The common rate of 100 is in each table yet never reaches the line. The space after "Rare"
// belongs to the rare part, so {30, 0} gives "%30 Rare " with a trailing space, while {0, 5} gives
// "%5 Epic" with nothing in front.
TEST(BoxContainsInfoUITextTest, TheChanceLineNamesRareFromOneAndEpicAboveZero) {
    struct Case {
        int rare;
        int epic;
        const char* line;
    };
    const Case cases[] = {{30, 5, "%30 Rare %5 Epic"}, {30, 0, "%30 Rare "}, {0, 5, "%5 Epic"}, {0, 0, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rare) + " / " + std::to_string(c.epic));
        const BoxPrizeDropRateConfigData table =
            Table({}, 3, {{CardRarity::Common, 100}, {CardRarity::Rare, c.rare}, {CardRarity::Epic, c.epic}});
        EXPECT_EQ(BoxContainsInfoUI::ChanceLine(table), c.line);
    }
}

// Each currency counts with its upper bound and the cards with their total: 640 + 7 + 11 = 658.
// Without the GM line it is 640 + 11 = 651, and with no currencies the 11 cards remain.
TEST(BoxContainsInfoUITextTest, TheItemCountAddsTheMaximaAndAMissingCurrencyLineCountsNothing) {
    EXPECT_EQ(BoxContainsInfoUI::ItemCount(Table({{"GO", 10, 640}, {"GM", 1, 7}}, 11, {})), 658);
    EXPECT_EQ(BoxContainsInfoUI::ItemCount(Table({{"GO", 10, 640}}, 11, {})), 651);
    EXPECT_EQ(BoxContainsInfoUI::ItemCount(Table({}, 11, {})), 11);
}

class BoxPurchaseInfoPopupTest : public BoxPopupTest {
protected:
    // Stores and BoxProducts are static, so what Sell wrote would carry over into later tests if
    // it were not cleared here.
    void TearDown() override {
        Backend::PlayFabDataStore::Stores.clear();
        Backend::PlayFabDataStore::BoxProducts.clear();
        BoxPopupTest::TearDown();
    }
    // "StoreBox" sold in the store's box section for `price` gems.
    static void Sell(int price) {
        // The product and the store item are tied together by the same id, "StoreBox", which
        // OpenPurchase also uses. The product list is replaced, not extended, so a second call
        // changes the price and leaves one product.
        Backend::BoxStoreProductData product;
        product.ProductId = "StoreBox";
        product.ProductPurchaseType = "GM";
        product.Price = price;
        product.ISOCurrencyCode = "GM";
        product.LocalizedPrice = std::to_string(price);
        Backend::PlayFabDataStore::BoxProducts = {product};
        Platform::PlayFab::StoreItem item;
        item.ItemId = "StoreBox";
        Backend::PlayFabDataStore::SetStore("store_box", {item});
    }
    void OpenPurchase(bool allowPurchase) {
        auto data = std::make_shared<Data::BoxPurchaseInfoPopupData>();
        data->BoxId = "StoreBox";
        data->AllowPurchase = allowPurchase;
        Popups().Show(PopupManager::CreatePopupConfigData(BoxPurchaseInfoPopup::POPUP_NAME, data, true));
        // Runs one frame past the show animation, so the checks and taps that follow meet a fully
        // shown popup.
        Run(Tessaly::UI::PopupFrame::SHOW_LENGTH + FRAME);
    }
    const BoxPurchaseInfoPopup::SceneReferences& Refs() const { return purchase->References(); }
    static std::string Hex(const Platform::Text* text) {
        // Adds the leading "#" so that the result compares directly with the popup's price colour
        // constants.
        return "#" + Utilities::KHtmlColor::ToHexRGB(text->GetColor());
    }
};

// The purchase manager in its slot, recording each purchase asked in place of sending it.
class RecordingPurchases : public Application::Managers::PurchaseManager {
public:
    struct Asked {
        std::string productId;
        std::string purchaseType;
        int price = 0;
    };
    std::vector<Asked> asked;

    // Records the request and raises no event, so the popup stays in its waiting state until the
    // test itself raises the outcome.
    void PurchaseProduct(const std::string& productId, Backend::KStoreProductType,
                         const std::string& productPurchaseType, int price) override {
        asked.push_back({productId, productPurchaseType, price});
    }
};

TEST_F(BoxPurchaseInfoPopupTest, TheBuyButtonBuysThroughThePurchaseManagerAndAFailureEndsTheWait) {
    Start();
    Sell(50);
    // Exactly the price: 50 gems against a cost of 50 must count as enough, so this also covers
    // the boundary.
    currency->UpdateGem(50);
    // The manager goes into its slot before the popup opens, because the popup subscribes to the
    // failure event on opening. Added later, it would miss that subscription and the raised
    // failure would not end the wait.
    auto* purchases = Add<App::AppManagerSlot::Purchase, RecordingPurchases>();
    OpenPurchase(true);
    Tap(Refs().BtnPurchase);
    ASSERT_EQ(purchases->asked.size(), 1u);
    EXPECT_EQ(purchases->asked[0].productId, "StoreBox");
    EXPECT_EQ(purchases->asked[0].purchaseType, "GM");
    EXPECT_EQ(purchases->asked[0].price, 50);
    EXPECT_TRUE(Shown(Refs().WaitingResponse));
    // Zero missing lines means that both the subscription and the purchase found the manager in
    // its slot.
    EXPECT_EQ(Core::MissingLine::Count(log, "BoxPurchaseInfoPopup", "PurchaseManager"), 0);

    Extensions::KExtensions::Raise(purchases->OnPurchaseFailedEvent, nullptr);
    EXPECT_FALSE(Shown(Refs().WaitingResponse)) << "the failure event ends the wait";
    Popups().HideAll();
}

TEST_F(BoxPurchaseInfoPopupTest, InformationOnlyHidesTheButtonsButShowsTheBoxAndItsContents) {
    Start();
    Sell(50);
    OpenPurchase(false);
    ASSERT_TRUE(IsOpen(BoxPurchaseInfoPopup::POPUP_NAME));
    EXPECT_FALSE(Shown(Refs().GoButtonsContainer));
    EXPECT_FALSE(Shown(Refs().WaitingResponse));
    EXPECT_EQ(Refs().ImgBox->Sprite(), "Image_Box_StoreBox_Large");
    // The name and the rarity label are both expected in the hex of the rare box rarity, so one
    // value serves both text checks.
    const std::string hex = Utilities::KRarityColor::GetBoxRarityHex(Common::BoxRarity::Rare, false);
    EXPECT_EQ(TextOf(Refs().TxtBoxName), "<color=" + hex + ">STORE</color> BOX");
    EXPECT_TRUE(Shown(Refs().GoRareContainer));
    EXPECT_FALSE(Shown(Refs().GoCommonContainer));
    EXPECT_EQ(TextOf(Refs().TxtBoxRarityRare), "<color=" + hex + ">RARE</color>");
    EXPECT_TRUE(Shown(&Refs().BoxContainsInfoUI->Object()));
    EXPECT_EQ(TextOf(Refs().TxtItemCount), "9") << "the one table's 9 gold";
}

TEST_F(BoxPurchaseInfoPopupTest, ThePriceIsWhiteWhenTheGemsCoverItElseRedAndTheButtonSaysWhy) {
    Start();
    Sell(50);
    // 30 gems short of the price of 50. The button can still be tapped, and the tap leads to the
    // not-enough-gems popup instead of a purchase.
    currency->UpdateGem(20);
    OpenPurchase(true);
    EXPECT_TRUE(Shown(Refs().GoButtonsContainer));
    EXPECT_EQ(TextOf(Refs().TxtPurchasePrice), "GM 50");
    EXPECT_EQ(Hex(Refs().TxtPurchasePrice), BoxPurchaseInfoPopup::PRICE_TOO_HIGH_HEX);
    Tap(Refs().BtnPurchase);
    EXPECT_TRUE(IsOpen(Application::Helpers::PopupHelper::NOT_ENOUGH_GEM_POPUP));
    // No purchase manager is added in this test, so each lookup logs a missing line. A count of
    // one after the tap shows that the gem check stopped the press before it asked for the manager
    // a second time.
    EXPECT_EQ(Core::MissingLine::Count(log, "BoxPurchaseInfoPopup", "PurchaseManager"), 1)
        << "only the failure event's subscription";

    // Closes the not-enough-gems popup together with the purchase popup. The new balance is set
    // before reopening, so the white price is checked on a fresh opening and not as a live
    // recolouring.
    Popups().HideAll();
    currency->UpdateGem(50);
    OpenPurchase(true);
    EXPECT_EQ(Hex(Refs().TxtPurchasePrice), BoxPurchaseInfoPopup::PRICE_AFFORDABLE_HEX);
    // The gems now suffice, so the press gets as far as the absent manager. The popup must stay
    // open and must not be left showing the wait.
    Tap(Refs().BtnPurchase);
    EXPECT_TRUE(IsOpen(BoxPurchaseInfoPopup::POPUP_NAME)) << "without the purchase manager it fails";
    EXPECT_FALSE(Shown(Refs().WaitingResponse));
}

class FreeBoxOpenOneMorePopupTest : public BoxPopupTest {
protected:
    // A free box of 3 gems for the player's latest court.
    static void FreeGemBox() {
        // Drop rates are keyed by court id, so the entry has to use the court the player has
        // actually reached for the draw to find it.
        const std::string court = App::RepositoryContainer::Instance()
                                      .Get<App::RepositorySlot::CourtState>()
                                      ->GetLatestUnlockedCourtId()
                                      .value_or("");
        Data::FreeBoxConfigData& free = Config().FreeBoxConfigData;
        // A single candidate leaves the draw no choice, and its id must match box.Id below. Equal
        // bounds of 3 and 3 fix the amount as well.
        free.DropRates = {{court, {{"FreeGem", 100}}}};
        Data::FreeBoxConfig box;
        box.Id = "FreeGem";
        box.PrizeDropRateConfig.CurrencyRewards = {{"GM", 3, 3}};
        free.FreeBoxConfigList = {box};
    }
    // The free box of the period opened: its reward popup, then the offer behind it.
    void OpenFreeBoxAndCloseItsRewards() {
        // The grant's answer is prepared first, since opening the box asks for it. A failed ASSERT
        // in this helper leaves the helper alone; the calling test carries on.
        AnswerGrant(Platform::Json::array());
        manager->OpenFreeBox(false);
        ASSERT_TRUE(IsOpen("BoxRewardPopup"));
        EXPECT_FALSE(IsOpen(FreeBoxOpenOneMorePopup::POPUP_NAME)) << "queued behind the reward popup";
        rewardPopup->Hide();
        Run(Tessaly::UI::PopupFrame::SHOW_LENGTH + FRAME);
        ASSERT_TRUE(IsOpen(FreeBoxOpenOneMorePopup::POPUP_NAME));
    }
    static std::vector<std::string> AdClicks() {
        std::vector<std::string> buttons;
        // Keeps the order of the presses. The variant's type is tested before std::get, which
        // would throw on a Button parameter that is not a string.
        for (const Platform::AnalyticsEvent& sent : Platform::Analytics::LoggedEvents())
            if (sent.name == "ad_click")
                for (const auto& parameter : sent.parameters)
                    if (parameter.name == "Button" && std::holds_alternative<std::string>(parameter.value))
                        buttons.push_back(std::get<std::string>(parameter.value));
        return buttons;
    }
    const FreeBoxOpenOneMorePopup::SceneReferences& Refs() const { return oneMore->References(); }
};

TEST_F(FreeBoxOpenOneMorePopupTest, ItShowsWhenTheRewardPopupClosesAndItsAdvertOpensOneMoreWithoutAnother) {
    Start();
    FreeGemBox();
    OpenFreeBoxAndCloseItsRewards();
    // Drops what opening the first box logged, so the list below holds the press alone.
    Platform::Analytics::ClearLoggedEvents();

    Tap(Refs().BtnOpenNow);
    EXPECT_EQ(AdClicks(), (std::vector<std::string>{FreeBoxOpenOneMorePopup::AD_CLICK_BUTTON}));
    EXPECT_FALSE(IsOpen(FreeBoxOpenOneMorePopup::POPUP_NAME));
    ASSERT_EQ(ads->shownAt,
              (std::vector<Common::AdPlacementName>{Common::AdPlacementName::FREE_BOX_OPEN_ONE_MORE}));
    // The grant for the extra box must be ready before the advert closes, because closing it with
    // true is what opens that box.
    AnswerGrant(Platform::Json::array());
    ads->Close(true);
    // Two showings: the first free box and the extra one. The empty queue after it proves that the
    // extra box does not queue another offer, which would otherwise repeat without end.
    EXPECT_EQ(rewardPopup->shown.size(), 2u) << "the extra box's rewards";
    EXPECT_TRUE(Popups().PopupQueueList().empty()) << "no further offer";
}

TEST_F(FreeBoxOpenOneMorePopupTest, OfflineThePressIsStillReportedThenTheToastShowsAndTheOfferIsGone) {
    Start();
    FreeGemBox();
    OpenFreeBoxAndCloseItsRewards();
    Platform::Analytics::ClearLoggedEvents();
    // The connection is cut once the offer is on screen, so the free box itself was still opened
    // online.
    Platform::Device::SetInternetReachability(Platform::NetworkReachability::NotReachable);
    // A baseline taken before the tap, so that lines already in the log do not count towards the
    // one toast expected from this press.
    const int toasts = Core::MissingLine::Count(log, "FreeBoxOpenOneMorePopup", "NoConnectionView");

    Tap(Refs().BtnOpenNow);
    EXPECT_EQ(AdClicks(), (std::vector<std::string>{FreeBoxOpenOneMorePopup::AD_CLICK_BUTTON}));
    EXPECT_FALSE(IsOpen(FreeBoxOpenOneMorePopup::POPUP_NAME));
    EXPECT_EQ(Core::MissingLine::Count(log, "FreeBoxOpenOneMorePopup", "NoConnectionView"), toasts + 1)
        << "the lobby's toast is asked for (no lobby here)";
    EXPECT_EQ(ads->shows, 0);
    // Gives a queued or delayed popup time to appear, showing that the offer does not come back
    // after the failed press.
    Run(1.0);
    EXPECT_FALSE(IsOpen(FreeBoxOpenOneMorePopup::POPUP_NAME));
}

TEST_F(FreeBoxOpenOneMorePopupTest, TheOpenButtonFollowsTheAdvertAvailability) {
    Start();
    FreeGemBox();
    // Set before the offer exists, so this checks the state the button starts in. The later
    // SetAvailable call changes it while the popup is open, which the button must follow without
    // being reopened.
    ads->available = false;
    OpenFreeBoxAndCloseItsRewards();
    auto* button = Refs().BtnOpenNow->Object().Get<Platform::Button>();
    EXPECT_FALSE(button->Interactable());
    // The "Disable" child is the reverse of the button's interactable state, and the two have to
    // switch together.
    EXPECT_TRUE(Shown(Refs().BtnOpenNow->Object().FindChild("Disable")));
    ads->SetAvailable(true);
    EXPECT_TRUE(button->Interactable());
    EXPECT_FALSE(Shown(Refs().BtnOpenNow->Object().FindChild("Disable")));
}

}  // namespace
}  // namespace Tessaly::Swishvale::Lobby::Testing
