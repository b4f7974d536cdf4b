// The store's offer screen and its cards: which card each active offer gets and in what order,
// the no-ads cards, the daily card's box, bag, shoe and countdown, the info and purchase
// buttons, the attention states, and the rebuilds on the offers' arrival, the state answer
// and a no-ads purchase.

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/KExtensions.h"
#include "lobby/application/data/PlayerProfileDataRepository.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/random/Random.h"
#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"
#include "platform/render/Fonts.h"
#include "platform/render/PixelCheck.h"
#include "platform/render/PngFile.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "store/application/OfferTestSupport.h"
#include "store/presentation/StoreController.h"
#include "store/presentation/StoreModel.h"
#include "store/presentation/StoreView.h"
#include "store/presentation/offer/StoreMenuProductPackOfferUI.h"
#include "store/presentation/offer/StoreMenuScreenOfferUI.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Store::StoreMenuProductPackDailyOfferUI;
using Store::StoreMenuProductPackStarterOfferUI;
using Store::StoreMenuScreenOfferUI;

// Default arguments of Start, in the order in which the cards are expected in the row. A test that
// wants other offers passes its own lists, and an empty list means the backend names no offer of
// that kind.
const std::vector<std::string> ALL_ONE_TIME = {"offer_starter", "offer_daily"};
const std::vector<std::string> ALL_PERMANENT = {"offer_super_deal", "offer_mega_deal", "offer_chest_deal"};

// Gives the milliseconds that Clock::SetManual takes. The result of FromParts is used without a
// check, so the parts must form a real date.
std::int64_t UtcMs(int year, int month, int day, int hour, int minute, int second) {
    return Platform::DateTime::FromParts(year, month, day, hour, minute, second, 0,
                                         Platform::DateTimeKind::Utc)
        ->ToUnixMs();
}

// The offer manager launched against scripted offer answers, the catalogue's no-ads section
// selling "no_ads", and the offer screen placed in the scene; the popup container also
// captures the mega and chest deal popups.
class StoreMenuScreenOfferTest : public OfferTest {
protected:
    // The base set-up runs first, since the loop at the end only edits products that OfferProducts
    // already holds. All prices are in place before Start launches the managers and before a card
    // is built.
    void SetUp() override {
        OfferTest::SetUp();
        Sell(Backend::PlayFabDataStore::NoAdsProducts, "store_no_ads", "no_ads", "RM", 299,
             Backend::ProductItemType::NoAds)
            .ISOCurrencyCode = "USD";
        // Relies on Sell having put the new product last in the list; any other sale into this
        // section has to come after this line.
        Backend::PlayFabDataStore::NoAdsProducts.back().LocalizedPrice = "2.99";
        for (auto& product : Backend::PlayFabDataStore::OfferProducts) {
            product.ISOCurrencyCode = "USD";
            // Splits a price held in hundredths: 299 gives 299 / 100 = 2 and 299 % 100 = 99,
            // joined to "2.99", which the card shows behind its currency as "USD 2.99".
            product.LocalizedPrice =
                std::to_string(product.Price / 100) + "." + std::to_string(product.Price % 100);
        }
    }

    // Offers answered with every shipped offer unless told otherwise, then the launch.
    void Start(std::vector<std::string> oneTime = ALL_ONE_TIME,
               std::vector<std::string> permanent = ALL_PERMANENT) {
        // The first list becomes the one-time group and the second the permanent group. Both have
        // to be answered before LaunchOffers, because the launch itself asks for the offers and
        // takes the answer that stands at that moment.
        std::vector<Platform::Json> a, b;
        for (const std::string& id : oneTime) a.push_back(Entry(id));
        for (const std::string& id : permanent) b.push_back(Entry(id));
        AnswerGroup(a, b);
        LaunchOffers();
        // The starter popup comes from the base fixture; its parent is the container that the two
        // deal popups have to join. The container is handed to the popup manager and initialised
        // only after both captures, so that they are in it by then.
        Platform::SceneObject& container = *starter->Object().Parent();
        megaDeal = Capture<Data::MegaDealOfferPopupData>(container, Data::MegaDealOfferPopupData::POPUP);
        chestDeal = Capture<Data::ChestDealOfferPopupData>(container, Data::ChestDealOfferPopupData::POPUP);
        Popups().SetContainer({&container.GetTransform()});
        Popups().Init();
    }

