// The tutorial's Box part on the real box, duration and currency managers against the local
// backend: the part start and its two checks, the unlock, the skip with its price and the
// open's reduced grant, the countdown's end, and the repair at launch.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TutorialManagerTestSupport.h"
#include "boxes/manager/BoxManagerTestSupport.h"
#include "framework/core/KMissing.h"
#include "platform/core/Log.h"
#include "app/TutorialHelper.h"
#include "tutorial/application/TutorialManager.h"
#include "ui/popups/CapturePopup.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Application::Managers::TutorialManager;
using Data::DurationEntityState;
using Data::TutorialPartState;
using Data::TutorialStepState;
using Platform::Json;
using Slot = App::AppManagerSlot;

// The manager test's boxes, but the tutorial box unlocks in 100 s and always rolls 30 gold
// and REWARD_GEMS gems; skipping costs one gem a second left.
Json TutorialBoxConfig() {
    // Starts from the shared manager config and replaces only the tutorial box's duration and
    // prizes. Equal minimum and maximum amounts take the chance out of the roll, and the zero card
    // counts keep cards out of it, so the tests can compare exact rewards.
    Json config = ManagerBoxConfig();
    config["TutorialBoxConfig"]["UnlockDuration"] = 100;
    // The gem amount is written out in the JSON text and has to be kept equal to REWARD_GEMS by
    // hand.
    config["TutorialBoxConfig"]["PrizeDropRateConfigList"] = Json::parse(R"([
        {"CurrencyRewards": [{"VCType": "GO", "MinAmount": 30, "MaxAmount": 30},
                             {"VCType": "GM", "MinAmount": 150, "MaxAmount": 150}],
         "CardRewards": {"TotalCardCount": 0, "UniqueCardCount": 0, "DropRates": []}}])");
    return config;
}
constexpr int REWARD_GEMS = 150;
// Enough for the dearest skip in these tests, 200 gems, with some left over.
constexpr int START_GEMS = 400;

// The PlayNormalMode part done and the Box part ready, so the Box repository holds the
// tutorial box (Idle, 100 s); "BoxInfoPopup" among the popups; the tutorial manager begun last.
// `heard` lists the tutorial's events in order ("part started 1", "step finished 8").
class TutorialBoxPartTest : public BoxManagerTest {
protected:
    // The order matters: the box config is in place before the config repositories launch, and the
    // part states are set before Start(), which leaves the tutorial box in the repository. The
    // ASSERT stops the setup if it is missing.
    void SetUp() override {
        BoxManagerTest::SetUp();
        title.Set("BoxConfig_v4", TutorialBoxConfig());
        App::ConfigRepositoryContainer::Instance().Launch();
        Tutorial().PlayNormalModePartData->State = TutorialPartState::Complete;
        Part().State = TutorialPartState::Ready;
        // One letter per step, step 1 first: W waiting, R Ready, I InProgress, C Complete.
        SetLetters(Steps(), "RWWWWWWWW");
        Start();
        ASSERT_NE(TutorialBox(), nullptr);

        // The popup is added, inactive and with its animation handler, before Popups().Init(). Its
        // object name is the one ShowInfoPopup() asks for.
        Platform::SceneObject* object =
            Platform::SceneObject::Find("PopupContainer")->CreateChild("BoxInfoPopup");
        object->SetActive(false);
        infoPopup = object->AddBehaviour<CapturePopup<UI::KPopupData>>();
        infoPopup->SetAnimEventHandler(object->AddBehaviour<UI::KPopupAnimEventHandler>());
        Popups().Init();
        currency->UpdateGem(START_GEMS);
    }

    // Not part of SetUp, so a test can set the data the manager finds when it begins. The listener
    // is attached after the manager is added, so events raised while it begins are not in `heard`,
    // and analytics logged until then are dropped.
    TutorialManager& Begin() {
        tutorial = Add<Slot::Tutorial>();
        ListenToTutorial(*tutorial, heard);
        Platform::Analytics::ClearLoggedEvents();
        return *tutorial;
    }

