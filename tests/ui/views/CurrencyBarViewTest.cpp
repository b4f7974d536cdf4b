#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ViewsTestSupport.h"
#include "app/RepositoryContainer.h"
#include "app/ServiceContainer.h"
#include "framework/audio/HapticService.h"
#include "framework/core/KMissing.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/haptics/Haptics.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/TempFolder.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "services/infrastructure/AudioContent.h"
#include "services/infrastructure/AudioService.h"
#include "tutorial/application/data/TutorialDataRepository.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/UiTestSupport.h"
#include "ui/views/CoinBarView.h"
#include "ui/views/GemBarView.h"

using namespace Tessaly;
using namespace Tessaly::UI::Views;
using Tessaly::Platform::SceneObject;
using Tessaly::Platform::Vec2;
using Tessaly::Swishvale::Components::UI::BorderedTextUIComponent;
using Tessaly::UI::Controls::KButton;
using Tessaly::UI::Views::Testing::ViewsTestManagers;

namespace {

// Simulated seconds per frame. Record() takes one text per frame, so a time divided by this gives
// a position in its result.
constexpr float STEP = 0.01f;
// The screen point the tests tap. The button is laid out from this same value, so the two move
// together.
constexpr Vec2 BUTTON_AT{400, 300};

// Each bar's own names, so one set of tests covers both twins.
template <typename TBar>
struct Side;
// The general Side is declared without a body, so a bar type that has no specialisation fails to
// compile instead of running with the wrong names.
template <>
struct Side<CoinBarView> {
    static constexpr AnimationCurrencyType CURRENCY = AnimationCurrencyType::Coin;
    static constexpr const char* BUTTON_NAME = "Gold_Bar";
    static Core::KEventHandler<>& Clicked(CoinBarView& bar) { return bar.OnBtnCoinClickedEvent; }
    // Calls the bar's click handler directly, past the button, which lets a test click even while
    // the button is inactive.
    static void Click(CoinBarView& bar) { bar.OnBtnCoinClicked(); }
};
template <>
struct Side<GemBarView> {
    static constexpr AnimationCurrencyType CURRENCY = AnimationCurrencyType::Gem;
    static constexpr const char* BUTTON_NAME = "Gem_Bar";
    static Core::KEventHandler<>& Clicked(GemBarView& bar) { return bar.OnBtnGemClickedEvent; }
    static void Click(GemBarView& bar) { bar.OnBtnGemClicked(); }
};

// A hidden bar as its template builds it: a bordered text and a store button (image,
// platform button, press animation), on a 1920 x 1080 screen, with the managers and the
// game's managers in a container of the test's and the player data in a folder of its own.
template <typename TBar>
class CurrencyBarViewTest : public UI::Testing::UiTest {
protected:
    using Bar = TBar;
    static constexpr AnimationCurrencyType CURRENCY = Side<TBar>::CURRENCY;