    // Places the screen on the first call only. Later calls give the same object fresh data and
    // show it again, which lets a test change the catalogue or the player, hide the screen and
    // call this once more. A screen that the test has placed itself is kept.
    StoreMenuScreenOfferUI* ShowScreen() {
        if (screen == nullptr)
            screen =
                Mvc::MvcFactory::Instance().PlaceView<StoreMenuScreenOfferUI>(*engine.Scenes().ActiveScene());
        EXPECT_NE(screen, nullptr);
        screen->SetData(std::make_shared<Store::StoreMenuScreenOfferUIData>());
        screen->Show();
        return screen;
    }

    // The cards in play under the product container, by object name.
    std::vector<std::string> CardNames() const {
        // The list comes out empty both when the container is missing and when it has no active
        // child. Names follow the child order, so a comparison checks the order of the cards as
        // well as their presence.
        std::vector<std::string> names;
        Platform::SceneObject* row = screen->Object().FindChild("ProductContainer");
        if (row == nullptr) return names;
        for (const auto& child : row->Children())
            if (child->ActiveSelf()) names.push_back(child->Name());
        return names;
    }
    // Takes a path below the container, not just a card's name: "offer_starter/ValueTag" reaches
    // into the card. Returns null where nothing stands at that path, which is how a test sees that
    // a card is gone.
    Platform::SceneObject* Card(const std::string& name) const {
        return screen->Object().FindChild("ProductContainer/" + name);
    }
    std::string Text(const std::string& path) const {
        Platform::SceneObject* object = screen->Object().FindChild("ProductContainer/" + path);
        auto* text = object != nullptr ? object->Get<Components::UI::BorderedTextUIComponent>() : nullptr;
        return text != nullptr ? text->Text() : "<none>";
    }
    // False for an object that is switched off and also for one that does not exist, so an
    // expected false proves little unless the same path is seen true elsewhere. Only the object's
    // own flag counts, not that of its parents.
    bool Active(const std::string& path) const {
        Platform::SceneObject* object = screen->Object().FindChild("ProductContainer/" + path);
        return object != nullptr && object->ActiveSelf();
    }
    // The assertion leaves this helper but not the calling test, which goes on after a failed
    // press.
    void Press(const std::string& path) {
        Platform::SceneObject* button = screen->Object().FindChild("ProductContainer/" + path);
        ASSERT_NE(button, nullptr) << path;
        button->Get<Platform::Button>()->Click();
        // The button acts only once its click delay has run out, so time is moved past it by one
        // frame. A caller can check the effect directly after Press.
        Run(Tessaly::UI::Controls::KButton::CLICK_DELAY + FRAME);
    }
    // Hands out the config entry itself, not a copy, so a write through the reference changes what
    // the offer manager is configured with. One-time offers are searched first, then permanent
    // ones.
    static Data::OfferConfigData& ConfigOf(const std::string& id) {
        for (auto& config : OfferConfig().OneTimeOfferConfigList)
            if (config.Id == id) return config;
        for (auto& config : OfferConfig().PermanentOfferConfigList)
            if (config.Id == id) return config;
        // A misspelt id stops the test here instead of quietly leaving the config as it was.
        throw std::runtime_error("no config " + id);
    }
    // Sets the country for false as well as for true, so the two states differ in the flag alone.
    static void MakeValuable(bool valuable) {
        App::RepositoryContainer::Instance()
            .Get<App::RepositorySlot::PlayerProfile>()
            ->DataCollection()
            ->IsPlayerValuable = valuable;
        // The valuable state is told only where the country is known.
        App::RepositoryContainer::Instance()
            .Get<App::RepositorySlot::PlayerProfile>()
            ->DataCollection()
            ->PlayerProfileData.CountryCode = "DE";
    }

    // Null until ShowScreen places the screen or a test stores one here. CardNames, Card, Text,
    // Active and Press go through it without a check, so it has to be set before they are called.
    StoreMenuScreenOfferUI* screen = nullptr;
    // Set by Start, so both deal popups are null in a test that launches the offers by itself.
    CapturePopup<Data::MegaDealOfferPopupData>* megaDeal = nullptr;
    CapturePopup<Data::ChestDealOfferPopupData>* chestDeal = nullptr;
};