    Data::TutorialData& Tutorial() {
        return App::RepositoryContainer::Instance().Get<App::RepositorySlot::Tutorial>()->DataCollection()->TutorialData;
    }
    Data::TutorialBoxPartData& Part() { return *Tutorial().BoxPartData; }
    std::vector<Data::TutorialBoxPartStepData>& Steps() { return Part().StepDataList; }
    // A pointer into the repository's data, not an owner. It is null once the box has been opened,
    // and a pointer fetched earlier must not be used after that; the tests call this again each
    // time.
    Data::TimedBoxData* TutorialBox() { return Boxes().DataCollection()->TutorialBoxData.get(); }
    Application::Managers::PopupManager& Popups() { return *managers->Get<Slot::Popup>(); }
    void ShowInfoPopup() {
        ASSERT_TRUE(Popups().Show(Application::Managers::PopupManager::CreatePopupConfigData(
            "BoxInfoPopup", std::make_shared<UI::KPopupData>(), false)));
    }
    void HideInfoPopup() { infoPopup->Hide(); }
    // The part running at step `letters`' InProgress step, the box in `state` with `seconds` left.
    void Running(const std::string& letters, DurationEntityState state, double seconds) {
        // Writes the states straight into the data: no event is raised, nothing is saved and the
        // box is not put on the clock. A test that needs the time to run registers the box itself.
        Part().State = TutorialPartState::InProgress;
        SetLetters(Steps(), letters);
        TutorialBox()->DurationState = state;
        TutorialBox()->Duration = seconds;
    }
    int Gems() const { return currency->Gem().Value; }
    // The step states as last written to storage. Compared with Letters(Steps()), which reads the
    // memory, it shows whether a change was saved.
    std::string SavedLetters() const {
        std::string letters;
        // The parsed document needs a name: the loop below walks a list inside it, and a temporary
        // could be destroyed before the first pass.
        const Json saved = SavedTutorial();
        for (const Json& step : saved["TutorialData"]["BoxPartData"]["StepDataList"])
            letters += "WRIC"[step["State"].get<int>()];
        return letters;
    }
    Json SavedBoxes() const { return Json::parse(folders.ReadStored("Data/Common/Box")); }
    Json SavedTutorial() const { return Json::parse(folders.ReadStored("Data/Common/Tutorial")); }

    // The "tutorial_step" events sent, as "id name" (with " Skip=..." when a Skip was sent).
    static std::vector<std::string> TutorialSteps() {
        std::vector<std::string> steps;
        for (const auto& event : Platform::Analytics::LoggedEvents()) {
            if (event.name != "tutorial_step") continue;
            std::string id, name, skip;
            // The parameters are collected first and joined after the loop, so their order in the
            // event does not matter. std::get throws on another type, so the id has to be sent as
            // a 64-bit integer and the name as a string.
            for (const auto& p : event.parameters) {
                if (p.name == "Step_Id") id = std::to_string(std::get<std::int64_t>(p.value));
                if (p.name == "Step_Name") name = std::get<std::string>(p.value);
                if (p.name == "Skip") skip = " Skip=" + std::get<std::string>(p.value);
            }
            steps.push_back(id + " " + name + skip);
        }
        return steps;
    }
    static int Events(const std::string& name) {
        return static_cast<int>(
            std::ranges::count(Platform::Analytics::LoggedEvents(), name, &Platform::AnalyticsEvent::name));
    }

    CapturePopup<UI::KPopupData>* infoPopup = nullptr;
    // Null until Begin(); the tests that loop over cases use this to create the manager only once.
    TutorialManager* tutorial = nullptr;
    std::vector<std::string> heard;
};

TEST_F(TutorialBoxPartTest, TheStartCheckWaitsForThePlayNormalModePartAndEndsWithTheBoxPart) {
    Begin();
    Platform::LogCapture log;
    EXPECT_TRUE(tutorial->AllowStartBoxPartTutorial());
    // The states are changed under the running manager, so the check has to read them anew on each
    // call.
    Tutorial().PlayNormalModePartData->State = TutorialPartState::InProgress;
    EXPECT_FALSE(tutorial->AllowStartBoxPartTutorial());
    Tutorial().PlayNormalModePartData->State = TutorialPartState::Complete;
    Part().State = TutorialPartState::Complete;
    EXPECT_FALSE(tutorial->AllowStartBoxPartTutorial());
    // Three calls, three answers, each logged once with its reason.
    EXPECT_EQ(log.Count("TutorialManager.AllowStartBoxPartTutorial - true"), 1);
    EXPECT_EQ(
        log.Count(
            "TutorialManager.AllowStartBoxPartTutorial - false - PlayNormalMode Part is not completed!"),
        1);
    EXPECT_EQ(log.Count("TutorialManager.AllowStartBoxPartTutorial - false - TutorialData.BoxPartData.State: "
                        "Complete"),
              1);
}