    CurrencyBarViewTest() {
        // The folder has to be set before the repositories are initialised, so that they work in
        // the test's own folder and not on other player data.
        Platform::DataFolder::Set(_folder.Path());
        Swishvale::App::RepositoryContainer::Instance().Init();
        // Counts the first box step as done, so bars show real balances. Without it they would
        // show 0, which is what the first test looks at.
        managers.SetBoxStepCompleted(true);

        SceneObject& object = Place(Root(), "Bar", {400, 400}, {300, 200})->Object();
        Platform::RectTransform* textRect = Platform::RectTransform::Create(object, "TxtCurrency");
        auto* border = Platform::RectTransform::Create(textRect->Object(), "Border")
                           ->Object()
                           .AddBehaviour<Platform::Text>();
        auto* face = Platform::RectTransform::Create(textRect->Object(), "Face")
                         ->Object()
                         .AddBehaviour<Platform::Text>();
        text = textRect->Object().AddBehaviour<BorderedTextUIComponent>();
        // The component shows one string through two platform texts, so both have to exist before
        // they are handed over.
        text->SetTexts(border, face);

        // The subtracted point is the bar's position less half its size, 400 - 150 and 400 - 100.
        // That turns the screen point (400, 300) into (150, 0) within the bar.
        SceneObject& buttonObject = Place(object, "BtnStore", BUTTON_AT - Vec2{250, 300}, {80, 80})->Object();
        buttonObject.AddBehaviour<Platform::Image>();
        auto* platformButton = buttonObject.AddBehaviour<Platform::Button>();
        auto* animator = buttonObject.AddBehaviour<Platform::AnimationPlayer>();
        animator->AddState("Idle", std::make_shared<Platform::AnimationClip>("Idle", 0.0f));
        // The press animation is found by this name. Its 0.2 s is also how long the click tests
        // run after a tap.
        animator->AddState(KButton::ANIMATION_CLICK,
                           std::make_shared<Platform::AnimationClip>(KButton::ANIMATION_CLICK, 0.2f));
        button = buttonObject.AddBehaviour<KButton>();
        button->SetButton(platformButton);

        bar = object.AddBehaviour<TBar>();
        // The bar gets its text and button before it is shown for the first time, since Show
        // writes to the one and switches the other on or off.
        bar->SetSceneReferences(text, button);
        object.SetActive(false);
        // Keeps the sender of each click, so a test can check both how often the event was raised
        // and on whose behalf.
        Side<TBar>::Clicked(*bar).Add(
            [this](Core::KEventSender sender, const Core::KEventArgs&) { clickSenders.push_back(sender); });
    }

    // std::stoi throws on a text that doesn't start with a number, so a test that empties the text
    // compares strings instead.
    int Shown() const { return std::stoi(text->Text()); }
    // The balance is in place before Show, which writes it at once. To see a count, a test calls
    // ChangeBalance on a bar that is already shown.
    void ShowWithBalance(int balance) {
        managers.SetBalance(CURRENCY, balance);
        bar->Show();
    }
    // The text after each frame of `seconds`.
    std::vector<std::string> Record(double seconds) {
        std::vector<std::string> texts;
        // The small margin in the loop below absorbs rounding in the summed frame times, so 0.9 s
        // gives 90 texts and not 91. Entry 0 is the text after the first frame, at 0.01 s.
        const double until = engine.Time() + seconds;
        while (engine.Time() < until - 1e-6) {
            engine.Tick(STEP);
            texts.push_back(text->Text());
        }
        return texts;
    }
    // Looks only for records of a clip being started, so other actions on the same clip don't
    // count as playing it.
    static bool Played(const std::string& clip) {
        for (const auto& record : Platform::AudioSystem::Current().History())
            if (record.clip == clip && record.action == Platform::AudioSystem::Action::Play) return true;
        return false;
    }
    static bool Vibrated(Platform::Haptics::Preset preset) {
        for (const auto& played : Platform::Haptics::History())
            if (played.preset == preset) return true;
        return false;
    }

    Platform::LogCapture log;
    ViewsTestManagers managers;
    TBar* bar = nullptr;
    BorderedTextUIComponent* text = nullptr;
    KButton* button = nullptr;
    std::vector<Core::KEventSender> clickSenders;

private:
    // Members are built before the constructor's body runs, so the folder's path is ready for its
    // first line.
    Platform::Testing::TempFolder _folder;
};

using Bars = ::testing::Types<CoinBarView, GemBarView>;
TYPED_TEST_SUITE(CurrencyBarViewTest, Bars);

}  // namespace