TEST_F(StoreMenuScreenOfferTest, CardsStandOneTimeThenPermanentThenNoAdsEachNamedAfterItsOffer) {
    Start();
    ShowScreen();
    ASSERT_TRUE(screen->Visible());
    EXPECT_EQ(CardNames(), (std::vector<std::string>{"offer_starter", "offer_daily", "offer_super_deal",
                                                     "offer_mega_deal", "offer_chest_deal", "no_ads"}));
    // Each kind of card has its own list. Six names in the row and one entry in each of the six
    // lists show that no offer was filed under a second kind.
    EXPECT_EQ(screen->StarterOfferUIList().size(), 1u);
    EXPECT_EQ(screen->DailyOfferUIList().size(), 1u);
    EXPECT_EQ(screen->SuperDealOfferUIList().size(), 1u);
    EXPECT_EQ(screen->MegaDealOfferUIList().size(), 1u);
    EXPECT_EQ(screen->ChestDealOfferUIList().size(), 1u);
    ASSERT_EQ(screen->NoAdsOfferUIList().size(), 1u);
    EXPECT_EQ(Text("offer_starter/TxtOfferName"), "STARTER PACK");
    EXPECT_EQ(Text("offer_starter/ValueTag/TxtValue"), "x5");
    EXPECT_EQ(Text("offer_starter/Btn_Purchase/TxtOfferPrice"), "USD 2.99");
    EXPECT_EQ(Text("no_ads/Btn_Purchase/TxtPrice"), "USD 2.99");
    // The fixture's player is neither valuable nor a buyer of no-ads, so the note is on; the tests
    // below switch it off.
    EXPECT_TRUE(Active("offer_mega_deal/NoAdsContainer"));
}

TEST_F(StoreMenuScreenOfferTest, AnOfferOfAPresentationItsKindDoesNotShowGetsNoCard) {
    // Both edits come before Start, so the offers are launched with them. The daily offer is
    // one-time but now asks for a deal's presentation, and the chest deal is permanent but asks
    // for the starter's. Neither falls back to another card.
    ConfigOf("offer_daily").AssetType = Data::OfferAssetType::SuperDeal;
    ConfigOf("offer_chest_deal").AssetType = Data::OfferAssetType::Starter;
    Start();
    ShowScreen();
    EXPECT_EQ(CardNames(),
              (std::vector<std::string>{"offer_starter", "offer_super_deal", "offer_mega_deal", "no_ads"}));
}

TEST_F(StoreMenuScreenOfferTest, AValuablePlayerOrOneWhoBoughtNoAdsGetsNoNoAdsCard) {
    // With no offers at all, the no-ads card is the only one that could appear, so an empty row
    // speaks about that card alone.
    Start({}, {});
    struct Case {
        bool valuable;
        bool noAdsBought;
    };
    // The second case sets the player back to not valuable, so each condition is seen to be enough
    // on its own.
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(testing::Message() << "valuable " << c.valuable << ", no ads " << c.noAdsBought);
        MakeValuable(c.valuable);
        managers->Get<App::AppManagerSlot::NoAds>()->SetNoAdsPurchasedState(c.noAdsBought);
        ShowScreen();
        EXPECT_TRUE(screen->Visible()) << "the screen stays, with no card at all";
        EXPECT_TRUE(CardNames().empty());
        // Hiding removes the cards and the frame lets their objects go, so the next pass starts
        // from an empty row.
        screen->Hide();
        Run(FRAME);
    }
}

TEST_F(StoreMenuScreenOfferTest, AValuablePlayerSeesNoNoAdsNoteOnAnyOfferCard) {
    Start();
    // Set before the show, because a card reads the player when it is built.
    MakeValuable(true);
    ShowScreen();
    for (const std::string id :
         {"offer_starter", "offer_daily", "offer_super_deal", "offer_mega_deal", "offer_chest_deal"})
        EXPECT_FALSE(Active(id + "/NoAdsContainer")) << id;
    // A refresh of a card reads the player again.
    MakeValuable(false);
    Card("offer_starter")->Get<StoreMenuProductPackStarterOfferUI>()->Refresh();
    // Also proves that the path is right: without a true result, the false ones above could just
    // as well come from a missing object.
    EXPECT_TRUE(Active("offer_starter/NoAdsContainer"));
}