TEST_F(TutorialBoxPartTest, TheStartPassesWhatTheBoxAndThePopupShowAndRunsTheNextReadyStep) {
    struct Case {
        const char* what;
        const char* before;
        bool popupOpen;
        bool boxGone;
        const char* after;
        TutorialPartState part;
        std::vector<std::string> heard;
    };
    // `before` and `after` hold the steps around one start. In the second case the open popup
    // passes steps 2 and 3 and step 4 runs, yet `heard` has no "step finished": steps passed by
    // the checks are silent. In the fourth case nothing is Ready, so the part does not start and
    // no event is raised.
    const Case cases[] = {
        {"a fresh part: step 1 is a placeholder",
         "WWWWWWWWW",
         false,
         false,
         "CIWWWWWWW",
         TutorialPartState::InProgress,
         {"part started 1", "step started 2"}},
        {"the info popup already open",
         "CRWWWWWWW",
         true,
         false,
         "CCCIWWWWW",
         TutorialPartState::InProgress,
         {"part started 1", "step started 4"}},
        {"a step left running is started again",
         "CCIWWWWWW",
         false,
         false,
         "CCIWWWWWW",
         TutorialPartState::InProgress,
         {"part started 1", "step started 3"}},
        {"no Ready step: the part stays as it was",
         "CCCCWWWWW",
         false,
         false,
         "CCCCWWWWW",
         TutorialPartState::Ready,
         {}},
        {"the box gone before the last step: the check ends the part",
         "CCCCCCCCR",
         false,
         true,
         "CCCCCCCCC",
         TutorialPartState::Complete,
         {"part finished 1"}},
    };
    Begin();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        heard.clear();
        Part().State = TutorialPartState::Ready;
        SetLetters(Steps(), c.before);
        if (c.popupOpen) ShowInfoPopup();
        // Nothing brings the box back within this loop, so this case has to stay the last.
        if (c.boxGone) Boxes().DataCollection()->TutorialBoxData.reset();

        tutorial->StartBoxPartTutorial();
        EXPECT_EQ(Letters(Steps()), c.after);
        EXPECT_EQ(Part().State, c.part);
        EXPECT_EQ(heard, c.heard);
        std::string checked = c.after;
        // The running step is saved as Ready: "CIWWWWWWW" in memory stands as "CRWWWWWWW" in
        // storage.
        std::ranges::replace(checked, 'I', 'R');
        EXPECT_EQ(SavedLetters(), checked) << "the checks save; the step start alone is not saved";
        // Closed again so that the next case does not start with the popup open.
        if (c.popupOpen) HideInfoPopup();
    }
}