TYPED_TEST(CurrencyBarViewTest, ShowsZeroUntilTheFirstBoxTutorialStepIsCompleteThenCountsUp) {
    // The box steps as the player's saved tutorial progress has them.
    auto& repositories = Swishvale::App::RepositoryContainer::Instance();
    // The loaded progress has the first step unfinished, which takes the place of the completed
    // state set by the fixture.
    repositories.LoadRepository(*repositories.GetRepositoryInfo(repositories.Get<Swishvale::App::RepositorySlot::Tutorial>()));
    // A reference to the live list, not a copy: setting the state further down changes the very
    // data the bar reads.
    auto& steps = repositories.Get<Swishvale::App::RepositorySlot::Tutorial>()->DataCollection()->TutorialData.BoxPartData->StepDataList;
    ASSERT_FALSE(steps.empty());
    ASSERT_EQ(steps[0].Id, 1);

    this->ShowWithBalance(1500);
    EXPECT_EQ(this->text->Text(), "0");
    // A balance event alone must not unlock the bar. The text stays at 0 although the balance is
    // already 1500.
    this->managers.ChangeBalance(this->CURRENCY, 1500);
    this->engine.RunFor(1.0, STEP);
    EXPECT_EQ(this->text->Text(), "0") << "step 1 is not complete";

    steps[0].State = Swishvale::Data::TutorialStepState::Complete;
    // The step is marked complete first, because the bar looks at it when this event comes. The
    // event starts the count without any change of balance.
    this->managers.RaiseRewardsGiven();
    // A quarter of the 0.8 s count has run, which puts the number near 1025 of 1500. The next run
    // takes the total to 0.9 s, past the end.
    this->engine.RunFor(0.2, STEP);
    const int partWay = this->Shown();
    EXPECT_GT(partWay, 0);
    EXPECT_LT(partWay, 1500);
    this->engine.RunFor(0.7, STEP);
    EXPECT_EQ(this->text->Text(), "1500");
}

TYPED_TEST(CurrencyBarViewTest, ShowsTheCurrencyManagersBalanceFromThePlayersData) {
    // Loading the player's data brings in 500 coins and 20 gems. No test balance is set here, so
    // the number on the bar has to come from that data.
    Swishvale::App::RepositoryContainer::Instance().Get<Swishvale::App::RepositorySlot::Currency>()->Load();
    this->bar->Show();
    EXPECT_EQ(this->Shown(), this->CURRENCY == AnimationCurrencyType::Coin ? 500 : 20)
        << "the shipped balances";
    // No line about a missing manager may appear; one would mean the balance was not read through
    // it.
    EXPECT_EQ(Core::MissingLine::Count(this->log, "CurrencyBarView", "CurrencyManager (Coin)"), 0);
    EXPECT_EQ(Core::MissingLine::Count(this->log, "CurrencyBarView", "CurrencyManager (Gem)"), 0);
}

TYPED_TEST(CurrencyBarViewTest, AChangeCountsFromTheShownNumberInEightTenthsFastAtFirst) {
    this->ShowWithBalance(200);
    EXPECT_EQ(this->text->Text(), "200");
    this->managers.ChangeBalance(this->CURRENCY, 350);

    const std::vector<std::string> texts = this->Record(0.9);
    // Out-quartic: 1 - (1 - t)^4 of the way at share t of the 0.8 s.
    for (double at : {0.2, 0.4}) {
        SCOPED_TRACE(at);
        const double share = at / 0.8;
        // At 0.2 s the share is 0.25 and the curve has covered 0.684 of the way, so about 302 is
        // expected where an even count would show 237. At 0.4 s it is about 341 against 275.
        const double expected = 200.0 + 150.0 * (1.0 - std::pow(1.0 - share, 4.0));
        // The text after n frames is at index n - 1, so 0.2 s is entry 19.
        const int shown = std::stoi(texts[static_cast<std::size_t>(std::lround(at / STEP)) - 1]);
        EXPECT_NEAR(shown, expected, 5.0);
        EXPECT_GT(shown, 200.0 + 150.0 * share) << "ahead of an even count";
    }
    // At 0.5 s the curve is already at about 347, so the last few units take the remaining 0.3 s.
    EXPECT_NE(texts[static_cast<std::size_t>(std::lround(0.5 / STEP)) - 1], "350")
        << "not there before 0.8 s";
    // No 1 is subtracted here: entry 80 is the text after 81 frames, which gives the count one
    // frame of grace to finish.
    EXPECT_EQ(texts[static_cast<std::size_t>(std::lround(0.8 / STEP))], "350");
    EXPECT_EQ(texts.back(), "350");
}