TEST_F(StoreMenuScreenOfferTest, BeforeTheOffersLoadTheShowHidesTheScreenAndItListensToNothing) {
    // The failure has to be scripted before the launch, whose own request it answers. Start is not
    // used, as it answers with offers.
    AnswerFail(500);
    LaunchOffers();
    ASSERT_FALSE(offers->Initialized());
    EXPECT_FALSE(StoreMenuScreenOfferUI::AllowShow());
    ShowScreen();
    EXPECT_FALSE(screen->Visible());
    EXPECT_FALSE(screen->Object().ActiveSelf());
    EXPECT_TRUE(CardNames().empty());
    // The offers arrive: the hidden screen stays as it is until the store shows it again.
    AnswerGroup({Entry("offer_starter")}, {});
    // A failed launch leaves the manager without offers, so they are asked for again by hand; the
    // time that follows lets the new answer come in.
    offers->RequestGetUserOfferData();
    Run(0.3);
    ASSERT_TRUE(offers->Initialized());
    EXPECT_TRUE(StoreMenuScreenOfferUI::AllowShow());
    EXPECT_TRUE(CardNames().empty());
    screen->Refresh();
    EXPECT_TRUE(CardNames().empty()) << "a refresh of the hidden screen builds nothing";
    ShowScreen();
    // The no-ads card comes from the catalogue and not from the offer answer, which named only the
    // starter.
    EXPECT_EQ(CardNames(), (std::vector<std::string>{"offer_starter", "no_ads"}));
}

TEST_F(StoreMenuScreenOfferTest, TheCardsAreRebuiltWhenOffersArriveOnTheStateAnswerAndAfterANoAdsPurchase) {
    Start();
    ShowScreen();
    // The store shell's part: a refresh of the screen on each offer-state answer.
    offers->OnRequestUpdateOfferStateCallbackEvent.Add(
        [this](Core::KEventSender, const Core::KEventArgs&) { screen->Refresh(); });

    // The offers arrive again, with fewer active offers.
    AnswerGroup({Entry("offer_daily")}, {Entry("offer_mega_deal")});
    // Nothing calls Refresh or ShowScreen here: the visible screen hears the arrival and rebuilds
    // by itself.
    offers->RequestGetUserOfferData();
    Run(0.3);
    EXPECT_EQ(CardNames(), (std::vector<std::string>{"offer_daily", "offer_mega_deal", "no_ads"}));
    EXPECT_EQ(Card("offer_starter"), nullptr) << "the replaced cards are destroyed";

    // Another product's purchase changes nothing; the no-ads purchase takes the no-ads card away.
    Platform::SceneObject* mega = Card("offer_mega_deal");
    purchase->PurchaseProduct("gold_pack_1", Backend::KStoreProductType::Consumable, "GM", 50);
    store->PurchaseSuccess("gold_pack_1", "");
    Run(0.3);
    // The same object at the same path means that the row was left alone. Comparing names would
    // not tell, since a rebuilt card bears the same name.
    EXPECT_EQ(Card("offer_mega_deal"), mega);
    Press("no_ads/Btn_Purchase");
    ASSERT_FALSE(store->Module().purchases.empty());
    EXPECT_EQ(store->Module().purchases.back().ProductId, "no_ads");
    store->PurchaseSuccess("no_ads", "T-1");
    Run(0.3);
    EXPECT_EQ(CardNames(), (std::vector<std::string>{"offer_daily", "offer_mega_deal"}));
    // The old pointer is only compared and must not be followed, as its object went with the
    // rebuild.
    EXPECT_NE(Card("offer_mega_deal"), mega) << "rebuilt";

    // The daily offer is bought: the state answer no longer holds it.
    Press("offer_daily/Btn_Purchase");
    EXPECT_EQ(store->Module().purchases.back().ProductId, "offer_daily");
    // Scripted before the purchase is delivered, because the delivery sets off the state request
    // that takes this answer. The answer raises the callback event, and the handler added at the
    // top of the test refreshes the screen.
    AnswerGroup({}, {Entry("offer_mega_deal")});
    store->PurchaseSuccess("offer_daily", "T-2");
    Run(0.5);
    EXPECT_EQ(CardNames(), (std::vector<std::string>{"offer_mega_deal"}));

    // Hidden, it hears no arrival.
    screen->Hide();
    // The answer still holds the mega deal, so a screen that went on listening would put a card
    // back into the row.
    offers->RequestGetUserOfferData();
    Run(0.3);
    EXPECT_TRUE(CardNames().empty());
}