// The whole part as the box views drive it, skipping the countdown with gems: the local
// balance pays the price at the skip, the open adds the full roll locally and grants the roll
// less the price, so both sides end on G + r - p; the popup shows the full roll.
TEST_F(TutorialBoxPartTest, ThePartPlayedWithTheSkipChargesThePriceOnceAndEndsWithTheBoxGone) {
    Begin();
    std::vector<int> gemsSeen;
    tutorial->OnTutorialBoxPartStepStartedEvent.Add([&](Core::KEventSender, const auto& e) {
        // Step 9 starts between the payment and the opening, the one moment when the price is gone
        // and the reward not yet added: 400 - 90 = 310.
        if (e.StepData.Id == 9) gemsSeen.push_back(Gems());
    });
    ASSERT_TRUE(tutorial->AllowStartBoxPartTutorial());
    tutorial->StartBoxPartTutorial();
    ASSERT_TRUE(Application::Helpers::TutorialHelper::IsBoxStepInProgress(2, "test"));
    tutorial->CompleteBoxPartTutorialStep();  // the box tapped
    ShowInfoPopup();
    tutorial->CompleteBoxPartTutorialStep();  // the popup shown
    ASSERT_EQ(Letters(Steps()), "CCCIWWWWW");
    // Step 4 is running and the countdown has not begun, so there is nothing to skip yet.
    EXPECT_FALSE(tutorial->AllowSkipUnlockProcessTutorialBox());
    ASSERT_TRUE(tutorial->AllowStartUnlockProcessTutorialBox());
    tutorial->StartUnlockProcessTutorialBox();
    EXPECT_EQ(TutorialBox()->DurationState, DurationEntityState::InProgress);
    EXPECT_TRUE(OnClock(TutorialBox()));
    EXPECT_EQ(Letters(Steps()), "CCCCCCIWW") << "the popup being open, steps 5 and 6 pass";

    // At least two ticks of the one-second clock fall into 2.55 s, so of 100 s at most 98 are
    // left.
    Run(2.55);
    EXPECT_LT(TutorialBox()->Duration, 99.0) << "counting down";
    // A whole number of seconds makes the price exactly 90, whatever the ticks above left.
    TutorialBox()->Duration = 90.0;
    ASSERT_TRUE(tutorial->AllowSkipUnlockProcessTutorialBox());
    // The tests compare with the number of grants sent so far, so earlier ones do not disturb the
    // count.
    const std::size_t grantsBefore = GrantsSent().size();
    // One call does it all: it pays, ends the countdown, passes step 8 and opens the box, which
    // also ends the part.
    tutorial->SkipUnlockProcessTutorialBox();
    HideInfoPopup();

    constexpr int PRICE = 90;
    EXPECT_EQ(gemsSeen, (std::vector<int>{START_GEMS - PRICE})) << "after the skip, before the open";
    // 400 - 90 + 150 = 460. The grant below carries 150 - 90 = 60 gems, which brings a balance of
    // 400 to the same 460.
    EXPECT_EQ(Gems(), START_GEMS + REWARD_GEMS - PRICE);
    ASSERT_EQ(rewardPopup->shown.size(), 1u);
    const auto& shown = rewardPopup->shown.back()->BoxRewardPopupDataContent;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].BoxId, "tutorial_box");
    ASSERT_EQ(shown[0].BoxRewardDataList.size(), 2u);
    EXPECT_EQ(shown[0].BoxRewardDataList[1].RewardType, Data::BoxRewardType::Gem);
    EXPECT_EQ(shown[0].BoxRewardDataList[1].RewardAmount, REWARD_GEMS) << "the popup shows the full roll";

    // Time for the grant to be sent.
    Run(0.5);
    const std::vector<Json> grants = GrantsSent();
    ASSERT_EQ(grants.size(), grantsBefore + 1);
    EXPECT_EQ(grants.back(), Json::parse(R"({"VirtualCurrencies":[{"VirtualCurrency":"GO","Amount":30},
                                             {"VirtualCurrency":"GM","Amount":60}]})"));

    EXPECT_EQ(TutorialBox(), nullptr);
    // value() falls back to a null Json, so a missing entry and one stored as null both pass.
    EXPECT_TRUE(SavedBoxes().value("TutorialBoxData", Json()).is_null());
    EXPECT_EQ(Part().State, TutorialPartState::Complete);
    EXPECT_EQ(Letters(Steps()), "CCCCCCCCC");
    EXPECT_EQ(SavedTutorial()["TutorialData"]["BoxPartData"]["State"], 3);
    // Steps 1, 5, 6 and 8 do not appear, as they were passed without events. Step 8 is the
    // countdown running out, which the skip took the place of.
    EXPECT_EQ(heard, (std::vector<std::string>{"part started 1", "step started 2", "step finished 2",
                                               "step started 3", "step finished 3", "step started 4",
                                               "step finished 4", "step started 7", "step finished 7",
                                               "step started 9", "step finished 9", "part finished 1"}));
    // Skipping by gems reports id 16; 17 belongs to the countdown running out and must not be sent
    // here.
    EXPECT_EQ(TutorialSteps(),
              (std::vector<std::string>{"15 Unlock_Buton_Click", "16 Box_Unlock_With_Gem", "18 Box_Opening"}))
        << "Skip unset";
    EXPECT_EQ(Events("tutorial_complete"), 1);
    EXPECT_FALSE(tutorial->AllowOpenTutorialBox());
    EXPECT_FALSE(tutorial->AllowStartBoxPartTutorial());
}