TYPED_TEST(CurrencyBarViewTest, TwoChangesAPartEndAtTheLastAndNeverCountBack) {
    this->ShowWithBalance(100);
    this->managers.ChangeBalance(this->CURRENCY, 300);
    std::vector<std::string> texts = this->Record(0.3);
    // Comes while the first count is still running, at about 269 of 300. The new count goes on
    // from the number on screen, not from 100 or 300.
    this->managers.ChangeBalance(this->CURRENCY, 500);
    // Appended to the same list, so the step from the first count to the second is compared along
    // with all the others.
    for (const std::string& t : this->Record(1.0)) texts.push_back(t);

    for (std::size_t i = 1; i < texts.size(); ++i)
        ASSERT_LE(std::stoi(texts[i - 1]), std::stoi(texts[i])) << i;
    EXPECT_EQ(texts.back(), "500");
}

TYPED_TEST(CurrencyBarViewTest, ATextThatIsNoNumberMakesTheNextChangeJumpToTheBalance) {
    this->ShowWithBalance(40);
    this->text->SetText("");
    this->managers.ChangeBalance(this->CURRENCY, 700);
    // One frame tells a jump from a count: after 0.01 s a count from 0 towards 700 would have got
    // only to about 34.
    this->engine.Tick(STEP);
    EXPECT_EQ(this->text->Text(), "700");
}

TYPED_TEST(CurrencyBarViewTest, FollowsItsEventsOnlyWhileShownAndSetsTheTextAgainOnTheNextShow) {
    this->ShowWithBalance(10);
    // One subscription to the balance and one to the rewards while shown, none after Hide. A
    // second one left over from an earlier Show would make this number grow.
    EXPECT_EQ(this->managers.Subscribers(this->CURRENCY), 1u);
    EXPECT_EQ(this->managers.RewardSubscribers(), 1u);
    this->bar->Hide();
    EXPECT_EQ(this->managers.Subscribers(this->CURRENCY), 0u);
    EXPECT_EQ(this->managers.RewardSubscribers(), 0u);

    // Nobody listens at this point, so the new balance reaches the text only through the next
    // Show.
    this->managers.ChangeBalance(this->CURRENCY, 90);
    this->engine.RunFor(1.0, STEP);
    EXPECT_EQ(this->text->Text(), "10") << "a hidden bar keeps its last value";
    this->bar->Show();
    EXPECT_EQ(this->text->Text(), "90") << "set again, without a count";
}

TYPED_TEST(CurrencyBarViewTest, AClickWhileTheStoreIsNotInitialisedRaisesNothingAndPlaysNothing) {
    this->ShowWithBalance(5);
    EXPECT_FALSE(this->button->Object().ActiveSelf()) << "no store button without the store";

    // The button is inactive and can't be tapped, so the handler is called directly. It has to
    // check the store itself, before any sound, vibration or event.
    Side<TypeParam>::Click(*this->bar);
    this->engine.Tick(STEP);
    EXPECT_TRUE(this->clickSenders.empty());
    EXPECT_TRUE(Platform::AudioSystem::Current().History().empty());
    EXPECT_TRUE(Platform::Haptics::History().empty());
    EXPECT_TRUE(this->log.Contains("Store is not Initialized!!"));
}

