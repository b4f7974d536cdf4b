// The store's season pass screen and its card: when the screen belongs in the store, the card's
// season name, bonus, days left and price, the info popup, and the processing popup that covers
// the wait for the season record after the card's own purchase, closed by any merge or at the
// latest after its time-out.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/titledata/PlayFabTitleDataStore.h"
#include "contracts/InitPlayerSeasonPassData.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "lobby/application/data/PlayerProfileDataRepository.h"
#include "passes/application/SeasonPassManager.h"
#include "passes/application/SeasonPassPopupData.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/json/Json.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"
#include "platform/widgets/Button.h"
#include "store/StoreTestSupport.h"
#include "store/presentation/StoreController.h"
#include "store/presentation/StoreModel.h"
#include "store/presentation/StoreView.h"
#include "store/presentation/seasonpass/StoreMenuProductPackSeasonPassUI.h"
#include "store/presentation/seasonpass/StoreMenuScreenSeasonPassUI.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/CapturePopup.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Application::Managers::PurchaseManager;
using Application::Managers::SeasonPassManager;
using Application::Managers::SeasonPassPopupData;
using Platform::Json;
using Store::StoreMenuProductPackSeasonPassUI;
using Store::StoreMenuScreenSeasonPassUI;

// The backend call that delivers the season record. A request takes the answer scripted for this
// name, so the tests set a new one before the launch, the request or the purchase that is to
// receive it.
constexpr const char* INIT = Contracts::InitPlayerSeasonPassData::NAME;
// Serves as the catalogue id and also as the name of the card's object, which is why the paths
// below begin with it.
constexpr const char* PRODUCT = "season_pass_premium";
constexpr const char* PROCESSING = PurchaseManager::PURCHASE_PROCESSING_POPUP;

// Dereferences the result of FromParts directly, so the parts have to form a real date.
Platform::DateTime Utc(int year, int month, int day, int hour, int minute = 0) {
    return *Platform::DateTime::FromParts(year, month, day, hour, minute, 0, 0, Platform::DateTimeKind::Utc);
}

// Season 7 from 2025-12-01 to 2026-01-03T12:00Z (two days after the fixture's clock), a bonus
// of x10, one tier; unlocked at level 3.
std::string SeasonTitleData() {
    Json tier = {{"Id", 1},
                 {"TierRequiredXp", 100},
                 {"FreeRewardList", Json::array({{{"Id", 1}, {"Type", "GO"}, {"Amount", 50}}})},
                 {"PremiumRewardList", Json::array({{{"Id", 1}, {"Type", "GM"}, {"Amount", 10}}})}};
    Json season = {{"Id", 7},
                   {"Name", "Season 7"},
                   {"StartDate", "2025-12-01T00:00:00Z"},
                   {"EndDate", "2026-01-03T12:00:00Z"},
                   {"Value", 10},
                   {"ExtraDuration", 3600},
                   {"TierDataList", Json::array({tier})}};
    // Turned into text because the title data table maps names to strings. An unlock level of 3
    // means that level 2 is kept out and level 3 is let in.
    return Json{{"SeasonPassUnlockLevel", 3},
                {"SeasonPassGemValueOfXp", 0.25},
                {"SeasonPassConfigList", Json::array({season})},
                {"SeasonPassPopupConfigData", {{"PopupShowRewardClaimCountDataList", Json::array()}}}}
        .dump();
}

// The record's id 7 and its one tier with id 1 match the season in the title data. The reset flag
// stands beside the record, not in it, so a reply can report a reset and still bring a record.
Json InitReply(bool premium, bool didReset = false) {
    Json record = {
        {"Id", 7},
        {"IsPremium", premium},
        {"TierUserDataList",
         Json::array({{{"Id", 1}, {"Xp", 20}, {"FreeRewardState", 3}, {"PremiumRewardState", 3}}})}};
    return {{"SeasonPassUserData", record}, {"DidReset", didReset}};
}

