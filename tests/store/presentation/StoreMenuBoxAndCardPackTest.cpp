// The store's box screen and character card-pack screen in the lobby's store: names, prices
// and their colours, the not-enough popups, the info popups, the free-box countdown and its
// open-now wait, the attention animations, and the pack popup after an opening.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "StoreMenuTestSupport.h"
#include "app/RepositoryContainer.h"
#include "app/timing/DurationManager.h"
#include "boxes/application/BoxManager.h"
#include "boxes/application/data/BoxDataRepository.h"
#include "boxes/presentation/BoxPurchaseInfoPopup.h"
#include "characters/application/CharacterManager.h"
#include "characters/application/CharacterManagerEventArgs.h"
#include "characters/application/data/CharacterCardPackPopupData.h"
#include "characters/presentation/CharacterCardPackInfoPopup.h"
#include "characters/presentation/CharacterCardPackPopup.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Subscriptions.h"
#include "platform/random/Random.h"
#include "platform/time/Clock.h"
#include "platform/widgets/Image.h"
#include "store/presentation/box/StoreMenuProductPackBoxUI.h"
#include "store/presentation/box/StoreMenuProductPackFreeBoxUI.h"
#include "store/presentation/box/StoreMenuScreenBoxUI.h"
#include "store/presentation/cardpack/StoreMenuProductCharacterCardPackUI.h"
#include "store/presentation/cardpack/StoreMenuScreenCharacterCardPackUI.h"
#include "ui/popups/PopupHelper.h"

namespace Tessaly::Swishvale::Store::Testing {
namespace {

// Loads the lobby, opens its store and drives the box and card-pack screens by scene path, reading
// texts, colours and active flags back from the objects. A manual clock stands still until a test
// advances it, while animations and waits move with the engine's frames. Balances can be set
// before the store opens or while it is open, and presses are judged by the popup they open, the
// clip they play and the purchase calls in the log. Some manager events are raised by hand, so no
// backend has to answer.
constexpr const char* BOXES = "StoreMenuScreenBoxUI/ProductContainer/";
constexpr const char* PACKS = "StoreMenuScreenCharacterCardPackUI/ProductContainer/";
constexpr const char* CLICK = "CommonButton_SfxAudioData";
// The instant at which the manual clock starts; the free box's end date is counted from it.
constexpr std::int64_t NOW_MS = 1'767'000'000'000;

// Leaves loading the lobby to each test, so that a test can prepare balances, the random seed or
// the free box before the store opens.
class StoreMenuBoxAndCardPackTest : public StoreMenuLobbyTest {
protected:
    // The clock is set before anything is loaded, so nothing in the lobby gets to read the system
    // time first.
    void SetUp() override {
        Platform::Clock::SetManual(NOW_MS);
        ConfigurePacks(true);
    }
    // The clock is shared by the whole process; left on manual it would stand still for the tests
    // that run afterwards.
    void TearDown() override { Platform::Clock::UseSystem(); }