TYPED_TEST(CurrencyBarViewTest, AStoreButtonClickSoundsVibratesAndRaisesTheBarsEvent) {
    // The services as the init scene has them: the audio service with the game's sounds
    // and the haptic service.
    SceneObject* object = SceneObject::Create("ServiceContainer");
    auto* services = object->AddBehaviour<Swishvale::App::ServiceContainer>();
    auto* audio = object->CreateChild("AudioService")
                      ->AddBehaviour<Swishvale::Infrastructure::Services::AudioService>();
    audio->SetContent(Swishvale::Infrastructure::Services::AudioContent::Create());
    // The scene's services and the two empty slots are set before Init and BeginServices, so the
    // container starts with its final set: audio is there, analytics is not.
    services->SetSceneServices(nullptr, nullptr, audio);
    services->Set<Swishvale::App::ServiceSlot::Analytic>(nullptr);
    services->Set<Swishvale::App::ServiceSlot::PlayFab>(nullptr);
    services->Init();
    services->BeginServices();
    this->engine.Tick(STEP);

    // Has to come before Show, which decides there whether the button is active.
    this->managers.SetStoreInitialized(true);
    this->ShowWithBalance(5);
    ASSERT_TRUE(this->button->Object().ActiveSelf());
    this->engine.Tick(STEP);
    this->Tap(BUTTON_AT);
    this->engine.RunFor(0.2, STEP);

    ASSERT_EQ(this->clickSenders.size(), 1u);
    // The event carries the bar as its sender, not the button that was tapped.
    EXPECT_EQ(this->clickSenders[0], this->bar);
    EXPECT_TRUE(this->Played("CommonButton_SfxAudioData"));
    EXPECT_TRUE(this->Vibrated(Platform::Haptics::Preset::SoftImpact));
    const bool coin = this->CURRENCY == AnimationCurrencyType::Coin;
    // With the analytics slot empty, the click leaves one line under the bar's own name and still
    // makes its sound and raises its event.
    EXPECT_EQ(Core::MissingLine::Count(this->log, coin ? "CoinBarView" : "GemBarView", "AnalyticService"), 1)
        << "the click is not sent";

    // Hidden, the bar no longer answers its button.
    this->bar->Hide();
    // Hide also takes the button off the screen, so a tap would miss it in any case. Switching the
    // object back on without Show puts the button within reach and leaves the bar's subscription
    // as the only thing tested.
    this->bar->Object().SetActive(true);
    this->engine.Tick(STEP);
    this->Tap(BUTTON_AT);
    this->engine.RunFor(0.2, STEP);
    EXPECT_EQ(this->clickSenders.size(), 1u);
}

TYPED_TEST(CurrencyBarViewTest, WithoutTheManagersAndTheStoreEachSkippedCallLogsOneLine) {
    this->managers.RemoveManagers();
    // Gives fresh repositories without player data, so the tutorial progress is missing as well as
    // the managers.
    Swishvale::App::RepositoryContainer::Instance().Init();  // nothing loaded
    this->bar->Show();
    EXPECT_EQ(this->text->Text(), "0");
    EXPECT_FALSE(this->button->Object().ActiveSelf());
    const bool coin = this->CURRENCY == AnimationCurrencyType::Coin;
    // Counts the lines about one missing thing, whoever logged them. An exact 1 catches both a
    // silent skip and a repeated line.
    auto skipped = [&](std::string_view what) { return Core::MissingLine::Count(this->log, what); };
    EXPECT_EQ(skipped(coin ? "CurrencyManager (Coin)" : "CurrencyManager (Gem)"), 1);
    EXPECT_EQ(skipped(coin ? "CurrencyManager (OnCoinValueChangedEvent)"
                           : "CurrencyManager (OnGemValueChangedEvent)"),
              1);
    EXPECT_EQ(skipped("TutorialManager (OnTutorialBoxInitialRewardsGivenEvent)"), 1);
    // The store's flag is read as it stands (not initialised), without a line.
    EXPECT_EQ(skipped("StoreService (STORE_INITIALIZED)"), 0);
    EXPECT_EQ(Core::MissingLine::Count(this->log, "CurrencyBarView", "TutorialDataRepository"), 1)
        << "the first box step counts as not complete";
}