// The purchase fixture's launched managers with the season pass manager at level 5, its init
// answered with a record without premium, the clock at 2026-01-01T12:00Z, the season pass
// product priced "USD 9.99", "SeasonPassPopup" captured, and the screen placed in the scene.
class StoreMenuScreenSeasonPassTest : public PurchaseTest {
protected:
    // The title data is stored first and the season pass manager is made only in Start, so the
    // season config is there when the manager comes up. The clock is set after the base set-up, so
    // that this time is the one that stays.
    void SetUp() override {
        std::map<std::string, std::string> table{{"SeasonPassConfig_v4", SeasonTitleData()}};
        Backend::PlayFabTitleDataStore::Save(&table);
        PurchaseTest::SetUp();
        Platform::Clock::SetManual(Utc(2026, 1, 1, 12).ToUnixMs());
        StoreService::STORE_INITIALIZED = true;
        for (auto& product : Backend::PlayFabDataStore::SeasonPassProducts) {
            product.ISOCurrencyCode = "USD";
            product.LocalizedPrice = "9.99";
        }
        // Above the unlock level of 3, so the level does not keep the screen out unless a test
        // lowers it.
        SetLevel(5);
    }

    // Wraps the reply as a success, so a test that needs a failing backend has to launch by
    // itself. Afterwards the record is merged and the pass popup can be opened.
    void Start(const Json& reply = InitReply(false)) {
        // Comes before the launch, because the launch asks for the record.
        Answer(INIT, BackendSim::CloudFunctionResult::Success(reply));
        Make<App::AppManagerSlot::SeasonPass>();
        Launch();
        season = managers->Get<App::AppManagerSlot::SeasonPass>();
        Platform::SceneObject& container = *successPopup->Object().Parent();
        Platform::SceneObject* object = container.CreateChild(SeasonPassManager::SEASON_PASS_POPUP);
        // Starts switched off, so that the popup is not on show before the popup manager opens it.
        object->SetActive(false);
        seasonPopup = object->AddBehaviour<CapturePopup<SeasonPassPopupData>>();
        seasonPopup->SetAnimEventHandler(object->AddBehaviour<UI::KPopupAnimEventHandler>());
        // Handed over only now, with the new popup already in the container.
        Popups().SetContainer({&container.GetTransform()});
        Popups().Init();
        Run(0.3);
    }

    // Places the screen once and shows the same one again on later calls, each time with the data
    // read anew from the catalogue.
    StoreMenuScreenSeasonPassUI* ShowScreen() {
        if (screen == nullptr)
            screen = Mvc::MvcFactory::Instance().PlaceView<StoreMenuScreenSeasonPassUI>(
                *engine.Scenes().ActiveScene());
        EXPECT_NE(screen, nullptr);
        screen->SetData(StoreMenuScreenSeasonPassUI::CatalogueData());
        screen->Show();
        return screen;
    }

    // Writes the level straight into the stored player data and raises no event, so it affects
    // only code that reads the level afterwards.
    static void SetLevel(int level) {
        App::RepositoryContainer::Instance()
            .Get<App::RepositorySlot::Level>()
            ->DataCollection()
            ->PlayerLevelData.Level = level;
    }
    std::string Text(const std::string& path) const {
        Platform::SceneObject* object = screen->Object().FindChild("ProductContainer/" + path);
        auto* text = object != nullptr ? object->Get<Components::UI::BorderedTextUIComponent>() : nullptr;
        return text != nullptr ? text->Text() : "<none>";
    }
    // A missing object also counts as not active, so a false result means something only where the
    // same path has been seen true.
    bool Active(const std::string& path) const {
        Platform::SceneObject* object = screen->Object().FindChild("ProductContainer/" + path);
        return object != nullptr && object->ActiveSelf();
    }
    void Press(const std::string& path) {
        Platform::SceneObject* button = screen->Object().FindChild("ProductContainer/" + path);
        ASSERT_NE(button, nullptr) << path;
        button->Get<Platform::Button>()->Click();
        // Moves time past the button's click delay, before which the press has no effect.
        Run(Tessaly::UI::Controls::KButton::CLICK_DELAY + FRAME);
    }
    // The card's purchase pressed and delivered by the store.
    void BuySeasonPass() {
        // Compares with the count before the press and not with a fixed number, so the helper can
        // be used more than once in a test.
        const std::size_t before = store->Module().purchases.size();
        Press(std::string(PRODUCT) + "/Btn_Purchase");
        ASSERT_EQ(store->Module().purchases.size(), before + 1);
        EXPECT_EQ(store->Module().purchases.back().ProductId, PRODUCT);
        // Returns without running a frame after the delivery. The caller can thus see the
        // processing popup open before the record's answer comes in and closes it.
        store->PurchaseSuccess(PRODUCT, "T-7");
    }

    // Null until the managers are launched; the test that loops over two replies uses this to
    // launch only once.
    SeasonPassManager* season = nullptr;
    StoreMenuScreenSeasonPassUI* screen = nullptr;
    CapturePopup<SeasonPassPopupData>* seasonPopup = nullptr;
};