// The store menu around the screen: the offer cards come with the store, the shell rebuilds
// them on the offer-state answer (the starter offer bought is gone) and they go with the store.
TEST_F(StoreMenuScreenOfferTest, TheStoreShowsTheCardsRebuildsThemOnTheStateAnswerAndTakesThemAway) {
    Start();
    auto& factory = Mvc::MvcFactory::Instance();
    Store::StoreView* view = factory.PlaceView<Store::StoreView>(*engine.Scenes().ActiveScene());
    ASSERT_NE(view, nullptr);
    auto controller =
        factory.CreateController<Store::StoreController>(factory.CreateModel<Store::StoreModel>(), view);
    controller->Show();
    Run(FRAME);
    // From here the helpers read the store's own screen instead of one placed by ShowScreen. No
    // handler is added in this test, so the refresh on the state answer has to come from the store
    // itself.
    screen = view->OfferScreenUI();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->Visible());
    EXPECT_EQ(CardNames(), (std::vector<std::string>{"offer_starter", "offer_daily", "offer_super_deal",
                                                     "offer_mega_deal", "offer_chest_deal", "no_ads"}));

    AnswerGroup({Entry("offer_daily")}, {Entry("offer_mega_deal")});
    // Asks for the state change directly, without a purchase, so that the rebuild can be put down
    // to the answer scripted above and not to a purchase event.
    offers->RequestUpdateOfferState(Data::OfferType::OneTime, Data::OfferState::Purchased, "offer_starter");
    Run(0.3);
    EXPECT_EQ(CardNames(), (std::vector<std::string>{"offer_daily", "offer_mega_deal", "no_ads"}));

    controller->Hide();
    Run(FRAME);
    EXPECT_FALSE(screen->Visible());
    EXPECT_TRUE(CardNames().empty());
    controller->DeInit();
}

TEST_F(StoreMenuScreenOfferTest, TheInfoButtonsOpenEachOffersPopup) {
    Start();
    ShowScreen();
    Press("offer_starter/Btn_Info");
    ASSERT_TRUE(IsOpen(Data::StarterOfferPopupData::POPUP));
    // What the popup was opened with is kept in shown. The starter and daily popups carry their
    // offer in OneTimeOfferData, the three deals in PermanentOfferData.
    EXPECT_EQ(starter->shown->OneTimeOfferData.Config.Id, "offer_starter");
    // Closes everything between two presses, so that the next check speaks only of the popup just
    // asked for.
    Popups().HideAll();
    Press("offer_daily/Btn_Info");
    ASSERT_TRUE(IsOpen(Data::DailyOfferPopupData::POPUP));
    EXPECT_EQ(daily->shown->OneTimeOfferData.Config.Id, "offer_daily");
    Popups().HideAll();
    Press("offer_super_deal/Btn_Info");
    ASSERT_TRUE(IsOpen(Data::SuperDealOfferPopupData::POPUP));
    EXPECT_EQ(superDeal->shown->PermanentOfferData.Config.Id, "offer_super_deal");
    Popups().HideAll();
    Press("offer_mega_deal/Btn_Info");
    ASSERT_TRUE(IsOpen(Data::MegaDealOfferPopupData::POPUP));
    EXPECT_EQ(megaDeal->shown->PermanentOfferData.Config.Id, "offer_mega_deal");
    // The last history entry belongs to the popup just opened, so it is read before HideAll closes
    // it.
    EXPECT_TRUE(Popups().PopupHistoryList().back()->AllowHistory);
    Popups().HideAll();
    Press("offer_chest_deal/Btn_Info");
    ASSERT_TRUE(IsOpen(Data::ChestDealOfferPopupData::POPUP));
    EXPECT_EQ(chestDeal->shown->PermanentOfferData.Config.Id, "offer_chest_deal");
}

TEST_F(StoreMenuScreenOfferTest, APurchaseButtonBuysItsOfferThroughTheOfferManager) {
    Start();
    ShowScreen();
    Press("offer_super_deal/Btn_Purchase");
    // One press must reach the store as exactly one purchase. It is still undelivered at this
    // point; PurchaseSuccess below completes it.
    ASSERT_EQ(store->Module().purchases.size(), 1u);
    EXPECT_EQ(store->Module().purchases.back().ProductId, "offer_super_deal");
    EXPECT_EQ(store->Module().purchases.back().ProductPurchaseType, "RM");
    store->PurchaseSuccess("offer_super_deal", "T-2");
    Run(0.5);
    ASSERT_EQ(Sent(UPDATE).size(), 1u) << "the bought offer is marked on the backend";
    EXPECT_EQ(Sent(UPDATE).front().value("OfferId", ""), "offer_super_deal");
}