    // The free box's period ends `seconds` from now.
    static void FreeBoxEndsIn(double seconds) {
        // Counts from NOW_MS and not from the clock's present time, so call it before the clock is
        // advanced: 2.0 gives NOW_MS + 2000. A failed assertion leaves this helper but not the
        // test that called it.
        auto* boxes = App::RepositoryContainer::Instance().Get<App::RepositorySlot::Box>();
        ASSERT_NE(boxes, nullptr);
        // Loads just when there is no collection yet, so data that is already in place is kept.
        if (boxes->DataCollection() == nullptr) boxes->Load();
        ASSERT_NE(boxes->DataCollection(), nullptr);
        boxes->DataCollection()->FreeBoxData.EndDate =
            Platform::DateTime::FromUnixMs(NOW_MS + static_cast<std::int64_t>(seconds * 1000.0));
    }
    static StoreMenuProductPackFreeBoxUI* FreeBox() { return Store()->BoxScreenUI()->FreeBoxUI(); }
    // Reads the object's own flag, not that of its parents. A path that is not found also counts
    // as inactive.
    static bool Active(const std::string& path) {
        Platform::SceneObject* object = At(path);
        return object != nullptr && object->ActiveSelf();
    }
    // Finds the popup in the lobby's popup container by object name; null when the object is
    // missing or has no such component.
    template <typename TPopup>
    static TPopup* RealPopup(const char* name) {
        Platform::SceneObject* object =
            Platform::SceneObject::Find(std::string("LobbyView/PopupCanvas/PopupContainer/") + name);
        return object != nullptr ? object->Get<TPopup>() : nullptr;
    }
    // Counts over the log, so a later check in the same test includes the calls made earlier in
    // it.
    int PurchaseCalls() const { return log.Count("PurchaseManager.PurchaseProduct"); }
};

// The cut goes by length and not by the word: "Rare Box" has eight characters and keeps four,
// while "Box " has exactly four and keeps none.
TEST_F(StoreMenuBoxAndCardPackTest, TheShownBoxNameDropsTheLastFourCharactersInCapitals) {
    EXPECT_EQ(StoreMenuProductPackBoxUI::ShownName("Rare Box"), "RARE");
    EXPECT_EQ(StoreMenuProductPackBoxUI::ShownName("Legendary Box"), "LEGENDARY");
    EXPECT_EQ(StoreMenuProductPackBoxUI::ShownName("Box "), "");
    EXPECT_EQ(StoreMenuProductPackBoxUI::ShownName("Box"), "") << "shorter than four: nothing";
    EXPECT_EQ(StoreMenuProductPackBoxUI::ShownName(""), "");
}

TEST_F(StoreMenuBoxAndCardPackTest, BoxPricesAreWhiteWhileTheirCurrencyCoversThemAndRedWhenNot) {
    LoadLobby();
    // Gems come first, coins second. 150 gems just cover the rare box and 9000 coins the legendary
    // one, but the epic box costs 400 gems and turns red.
    SetBalances(150, 9000);
    OpenStore();
    EXPECT_EQ(Text(std::string(BOXES) + "StoreRareBox/TxtName"), "RARE");
    EXPECT_EQ(PriceText(std::string(BOXES) + "StoreEpicBox/Btn_Purchase/Price"), "400");
    EXPECT_EQ(PriceColour(std::string(BOXES) + "StoreRareBox/Btn_Purchase/Price"), "FFFFFF")
        << "gems == price";
    EXPECT_EQ(PriceColour(std::string(BOXES) + "StoreEpicBox/Btn_Purchase/Price"), "FF3A25");
    EXPECT_EQ(PriceColour(std::string(BOXES) + "StoreLegendaryBox/Btn_Purchase/Price"), "FFFFFF")
        << "a coin price is measured against the coins";
    const auto* coinPrice = Price(std::string(BOXES) + "StoreLegendaryBox/Btn_Purchase/Price");
    ASSERT_NE(coinPrice, nullptr);
    EXPECT_EQ(coinPrice->Data()->Icon, "Icon_Coin_Bordered_S");

    // The store stays open here: the prices have to recolour from the change of balance alone.
    SetBalances(149, 8999);
    EXPECT_EQ(PriceColour(std::string(BOXES) + "StoreRareBox/Btn_Purchase/Price"), "FF3A25")
        << "one gem short";
    EXPECT_EQ(PriceColour(std::string(BOXES) + "StoreLegendaryBox/Btn_Purchase/Price"), "FF3A25");
}

TEST_F(StoreMenuBoxAndCardPackTest, ABoxShortOfGemsOpensTheNotEnoughPopupWithoutASoundAndInfoOpensItsPopup) {
    LoadLobby();
    SetBalances(149, 0);
    OpenStore();
    // Drops the clips heard so far, so that Played speaks of the presses below and not of the
    // store's opening.
    Platform::AudioSystem::Current().ClearHistory();
    Click(std::string(BOXES) + "StoreRareBox/Btn_Purchase");
    EXPECT_TRUE(Popups().IsPopupOpen(Application::Helpers::PopupHelper::NOT_ENOUGH_GEM_POPUP));
    EXPECT_FALSE(Played(CLICK)) << "the popup is the answer";
    EXPECT_EQ(PurchaseCalls(), 0);

    Click(std::string(BOXES) + "StoreLegendaryBox/Btn_Purchase");
    EXPECT_TRUE(Popups().IsPopupOpen(Application::Helpers::PopupHelper::NOT_ENOUGH_COIN_POPUP));
    EXPECT_EQ(PurchaseCalls(), 0);

    // The popups get a second to close, so the info popup opens on a clear screen.
    Popups().HideAll();
    engine.RunFor(1.0, FRAME);
    Click(std::string(BOXES) + "StoreRareBox/Btn_Info");
    EXPECT_TRUE(Played(CLICK));
    auto* info = RealPopup<Lobby::BoxPurchaseInfoPopup>(StoreMenuProductPackBoxUI::BOX_PURCHASE_INFO_POPUP);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(Popups().IsPopupOpen(StoreMenuProductPackBoxUI::BOX_PURCHASE_INFO_POPUP));
    ASSERT_NE(info->Data(), nullptr);
    // The popup receives the id of the card that was pressed and is told that it may sell the box
    // itself.
    EXPECT_EQ(info->Data()->BoxId, "StoreRareBox");
    EXPECT_TRUE(info->Data()->AllowPurchase);
}

TEST_F(StoreMenuBoxAndCardPackTest, TheFreeBoxCountdownRoundsToTheEvenSecondAndDrawsItsUnitsSmall) {
    using Card = StoreMenuProductPackFreeBoxUI;
    // Halves go to the even neighbour: 59.5 becomes 60 and shows as one minute, while 58.5 becomes
    // 58 and stays in seconds.
    EXPECT_EQ(Card::RemainingTimeText(59.5), "1<size=70%> M</size> ");
    EXPECT_EQ(Card::RemainingTimeText(58.5), "58<size=70%> S</size>");
    EXPECT_EQ(Card::RemainingTimeText(45.0), "45<size=70%> S</size>");
    // From a minute upwards the seconds are dropped, not rounded up: 3599 is 59 minutes and 59
    // seconds and shows 59 M. 3900 is 3600 + 300 and shows 1 H 5 M. The minutes carry a trailing
    // blank, the seconds do not.
    EXPECT_EQ(Card::RemainingTimeText(3599.0), "59<size=70%> M</size> ");
    EXPECT_EQ(Card::RemainingTimeText(3900.0), "1<size=70%> H</size> 5<size=70%> M</size> ");
}

TEST_F(StoreMenuBoxAndCardPackTest, TheFreeBoxCardCountsDownThenOffersOpenNowAndWaitsForTheAnswer) {
    LoadLobby();
    // Set before the store opens, so the card finds two seconds left and starts with its
    // countdown.
    FreeBoxEndsIn(2.0);
    // Heard before the store's screen hears it: what the card shows while the answer arrives.
    auto* boxes = App::AppManagerContainer::Find<App::AppManagerSlot::Box>();
    ASSERT_NE(boxes, nullptr);
    int answers = 0;
    bool waitingAtTheAnswer = false;
    Platform::Subscriptions listening;
    listening.Add(boxes->OnFreeBoxRefreshFailedEvent, nullptr,
                  [&](Core::KEventSender, const Core::KEventArgs&) {
                      ++answers;
                      // Samples the indicator inside the event, because by the time the press
                      // returns the screen has already taken it down again.
                      waitingAtTheAnswer = Active(std::string(BOXES) + "StoreFreeBox/WaitingResponse");
                  });
    OpenStore();
    ASSERT_NE(FreeBox(), nullptr) << "the free box is set up: its card comes first";
    EXPECT_EQ(At(std::string(BOXES) + StoreMenuScreenBoxUI::FREE_BOX_CARD)->SiblingIndex(), 0);
    EXPECT_TRUE(Active(std::string(BOXES) + "StoreFreeBox/TimeContainer"));
    EXPECT_FALSE(Active(std::string(BOXES) + "StoreFreeBox/ButtonContainer"));

    // The duration manager's one-second tick, as it comes once the app has begun.
    auto* clock = App::AppManagerContainer::Find<App::AppManagerSlot::Duration>();
    ASSERT_NE(clock, nullptr);
    // Advancing the manual clock does not raise the tick, so the test raises it by hand after each
    // step. 1.5 of the 2 seconds are gone here and the countdown must still stand.
    Platform::Clock::Advance(1.5);
    clock->OnDurationManagerTimerTickedEvent.Raise(clock, Core::KEventArgs::Empty());
    EXPECT_TRUE(Active(std::string(BOXES) + "StoreFreeBox/TimeContainer")) << "half a second left";
    Platform::Clock::Advance(0.5);  // the period's end: ready
    clock->OnDurationManagerTimerTickedEvent.Raise(clock, Core::KEventArgs::Empty());
    // One engine frame lets the animation player enter the jumping state before it is asked for
    // it.
    engine.Tick(FRAME);
    EXPECT_FALSE(Active(std::string(BOXES) + "StoreFreeBox/TimeContainer"));
    EXPECT_TRUE(Active(std::string(BOXES) + "StoreFreeBox/ButtonContainer"));
    EXPECT_TRUE(FreeBox()->Object().Get<Platform::AnimationPlayer>()->IsInState(
        StoreMenuProductPackFreeBoxUI::JUMPING_ANIMATION));

    Click(std::string(BOXES) + "StoreFreeBox/ButtonContainer/Btn_OpenNow");
    // Without a backend the renewal fails at once: the indicator was up until that answer.
    ASSERT_EQ(answers, 1);
    EXPECT_TRUE(waitingAtTheAnswer);
    EXPECT_FALSE(Active(std::string(BOXES) + "StoreFreeBox/WaitingResponse"));
    EXPECT_TRUE(Active(std::string(BOXES) + "StoreFreeBox/ButtonContainer")) << "not opened: still ready";
}

TEST_F(StoreMenuBoxAndCardPackTest, EachBoxCardJumpsOnceAfterThreeToFiveSecondsAndNoneAfterAHide) {
    // A fixed seed makes the random waits, and so the times checked below, the same on every run.
    Platform::Random::SetSeed(7);
    LoadLobby();
    OpenStore();
    const std::vector<StoreMenuProductPackBoxUI*> cards = Store()->BoxScreenUI()->Cards();
    // The three cards are the boxes for sale; the free box's card is reached through its own
    // accessor.
    ASSERT_EQ(cards.size(), 3u);
    std::set<const StoreMenuProductPackBoxUI*> jumped;
    double firstJump = -1.0;
    // 16 seconds hold three waits of the longest five seconds one after another, with a second to
    // spare.
    for (double t = 0.0; t < 16.0; t += FRAME) {
        engine.Tick(FRAME);
        for (const auto* card : cards)
            if (card->Object().Get<Platform::AnimationPlayer>()->IsInState(
                    StoreMenuProductPackBoxUI::JUMPING_ANIMATION)) {
                if (firstJump < 0.0) firstJump = t;
                // The animation lasts over several frames; the set keeps a card once however often
                // it is seen jumping.
                jumped.insert(card);
            }
    }
    EXPECT_EQ(jumped.size(), 3u);
    // The bounds are the three and five seconds of the wait with 0.1 seconds of slack, since the
    // time moves in whole frames and is noted as it was before the tick.
    EXPECT_GE(firstJump, 2.9);
    EXPECT_LE(firstJump, 5.1);

    // Shown again and hidden during the first wait: no card is left to jump, nothing runs on.
    Lobby().HideStore();
    OpenStore();
    const std::vector<StoreMenuProductPackBoxUI*> again = Store()->BoxScreenUI()->Cards();
    // One second is shorter than the shortest wait of three, so the hide falls before any jump.
    // The six seconds after it outlast the longest wait of five, so a routine that was still
    // running would have shown itself.
    engine.RunFor(1.0, FRAME);
    Lobby().HideStore();
    engine.RunFor(6.0, FRAME);
    EXPECT_TRUE(Store()->BoxScreenUI()->Cards().empty());
    EXPECT_EQ(log.Count("StoreBoxesJumpingAnimation"), 0) << "no play on a card that is gone";
}

TEST_F(StoreMenuBoxAndCardPackTest, CardPackGlowsTakeTheRarityColourAndARealMoneyPackShowsOnlyItsText) {
    LoadLobby();
    // With empty balances every price in gems or coins is out of reach, which the red check on the
    // rare pack relies on.
    SetBalances(0, 0);
    OpenStore();
    const std::vector<std::pair<std::string, std::string>> glows = {
        {"pack_common", "40EDAC"}, {"pack_rare", "9D65F1"}, {"pack_epic", "EC008C"}};
    for (const auto& [id, hex] : glows) {
        Platform::SceneObject* glow = At(std::string(PACKS) + id + "/ImgGlow");
        ASSERT_NE(glow, nullptr) << id;
        EXPECT_EQ(Utilities::KHtmlColor::ToHexRGB(glow->Get<Platform::Image>()->GetColor()), hex) << id;
    }
    // The two ways to show a price exclude each other: the epic pack, sold for real money, shows
    // its text and hides the currency price, and the rare pack does the opposite.
    EXPECT_TRUE(Active(std::string(PACKS) + "pack_epic/Btn_Purchase/TxtRealPrice"));
    EXPECT_EQ(Text(std::string(PACKS) + "pack_epic/Btn_Purchase/TxtRealPrice"), "USD 4.99");
    EXPECT_FALSE(Active(std::string(PACKS) + "pack_epic/Btn_Purchase/Price"));
    EXPECT_FALSE(Active(std::string(PACKS) + "pack_rare/Btn_Purchase/TxtRealPrice"));
    EXPECT_EQ(PriceText(std::string(PACKS) + "pack_common/Btn_Purchase/Price"), "2,500");
    EXPECT_EQ(PriceColour(std::string(PACKS) + "pack_rare/Btn_Purchase/Price"), "FF3A25");
}

TEST_F(StoreMenuBoxAndCardPackTest, ACoinPackWithExactlyEnoughCoinsIsBoughtAndOneShortOpensTheCoinPopup) {
    LoadLobby();
    // One coin short of the pack's price of 2500.
    SetBalances(0, 2499);
    OpenStore();
    Platform::AudioSystem::Current().ClearHistory();
    Click(std::string(PACKS) + "pack_common/Btn_Purchase");
    EXPECT_TRUE(Played(CLICK)) << "the clip plays first, unlike the box card";
    EXPECT_TRUE(Popups().IsPopupOpen(Application::Helpers::PopupHelper::NOT_ENOUGH_COIN_POPUP));
    EXPECT_EQ(PurchaseCalls(), 0);

    Popups().HideAll();
    // The balance now equals the price: the comparison includes equality, so the price turns white
    // and the press goes through to a purchase.
    SetBalances(0, 2500);
    EXPECT_EQ(PriceColour(std::string(PACKS) + "pack_common/Btn_Purchase/Price"), "FFFFFF");
    Click(std::string(PACKS) + "pack_common/Btn_Purchase");
    // The refused press was counted as zero above, so this one call belongs to the second press.
    EXPECT_EQ(PurchaseCalls(), 1);
}

TEST_F(StoreMenuBoxAndCardPackTest, AnOpenedPackBringsItsPopupWhileTheScreenShowsAndInfoAsksForThePackInfo) {
    LoadLobby();
    // The lobby's own card-pack popup.
    Platform::SceneObject* container = Platform::SceneObject::Find("LobbyView/PopupCanvas/PopupContainer");
    Platform::SceneObject* pack =
        container != nullptr
            ? container->FindChild(Application::Helpers::PopupHelper::CHARACTER_CARD_PACK_POPUP)
            : nullptr;
    // Both popups are found before they are ever shown, as inactive children of the container, so
    // the checks below can follow one object from closed to open.
    auto* opened = pack != nullptr ? pack->Get<Characters::CharacterCardPackPopup>() : nullptr;
    Platform::SceneObject* infoObject =
        container != nullptr ? container->FindChild(StoreMenuProductCharacterCardPackUI::INFO_POPUP)
                             : nullptr;
    auto* info = infoObject != nullptr ? infoObject->Get<Characters::CharacterCardPackInfoPopup>() : nullptr;
    ASSERT_NE(opened, nullptr);
    ASSERT_NE(info, nullptr);
    auto* characters = App::AppManagerContainer::Find<App::AppManagerSlot::Character>();
    ASSERT_NE(characters, nullptr);
    // Stands in for the result of a real opening: the event carries the pack's configuration and
    // its contents, here three cards for one character.
    Data::CharacterCardPackConfigData config;
    config.Id = "pack_rare";
    config.Rarity = Common::CharacterCardPackRarity::Rare;
    Data::CharacterCardPackRewardContent content;
    content.CharacterCardPackRewardDataList.push_back({"curry", 3});

    // Raised once with the store closed and once with it open. The same event must bring the popup
    // the second time only, which shows that the screen listens just while it is shown.
    characters->OnOpenCardPackSucceededEvent.Raise(
        characters, Application::Managers::OpenCardPackSucceededEventArgs(config, content));
    EXPECT_FALSE(opened->Object().ActiveSelf()) << "the store is closed: no popup from its screen";

    OpenStore();
    characters->OnOpenCardPackSucceededEvent.Raise(
        characters, Application::Managers::OpenCardPackSucceededEventArgs(config, content));
    ASSERT_TRUE(opened->Object().ActiveSelf());
    ASSERT_NE(opened->Data(), nullptr);
    EXPECT_EQ(opened->Data()->CharacterCardPackConfigData.Rarity, Common::CharacterCardPackRarity::Rare);
    ASSERT_EQ(opened->Data()->CharacterCardPackRewardContent.CharacterCardPackRewardDataList.size(), 1u);

    // Closes the reward popup and lets it finish, so the info button is pressed on the store
    // itself.
    Popups().HideAll();
    engine.RunFor(1.0, FRAME);
    Click(std::string(PACKS) + "pack_rare/Btn_Info");
    EXPECT_TRUE(Popups().IsPopupOpen(StoreMenuProductCharacterCardPackUI::INFO_POPUP));
    ASSERT_NE(info->Data(), nullptr);
    // The info popup gets the product and the pack's configuration side by side; both have to
    // belong to the pack that was pressed.
    EXPECT_EQ(info->Data()->ProductData.ProductId, "pack_rare");
    EXPECT_EQ(info->Data()->ConfigData.Rarity, Common::CharacterCardPackRarity::Rare);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Store::Testing