TEST_F(TutorialBoxPartTest, TheSkipPriceTakesTheTimeLeftToTheEvenSecondAndComesOffTheGrantedGems) {
    struct Case {
        double secondsLeft;
        int price;
        // The grant's gem entry; none when the price took it to 0 or below.
        std::optional<int> grantedGems;
    };
    // A half goes to the even neighbour: 90.5 costs 90 and 91.5 costs 92, where plain rounding up
    // would make the first 91. At 150 the gem entry would be 0 and at 200 it would be -50, so it
    // is left out and only the gold is granted.
    const Case cases[] = {
        {90.5, 90, REWARD_GEMS - 90},
        {91.5, 92, REWARD_GEMS - 92},
        {150.0, 150, std::nullopt},
        {200.0, 200, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsLeft);
        if (tutorial == nullptr) Begin();
        // Set to Ready before the box is made again, the state in which SetUp() gets its box too.
        // Running() then moves the part on to InProgress.
        Part().State = TutorialPartState::Ready;
        // The case before opened the box and so removed it; a new one is needed here.
        if (TutorialBox() == nullptr) Boxes().CreateInventoryBoxItems({});
        Running("CCCCCCIWW", DurationEntityState::InProgress, c.secondsLeft);
        // Running() does not register the box, and the last check of the loop is about it leaving
        // the clock.
        clock->RegisterEntity(*TutorialBox());
        currency->UpdateGem(START_GEMS);
        const std::size_t grantsBefore = GrantsSent().size();

        ASSERT_TRUE(tutorial->AllowSkipUnlockProcessTutorialBox());
        tutorial->SkipUnlockProcessTutorialBox();
        // The local balance gets the full roll even when the price is higher: with 200 s left, 400
        // - 200 + 150 = 350.
        EXPECT_EQ(Gems(), START_GEMS - c.price + REWARD_GEMS);
        Run(0.5);
        const std::vector<Json> grants = GrantsSent();
        ASSERT_EQ(grants.size(), grantsBefore + 1);
        // Gold comes first and gems are added behind it, because comparing JSON arrays depends on
        // the order.
        Json expected = Json::parse(R"({"VirtualCurrencies":[{"VirtualCurrency":"GO","Amount":30}]})");
        if (c.grantedGems)
            expected["VirtualCurrencies"].push_back({{"VirtualCurrency", "GM"}, {"Amount", *c.grantedGems}});
        EXPECT_EQ(grants.back(), expected);
        EXPECT_TRUE(clock->EntityList().empty()) << "the opened box left the clock";
    }
}