struct DaysCase {
    double days;
    const char* text;
};

TEST(StoreMenuProductPackSeasonPassUITest, TheDaysLeftRoundToTheNearestWholeDayHalvesToEven) {
    const Platform::DateTime now = Utc(2026, 1, 1, 12);
    // The halves show the rule: 2.5 goes down to 2 and 3.5 up to 4, both to the even neighbour.
    // The word follows the rounded number, so 1.4 and 0.6 both read "1 Day" while 0.3 reads "0
    // Days".
    for (const DaysCase& c : {DaysCase{1.4, "1 Day"}, DaysCase{2.5, "2 Days"}, DaysCase{0.3, "0 Days"},
                              DaysCase{3.5, "4 Days"}, DaysCase{1.0, "1 Day"}, DaysCase{0.6, "1 Day"}}) {
        const Platform::DateTime end = now.AddDays(c.days);
        EXPECT_EQ(StoreMenuProductPackSeasonPassUI::DaysLeftText(end, now), c.text) << c.days;
    }
}

TEST_F(StoreMenuScreenSeasonPassTest, TheScreenBelongsInTheStoreOnlyForAnUnlockedActiveSeasonWithoutPremium) {
    // Launched by hand, because Start can only answer with a success.
    Answer(INIT, BackendSim::CloudFunctionResult::Fail(500, "down"));
    Make<App::AppManagerSlot::SeasonPass>();
    Launch();
    season = managers->Get<App::AppManagerSlot::SeasonPass>();
    Run(0.3);
    ASSERT_FALSE(season->IsSeasonPassInitialized);
    EXPECT_FALSE(StoreMenuScreenSeasonPassUI::AllowShow());
    ShowScreen();
    EXPECT_TRUE(screen->Cards().empty()) << "no card before the season record is merged";
    screen->Hide();

    Answer(INIT, BackendSim::CloudFunctionResult::Success(InitReply(false)));
    season->RequestCommand_SeasonPassAction_InitPlayerSeasonPassData();
    Run(0.3);
    ASSERT_TRUE(season->IsSeasonPassInitialized);
    EXPECT_TRUE(StoreMenuScreenSeasonPassUI::AllowShow());

    // Level 2 is one short of the unlock level and level 3 just reaches it, so the limit itself is
    // included.
    SetLevel(2);
    EXPECT_FALSE(StoreMenuScreenSeasonPassUI::AllowShow()) << "below the unlock level";
    SetLevel(3);
    EXPECT_TRUE(StoreMenuScreenSeasonPassUI::AllowShow());
    // Set directly in the record without raising an event: AllowShow works out its answer anew at
    // each call.
    season->SeasonPassUserData()->State = Data::SeasonPassState::ExtraDuration;
    EXPECT_FALSE(StoreMenuScreenSeasonPassUI::AllowShow()) << "the claim-only time";
    // Put back to active first, so that the refusal that follows can only come from premium.
    season->SeasonPassUserData()->State = Data::SeasonPassState::Active;
    season->SeasonPassUserData()->IsPremium = true;
    EXPECT_FALSE(StoreMenuScreenSeasonPassUI::AllowShow()) << "premium already";
}

TEST_F(StoreMenuScreenSeasonPassTest, TheCardShowsTheSeasonItsBonusItsDaysLeftAndItsPrice) {
    Start();
    ASSERT_TRUE(StoreMenuScreenSeasonPassUI::AllowShow());
    ShowScreen();
    ASSERT_EQ(screen->Cards().size(), 1u);
    EXPECT_EQ(Text(std::string(PRODUCT) + "/TxtSeasonName"), "Season 7");
    EXPECT_EQ(Text(std::string(PRODUCT) + "/BonusTag/TxtSeasonPassBonusValue"), "x10");
    // From 1 January 12:00 to 3 January 12:00 is exactly two days.
    EXPECT_EQ(Text(std::string(PRODUCT) + "/TxtDaysLeft"), "2 Days");
    EXPECT_EQ(Text(std::string(PRODUCT) + "/Btn_Purchase/TxtSeasonPassPrice"), "USD 9.99");
    EXPECT_TRUE(Active(std::string(PRODUCT) + "/NoAdsContainer"));
    // Set up once: it does not count down while shown; a rebuild reads the clock again.
    Platform::Clock::SetManual(Utc(2026, 1, 2, 20).ToUnixMs());
    Run(1.0);
    EXPECT_EQ(Text(std::string(PRODUCT) + "/TxtDaysLeft"), "2 Days");
    screen->Refresh();
    // The replaced card's object goes at the end of the frame, so only after it does the path lead
    // to the new card alone.
    Run(FRAME);
    // From 2 January 20:00 to 3 January 12:00 is 16 hours, about 0.67 of a day, which rounds up to
    // 1.
    EXPECT_EQ(Text(std::string(PRODUCT) + "/TxtDaysLeft"), "1 Day");
    // A valuable player has no note.
    auto* profile =
        App::RepositoryContainer::Instance().Get<App::RepositorySlot::PlayerProfile>()->DataCollection();
    profile->IsPlayerValuable = true;
    profile->PlayerProfileData.CountryCode = "DE";
    // Refreshes the card alone, without a rebuild, and the player is still read again.
    screen->Cards().front()->Refresh();
    EXPECT_FALSE(Active(std::string(PRODUCT) + "/NoAdsContainer"));
}