// One content of the daily product and the pictures expected for it. The cases are filled by
// position, so the order of the four flags matters: gem bag, gold bag, gem shoe, gold shoe.
struct BagCase {
    std::map<std::string, int> vcItems;
    bool gemBag, goldBag, gemShoe, goldShoe;
};

TEST_F(StoreMenuScreenOfferTest, TheDailyCardShowsItsBoxAndABagAndShoeForItsCurrencies) {
    // One currency gives the bag and the shoe of its own kind. With both, the bag goes to gems and
    // the shoe to gold: GM 10 with GO 100 shows the gem bag and the gold shoe. Without any
    // currency neither picture appears. Over the cases each of the four objects is expected on at
    // least once, which backs the false results.
    const BagCase cases[] = {{{{"GO", 100}}, false, true, false, true},
                             {{{"GM", 10}}, true, false, true, false},
                             {{{"GM", 10}, {"GO", 100}}, true, false, false, true},
                             {{}, false, false, false, false}};
    Start();
    for (const BagCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vcItems.size() << " currencies");
        for (auto& product : Backend::PlayFabDataStore::OfferProducts)
            if (product.ProductId == "offer_daily") {
                product.VCItems = c.vcItems;
                // An item that is no store box stands first on purpose: the card has to pass over
                // it and take the next one.
                product.Items = {{"no_box", 1}, {"StoreRareBox", 1}};
            }
        ShowScreen();
        EXPECT_EQ(Active("offer_daily/ImgGemBag"), c.gemBag);
        EXPECT_EQ(Active("offer_daily/ImgGoldBag"), c.goldBag);
        EXPECT_EQ(Active("offer_daily/ImgGemShoe"), c.gemShoe);
        EXPECT_EQ(Active("offer_daily/ImgGoldShoe"), c.goldShoe);
        const auto& box = screen->DailyOfferUIList().front()->BoxConfigData();
        ASSERT_TRUE(box.has_value()) << "the first item that is a store box";
        EXPECT_EQ(box->Id, "StoreRareBox");
        // The product is changed for the next case, and only a newly built card reads it, so the
        // present card has to go first.
        screen->Hide();
        Run(FRAME);
    }
}

TEST_F(StoreMenuScreenOfferTest, TheDailyCardWithoutAStoreBoxKeepsItsTemplatePicture) {
    Start();
    for (auto& product : Backend::PlayFabDataStore::OfferProducts)
        if (product.ProductId == "offer_daily") product.Items = {{"no_box", 1}};
    ShowScreen();
    StoreMenuProductPackDailyOfferUI* card = screen->DailyOfferUIList().front();
    // Without a matching item the card holds no box config at all, not a default one.
    EXPECT_FALSE(card->BoxConfigData().has_value());
    auto* image = Card("offer_daily/ImgBox")->Get<Platform::Image>();
    EXPECT_EQ(image->Sprite(), "");
    EXPECT_EQ(image->GetColor(), Tessaly::UI::Controls::ScreenPalette::MIST);
}

TEST_F(StoreMenuScreenOfferTest, TheDailyCountdownMovesOnTheOfferTimerTowardsTheNextUtcMidnight) {
    Start();
    // Thirty seconds before midnight, set before the show because the card writes its first
    // countdown while it is being built.
    Platform::Clock::SetManual(UtcMs(2026, 3, 14, 23, 59, 30));
    ShowScreen();
    EXPECT_EQ(Text("offer_daily/TxtTimer"), "30s");
    ASSERT_EQ(screen->DailyOfferUIList().size(), 1u);
    StoreMenuProductPackDailyOfferUI* card = screen->DailyOfferUIList().front();
    // The end is the start of the next UTC day: from 14 March 23:59:30 it is 15 March 00:00:00,
    // which leaves 30 s.
    EXPECT_EQ(card->EndDate(),
              *Platform::DateTime::FromParts(2026, 3, 15, 0, 0, 0, 0, Platform::DateTimeKind::Utc));
    // The wall clock alone changes nothing; the offer manager's next tick does.
    Platform::Clock::SetManual(UtcMs(2026, 3, 15, 0, 0, 1));
    EXPECT_EQ(Text("offer_daily/TxtTimer"), "30s");
    // Slightly more than a second of engine time, enough for the offer manager's timer to tick.
    Run(1.1);
    // At one second past midnight the old end has passed, so the card moves on to 16 March: 24
    // hours less 1 second is 23h 59m 59s.
    EXPECT_EQ(Text("offer_daily/TxtTimer"), "23h 59m 59s");
    EXPECT_EQ(card->EndDate(),
              *Platform::DateTime::FromParts(2026, 3, 16, 0, 0, 0, 0, Platform::DateTimeKind::Utc));
    // Hiding the screen removes its cards: the timer's next ticks reach none.
    screen->Hide();
    // Checked without running a frame: the list is emptied within Hide, although the objects
    // themselves may go later.
    EXPECT_TRUE(screen->DailyOfferUIList().empty());
    Platform::Clock::SetManual(UtcMs(2026, 3, 15, 12, 0, 0));
    Run(1.1);
    EXPECT_TRUE(screen->DailyOfferUIList().empty());
}