TEST_F(TutorialBoxPartTest, NoSkipOfABoxThatIsNotCountingOrThatThePlayerCannotPay) {
    Begin();
    struct Case {
        const char* what;
        const char* steps;
        DurationEntityState state;
        int gems;
        bool allowed;
    };
    // 90 s left cost 90 gems, so 90 is just enough and 89 is one short. The paused box and the
    // wrong step have 1000 gems, so their refusal cannot come from the price.
    const Case cases[] = {
        {"counting, gems enough", "CCCCCCIWW", DurationEntityState::InProgress, 90, true},
        {"paused, gems enough", "CCCCCCIWW", DurationEntityState::Paused, 1000, false},
        {"counting, one gem short", "CCCCCCIWW", DurationEntityState::InProgress, 89, false},
        {"counting, step 7 not running", "CCCCCIWWW", DurationEntityState::InProgress, 1000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Running(c.steps, c.state, 90.0);
        currency->UpdateGem(c.gems);
        EXPECT_EQ(tutorial->AllowSkipUnlockProcessTutorialBox(), c.allowed);
    }
}

// The countdown running out while the part runs passes steps 5 to 7 silently and ends step 8
// with its event; while the part does not run (a match), only the silent advance happens, and
// the next start finishes step 8 from the box's state.
TEST_F(TutorialBoxPartTest, TheCountdownsEndPassesTheWaitingStepsAndReportsOnlyWhileThePartRuns) {
    Begin();
    // The running pass opens the box at its end, so the second pass has to create a new one.
    for (const bool running : {true, false}) {
        SCOPED_TRACE(running ? "the part running" : "the part not running");
        Part().State = TutorialPartState::Ready;
        if (TutorialBox() == nullptr) Boxes().CreateInventoryBoxItems({});
        heard.clear();
        Platform::Analytics::ClearLoggedEvents();
        // Three seconds are left and step 5 waits for the unlock. Running() always sets the part
        // to InProgress, so the other pass puts it back to Ready right after.
        Running("CCCCIWWWW", DurationEntityState::Idle, 3.0);
        if (!running) Part().State = TutorialPartState::Ready;
        clock->RegisterEntity(*TutorialBox());

        Run(1.55);  // one or two ticks of the one-second clock
        EXPECT_EQ(Letters(Steps()), "CCCCIWWWW");
        // By now 3.55 s have run, at least three ticks, so the countdown is over in either case,
        // while after 1.55 s at least one second was left.
        Run(2.0);
        EXPECT_EQ(TutorialBox()->DurationState, DurationEntityState::Completed);
        if (running) {
            EXPECT_EQ(Letters(Steps()), "CCCCCCCCI");
            EXPECT_EQ(heard, (std::vector<std::string>{"step finished 8", "step started 9"}));
            EXPECT_EQ(TutorialSteps(), (std::vector<std::string>{"17 Box_Unlock_With_Time"}));
            // Asked before opening: step 9 runs and the box is Completed, which is when it may be
            // opened.
            EXPECT_TRUE(tutorial->AllowOpenTutorialBox());
            // The box opened after the countdown ran out: nothing is taken off the grant.
            const std::size_t grantsBefore = GrantsSent().size();
            tutorial->OpenTutorialBox();
            Run(0.5);
            ASSERT_EQ(GrantsSent().size(), grantsBefore + 1);
            // Entry 1 is the gems, behind the gold. The full 150 shows that no skip price was
            // taken off.
            EXPECT_EQ(GrantsSent().back()["VirtualCurrencies"][1]["Amount"], REWARD_GEMS);
            EXPECT_EQ(Part().State, TutorialPartState::Complete);
        } else {
            // Steps 5 to 7 are passed and step 8 is left InProgress, so its end is not lost while
            // the part rests.
            EXPECT_EQ(Letters(Steps()), "CCCCCCCIW");
            EXPECT_TRUE(heard.empty());
            EXPECT_TRUE(TutorialSteps().empty());
            EXPECT_EQ(Part().State, TutorialPartState::Ready);
            tutorial->StartBoxPartTutorial();
            EXPECT_EQ(Letters(Steps()), "CCCCCCCCI");
            // Step 8 is finished by the start's check of the completed box, so there is no "step
            // finished 8" this time.
            EXPECT_EQ(heard, (std::vector<std::string>{"part started 1", "step started 9"}));
        }
    }
}

// A restart during the countdown with the save point on step 4 while step 6 ran: the launch
// takes the part back to step 4, and the next start passes it (the box is counting).
TEST_F(TutorialBoxPartTest, TheRepairAtLaunchResumesAtTheLastSavePointAndTheStartPassesWhatIsDone) {
    struct Case {
        const char* what;
        std::vector<int> savePoints;
        const char* before;
        const char* repaired;
    };
    // The repair looks from the running step back to the nearest save point, the running step
    // included. With 4 marked and 6 running, step 4 becomes Ready and 5 and 6 go back to waiting;
    // with 2 and 5 marked and 5 running, 5 is taken. Steps behind the running one are not touched,
    // and with no running step no step changes.
    const Case cases[] = {
        {"save point on 4, step 6 running", {4}, "CCCCCIWWW", "CCCRWWWWW"},
        {"the running step is the save point", {2, 5}, "CCCCIWWWW", "CCCCRWWWW"},
        {"no save point before: the first step", {9}, "CCIWWWWWW", "RWWWWWWWW"},
        {"later steps keep their states", {4}, "CCCCIWWWC", "CCCRWWWWC"},
        {"nothing running", {4}, "CCCCCWWWW", "CCCCCWWWW"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case sets the mark on all steps, so none is left over from the case before.
        for (auto& step : Steps())
            step.IsSavePoint = std::ranges::find(c.savePoints, step.Id) != c.savePoints.end();
        Part().State = TutorialPartState::InProgress;
        SetLetters(Steps(), c.before);
        // The fixture's Begin() adds the manager and its listener, so it may run only once; later
        // cases begin the same manager again.
        if (tutorial == nullptr)
            Begin();
        else
            tutorial->Begin();
        EXPECT_EQ(Letters(Steps()), c.repaired);
        // The part goes back to Ready in each case, also when no step was running, so it can be
        // started again.
        EXPECT_EQ(Part().State, TutorialPartState::Ready);
    }

    // The first case again, the box counting: the start passes step 4 and runs step 5.
    for (auto& step : Steps()) step.IsSavePoint = step.Id == 4;
    Running("CCCCCIWWW", DurationEntityState::InProgress, 50.0);
    tutorial->End();
    tutorial->Begin();
    ASSERT_EQ(Letters(Steps()), "CCCRWWWWW");
    EXPECT_EQ(std::ranges::count(clock->EntityList(), TutorialBox()), 1) << "counted once a second";
    heard.clear();
    tutorial->StartBoxPartTutorial();
    // Step 4 asks for the unlock to be started, which a counting box already answers. Step 5 runs
    // and is not passed, since the popup is closed.
    EXPECT_EQ(Letters(Steps()), "CCCCIWWWW");
    EXPECT_EQ(heard, (std::vector<std::string>{"part started 1", "step started 5"}));
    EXPECT_EQ(Part().State, TutorialPartState::InProgress);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
