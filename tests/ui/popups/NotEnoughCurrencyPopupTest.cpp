/*
 * Drives the two currency popups through PopupHelper and checks what the player sees and what a
 * press sets off. A test sets balances and offers first, since a showing picks its content from
 * them, then shows a popup, lets the animation end and reads the parts or presses a button.
 * Results are read from the popups, the recorded matchmaking requests, the advert manager, the
 * logged analytics events and the captured log. The small helpers below reach into the store's
 * card that the popup embeds.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "NotEnoughCurrencyPopupTestSupport.h"
#include "app/AppSceneName.h"
#include "framework/core/KMissing.h"
#include "framework/utilities/KRarityColor.h"
#include "game/application/GameManagerContainer.h"
#include "game/presentation/GameView.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "lobby/application/LobbyMenu.h"
#include "matchmaking/application/managers/GameEndMenuManager.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/Image.h"
#include "store/presentation/currency/StoreMenuProductPackGemUI.h"
#include "store/presentation/currency/StoreMenuProductPackGoldUI.h"
#include "ui/controls/ScalableIconTextUIComponent.h"

namespace Tessaly::Swishvale::Common::Presentation::Testing {
namespace {

using Application::Helpers::PopupHelper;
using Components::UI::ScalableIconTextUIComponent;

std::string Amount(const ScalableIconTextUIComponent* label) {
    return label != nullptr && label->Data() ? label->Data()->Text : "<none>";
}
std::string Icon(const ScalableIconTextUIComponent* label) {
    return label != nullptr && label->Data() ? label->Data()->Icon : "<none>";
}

// The store's pack card the popup shows: its amount widget and its own purchase button.
const Platform::Behaviour* PackCard(const NotEnoughCurrencyPackParts& pack) {
    // The gem card wins if both are set. With neither set the result is null, which CardAmount and
    // CardButton turn into a null of their own.
    if (pack.ProductGemUI != nullptr) return pack.ProductGemUI;
    return pack.ProductGoldUI;
}
const ScalableIconTextUIComponent* CardAmount(const NotEnoughCurrencyPackParts& pack) {
    const Platform::Behaviour* card = PackCard(pack);
    Platform::SceneObject* amount = card != nullptr ? card->Object().FindChild("Amount") : nullptr;
    return amount != nullptr ? amount->Get<ScalableIconTextUIComponent>() : nullptr;
}
const Platform::Button* CardButton(const NotEnoughCurrencyPackParts& pack) {
    const Platform::Behaviour* card = PackCard(pack);
    Platform::SceneObject* button = card != nullptr ? card->Object().FindChild("BtnPurchase") : nullptr;
    return button != nullptr ? button->Get<Platform::Button>() : nullptr;
}

// --- the pack and the offer ---

TEST_F(NotEnoughCurrencyPopupTest, EachPopupShowsTheFirstPackThatCoversTheShortfallElseTheLargest) {
    struct Case {
        bool gems;
        int balance;
        int price;
        const char* amount;
        const char* price_text;
    };
    // Missing 300 coins: the 1000 pack; missing 9000: the 5000 pack, the largest; missing
    // exactly a pack's amount: that pack. Gems: missing 70 takes the 80 pack.
    const Case cases[] = {{false, 700, 1000, "1,000", "USD 9.99"},
                          {false, 0, 9000, "5,000", "USD 49.99"},
                          {false, 0, 250, "250", "USD 2.99"},
                          {true, 30, 100, "80", "USD 0.99"},
                          {true, 0, 1300, "1,200", "USD 9.99"}};
    // The cases share the same two popups, so a later case also fails when the pack of an earlier
    // showing is left standing. The first case lacks 1000 - 700 = 300 coins, which 250 does not
    // cover and 1000 does.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        // The currency not under test is held at zero, so a popup that reads the wrong balance
        // computes a different shortfall. In the case of 30 gems and a price of 100, it would miss
        // 100 instead of 70 and show the 500 pack.
        SetBalances(c.gems ? 0 : c.balance, c.gems ? c.balance : 0);
        if (c.gems)
            PopupHelper::ShowNotEnoughGemPopup(c.price);
        else
            PopupHelper::ShowNotEnoughCoinPopup(c.price, false);
        Settle();
        const NotEnoughCurrencyPopupParts& parts = c.gems ? gem->Parts() : coin->Parts();
        ASSERT_TRUE(c.gems ? gem->Visible() : coin->Visible());
        EXPECT_TRUE(Shown(parts.Pack.GoProductContainer));
        // The store's own card of the pack, its button left to the popup's.
        EXPECT_EQ(Amount(CardAmount(parts.Pack)), c.amount);
        EXPECT_EQ(Icon(CardAmount(parts.Pack)), c.gems ? "Icon_Gem_Bordered_S" : "Icon_Coin_Bordered_S");
        ASSERT_NE(CardButton(parts.Pack), nullptr);
        // The card's own button must not react, because the purchase goes through the popup's
        // BtnPurchaseProduct.
        EXPECT_FALSE(CardButton(parts.Pack)->Interactable());
        EXPECT_EQ(Text(parts.Pack.TxtProductPrice), c.price_text);
    }
}

TEST_F(NotEnoughCurrencyPopupTest, OpeningEitherPopupHidesEveryOtherPopupFirst) {
    popups->Show(Request("A"));
    // One request is open and a second one waits in the queue, so the test covers both. If the
    // queue were kept, "A" could come back once the coin popup closes.
    popups->AddPopupToQueue(Request("A", 2), false);
    PopupHelper::ShowNotEnoughCoinPopup(500, true);
    EXPECT_FALSE(a->Visible());
    EXPECT_TRUE(popups->PopupQueueList().empty());
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{"NotEnoughCoinPopup"}));

    // The coin popup is still open here, which makes this the case of one currency popup replacing
    // the other.
    PopupHelper::ShowNotEnoughGemPopup(50);
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{"NotEnoughGemPopup"}));
    EXPECT_FALSE(coin->Visible());
    EXPECT_FALSE(gem->PopupConfigData()->AllowHistory);
}

TEST_F(NotEnoughCurrencyPopupTest, TheOfferBlockShowsTheOfferItsBoxAndOnlyTheCurrenciesItGrants) {
    // Only the first item is a box the fixture sells in the store; the magnet card must not be
    // taken for one.
    AddOffer("offer_gems", "Gem Rush", {{"StoreEpicBox", 1}, {"card_magnet", 2}}, {{"GM", 200}});
    SetBalances(0, 0);
    PopupHelper::ShowNotEnoughGemPopup(150);
    Settle();

    const NotEnoughCurrencyOfferParts& offer = gem->Parts().Offer;
    ASSERT_TRUE(Shown(offer.GoOfferContainer));
    EXPECT_EQ(Text(offer.TxtOfferName), "GEM RUSH");
    // The 3 is the SaleMultiplierValue that AddOffer gives to each offer, and the price below is
    // its fixed "19.99".
    EXPECT_EQ(Text(offer.TxtOfferValue), "x3 VALUE");
    EXPECT_EQ(Text(offer.TxtOfferPrice), "USD 19.99");
    EXPECT_TRUE(Shown(offer.GoOfferGemInfoContainer));
    EXPECT_EQ(Amount(offer.IconTxtOfferGem), "200");
    EXPECT_EQ(Icon(offer.IconTxtOfferGem), "Icon_Gem_Bordered_M");
    EXPECT_FALSE(Shown(offer.GoOfferGoldInfoContainer)) << "the offer grants no coins";

    ASSERT_TRUE(Shown(offer.GoOfferBoxPart));
    // The expected tint is asked from the colour helper instead of being written out, so a changed
    // palette does not break the test while a wrong rarity still does.
    const std::string hex = Utilities::KRarityColor::GetBoxRarityHex(BoxRarity::Epic, false);
    EXPECT_EQ(Text(offer.TxtOfferBoxName), "<color=" + hex + ">EPIC BOX</color>");
    EXPECT_EQ(Text(offer.TxtOfferBoxRarity), "<color=" + hex + ">EPIC</color>");
    EXPECT_EQ(offer.ImgOfferBoxInfoFrame->GetColor(),
              Utilities::KRarityColor::GetBoxRarityColor(BoxRarity::Epic, false));
    // The sprite's name is built around the box's product id.
    EXPECT_EQ(offer.ImgOfferBox->Sprite(), "Image_Box_StoreEpicBox_Large");
    ASSERT_TRUE(gem->BoxConfigData().has_value());
    EXPECT_EQ(gem->BoxConfigData()->Id, "StoreEpicBox");

    // The label is checked for its own visibility, apart from the popup's: it has to be hidden
    // along with the popup and not merely lie under a hidden parent.
    gem->Hide();
    EXPECT_FALSE(offer.IconTxtOfferGem->Visible()) << "the currency labels hide with the popup";
}

TEST_F(NotEnoughCurrencyPopupTest, AnOfferWithoutAStoreBoxHidesOnlyTheBoxPart) {
    // The items hold no store box, while both currencies are granted, so both currency containers
    // must show although the box part does not.
    AddOffer("offer_coins", "Coin Rush", {{"card_magnet", 2}}, {{"GO", 3000}, {"GM", 20}});
    SetBalances(100, 0);
    PopupHelper::ShowNotEnoughCoinPopup(1000, false);
    Settle();

    const NotEnoughCurrencyOfferParts& offer = coin->Parts().Offer;
    ASSERT_TRUE(Shown(offer.GoOfferContainer));
    EXPECT_FALSE(Shown(offer.GoOfferBoxPart));
    EXPECT_EQ(Text(offer.TxtOfferName), "COIN RUSH");
    // The offer's amount is written without a thousands separator, unlike the pack card, which
    // shows "1,000".
    EXPECT_EQ(Amount(offer.IconTxtOfferGold), "3000");
    EXPECT_EQ(Amount(offer.IconTxtOfferGem), "20");
    EXPECT_TRUE(Shown(offer.GoOfferGoldInfoContainer));
    EXPECT_TRUE(Shown(offer.GoOfferGemInfoContainer));
    EXPECT_FALSE(coin->BoxConfigData().has_value());
}

TEST_F(NotEnoughCurrencyPopupTest, WithoutASuitableOfferOnlyThePackAndCloseRemain) {
    // An offer of the other currency is no suggestion; neither is one the catalogue dropped.
    AddOffer("offer_coins", "Coin Rush", {}, {{"GO", 3000}});
    SetBalances(0, 0);
    PopupHelper::ShowNotEnoughGemPopup(100);
    Settle();
    EXPECT_FALSE(Shown(gem->Parts().Offer.GoOfferContainer));
    EXPECT_TRUE(Shown(gem->Parts().Pack.GoProductContainer));
    EXPECT_TRUE(Shown(&gem->Parts().BtnHide->Object()));

    gem->Hide();
    // AddOffer put the offer in two places, and only the catalogue is emptied. The offer source
    // still returns it, so the hidden block proves that the product is looked up in the catalogue.
    Backend::PlayFabDataStore::OfferProducts.clear();
    PopupHelper::ShowNotEnoughCoinPopup(100, false);
    Settle();
    EXPECT_FALSE(Shown(coin->Parts().Offer.GoOfferContainer)) << "an offer without its product";
}

TEST_F(NotEnoughCurrencyPopupTest, WithoutPacksInTheCatalogueThePackBlockIsHidden) {
    // The fixture has already filled the list, and it has to be emptied before the showing, when
    // the pack is chosen.
    Backend::PlayFabDataStore::GoldProducts.clear();
    SetBalances(0, 0);
    PopupHelper::ShowNotEnoughCoinPopup(100, true);
    Settle();
    EXPECT_FALSE(Shown(coin->Parts().Pack.GoProductContainer));
    // The advert block does not depend on a pack being found.
    EXPECT_TRUE(Shown(coin->References().GoWatchAdPlayNormalModeContainer));
}

// --- the way to the store ---

TEST_F(NotEnoughCurrencyPopupTest, InTheLobbyThePackAndOfferButtonsOpenTheStoreAndClose) {
    // The current scene decides where a purchase press leads: here to the lobby's store, in the
    // match test below to the match-end menu.
    scenes->SetCurrentAppScene(App::AppSceneName::Lobby);
    auto* lobbyContainer = Platform::SceneObject::Create(Lobby::LobbyManagerContainer::OBJECT_NAME)
                               ->AddBehaviour<Lobby::LobbyManagerContainer>();
    lobbyContainer->Init();
    lobbyContainer->Launch();
    int storeEvents = 0;
    lobbyContainer->Lobby()->OnStoreStateChangedEvent.Add(
        [&storeEvents](Core::KEventSender, const Lobby::StoreStateChangedEventArgs& e) {
            // Events that report the store as closed are passed over, so the count of 2 at the end
            // means one opening for each of the two presses.
            if (e.StoreVisibilityState) ++storeEvents;
        });
    AddOffer("offer_coins", "Coin Rush", {}, {{"GO", 3000}});
    SetBalances(0, 0);

    for (bool offer : {false, true}) {
        SCOPED_TRACE(offer);
        PopupHelper::ShowNotEnoughCoinPopup(100, false);
        Settle();
        const NotEnoughCurrencyPopupParts& parts = coin->Parts();
        Press(offer ? parts.BtnPurchaseOffer : parts.BtnPurchaseProduct);
        EXPECT_FALSE(coin->Visible());
        // ActiveSelf is read here instead of Shown because the popup is already hidden, and Shown
        // is false for anything under a hidden parent.
        EXPECT_TRUE((offer ? parts.GoOfferWaitingResponse : parts.GoProductWaitingResponse)->ActiveSelf())
            << "the indicator stays until the next showing";
        EXPECT_TRUE(parts.GoClickBlocker->ActiveSelf());
    }
    EXPECT_EQ(storeEvents, 2);
    // A count of zero means that the log holds no line reporting this request as missing.
    EXPECT_EQ(Core::MissingLine::Count(log, "StoreHelper (StoreMenuSnapRequest Gold)"), 0)
        << "the snap request is built";
    EXPECT_EQ(Core::MissingLine::Count(log, "StoreHelper (StoreMenuSnapRequest Offer)"), 0)
        << "the snap request is built";

    // The checks follow without Settle, so the blocker and the indicator must be reset by the
    // showing itself and not at the end of its animation. The last turn of the loop pressed the
    // offer button, which is why the offer's indicator is the one looked at.
    PopupHelper::ShowNotEnoughCoinPopup(100, false);
    EXPECT_FALSE(Shown(coin->Parts().GoClickBlocker));
    EXPECT_FALSE(Shown(coin->Parts().GoOfferWaitingResponse));
    lobbyContainer->DeInit();
}

TEST_F(NotEnoughCurrencyPopupTest, InTheMatchTheGemPackOpensTheMatchEndStoreAsAskedFromAPopup) {
    // The same press as in the lobby now has to end in the match-end menu, so the scene is set
    // before the popup is shown.
    scenes->SetCurrentAppScene(App::AppSceneName::Game);
    Platform::SceneObject* object = Platform::SceneObject::Create("GameManagerContainer");
    auto* match = object->AddBehaviour<Game::GameManagerContainer>();
    match->Init();
    SetBalances(0, 0);
    PopupHelper::ShowNotEnoughGemPopup(100);
    Settle();
    Press(gem->Parts().BtnPurchaseProduct);
    EXPECT_FALSE(gem->Visible());
    // The menu is dereferenced in the next checks, so a null one has to stop the test.
    ASSERT_NE(match->GameEndMenu(), nullptr);
    EXPECT_EQ(match->GameEndMenu()->CurrentMenu(), Application::Managers::GameEndMenu::Store);
    // Opening the store page is not enough; the menu must also remember that a popup asked for it.
    EXPECT_TRUE(match->GameEndMenu()->IsGameEndMenuChangedFromPopup());
    EXPECT_EQ(Core::MissingLine::Count(log, "StoreHelper (StoreMenuSnapRequest Gem)"), 0)
        << "the snap request is built";
}

TEST_F(NotEnoughCurrencyPopupTest, CloseHidesThePopup) {
    SetBalances(0, 0);
    PopupHelper::ShowNotEnoughGemPopup(100);
    Settle();
    Press(gem->Parts().BtnHide);
    EXPECT_FALSE(gem->Visible());
    EXPECT_FALSE(popups->IsPopupOpen());
}

// --- the advert ---

TEST_F(NotEnoughCurrencyPopupTest, TheAdvertBlockShowsOnlyForTheCourtPlayButton) {
    SetBalances(0, 0);
    // The last turn allows the advert again after a showing without it, which catches a block that
    // is hidden once and never brought back.
    for (bool allow : {true, false, true}) {
        SCOPED_TRACE(allow);
        PopupHelper::ShowNotEnoughCoinPopup(300, allow);
        EXPECT_EQ(Shown(coin->References().GoWatchAdPlayNormalModeContainer), allow);
        EXPECT_EQ(coin->Data()->AllowShowWatchAdPlayNormalMode, allow);
    }
}

TEST_F(NotEnoughCurrencyPopupTest, TheAdvertSendsAdClickClosesAtOnceAndAPaidAdvertPlaysCourtOne) {
    // Level, coins and gems get the distinct values 3, 30 and 4, so swapped parameters in the
    // event would be noticed.
    App::RepositoryContainer::Instance()
        .Get<App::RepositorySlot::Level>()
        ->DataCollection()
        ->PlayerLevelData.Level = 3;
    SetBalances(30, 4);
    PopupHelper::ShowNotEnoughCoinPopup(200, true);
    Settle();
    // Whatever the showing has logged is dropped here, so the list checked below holds only what
    // the press sends.
    Platform::Analytics::ClearLoggedEvents();

    // Press runs 0.15 s of frames, but the test advert stays open until ads->Close is called. That
    // gap is where the popup must already be closed and no match requested.
    Press(coin->References().BtnWatchAd);
    EXPECT_FALSE(coin->Visible()) << "closed without waiting for the advert";
    EXPECT_EQ(ads->shownAt, (std::vector<AdPlacementName>{AdPlacementName::ENTER_COURT}));
    ASSERT_EQ(EventNames(), (std::vector<std::string>{"ad_click"}));
    const Platform::AnalyticsEvent& click = Platform::Analytics::LoggedEvents().front();
    std::vector<std::string> names;
    for (const auto& parameter : click.parameters) names.push_back(parameter.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Button", "Level", "Total_Card", "Total_Gold", "Total_Gem",
                                               "Total_Crown", "Match_Count", "Win_Ratio", "Player_Id",
                                               "Session_Id"}));
    // The indices follow the order of names checked above: 0 is Button, 1 Level, 3 Total_Gold and
    // 4 Total_Gem. std::get throws on another alternative, so the stored type is checked too.
    EXPECT_EQ(std::get<std::string>(click.parameters[0].value), "NotEnoughCoinPopup");
    EXPECT_EQ(std::get<std::int64_t>(click.parameters[1].value), 3);
    EXPECT_EQ(std::get<std::int64_t>(click.parameters[3].value), 30);
    EXPECT_EQ(std::get<std::int64_t>(click.parameters[4].value), 4);
    EXPECT_TRUE(matchmaking->requests.empty()) << "nothing before the advert pays out";

    // Closing with true stands for a watched advert that pays out; only now may the match request
    // appear.
    ads->Close(true);
    using Request = RecordingMatchmakingManager::Request;
    EXPECT_EQ(matchmaking->requests, (std::vector<Request>{{MatchType::NormalMode, "1", true, false}}));
}

TEST_F(NotEnoughCurrencyPopupTest, AnAdvertClosedWithoutRewardRequestsNothing) {
    SetBalances(0, 0);
    PopupHelper::ShowNotEnoughCoinPopup(200, true);
    Settle();
    Press(coin->References().BtnWatchAd);
    // The advert was opened but closes with false, so the popup stays closed and no match starts.
    ads->Close(false);
    EXPECT_TRUE(matchmaking->requests.empty());
    EXPECT_FALSE(coin->Visible());
}

TEST_F(NotEnoughCurrencyPopupTest, WithoutAReadyAdvertATapStillReportsAsksOnceAndClosesWithNoMatch) {
    // The button stays pressable with no advert ready, so the press runs the usual way: event,
    // request to the advert manager, close. Only the match is left out.
    ads->available = false;
    SetBalances(0, 0);
    PopupHelper::ShowNotEnoughCoinPopup(200, true);
    Settle();
    Tessaly::UI::Controls::KButton* button = coin->References().BtnWatchAd;
    EXPECT_TRUE(button->Object().Get<Platform::Button>()->Interactable());
    Press(button);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"ad_click"}));
    EXPECT_EQ(ads->shownAt.size(), 1u) << "the advert manager is asked; with none ready it shows nothing";
    EXPECT_FALSE(coin->Visible());
    EXPECT_TRUE(matchmaking->requests.empty());
}

TEST_F(NotEnoughCurrencyPopupTest, OfflineTheAdvertButtonShowsTheNoConnectionToastAndCloses) {
    SetBalances(0, 0);
    PopupHelper::ShowNotEnoughCoinPopup(200, true);
    Settle();
    // The connection is cut after the showing, so the check has to happen at the press. This is
    // what separates the case from a missing advert, where ad_click is still sent.
    Platform::Device::SetInternetReachability(Platform::NetworkReachability::NotReachable);
    Press(coin->References().BtnWatchAd);
    EXPECT_FALSE(coin->Visible());
    EXPECT_TRUE(ads->shownAt.empty());
    EXPECT_TRUE(EventNames().empty()) << "no ad_click without the advert";
    // No object here can show the toast, so the attempt is recognised by the single line it leaves
    // in the log.
    EXPECT_EQ(Core::MissingLine::Count(log, "NoConnectionView"), 1) << "no scene container holds the toast";
}

// --- placement ---

TEST_F(NotEnoughCurrencyPopupTest, TheMatchScreenHoldsBothPopupsInItsPopupContainer) {
    // This places the real match screen into the active scene, apart from the layers the fixture
    // builds by hand, so the popups found below come from the screen's own template.
    Game::GameView* screen =
        Mvc::MvcFactory::Instance().PlaceView<Game::GameView>(*engine.Scenes().ActiveScene());
    ASSERT_NE(screen, nullptr);
    Platform::SceneObject* holder = screen->Object().FindChild("PopupCanvas/PopupContainer");
    ASSERT_NE(holder, nullptr);
    for (const char* name : {PopupHelper::NOT_ENOUGH_COIN_POPUP, PopupHelper::NOT_ENOUGH_GEM_POPUP}) {
        SCOPED_TRACE(name);
        Platform::SceneObject* popup = holder->FindChild(name);
        ASSERT_NE(popup, nullptr);
        // Both popups have to start switched off, or they would show as soon as the match screen
        // opens.
        EXPECT_FALSE(popup->ActiveSelf());
    }
    // An object of the right name is not enough; it must also carry the matching popup behaviour.
    EXPECT_NE(holder->FindChild(PopupHelper::NOT_ENOUGH_COIN_POPUP)->Get<NotEnoughCoinPopup>(), nullptr);
    EXPECT_NE(holder->FindChild(PopupHelper::NOT_ENOUGH_GEM_POPUP)->Get<NotEnoughGemPopup>(), nullptr);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Common::Presentation::Testing