TEST_F(StoreMenuScreenOfferTest, EachCardPlaysItsAttentionStatesOnceTwoToFiveSecondsAfterTheShow) {
    // Both random sources are put in a known state before anything draws from them, so the waits
    // are the same in each run.
    Platform::Random::SetSeed(7);
    Tessaly::Extensions::KExtensions::ResetRandom();
    Start();
    ShowScreen();
    // The value state plays on the tag's own player, the sweep below on the player of the card. A
    // card without the player in question simply counts as not being in the state.
    auto value = [this](const std::string& id) {
        Platform::SceneObject* tag = Card(id + "/ValueTag");
        auto* animator = tag != nullptr ? tag->Get<Platform::AnimationPlayer>() : nullptr;
        return animator != nullptr &&
               animator->IsInState(StoreMenuProductPackStarterOfferUI::VALUE_ANIMATION);
    };
    auto sweep = [this](const std::string& id) {
        auto* animator = Card(id)->Get<Platform::AnimationPlayer>();
        return animator != nullptr &&
               animator->IsInState(StoreMenuProductPackStarterOfferUI::LIGHTSWEEP_ANIMATION);
    };
    // Stops two frames short of the shortest wait, so that rounding in the frame steps cannot
    // carry a card over it.
    Run(StoreMenuProductPackStarterOfferUI::ANIMATION_WAIT_MIN - 2 * FRAME);
    for (const std::string id :
         {"offer_starter", "offer_daily", "offer_super_deal", "offer_mega_deal", "offer_chest_deal"})
        EXPECT_FALSE(value(id)) << id << " waits at least two seconds";
    // Each card's state starts once within the window; the daily and chest deal cards have no sweep.
    std::map<std::string, int> valueStarts, sweepStarts;
    std::map<std::string, bool> wasValue, wasSweep;
    // Four more seconds lead from just under 2 to about 6 seconds after the show, beyond the
    // longest wait of 5.
    for (double t = 0.0; t < 4.0; t += FRAME) {
        Run(FRAME);
        for (const std::string id :
             {"offer_starter", "offer_daily", "offer_super_deal", "offer_mega_deal", "offer_chest_deal"}) {
            const bool v = value(id), s = sweep(id);
            // Counts the change from off to on, not the frames: a state held for thirty frames
            // adds 1, and one that is left and entered again adds 2. That is why last frame's
            // value is kept for each card.
            if (v && !wasValue[id]) ++valueStarts[id];
            if (s && !wasSweep[id]) ++sweepStarts[id];
            wasValue[id] = v;
            wasSweep[id] = s;
        }
    }
    for (const std::string id : {"offer_starter", "offer_super_deal", "offer_mega_deal"}) {
        EXPECT_EQ(valueStarts[id], 1) << id;
        EXPECT_EQ(sweepStarts[id], 1) << id;
    }
    for (const std::string id : {"offer_daily", "offer_chest_deal"}) {
        EXPECT_EQ(valueStarts[id], 1) << id;
        // An id that never started has no entry in the map; the index operator then creates one
        // holding 0, which is the value expected here.
        EXPECT_EQ(sweepStarts[id], 0) << id;
    }
}