TEST_F(StoreMenuScreenSeasonPassTest, TheInfoButtonOpensTheSeasonPassPopupWithTheProductAndTheSeason) {
    Start();
    ShowScreen();
    Press(std::string(PRODUCT) + "/Btn_Info");
    ASSERT_TRUE(IsOpen(SeasonPassManager::SEASON_PASS_POPUP));
    // Stops the test if the popup was opened without data, since the next lines read through it.
    ASSERT_TRUE(seasonPopup->shown);
    EXPECT_EQ(seasonPopup->shown->ProductData.ProductId, PRODUCT);
    EXPECT_EQ(seasonPopup->shown->ConfigData, season->SeasonPassConfigData());
    EXPECT_TRUE(Popups().PopupHistoryList().empty()) << "history off";
}

TEST_F(StoreMenuScreenSeasonPassTest, OnlyItsOwnPurchaseOpensTheProcessingPopupWhichTheNextMergeCloses) {
    Start();
    ShowScreen();
    purchase->PurchaseProduct("gold_pack_1", Backend::KStoreProductType::Consumable, "GM", 50);
    store->PurchaseSuccess("gold_pack_1", "");
    Run(FRAME);
    EXPECT_FALSE(IsOpen(PROCESSING)) << "another product's purchase";
    EXPECT_FALSE(screen->HoldsPurchaseProcessingPopup());

    // The fulfilment asks for the record again; it comes back premium.
    Answer(INIT, BackendSim::CloudFunctionResult::Success(InitReply(true)));
    // The premium answer is already scripted, but it arrives only while time runs. Directly after
    // the purchase the popup is therefore still open; the next 0.3 seconds bring the merge that
    // closes it.
    BuySeasonPass();
    EXPECT_TRUE(IsOpen(PROCESSING));
    EXPECT_TRUE(screen->HoldsPurchaseProcessingPopup());
    Run(0.3);
    EXPECT_TRUE(season->SeasonPassUserData()->IsPremium);
    EXPECT_FALSE(IsOpen(PROCESSING));
    EXPECT_FALSE(screen->HoldsPurchaseProcessingPopup());
    // The merged record is premium, so the screen no longer belongs in the store.
    EXPECT_FALSE(StoreMenuScreenSeasonPassUI::AllowShow());
}

TEST_F(StoreMenuScreenSeasonPassTest, ARecordWithoutPremiumOrAResetStillClosesTheProcessingPopup) {
    for (bool didReset : {false, true}) {
        SCOPED_TRACE(didReset ? "reset" : "no premium");
        // Only the first pass launches; the second goes on with the same managers and the same
        // screen.
        if (season == nullptr) Start();
        ShowScreen();
        // Set after Start, which scripts an answer of its own for the same call. Neither reply
        // grants premium, so the pass can be bought again in the second pass.
        Answer(INIT, BackendSim::CloudFunctionResult::Success(InitReply(false, didReset)));
        BuySeasonPass();
        EXPECT_TRUE(IsOpen(PROCESSING));
        Run(0.3);
        EXPECT_FALSE(IsOpen(PROCESSING));
        // Closes whatever the purchase left open, so that the second pass begins without a popup.
        Popups().HideAll();
        screen->Hide();
        Run(FRAME);
    }
}

