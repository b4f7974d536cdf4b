/*
 * Tests write player data in the backend's JSON shape to the store, have the repository rebuild
 * its state, show a view, and raise the manager's events by hand as if a reward had been granted.
 * Results are read from the view's objects, from popups that record what they were shown with,
 * from the test advert manager's count and from the logged analytics. The config is loaded in
 * SetUp before any player data is built, and where a test changes both data and grant, the data
 * comes first.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "app/ConfigRepositoryContainer.h"
#include "app/RepositoryContainer.h"
#include "backend/playerdata/PlayFabPlayerDataStore.h"
#include "backend/titledata/PlayFabTitleDataStore.h"
#include "boxes/manager/BoxManagerTestSupport.h"
#include "cards/application/data/CardConfigDataRepository.h"
#include "framework/core/KExtensions.h"
#include "freetv/application/FreeTVRewardManager.h"
#include "freetv/application/data/FreeTVRewardConfigDataRepository.h"
#include "freetv/application/data/FreeTVRewardDataRepository.h"
#include "freetv/presentation/FreeTVCardRewardPopupData.h"
#include "freetv/presentation/FreeTVWatchAndWinPopup.h"
#include "freetv/presentation/FreeTvMenuController.h"
#include "freetv/presentation/FreeTvMenuView.h"
#include "freetv/presentation/FreeTvScreenBoxUI.h"
#include "freetv/presentation/FreeTvScreenCardUI.h"
#include "freetv/presentation/FreeTvScreenCurrencyUI.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/json/Json.h"
#include "platform/json/JsonCodec.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenRunner.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Slider.h"
#include "services/ads/TestAdManager.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/OverlayManager.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/PopupManager.h"

// The Free TV card, box and pack screens, the box ladder popup and the tab's order, over the
// Free TV manager, the popup manager and a stand-in advert network; the manager's grants are
// raised as its events.
namespace Tessaly::Swishvale::Testing {
namespace {

using Application::Managers::FreeTVRewardManager;
using Application::Managers::GiveFreeTVBoxRewardDataSuccessEventArgs;
using Application::Managers::GiveFreeTVCardRewardSuccessEventArgs;
using Common::CardId;
using Common::CardRarity;
using Platform::DateTime;
using Platform::Json;

// Card ladders common [1, 2, 3] and epic [1, 2]; a three-step ladder ending in the clutch box
// and a box rolled whole; one pack.
constexpr const char* CONFIG = R"({
    "GemRewardConfig": {"RefreshDuration": 3600, "MaxRewardAmount": 35, "RewardOrder": [5, 10, 20]},
    "GoldRewardConfig": {"RefreshDuration": 3600, "MaxRewardAmount": 150, "RewardOrder": [50, 100]},
    "CardRewardConfig": {
        "CommonCardRewardConfig": {"RefreshDuration": 3600, "RewardOrder": [1, 2, 3]},
        "RareCardRewardConfig": {"RefreshDuration": 3600, "RewardOrder": [1]},
        "EpicCardRewardConfig": {"RefreshDuration": 3600, "RewardOrder": [1, 2]}},
    "BoxRewardConfig": {
        "RepeatableBoxRewardConfigList": [
            {"Id": "StoreBox", "RequiredAdCount": 3, "RefreshCooldown": 600,
             "RewardList": [{"Type": "GO", "Amount": 100}, {"Type": "Card", "Amount": 2, "Rarity": "Common"},
                            {"Type": "Box", "Amount": 0, "Id": "iap_box_clutch"}]},
            {"Id": "Rolled", "RequiredAdCount": 1, "RefreshCooldown": 600, "RewardList": []}],
        "OneTimeBoxRewardConfigList": [
            {"Id": "StoreBox", "RequiredAdCount": 3,
             "RewardList": [{"Type": "GM", "Amount": 4}, {"Type": "GO", "Amount": 30}, {"Type": "GM", "Amount": 1}]}]},
    "CharacterCardPackRewardConfigList": [{"Id": "pack_common", "RefreshDuration": 60, "RequiredAdCount": 1, "RewardAmount": 1}]
})";

std::string Iso(const DateTime& at) {
    return at.ToIso8601();
}

// Builds on BoxManagerTest, from which it takes the scene managers, the frame engine and the error
// and reward popups. The derived ladder fixture below adds the real ladder popup to this setup.
class FreeTvScreensTest : public BoxManagerTest {
protected:
    void SetUp() override {
        BoxManagerTest::SetUp();
        Start();
        level = Add<App::AppManagerSlot::Level>();
        // Level 2 is the default for the tests; the ladder's last step is locked at level 1 and
        // open at 2.
        SetLevel(2);
        // The config goes in through the title data store under its versioned key, and Load then
        // parses it from there. The player data at the end of SetUp is built only after this.
        std::map<std::string, std::string> table{{"FreeTVRewardConfig_v4", CONFIG}};
        Backend::PlayFabTitleDataStore::Save(&table);
        App::ConfigRepositoryContainer::Instance()
            .Get<App::ConfigRepositorySlot::FreeTVRewardConfig>()
            ->Load();
        ads = managers->Object().CreateChild("AdManager")->AddBehaviour<TestAdManager>();
        managers->SetSceneManagers(ads, nullptr);
        Add<App::AppManagerSlot::Overlay>();
        freeTv = Add<App::AppManagerSlot::FreeTVReward>();
        popups = App::AppManagerContainer::Find<App::AppManagerSlot::Popup>();
        root = Platform::SceneObject::Create("Root");
        // Untouched card ladders.
        BackendData({{"CommonCard", {{"RewardedAmount", 0}}}, {"EpicCard", {{"RewardedAmount", 0}}}});
    }
    void TearDown() override {
        // The record is a static of the store and would outlive the test, so it is cleared before
        // the base fixture is torn down.
        Backend::PlayFabPlayerDataStore::PlayFabFreeTVRewardsPlayerReadOnlyData.reset();
        BoxManagerTest::TearDown();
    }

    // Writes the field straight into the repository without raising anything, so tests set the
    // level before they show the view that reads it.
    static void SetLevel(int value) {
        App::RepositoryContainer::Instance()
            .Get<App::RepositorySlot::Level>()
            ->DataCollection()
            ->PlayerLevelData.Level = value;
    }
    // The backend's Free TV data (the data reply's shape) in the store and the state rebuilt.
    static void BackendData(const Json& data) {
        // FromJson gives back an error when it fails, so an empty result means success. A failed
        // ASSERT leaves only this helper, not the calling test, which would then go on with the
        // earlier state.
        Backend::PlayFabFreeTVRewardsPlayerReadOnlyData record;
        ASSERT_FALSE(Platform::JsonCodec::FromJson(data, record).has_value()) << data.dump();
        Backend::PlayFabPlayerDataStore::PlayFabFreeTVRewardsPlayerReadOnlyData =
            std::make_shared<Backend::PlayFabFreeTVRewardsPlayerReadOnlyData>(record);
        // Storing the record is not enough: the screens work from the repository's own state,
        // which is built from it here. Tests take references and pointers from State() after this
        // call, not before it.
        State().CreateFreeTVRewardData();
    }
    static Data::FreeTVRewardDataRepository& State() {
        return *App::RepositoryContainer::Instance().Get<App::RepositorySlot::FreeTVReward>();
    }
    // A popup of this name that keeps what it was shown with.
    template <typename TData>
    struct Capture : UI::KPopup<TData> {
        // Shared pointers keep each shown data object alive, so a test can still call HidePopup or
        // ShowAd on it, and compare earlier entries, after later popups have been shown.
        std::vector<std::shared_ptr<TData>> shown;
        void OnShow() override { shown.push_back(this->Data()); }
        void OnRefresh() override {}
        void OnHide() override {}
        void OnAddEvents() override {}
        void OnRemoveEvents() override {}
    };
    template <typename TData>
    Capture<TData>* AddCapture(const char* name) {
        Platform::SceneObject* object = errorPopup->Object().Parent()->CreateChild(name);
        object->SetActive(false);
        auto* popup = object->AddBehaviour<Capture<TData>>();
        popup->SetAnimEventHandler(object->AddBehaviour<UI::KPopupAnimEventHandler>());
        // The container is set and Init run again once the new child is in place, so that the
        // manager takes in the added popup together with its siblings.
        popups->SetContainer({&errorPopup->Object().Parent()->GetTransform()});
        popups->Init();
        return popup;
    }
    // Raises the success event only; no backend call is made and no totals change. A test that
    // needs new totals calls BackendData first, so that listeners find them when the event
    // arrives.
    void GrantCards(CardRarity rarity, std::vector<Data::CardData> cards) {
        Extensions::KExtensions::Raise(freeTv->OnGiveFreeTVCardRewardSuccessEvent, freeTv,
                                       GiveFreeTVCardRewardSuccessEventArgs(rarity, std::move(cards)));
    }
    // The tests raise type 5 for the one-time box and type 6 for the ladder built from the
    // repeatable config. The step is the config's Type text, such as GO or Box.
    void GrantBoxStep(int type, const std::string& id, const std::string& step) {
        GiveFreeTVBoxRewardDataSuccessEventArgs e;
        e.Type = type;
        e.Id = id;
        e.RewardType = step;
        Extensions::KExtensions::Raise(freeTv->OnGiveFreeTVBoxRewardDataSuccessEvent, freeTv, e);
    }
    // Collects the values in the order they were logged, one for each matching parameter. Events
    // without that parameter add nothing, so the length of the result also shows how many claims
    // or clicks were logged with it.
    static std::vector<std::string> Parameter(const std::string& event, const std::string& name) {
        std::vector<std::string> values;
        for (const Platform::AnalyticsEvent& logged : Platform::Analytics::LoggedEvents()) {
            if (logged.name != event) continue;
            for (const Platform::AnalyticsParameter& parameter : logged.parameters)
                if (parameter.name == name)
                    values.push_back(std::visit(
                        [](const auto& value) {
                            // The choice has to be made at compile time: std::to_string has no
                            // overload for a string, so an ordinary if would not compile for the
                            // text alternative.
                            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
                                return value;
                            else
                                return std::to_string(value);
                        },
                        parameter.value));
        }
        return values;
    }
    static std::string Face(const Components::UI::BorderedTextUIComponent* text) { return text->Text(); }

    // The fixture never deletes these; SetUp fills them in and they are null until then.
    Application::Managers::LevelManager* level = nullptr;
    TestAdManager* ads = nullptr;
    FreeTVRewardManager* freeTv = nullptr;
    Application::Managers::PopupManager* popups = nullptr;
    Platform::SceneObject* root = nullptr;
};

// --- card screens ---

TEST_F(FreeTvScreensTest, ACardScreenLocksBelowItsRaritysLowestUnlockLevelInAnyListOrder) {
    // The epic cards listed out of level order: the lowest is 7 whatever its place.
    int order[] = {9, 7, 10, 8};
    // Counts only the epic cards, so the first gets level 9, the second 7, and a fifth would start
    // again at 9. Neither the first nor the last value of the list is the lowest, so taking either
    // end would give the wrong level.
    int at = 0;
    for (const auto& config : App::ConfigRepositoryContainer::Instance()
                                  .Get<App::ConfigRepositorySlot::CardConfig>()
                                  ->DataCollection()
                                  ->CardConfigDataList)
        if (config->Rarity == CardRarity::Epic) config->UnlockLevel = order[at++ % 4];
    auto* screen = Mvc::MvcFactory::Instance().PlaceView<FreeTV::FreeTvScreenCardEpicUI>(*root);
    ASSERT_NE(screen, nullptr);
    struct Case {
        int level;
        bool locked;
    } cases[] = {{6, true}, {7, false}, {1, true}};
    // The required level itself counts as unlocked: 6 locks, 7 opens. Going back to 1 afterwards
    // checks that a screen which was open locks again on its next show.
    for (const Case& c : cases) {
        SetLevel(c.level);
        screen->SetData(std::make_shared<FreeTV::FreeTvScreenCardEpicUIData>());
        screen->Show();
        SCOPED_TRACE(c.level);
        EXPECT_EQ(screen->References().GoLockedContainer->ActiveSelf(), c.locked);
        EXPECT_EQ(screen->References().GoLockedManipulationContainer->ActiveSelf(), c.locked);
        if (c.locked) {
            EXPECT_EQ(Face(screen->References().TxtRequiredLevelToUnlock), "OPEN AT LVL 7");
        }
        EXPECT_TRUE(screen->References().GoButtonContainer->ActiveSelf()) << "the lock leaves the groups";
        screen->Hide();
    }
}

// The common ladder [1, 2, 3] adds up to an allowance of 6 cards. As each closed popup puts the
// ladder back on its first step, every advert pays one card, and it takes six adverts to reach 6
// instead of three.
TEST_F(FreeTvScreensTest, TheCommonLadderStartsAgainAfterEveryPopupSoSixAdvertsAllClaimFirst) {
    auto* cardPopup = AddCapture<Data::FreeTVCardRewardPopupData>("FreeTVCardRewardPopup");
    auto* screen = Mvc::MvcFactory::Instance().PlaceView<FreeTV::FreeTvScreenCardCommonUI>(*root);
    ASSERT_NE(screen, nullptr);
    screen->SetData(std::make_shared<FreeTV::FreeTvScreenCardCommonUIData>());
    screen->Show();
    const std::string amount = Face(screen->References().TxtAmount);
    // rfind with position 0 tests for a prefix. The colour's digits are left open; only the tag,
    // the amount and the rarity name are fixed.
    EXPECT_EQ(amount.rfind("<color=#", 0), 0u) << amount;
    EXPECT_NE(amount.find(">1 Common"), std::string::npos) << amount;
    EXPECT_EQ(amount.find("</color>"), std::string::npos) << "no closing tag";

    // The end is fixed before the loop, so all six grants fall in one window even though StartDate
    // is written anew on each pass.
    const DateTime end = DateTime::UtcNow().AddSeconds(3600.0);
    for (int advert = 1; advert <= 6; ++advert) {
        screen->References().BtnWatchVideo->Button()->Click();
        // The button acts on a click only after CLICK_DELAY, so frames have to run past it before
        // the advert count is read.
        engine.RunFor(UI::Controls::KButton::CLICK_DELAY + 0.05, FRAME);
        ASSERT_EQ(ads->shows, advert);
        // The server pays one card a step: the popup's close starts the ladder again.
        BackendData(
            {{"CommonCard",
              {{"RewardedAmount", advert}, {"StartDate", Iso(DateTime::UtcNow())}, {"EndDate", Iso(end)}}}});
        // The screen takes the new total before the grant is raised; the other way round it would
        // handle the event with the previous total.
        screen->Refresh();
        GrantCards(CardRarity::Common, {{CardId::SlowMo, 1}});
        ASSERT_EQ(cardPopup->shown.size(), static_cast<std::size_t>(advert));
        // A reference into the captured list, good only until the next popup is pushed, so it is
        // taken anew on each pass.
        const auto& shown = cardPopup->shown.back();
        EXPECT_EQ(shown->RewardType, 2);
        EXPECT_EQ(shown->NextRewardAmount, 0);
        // Passing true gives up the ladder, which puts RewardIndex back to 0. The epic test passes
        // false to keep the step.
        shown->HidePopup(true);
        cardPopup->Hide();
        EXPECT_EQ(screen->RewardIndex(), 0);
    }
    // Six equal entries show that no claim or click was logged from a higher step, even with 5
    // cards already paid.
    EXPECT_EQ(Parameter("CardReward_Ad_Claimed", "Leverage"), std::vector<std::string>(6, "1st"));
    EXPECT_EQ(Parameter("CardReward_Ad_Clicked", "Leverage"), std::vector<std::string>(6, "1st"));
    // The allowance of six is used up: the countdown in the button's place.
    EXPECT_TRUE(screen->IsInActiveCooldown());
    EXPECT_TRUE(screen->References().GoTimeContainer->ActiveSelf());
    EXPECT_FALSE(screen->References().GoButtonContainer->ActiveSelf());
}

// The epic ladder [1, 2] has two steps. After 1 card the popup offers 2 more and the index moves
// to 1; after 3 cards in all nothing is left to offer and the index is 0 again.
TEST_F(FreeTvScreensTest, TheEpicPopupOffersTheSecondStepThenTheLadderEndsAtItsFirst) {
    auto* cardPopup = AddCapture<Data::FreeTVCardRewardPopupData>("FreeTVCardRewardPopup");
    auto* screen = Mvc::MvcFactory::Instance().PlaceView<FreeTV::FreeTvScreenCardEpicUI>(*root);
    screen->SetData(std::make_shared<FreeTV::FreeTvScreenCardEpicUIData>());
    screen->Show();
    EXPECT_NE(Face(screen->References().TxtAmount).find(">1 Epic"), std::string::npos);
    const DateTime end = DateTime::UtcNow().AddSeconds(3600.0);
    // Takes the running total of the window, not the size of the step: the second step of 2 cards
    // is reported as 1 + 2 = 3.
    auto paid = [&](int total) {
        BackendData(
            {{"EpicCard",
              {{"RewardedAmount", total}, {"StartDate", Iso(DateTime::UtcNow())}, {"EndDate", Iso(end)}}}});
        screen->Refresh();
    };
    paid(1);
    GrantCards(CardRarity::Epic, {{CardId::Magnet, 1}});
    ASSERT_EQ(cardPopup->shown.size(), 1u);
    EXPECT_TRUE(cardPopup->shown[0]->HasNextReward);
    EXPECT_EQ(cardPopup->shown[0]->NextRewardAmount, 2);
    EXPECT_EQ(screen->RewardIndex(), 1);
    // A rung paid: the countdown stands in the button's place.
    EXPECT_TRUE(screen->References().GoTimeContainer->ActiveSelf());
    EXPECT_FALSE(screen->References().GoButtonContainer->ActiveSelf());

    // The popup's watch: keep the step, then its advert.
    cardPopup->shown[0]->HidePopup(false);
    // The popup's data calls back into the screen directly, so no button delay has to run. The
    // index is still 1 here, which is logged as the 2nd step.
    cardPopup->shown[0]->ShowAd(1);
    cardPopup->Hide();
    EXPECT_EQ(Parameter("CardReward_Ad_Clicked", "Leverage"), std::vector<std::string>{"2nd"});
    EXPECT_EQ(ads->shows, 1);
    paid(3);
    GrantCards(CardRarity::Epic, {{CardId::Magnet, 2}});
    ASSERT_EQ(cardPopup->shown.size(), 2u);
    // The second step was the last, so the popup has no further advert to offer and the ladder
    // starts again without HidePopup being called.
    EXPECT_FALSE(cardPopup->shown[1]->HasNextReward);
    EXPECT_EQ(screen->RewardIndex(), 0);
    EXPECT_EQ(Parameter("CardReward_Ad_Claimed", "Leverage"), (std::vector<std::string>{"1st", "2nd"}));
    // Cards of another rarity leave the screen alone.
    GrantCards(CardRarity::Rare, {{CardId::Gravity, 1}});
    // The count is still 2, as the rare grant opened no popup.
    EXPECT_EQ(cardPopup->shown.size(), 2u);
}

// --- box and pack screens ---

TEST_F(FreeTvScreensTest, BoxScreensNameTheirBoxAndALadderedBoxOpensItsLadder) {
    // Stands in for the real ladder popup, so the test sees exactly what data a box screen opens
    // it with.
    auto* ladder = AddCapture<Data::FreeTVWatchAndWinPopupData>("FreeTVWatchAndWinPopup");
    const DateTime end = DateTime::UtcNow().AddSeconds(3900.0);
    // StoreBox has one advert paid and a running window; Rolled has no count and no dates.
    // StoreBox appears in both lists, and each screen must follow the record of its own list.
    BackendData({{"BoxRewardsData",
                  {{"RepeatableBoxRewards", Json::array({{{"Id", "StoreBox"},
                                                          {"Count", 1},
                                                          {"StartDate", Iso(DateTime::UtcNow())},
                                                          {"EndDate", Iso(end)}},
                                                         {{"Id", "Rolled"}, {"Count", 0}}})},
                   {"OneTimeBoxRewards", Json::array({{{"Id", "StoreBox"}, {"Count", 1}}})}}}});
    auto& factory = Mvc::MvcFactory::Instance();
    auto* repeatable = factory.PlaceView<FreeTV::FreeTvScreenBoxRepeatableUI>(*root);
    auto* rolled = factory.PlaceView<FreeTV::FreeTvScreenBoxRepeatableUI>(*root);
    auto* once = factory.PlaceView<FreeTV::FreeTvScreenBoxOneTimeUI>(*root);
    ASSERT_TRUE(repeatable && rolled && once);
    auto show = [](auto* screen, auto data) {
        screen->SetData(std::move(data));
        screen->Show();
    };
    // Keeps the address of the record, so the argument must be the repository's own element and
    // not a copy. The lambda takes it by reference for that reason.
    auto boxData = [](Data::FreeTVRepeatableBoxRewardData& box) {
        auto data = std::make_shared<FreeTV::FreeTvScreenBoxRepeatableUIData>();
        data->BoxRewardData = &box;
        return data;
    };
    show(repeatable, boxData((*State().GetRepeatableBoxRewardData())[0]));
    show(rolled, boxData((*State().GetRepeatableBoxRewardData())[1]));
    auto onceData = std::make_shared<FreeTV::FreeTvScreenBoxOneTimeUIData>();
    onceData->BoxRewardData = &(*State().GetOneTimeBoxRewardData())[0];
    show(once, onceData);

    EXPECT_EQ(Face(repeatable->References().TxtTitle), "STORE BOX");
    const std::string name = Face(repeatable->References().TxtName);
    EXPECT_EQ(name.rfind("Get <color=#", 0), 0u) << name;
    EXPECT_NE(name.find(">Store</color> Box"), std::string::npos) << name;
    EXPECT_EQ(Face(once->References().TxtTitle), "STORE BOX");
    // Both screens name the box from the same Id, so the repeatable and the one-time text are
    // identical.
    EXPECT_EQ(Face(once->References().TxtName), name);

    // Calls the handler itself, so the button's click delay plays no part here.
    repeatable->OnWatchAdBtnClicked();
    ASSERT_EQ(ladder->shown.size(), 1u);
    // The window's end and the count come from the player's record, while the required adverts and
    // the three steps come from the config.
    EXPECT_EQ(ladder->shown[0]->EndDate, end);
    EXPECT_EQ(ladder->shown[0]->RewardData.Id, "StoreBox");
    EXPECT_EQ(ladder->shown[0]->RewardData.Count, 1);
    EXPECT_EQ(ladder->shown[0]->RewardData.RequiredAdCount, 3);
    EXPECT_EQ(ladder->shown[0]->RewardData.RewardList.size(), 3u);
    EXPECT_EQ(ads->shows, 0) << "the ladder plays the adverts";
    ladder->Hide();
    once->OnWatchAdBtnClicked();
    ASSERT_EQ(ladder->shown.size(), 2u);
    // A default DateTime stands for no end, unlike the repeatable box, which passes on the end of
    // its window.
    EXPECT_EQ(ladder->shown[1]->EndDate, DateTime()) << "a one-time box has no renewal";
    ladder->Hide();

    // The stepless box plays at once; its watched advert asks for a rolled box.
    rolled->OnWatchAdBtnClicked();
    EXPECT_EQ(ads->shows, 1);
    // Closing with true reports the advert as watched to its end, and only then is the backend
    // function expected as the last call.
    ads->Close(true);
    EXPECT_EQ(FunctionsCalled().back(), "FreeTVReward_GiveBoxReward_v3");
    // Exactly one click is logged although three screens were clicked: the two that opened the
    // ladder played no advert.
    EXPECT_EQ(Parameter("ad_click", "Button"), std::vector<std::string>{"FreeTVScreen_BoxRepeatable"});

    // One-time Leverage follows the box's count; a step of another box is not this screen's.
    repeatable->Hide();
    rolled->Hide();
    // The count is written before the step is raised, so it already includes that step. Counts 2,
    // 3 and 4 give 2nd, 3rd and 4th, and 5 starts again at 1st.
    for (int count : {2, 3, 4, 5}) {
        (*State().GetOneTimeBoxRewardData())[0].Count = count;
        GrantBoxStep(5, "StoreBox", "GM");
    }
    // Would add a fifth entry to the list if the screen did not compare the box's Id.
    GrantBoxStep(5, "Other", "GM");
    std::vector<std::string> leverages;
    for (const std::string& value : Parameter("BoxReward_Ad_Claimed", "Leverage")) leverages.push_back(value);
    EXPECT_EQ(leverages, (std::vector<std::string>{"2nd", "3rd", "4th", "1st"}));
}

TEST_F(FreeTvScreensTest, ThePackScreenOffersItsButtonThenCountsDownFromTheTickAfterAGrant) {
    // The record has an Id and no dates, so no window is running and the button is offered at
    // first.
    BackendData({{"CharacterCardPackRewards", Json::array({{{"Id", "pack_common"}}})}});
    auto* screen = Mvc::MvcFactory::Instance().PlaceView<FreeTV::FreeTvScreenCharacterCardPackUI>(*root);
    auto data = std::make_shared<FreeTV::FreeTvScreenCharacterCardPackUIData>();
    // A reference to the repository's own record. The screen holds a pointer to the same one, so
    // the dates written further down reach it without another SetData.
    Data::FreeTVCharacterCardPackRewardData& pack = (*State().GetCharacterCardPackRewardData())[0];
    data->CharacterCardPackRewardData = &pack;
    screen->SetData(data);
    screen->Show();
    EXPECT_TRUE(screen->References().GoButtonContainer->ActiveSelf());
    EXPECT_FALSE(screen->References().GoTimeContainer->ActiveSelf());

    // The manager stores the new window, then reports the pack.
    pack.StartDate = DateTime::UtcNow();
    pack.EndDate = DateTime::UtcNow().AddSeconds(60.0);
    Extensions::KExtensions::Raise(
        freeTv->OnGiveFreeTVCharacterCardPackRewardDataSuccessEvent, freeTv,
        Application::Managers::GiveFreeTVCharacterCardPackRewardDataSuccessEventArgs("pack_common"));
    // The claim is logged while the event is being handled, before a frame has run.
    EXPECT_EQ(Platform::Analytics::LoggedEvents().back().name, "CharacterCardPackReward_Ad_Claimed");
    EXPECT_TRUE(screen->References().GoButtonContainer->ActiveSelf()) << "until the next tick";
    // The screen changes its containers on a one-second tick, not in the event, so the run goes
    // slightly past one second.
    engine.RunFor(1.05, FRAME);
    EXPECT_TRUE(screen->References().GoTimeContainer->ActiveSelf());
    EXPECT_FALSE(screen->References().GoButtonContainer->ActiveSelf());
    // The window over and no new data yet: neither.
    pack.EndDate = DateTime::UtcNow().AddSeconds(-1.0);
    // Together with the 1.05 seconds before, this reaches 2.05 and so passes the next tick.
    engine.RunFor(1.0, FRAME);
    EXPECT_FALSE(screen->References().GoTimeContainer->ActiveSelf());
    EXPECT_FALSE(screen->References().GoButtonContainer->ActiveSelf());
}

// --- the box ladder ---

class FreeTVWatchAndWinPopupTest : public FreeTvScreensTest {
protected:
    // Uses the real ladder popup where the screen tests use a capturing one. It is placed beside
    // the error popup and made inactive before Init, so the popup manager takes it in as a closed
    // popup.
    void SetUp() override {
        FreeTvScreensTest::SetUp();
        popup = Mvc::MvcFactory::Instance().PlaceView<FreeTV::FreeTVWatchAndWinPopup>(
            *errorPopup->Object().Parent());
        ASSERT_NE(popup, nullptr);
        popup->Object().SetActive(false);
        // The frame loop moves the progress bar's tween.
        engine.System<Platform::TweenRunner>();
        popups->SetContainer({&errorPopup->Object().Parent()->GetTransform()});
        popups->Init();
        // Points at the first repeatable box, StoreBox, with its steps GO, Card and Box. The
        // object belongs to the config repository, so the pointer holds only as long as that
        // config is not loaded again.
        config = &App::ConfigRepositoryContainer::Instance()
                      .Get<App::ConfigRepositorySlot::FreeTVRewardConfig>()
                      ->DataCollection()
                      ->FreeTVRewardConfigData.BoxRewardConfig.RepeatableBoxRewardConfigList[0];
    }
    // Opens the ladder through the popup manager without a screen. Count is the number of steps
    // already paid, so 0 offers the first step.
    void Open(int count, double secondsLeft = 3900.0) {
        auto data = std::make_shared<Data::FreeTVWatchAndWinPopupData>();
        data->EndDate = DateTime::UtcNow().AddSeconds(secondsLeft);
        data->RewardData.Id = "StoreBox";
        data->RewardData.Count = count;
        data->RewardData.RequiredAdCount = config->RequiredAdCount;
        // The popup's list holds plain pointers to steps owned by the config; nothing is copied.
        for (const auto& step : config->RewardList) data->RewardData.RewardList.push_back(step.get());
        popups->Show(Application::Managers::PopupManager::CreatePopupConfigData(
            FreeTV::FreeTVWatchAndWinPopup::POPUP_NAME, data, true));
    }
    // Dereferences the slot's data without a check, so i has to be a slot the ladder fills, 0 to 2
    // here. The slots after that are tested through their objects instead.
    const FreeTV::FreeTVWatchAndWinItemUIData& Slot(int i) const {
        return *popup->References().ItemUIList[i]->Data();
    }
    bool Mark(int i) const { return popup->References().GoProgressMarkList[i]->ActiveSelf(); }
    bool Lock(int i) const { return popup->References().GoProgressLockList[i]->ActiveSelf(); }

    FreeTV::FreeTVWatchAndWinPopup* popup = nullptr;
    const Data::FreeTVRepeatableBoxRewardConfigData* config = nullptr;
};

// Covers three things on one ladder of three steps: which slot can be collected, which are locked
// by progress or by level, and how the renewal time is written.
TEST_F(FreeTVWatchAndWinPopupTest, AFreshLadderOffersItsFirstStepAndLocksTheLastAtLevelOne) {
    SetLevel(1);
    Open(0);
    ASSERT_TRUE(popup->Visible());
    EXPECT_TRUE(Slot(0).IsCollectable);
    EXPECT_FALSE(Slot(1).IsCollectable || Slot(1).IsCollected);
    // This is the lock by level on the last step; slot 1 is merely not reached yet and so is not
    // locked in this sense.
    EXPECT_TRUE(Slot(2).IsLocked);
    EXPECT_FALSE(Slot(1).IsLocked);
    EXPECT_TRUE(Mark(0));
    EXPECT_FALSE(Mark(1) || Mark(2));
    // The progress locks run past the ladder: 3 and 4 are closed although only three steps exist,
    // and 0 is open because its step is the current one.
    EXPECT_TRUE(Lock(1) && Lock(2) && Lock(3) && Lock(4));
    EXPECT_FALSE(Lock(0));
    // The bar stands at the current step counted from one, so with nothing paid it is at 1, and
    // after one paid step at 2.
    EXPECT_FLOAT_EQ(popup->References().SliderProgress->Value(), 1.0f);
    EXPECT_FALSE(popup->References().ItemUIList[3]->Object().ActiveSelf()) << "slots past the ladder";
    const auto& last = popup->References().ItemUIList[2]->References();
    EXPECT_TRUE(last.LockContainer->ActiveSelf());
    // The step's Id, iap_box_clutch, selects the picture, so of the two box containers only the
    // clutch one is active.
    EXPECT_TRUE(last.ClutchBoxContainer->ActiveSelf());
    EXPECT_FALSE(last.KingBoxContainer->ActiveSelf());
    EXPECT_TRUE(popup->References().ItemUIList[0]->References().GoldContainer->ActiveSelf());
    // 3900 seconds are one hour and 300 seconds, written as 1 H 5 M.
    EXPECT_EQ(popup->References().TxtRemainingTime->Text(),
              "Next Renewal in <color=#F9CF3F>1<size=70%> H</size> 5<size=70%> M</size> </color>");
    // 59 is the last value written in seconds, with no space before the closing tag; 60 already
    // turns into 1 M with its trailing space.
    EXPECT_EQ(FreeTV::FreeTVWatchAndWinPopup::RenewalText(59.0),
              "Next Renewal in <color=#F9CF3F>59<size=70%> S</size></color>");
    EXPECT_EQ(FreeTV::FreeTVWatchAndWinPopup::RenewalText(60.0),
              "Next Renewal in <color=#F9CF3F>1<size=70%> M</size> </color>");
    popup->Hide();
    // The level lock is worked out when the ladder opens, so the popup is hidden and opened again
    // after the level changes.
    SetLevel(2);
    Open(0);
    EXPECT_FALSE(Slot(2).IsLocked);
}

// No player data is written in this test: the popup itself moves its count on with each granted
// step, from 0 to 1 to 2, and must keep it while the box's popup takes its place.
TEST_F(FreeTVWatchAndWinPopupTest, APaidStepMovesTheLadderOnAndABoxStepComesBackBehindTheBoxPopup) {
    Open(0);
    // Goes through the slot's real button, so its click delay has to run before the advert starts.
    popup->References().ItemUIList[0]->References().BtnWatchAd->Button()->Click();
    engine.RunFor(UI::Controls::KButton::CLICK_DELAY + 0.05, FRAME);
    EXPECT_EQ(ads->shows, 1);
    EXPECT_EQ(Parameter("ad_click", "Button"), std::vector<std::string>{"FreeTVScreen_BoxOneTime"});
    // The manager's grant of that step (the advert is still on screen).
    GrantBoxStep(6, "StoreBox", "GO");
    EXPECT_TRUE(Slot(0).IsCollected);
    EXPECT_TRUE(Slot(1).IsCollectable);
    // Gives the bar's tween time to finish; read straight after the grant, the value could still
    // be on its way from 1 to 2.
    engine.RunFor(0.3, FRAME);
    EXPECT_FLOAT_EQ(popup->References().SliderProgress->Value(), 2.0f);
    EXPECT_TRUE(Mark(1));
    // A failed step changes nothing.
    Extensions::KExtensions::Raise(freeTv->OnGiveFreeTVBoxRewardDataFailEvent, freeTv,
                                   Application::Managers::GiveFreeTVBoxRewardDataFailEventArgs());
    EXPECT_TRUE(Slot(1).IsCollectable);

    // The box step: the box's popup shows first (queued behind the ladder), the ladder after.
    Application::Helpers::PopupHelper::ShowBoxRewardPopup({{"StoreBox", {}}});
    // The ladder is still open, so the box's popup is only queued and has not been shown yet.
    EXPECT_TRUE(rewardPopup->shown.empty());
    // A Box step makes the ladder step aside, which lets the queued popup through. The change of
    // popups takes place over frames, hence the short runs here and after the reward popup is
    // hidden.
    GrantBoxStep(6, "StoreBox", "Box");
    engine.RunFor(0.1, FRAME);
    EXPECT_EQ(rewardPopup->shown.size(), 1u);
    EXPECT_FALSE(popup->Visible());
    rewardPopup->Hide();
    engine.RunFor(0.1, FRAME);
    ASSERT_TRUE(popup->Visible());
    // One for the GO step and one for the Box step. The count survived being hidden and shown
    // again.
    EXPECT_EQ(popup->Data()->RewardData.Count, 2);

    // The advert watched to its end asks for the ladder's step.
    ads->Close(true);
    EXPECT_EQ(FunctionsCalled().back(), "FreeTVReward_GiveBoxReward_v3");
}

// --- the tab ---

TEST_F(FreeTvScreensTest, TheTabShowsTwoBoxesOfThreeScreensThenThePackAndTheGold) {
    // The data has gold, the epic ladder, two boxes and one pack. Gems, common and rare cards and
    // one-time boxes are left out, and their screens must not appear in the list below.
    const DateTime end = DateTime::UtcNow().AddSeconds(600.0);
    BackendData(
        {{"Gold", {{"RewardedAmount", 0}}},
         {"EpicCard", {{"RewardedAmount", 0}}},
         {"BoxRewardsData",
          {{"RepeatableBoxRewards", Json::array({{{"Id", "StoreBox"}, {"Count", 0}, {"EndDate", Iso(end)}},
                                                 {{"Id", "Rolled"}, {"Count", 0}}})}}},
         {"CharacterCardPackRewards", Json::array({{{"Id", "pack_common"}}})}});
    auto& factory = Mvc::MvcFactory::Instance();
    auto* view = factory.PlaceView<FreeTV::FreeTvMenuView>(*root);
    ASSERT_NE(view, nullptr);
    auto tab = factory.CreateController<FreeTV::FreeTvMenuController>(
        factory.CreateModel<FreeTV::FreeTvMenuModel>(), view);
    const auto& r = view->References();
    // The view has three repeatable box screens and the data two boxes, so the third has nothing
    // to show.
    ASSERT_EQ(r.FreeTvScreenBoxRepeatableUIList.size(), 3u);
    // Shown twice because ordering moves the screens within the container: a second pass must end
    // in the same order and not build on the first.
    for (int shown = 0; shown < 2; ++shown) {
        tab->Show();
        // Names are collected in the container's child order, which is the order checked here. Box
        // screen 2 comes before box screen 1.
        std::vector<std::string> visible;
        for (const auto& child : r.ScreenContainer->Children())
            if (child->ActiveSelf()) visible.push_back(child->Name());
        EXPECT_EQ(visible,
                  (std::vector<std::string>{"FreeTvScreenBoxRepeatableUI2", "FreeTvScreenBoxRepeatableUI1",
                                            "FreeTvScreenCharacterCardPackUI", "FreeTvScreenGoldUI",
                                            "FreeTvScreenCardEpicUI"}));
        // The unused third box screen keeps its place at the front and is merely inactive.
        EXPECT_EQ(r.ScreenContainer->Children().front()->Name(), "FreeTvScreenBoxRepeatableUI3");
        tab->Hide();
    }
    // New data while the tab is open: every screen takes its new record.
    tab->Show();
    // StoreBox and the epic ladder are gone from this data, so Rolled moves from second place to
    // first.
    BackendData(
        {{"Gold", {{"RewardedAmount", 0}}},
         {"BoxRewardsData", {{"RepeatableBoxRewards", Json::array({{{"Id", "Rolled"}, {"Count", 0}}})}}},
         {"CharacterCardPackRewards", Json::array({{{"Id", "pack_common"}}})}});
    // Rebuilding the state does not tell the tab anything; this event is what makes it bind its
    // screens again.
    Extensions::KExtensions::Raise(freeTv->OnGetFreeTVRewardDataSuccessEvent, freeTv,
                                   Application::Managers::GetFreeTVRewardDataSuccessEventArgs());
    EXPECT_TRUE(r.FreeTvScreenBoxRepeatableUIList[0]->Visible());
    EXPECT_FALSE(r.FreeTvScreenBoxRepeatableUIList[1]->Visible());
    EXPECT_FALSE(r.FreeTvScreenCardEpicUI->Visible()) << "no epic ladder in the new data";
    // Compares addresses, not contents: the screen must point at the record in the rebuilt state,
    // not at the one it was shown with.
    EXPECT_EQ(r.FreeTvScreenBoxRepeatableUIList[0]->Data()->BoxRewardData,
              &(*State().GetRepeatableBoxRewardData())[0]);
    // Takes the open screens past a one-second tick with their new records. Nothing is checked
    // afterwards; the tick only has to run through.
    engine.RunFor(1.05, FRAME);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