TEST_F(StoreMenuScreenOfferTest, HidingTheScreenDuringTheWaitStopsTheCardsStates) {
    Start({"offer_starter"}, {});
    ShowScreen();
    ASSERT_EQ(screen->StarterOfferUIList().size(), 1u);
    StoreMenuProductPackStarterOfferUI* card = screen->StarterOfferUIList().front();
    // One second lies below the shortest wait of two, so the card is still waiting when it is
    // hidden.
    Run(1.0);
    // Hides the card itself and not the screen, which would remove the card and leave nothing to
    // look at.
    card->Hide();
    // Switched on again so that a wait that had survived the hide could still start its animation
    // and be noticed.
    card->Object().SetActive(true);
    // Seven seconds in total since the show, past the longest wait of five.
    Run(6.0);
    auto* tag = Card("offer_starter/ValueTag");
    ASSERT_NE(tag, nullptr);
    EXPECT_FALSE(tag->Get<Platform::AnimationPlayer>()->IsInState(
        StoreMenuProductPackStarterOfferUI::VALUE_ANIMATION));
}

// The offer screen drawn off-screen at 23:59:30 UTC: the five offer cards and the no-ads card in
// one row, the daily card's last half minute.
class StoreMenuScreenOfferScreenshotTest : public StoreMenuScreenOfferTest {
protected:
    void SetUp() override {
        // The check on fonts stands ahead of the base set-up, since this test looks for painted
        // letters.
        SWISHVALE_SKIP_WITHOUT_FONTS();
        StoreMenuScreenOfferTest::SetUp();
    }
};

TEST_F(StoreMenuScreenOfferScreenshotTest, TheOfferRow) {
    for (auto& product : Backend::PlayFabDataStore::OfferProducts) {
        product.ISOCurrencyCode = "USD";
        product.LocalizedPrice =
            std::to_string(product.Price / 100) + "." + std::to_string(product.Price % 100);
        // With both currencies in the pack the daily card is drawn with the gem bag and the gold
        // shoe.
        if (product.ProductId == "offer_daily") product.VCItems = {{"GM", 20}, {"GO", 100}};
    }
    Start();
    Platform::Clock::SetManual(UtcMs(2026, 3, 14, 23, 59, 30));
    Platform::SceneObject* canvas = Platform::SceneObject::Create("StoreCanvas");
    Tessaly::UI::Controls::ScreenBuilder::Canvas(*canvas, "Default", 0);
    // Placed under a canvas of its own instead of the bare scene. ShowScreen finds the pointer
    // set, so it only fills in the data and shows the screen.
    screen = Mvc::MvcFactory::Instance().PlaceView<StoreMenuScreenOfferUI>(*canvas);
    ShowScreen();
    Run(FRAME);

    // The recorded commands tell which text is drawn and where; the picture taken further down
    // tells whether it was really painted.
    Platform::DrawList list;
    Platform::DrawRegistry::Current().RecordFrame(list);
    struct Expected {
        const char* path;
        std::string text;
    };
    // These paths go one level deeper than those given to Text, down to the Face object that the
    // draw command is found under.
    const Expected expected[] = {
        {"offer_starter/TxtOfferName/Face", "STARTER PACK"},
        {"offer_starter/ValueTag/TxtValue/Face", "x5"},
        {"offer_starter/Btn_Purchase/TxtOfferPrice/Face", "USD 2.99"},
        {"offer_daily/TxtTimer/Face", "30s"},
        {"offer_mega_deal/TxtOfferName/Face", "MEGA DEAL"},
        {"no_ads/Btn_Purchase/TxtPrice/Face", "USD 2.99"},
    };
    // Points to commands found in list, so list has to stay as it is until the pixel check at the
    // end is done.
    std::vector<const Platform::DrawCommand*> drawn;
    for (const Expected& e : expected) {
        const Platform::DrawCommand* command = Platform::Testing::Drawn(list, e.path);
        ASSERT_NE(command, nullptr) << e.path;
        EXPECT_EQ(command->text, e.text) << e.path;
        drawn.push_back(command);
    }
    const Platform::PixelImage shot = Platform::Screenshot::CaptureImage(1920, 1080);
    ASSERT_EQ(shot.width, 1920);
    const std::string path = Platform::Testing::ShotPath("swishvale-store-offer-screen.png");
    EXPECT_TRUE(Platform::PngFile::Write(path, shot));
    std::cout << "store offer screen: " << path << "\n";
    // Looks only inside the area of each text, for pixels within 0.1 of its colour. More than 20
    // are asked for, so 21 pass and 20 do not; a text that is recorded but covered by something
    // else is caught here.
    for (const Platform::DrawCommand* text : drawn)
        EXPECT_GT(Platform::Testing::CountNear(shot, Platform::Testing::Area(*text), text->color, 0.1f), 20)
            << text->text;
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