TEST_F(StoreMenuScreenSeasonPassTest,
       WithoutASeasonRecordTheProcessingPopupClosesAfterItsTimeOutEvenWithTheScreenHidden) {
    Start();
    ShowScreen();
    // The backend drops out as the purchase ends: the record cannot be asked for again.
    Press(std::string(PRODUCT) + "/Btn_Purchase");
    ASSERT_FALSE(store->Module().purchases.empty());
    // Placed between the press and the delivery: the purchase has to be started while the network
    // is there, and the request for the record that follows the delivery has to find it gone.
    Platform::Device::SetInternetReachability(Platform::NetworkReachability::NotReachable);
    store->PurchaseSuccess(PRODUCT, "T-8");
    ASSERT_TRUE(IsOpen(PROCESSING));
    Run(1.0);
    // Hidden in the middle of the wait, to show that the time-out does not depend on a visible
    // screen.
    screen->Hide();
    // Together with the second already run this stops one second before the time-out, where the
    // popup must still be open. The 1.5 seconds further down lead to half a second past it.
    Run(StoreMenuScreenSeasonPassUI::PROCESSING_POPUP_TIMEOUT - 2.0);
    EXPECT_TRUE(IsOpen(PROCESSING)) << "still waiting";
    Run(1.5);
    EXPECT_FALSE(IsOpen(PROCESSING));
    EXPECT_FALSE(screen->HoldsPurchaseProcessingPopup());
}

// The store menu around the screen: first in its row, dropped when the season enters its
// claim-only time and back when it is active again (the season pass manager's state event,
// through the controller), and gone with every popup once a merged record is premium.
TEST_F(StoreMenuScreenSeasonPassTest, TheStoreShowsItFirstInTheRowAndDropsItForTheClaimTimeAndForPremium) {
    Start();
    auto& factory = Mvc::MvcFactory::Instance();
    Store::StoreView* view = factory.PlaceView<Store::StoreView>(*engine.Scenes().ActiveScene());
    ASSERT_NE(view, nullptr);
    auto controller =
        factory.CreateController<Store::StoreController>(factory.CreateModel<Store::StoreModel>(), view);
    controller->Show();
    Run(FRAME);
    // Takes the store's own screen, so that the helpers and the checks read that one.
    screen = view->SeasonPassScreenUI();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->Visible());
    EXPECT_EQ(screen->Cards().size(), 1u);
    Platform::SceneObject* row = view->Object().FindChild("ScrollRectStore/StoreScreenContent");
    ASSERT_NE(row, nullptr);
    std::vector<std::string> order;
    // Names all children, active or not, so the whole row is compared and not only what is on
    // show.
    for (const auto& child : row->Children()) order.push_back(child->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"StoreMenuScreenSeasonPassUI", "StoreMenuScreenOfferUI",
                                               "StoreMenuScreenCharacterCardPackUI", "StoreMenuScreenBoxUI",
                                               "StoreMenuScreenGemUI", "StoreMenuScreenGoldUI"}));

    season->SeasonPassUserData()->State = Data::SeasonPassState::ExtraDuration;
    // Writing the state tells nobody, so the event is raised by hand. It is what makes the
    // controller check again whether the screen belongs in the store.
    season->OnSeasonPassStateUpdatedEvent.Raise(season, Core::KEventArgs::Empty());
    EXPECT_FALSE(screen->Visible()) << "the claim-only time";
    EXPECT_TRUE(screen->Cards().empty());
    season->SeasonPassUserData()->State = Data::SeasonPassState::Active;
    season->OnSeasonPassStateUpdatedEvent.Raise(season, Core::KEventArgs::Empty());
    EXPECT_TRUE(screen->Visible());
    EXPECT_EQ(screen->Cards().size(), 1u);
    Run(FRAME);  // the first card's object goes at the end of the frame

    Press(std::string(PRODUCT) + "/Btn_Info");
    ASSERT_TRUE(IsOpen(SeasonPassManager::SEASON_PASS_POPUP));
    // Scripted while the pass popup is open. The request below then merges a premium record
    // without a purchase, so the closing of the popup and the screen can be put down to the merge.
    Answer(INIT, BackendSim::CloudFunctionResult::Success(InitReply(true)));
    season->RequestCommand_SeasonPassAction_InitPlayerSeasonPassData();
    Run(0.3);
    ASSERT_TRUE(season->SeasonPassUserData()->IsPremium);
    EXPECT_FALSE(screen->Visible()) << "the pass is bought";
    EXPECT_FALSE(IsOpen(SeasonPassManager::SEASON_PASS_POPUP)) << "every popup closed";
    controller->DeInit();
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
