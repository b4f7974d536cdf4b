// The scoreboard on a launched match: the time's digit places from 100 s down, the last-ten-
// seconds pulse and what re-arms it (extra time, the clutch-time card), the combo word going
// out after a miss, the flames and their loop sound, the scores and faces, the extra-time
// wobble. The clock and the frame loop are driven from the test.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../AITestSupport.h"
#include "../MatchTestSupport.h"
#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/RepositoryContainer.h"
#include "cards/application/CardManager.h"
#include "cards/application/DeckManager.h"
#include "cards/application/data/CardConfigDataRepository.h"
#include "cards/application/data/CardDataRepository.h"
#include "common/CardConfigData.h"
#include "common/CharacterConfigData.h"
#include "framework/core/KMissing.h"
#include "game/application/GameConfig.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/managers/GameManager.h"
#include "game/application/managers/GameStateEventArgs.h"
#include "game/application/managers/GameStateManager.h"
#include "game/application/modules/CardModule.h"
#include "game/application/modules/GameScoreModule.h"
#include "game/application/modules/GameplayModule.h"
#include "game/presentation/animations/GameAnimationController.h"
#include "game/presentation/scoreboard/ScoreboardController.h"
#include "game/presentation/scoreboard/ScoreboardView.h"
#include "lobby/application/data/PlayerProfileDataRepository.h"
#include "matchmaking/application/data/MatchmakingConfigDataRepository.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/animation/SpriteRenderer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/WorldText.h"
#include "ui/controls/BorderedTextMeshComponent.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Game {
namespace {

using Common::CardId;
using Common::UserType;
using Slot = App::AppManagerSlot;

// Exact in binary, so the clock's ticks land on whole seconds.
constexpr float FRAME = 0.125f;

// Fixture that puts a scoreboard over a launched match. The constructor fills the repositories,
// managers and opponent; StartMatch then sets the clock, launches the match and creates view and
// controller; ToPlaying brings it to the running period. The tests drive the score, card and
// gameplay modules directly and read the result back from the scene objects, the played clips and
// pulsedAt. The accessors below dereference container and view, so StartMatch has to come first.
class ScoreboardTest : public Testing::MatchServicesFixture {
protected:
    ScoreboardTest() {
        Platform::Camera::SetScreenSize({1920.0f, 1080.0f});
        App::RepositoryContainer& repositories = App::RepositoryContainer::Instance();
        repositories.Init();
        repositories.LoadRepository(
            *repositories.GetRepositoryInfo(repositories.Get<App::RepositorySlot::Card>()));
        // Written after LoadRepository, so these values are the last ones put in before the
        // managers are built from here on.
        repositories.Get<App::RepositorySlot::Card>()->DataCollection()->CardDataList = {
            {CardId::ClutchPlus10, 1}};
        repositories.LoadRepository(
            *repositories.GetRepositoryInfo(repositories.Get<App::RepositorySlot::PlayerProfile>()));
        repositories.Get<App::RepositorySlot::PlayerProfile>()->DataCollection()->PlayerProfileData.Name =
            "ME";

        // Both managers are in their slots before either is built, and the card and profile data
        // are already in place by then.
        managers->Set<Slot::Card>(std::make_unique<Application::Managers::CardManager>());
        managers->Set<Slot::Deck>(std::make_unique<Application::Managers::DeckManager>());
        managers->Get<Slot::Card>()->Build();
        managers->Get<Slot::Deck>()->Build();
        Data::GameplayModeConfigData record;
        record.CourtId = "1";
        appState->OnStartMatchmaking(record);

        // Held by the fixture as well as by the opponent info, so the character config outlives
        // this constructor.
        opponentCharacter = std::make_shared<Data::CharacterConfigData>();
        opponentCharacter->Name = "Blaze";
        Data::OpponentInfo opponent;
        opponent.ProfileData.Name = "RIVAL";
        opponent.CharacterConfigData = opponentCharacter;
        managers->Set<Slot::Opponent>(std::make_unique<Testing::ReadyOpponent>(opponent));
    }
    // The controller goes before the match container it was shown over. Both checks are needed: a
    // test may end before StartMatch has launched anything, and controller is still null when the
    // assertion on the view ends StartMatch early.
    ~ScoreboardTest() override {
        if (controller) controller->DeInit();
        if (container != nullptr) container->DeInit();
        App::ConfigRepositoryContainer::Instance().Init();  // edited configs stay with the test
    }

    // Every period length of the match config, so the clock takes it whatever the career.
    static void SetMatchLength(int seconds) {
        Data::MatchConfigData& config = App::ConfigRepositoryContainer::Instance()
                                            .Get<App::ConfigRepositorySlot::MatchmakingConfig>()
                                            ->DataCollection()
                                            ->MatchConfig;
        // All three lengths get the same number, so it does not matter which of them the match
        // picks.
        config.MatchDuration = config.ManipulatedMatchDuration = config.TutorialMatchDuration = seconds;
    }
    // Linear search by id. The reference points into the shared config list and is good only while
    // that list keeps the entry. An unknown id throws, which fails the test at once instead of
    // handing back a made-up config.
    static const Data::CardConfigData& Config(CardId id) {
        for (auto& config : App::ConfigRepositoryContainer::Instance()
                                .Get<App::ConfigRepositorySlot::CardConfig>()
                                ->DataCollection()
                                ->CardConfigDataList)
            if (config->Id == id) return *config;
        throw std::runtime_error("no card config");
    }

    // The match of `seconds` with the scoreboard shown over it (and the match animations'
    // hub when `withAnimations`), the player holding one clutch-time card.
    void StartMatch(int seconds, bool withAnimations = false) {
        // The length and the deck are both set before LaunchMatch, so the match starts with them
        // already in place.
        SetMatchLength(seconds);
        managers->Get<Slot::Deck>()->GetDeck(UserType::Player).push_back({CardId::ClutchPlus10, 1});
        container = Testing::LaunchMatch();
        GameConfig::Init();
        engine.Tick(FRAME);
        Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
        // Placed before the controller is created, so that the hub is already in the scene when
        // the controller is set up. Without `withAnimations` the member stays null.
        if (withAnimations)
            animations = factory.PlaceView<GameAnimationController>(*engine.Scenes().ActiveScene());
        view = factory.PlaceView<ScoreboardView>(*engine.Scenes().ActiveScene());
        ASSERT_NE(view, nullptr);
        controller =
            factory.CreateController<ScoreboardController>(ScoreboardController::CreateMatchModel(), view);
        controller->Show();
        // Logs the second at which each pulse came by comparing the clip count before and after.
        // When the count goes from 0 to 1 on the tick with TimeLeft 10, 10 is stored. The pulse
        // must already be counted when this handler runs, or it would be logged under the
        // following tick's time. One tick adds at most one entry, however many clips it started.
        container->State()->OnRoundTimerTickedEvent.Add(
            [this](Core::KEventSender, const RoundTimerTickedEventArgs& e) {
                const int now = Pulses();
                if (now > pulsesSeen) pulsedAt.push_back(e.TimeLeft);
                pulsesSeen = now;
            });
    }
    // Through the countdown into the period.
    void ToPlaying() {
        // 5.125 s is 41 frames of 0.125 s. The one frame beyond the five seconds carries the match
        // past the boundary, and the tests still find the full length on the clock, rounded up,
        // when this returns.
        Gameplay()->StartRound();
        engine.RunFor(5.0 + FRAME, FRAME);
        ASSERT_EQ(container->State()->State(), GameState::Playing);
    }

    // Gives null when the slot holds another type. The tests call through the result directly, so
    // the match has to have its real module in the slot; the same goes for Score and Cards.
    GameplayModule* Gameplay() const {
        return dynamic_cast<GameplayModule*>(container->Game()->At(GameModuleSlot::Gameplay));
    }
    GameScoreModule* Score() const {
        return dynamic_cast<GameScoreModule*>(container->Game()->At(GameModuleSlot::Score));
    }
    CardModule* Cards() const {
        return dynamic_cast<CardModule*>(container->Game()->At(GameModuleSlot::Card));
    }

    // Counts every start of the clip in the recorded history, not whether it is sounding now. The
    // pulse log relies on this number only growing.
    int Plays(const std::string& clip) const {
        int count = 0;
        for (const auto& [name, time] : PlayedClips()) count += name == clip;
        return count;
    }
    int Pulses() const { return Plays(ScoreboardView::TEN_SECONDS_CLIP); }
    // Asks whether the loop is sounding at this moment, which a count of starts could not tell
    // once it has been stopped.
    static bool LoopPlaying() {
        return Platform::AudioSystem::Current().IsClipPlaying(ScoreboardView::FLAME_LOOP_CLIP);
    }

    // By path under the view's root, shown or hidden.
    Platform::SceneObject* Find(const std::string& path) const {
        // Uses EXPECT because a gtest ASSERT cannot be used in a function that returns a value. A
        // wrong path therefore records a failure and still returns null to the caller.
        Platform::SceneObject* object = view->Object().FindChild(path);
        EXPECT_NE(object, nullptr) << path;
        return object;
    }
    // The one digit shown at a digit place ("Left", "Middle", "Right"), -1 for none; fails
    // when more than one shows.
    int ShownDigit(const std::string& place) {
        int shown = -1;
        for (int d = 0; d < 10; ++d) {
            // For place "Left" and d = 1 the path is NumberContainer/TimerDisplayLeft/Number_1.
            Platform::SceneObject* digit =
                Find("NumberContainer/TimerDisplay" + place + "/Number_" + std::to_string(d));
            // Looks at the whole hierarchy, so a digit left on under a hidden place counts as not
            // shown. That is how "Left" gives -1 below 100 s.
            if (digit == nullptr || !digit->ActiveInHierarchy()) continue;
            EXPECT_EQ(shown, -1) << place << " shows two digits";
            shown = d;
        }
        return shown;
    }
    Platform::Transform& Place(const std::string& place) {
        return Find("NumberContainer/TimerDisplay" + place)->GetTransform();
    }
    Platform::AnimationPlayer* Letter(int n) {
        return Find("ComboLetters/Letter_" + std::to_string(n))->Get<Platform::AnimationPlayer>();
    }
    std::string FaceColorOf(const char* score) {
        const Platform::Color c = Find(std::string(score) + "/Face")->Get<Platform::WorldText>()->GetColor();
        // Exact comparison: a colour caught halfway, such as 0.5 grey, comes out as "?" and
        // matches neither expected name.
        return c.r == 0.0f && c.g == 0.0f && c.b == 0.0f ? "black"
                                                         : (c.r == 1.0f && c.g == 1.0f ? "white" : "?");
    }
    // Raises `count` baskets' worth of combo for `user`.
    void Combo(UserType user, int count) {
        // Adds to the running streak rather than setting it, so Combo(user, 4) followed by
        // Combo(user, 1) makes five. Each step goes through the score module on its own, and every
        // count on the way is passed.
        for (int i = 0; i < count; ++i) Score()->IncreaseCombo(user);
    }

    std::shared_ptr<Data::CharacterConfigData> opponentCharacter;
    GameManagerContainer* container = nullptr;
    GameAnimationController* animations = nullptr;
    ScoreboardView* view = nullptr;
    std::unique_ptr<ScoreboardController> controller;
    // The TimeLeft of each tick that brought a pulse. A test may clear it between phases, but
    // pulsesSeen must then stay as it is, because the clip count it is compared with does not
    // start over.
    std::vector<int> pulsedAt;
    int pulsesSeen = 0;
};

TEST_F(ScoreboardTest, FromAHundredSecondsThreeSmallerDigitsShowThenTheFirstRefreshBelowGoesBackToTwo) {
    StartMatch(101);
    EXPECT_EQ(ShownDigit("Middle"), -1) << "nothing shows before the period";
    ToPlaying();
    struct Case {
        int timeLeft;
        int hundreds, tens, units;
        float tensX, unitsX, scale;
    };
    // 100 is the last value with three digits and 99 the first with two. Three digits sit at x 0
    // and 0.37 at three quarters size; two digits sit at -0.25 and 0.25 at full size. A hundreds
    // value of -1 means the left place is hidden.
    for (const Case& c : {Case{101, 1, 0, 1, 0.0f, 0.37f, 0.75f}, Case{100, 1, 0, 0, 0.0f, 0.37f, 0.75f},
                          Case{99, -1, 9, 9, -0.25f, 0.25f, 1.0f}, Case{98, -1, 9, 8, -0.25f, 0.25f, 1.0f}}) {
        SCOPED_TRACE(c.timeLeft);
        // The first row is checked right after ToPlaying; each later row is one second further on.
        if (c.timeLeft != 101) engine.RunFor(1.0, FRAME);
        // The small subtraction absorbs rounding: 100.0004 s left should read as 100, while a
        // plain ceil would give 101.
        ASSERT_EQ(static_cast<int>(std::ceil(container->State()->GetTurnTimeLeft() - 1e-3)), c.timeLeft);
        EXPECT_EQ(Find("NumberContainer/TimerDisplayLeft")->ActiveSelf(), c.hundreds >= 0);
        EXPECT_EQ(ShownDigit("Left"), c.hundreds);
        EXPECT_EQ(ShownDigit("Middle"), c.tens);
        EXPECT_EQ(ShownDigit("Right"), c.units);
        EXPECT_FLOAT_EQ(Place("Middle").LocalPosition().x, c.tensX);
        EXPECT_FLOAT_EQ(Place("Right").LocalPosition().x, c.unitsX);
        EXPECT_FLOAT_EQ(Place("Middle").LocalScale().x, c.scale);
        EXPECT_FLOAT_EQ(Place("Right").LocalScale().y, c.scale);
    }
    EXPECT_EQ(Pulses(), 0);

    // A clock lifted past 999 s (clutch cards stacked) shows its last three digits rather
    // than reaching past the ten digit objects.
    view->RefreshTimerDisplay(1234);
    // The hundreds place has to show the 2 of 1234, not the 12 that dividing by 100 gives.
    EXPECT_EQ(ShownDigit("Left"), 2);
    EXPECT_EQ(ShownDigit("Middle"), 3);
    EXPECT_EQ(ShownDigit("Right"), 4);
}

TEST_F(ScoreboardTest, TheLastTenSecondsPulseOnceEachOnlyWhilePlayingAndExtraTimeShowsTwentyAndRearms) {
    StartMatch(14);
    // Outside play nothing pulses, also within the last ten seconds; the countdown's ticks
    // leave the display alone.
    for (GameState state : {GameState::BuzzerBeater, GameState::Ended, GameState::Starting}) {
        container->State()->ChangeState(state);
        EXPECT_FALSE(view->AllowRefreshTimerDisplay());
        view->RefreshTimerDisplay(5);
        EXPECT_EQ(Pulses(), 0) << static_cast<int>(state);
    }
    // Still at its starting value, so the refused refreshes at 5 have used up nothing and the
    // pulses below can begin at 10.
    EXPECT_EQ(view->LastTimeAnimationPlayed(), 10);
    ToPlaying();
    engine.RunFor(14.0, FRAME);
    // Eleven entries, not ten, because the tick at 0 pulses too.
    EXPECT_EQ(pulsedAt, (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(ShownDigit("Middle"), 0);
    EXPECT_EQ(ShownDigit("Right"), 0);

    // Level scores at the horn: extra time.
    pulsedAt.clear();
    // This test raises no score, so the sides are level at 0 and the match returns to Playing. No
    // frame runs before the checks that follow: the 20, the reset mark and the transparent glow
    // must be there as soon as the call returns.
    Gameplay()->TurnFinishSequence(false);
    ASSERT_EQ(container->State()->State(), GameState::Playing);
    EXPECT_EQ(ShownDigit("Middle"), 2);
    EXPECT_EQ(ShownDigit("Right"), 0);
    EXPECT_EQ(view->LastTimeAnimationPlayed(), 10);
    EXPECT_FLOAT_EQ(view->References().ImgGlow->GetColor().a, 0.0f);
    engine.RunFor(20.0, FRAME);
    // The same full list a second time, which needs the mark to be back at 10 after it had run
    // down to 0.
    EXPECT_EQ(pulsedAt, (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
}

TEST_F(ScoreboardTest, TheClutchCardAtFiveSecondsLiftsTheClockAndThePulseWaitsForTenAgain) {
    StartMatch(14);
    ToPlaying();
    engine.RunFor(9.0, FRAME);  // 5 s left
    ASSERT_EQ(pulsedAt, (std::vector<int>{10, 9, 8, 7, 6, 5}));
    // Read from the config so the expected digits follow its value. The cast to a reference throws
    // std::bad_cast if the entry is of another type.
    const int extra = static_cast<int>(
        dynamic_cast<const Data::ClutchPlus10CardConfigData&>(Config(CardId::ClutchPlus10)).Value);
    // The lifted clock must stand above 10, or the second run of pulses could not start at 10
    // again. With a value of 10, for example, the display goes from 5 to 15 and shows 1 and 5.
    ASSERT_GT(5 + extra, 10);
    Cards()->UseCard(UserType::Player, CardId::ClutchPlus10);
    // The digits are checked before any frame has run; the card's animator is checked only after
    // one tick.
    EXPECT_EQ(ShownDigit("Middle"), (5 + extra) / 10);
    EXPECT_EQ(ShownDigit("Right"), (5 + extra) % 10);
    EXPECT_EQ(view->LastTimeAnimationPlayed(), 10);
    EXPECT_FLOAT_EQ(view->References().ImgGlow->GetColor().a, 0.0f);
    engine.Tick(FRAME);
    EXPECT_TRUE(view->References().ClutchPlus10Animator->IsInState(ScoreboardView::CLUTCH_STATE));

    engine.RunFor(5.0 + extra, FRAME);
    // Six pulses from before the card and eleven after it. The seconds 10 to 5 appear twice
    // because the clock passes them twice.
    EXPECT_EQ(pulsedAt, (std::vector<int>{10, 9, 8, 7, 6, 5, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
}

TEST_F(ScoreboardTest, AMissAfterThreeInARowPutsTheThirdSecondAndFirstLetterOutAFiftiethOfASecondApart) {
    StartMatch(60);
    ToPlaying();
    // A miss with nothing lit touches no letter.
    Score()->ResetCombo(UserType::Player);
    EXPECT_EQ(Plays(ScoreboardView::COMBO_FAIL_CLIP), 0);
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(Letter(n)->IsInState(ScoreboardView::LETTER_IDLE_STATE)) << n;

    Combo(UserType::Player, 3);
    // Checks both sides: letters 1 to 3 are on, and 4 and 5 are not.
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(Letter(n)->IsInState(ScoreboardView::LETTER_ON_STATE), n <= 3) << n;
    // Index i belongs to the combo of i + 1, so three baskets play clips 0, 1 and 2 once each and
    // leave the others silent.
    for (std::size_t i = 0; i < ScoreboardView::COMBO_AUDIO_CLIP_NAMES.size(); ++i)
        EXPECT_EQ(Plays(ScoreboardView::COMBO_AUDIO_CLIP_NAMES[i]), i < 3 ? 1 : 0) << i;

    // Taken before the reset, with no tick between, so a letter that goes out within the call
    // itself is measured at exactly 0.
    const double missed = engine.Time();
    Score()->ResetCombo(UserType::Player);
    EXPECT_EQ(Plays(ScoreboardView::COMBO_FAIL_CLIP), 1);
    // Small frames, exact in binary: each letter goes out in the first frame at or past its moment.
    constexpr float STEP = 1.0f / 128.0f;
    // Indexed by letter number, which leaves entry 0 unused. A negative value means the letter
    // never went out.
    std::vector<double> outAt(6, -1.0);
    // 32 frames of 1/128 s cover 0.25 s, well past the last expected moment at 0.10 s. The letters
    // are looked at before each tick, so the state at time 0 is seen as well.
    for (int frame = 0; frame < 32; ++frame) {
        for (int n = 1; n <= 5; ++n)
            if (outAt[n] < 0.0 && Letter(n)->IsInState(ScoreboardView::LETTER_FAIL_STATE))
                outAt[n] = engine.Time() - missed;
        engine.Tick(STEP);
    }
    EXPECT_EQ(outAt[3], 0.0) << "the last lit letter at once";
    // 0.05 s is 6.4 frames, so letter 2 goes out on the seventh, at about 0.0547 s. For letter 1,
    // 0.10 s is 12.8 frames, which gives the thirteenth, at about 0.1016 s. Both lie less than one
    // STEP past their moment.
    EXPECT_GE(outAt[2], 0.05);
    EXPECT_LT(outAt[2], 0.05 + STEP);
    EXPECT_GE(outAt[1], 0.10);
    EXPECT_LT(outAt[1], 0.10 + STEP);
    // Letters that were never lit must not play the fail state.
    EXPECT_LT(outAt[4], 0.0);
    EXPECT_LT(outAt[5], 0.0);
    EXPECT_EQ(controller->LastPlayerComboCount(), 0);
}

TEST_F(ScoreboardTest, FiveInARowLightTheFlameAndItsLoopWhichStopsBelowFiveAndAtTurnEnd) {
    StartMatch(60);
    ToPlaying();
    Platform::SceneObject* flame = Find("PlayerCombo");
    // One short of the threshold, so the fifth basket alone is what lights the flame.
    Combo(UserType::Player, 4);
    EXPECT_FALSE(flame->ActiveSelf());
    Combo(UserType::Player, 1);
    engine.Tick(FRAME);
    EXPECT_TRUE(flame->ActiveSelf());
    EXPECT_TRUE(view->IsComboAnimationActivated());
    EXPECT_TRUE(LoopPlaying());
    EXPECT_EQ(FaceColorOf("TxtPlayerScore"), "black");
    EXPECT_FALSE(Find("TxtPlayerScore/Border")->ActiveSelf());

    // The sound stops at once, but the flame object stays active while it plays its disappearance.
    // The face and border are therefore checked only after the half second below.
    Score()->ResetCombo(UserType::Player);
    engine.Tick(FRAME);
    EXPECT_FALSE(LoopPlaying()) << "below five";
    EXPECT_TRUE(flame->Get<Platform::AnimationPlayer>()->IsInState(ScoreboardView::FLAME_DISAPPEAR_STATE));
    engine.RunFor(0.5, FRAME);
    EXPECT_FALSE(flame->ActiveSelf()) << "gone at the end of its disappearance";
    EXPECT_EQ(FaceColorOf("TxtPlayerScore"), "white");
    EXPECT_TRUE(Find("TxtPlayerScore/Border")->ActiveSelf());

    // The opponent's flame is silent; the player's loop goes at the end of the match.
    Combo(UserType::Enemy, 5);
    engine.Tick(FRAME);
    EXPECT_TRUE(Find("EnemyCombo")->ActiveSelf());
    EXPECT_EQ(FaceColorOf("TxtEnemyScore"), "black");
    // The loop was already off before the opponent's five, so hearing nothing here shows that the
    // opponent's flame did not start it.
    EXPECT_FALSE(LoopPlaying());
    Combo(UserType::Player, 6);
    engine.Tick(FRAME);
    // An ASSERT, because the check after the turn's end would prove nothing if the loop had never
    // started.
    ASSERT_TRUE(LoopPlaying());
    // The test does not reset the player's combo here, so the loop has to stop on account of the
    // turn ending.
    container->State()->FinishTurn(false);
    engine.Tick(FRAME);
    EXPECT_FALSE(LoopPlaying()) << "at turn end";
}

TEST_F(ScoreboardTest, NamesScoresAndFacesFollowTheMatchAndTheCleanShotTargetIsThePlayersScore) {
    StartMatch(60);
    // These paths start at the scene's root and so include the view's own name, unlike those given
    // to Find.
    for (const char* path :
         {"ScoreboardView/TxtPlayerName", "ScoreboardView/TxtEnemyScore", "ScoreboardView/ImgGlow",
          "ScoreboardView/ComboLetters/Letter_5", "ScoreboardView/ClutchPlus10"})
        EXPECT_NE(Platform::SceneObject::Find(path), nullptr) << path;
    EXPECT_EQ(Find("TxtEnemyName")->Get<Platform::WorldText>()->GetText(), "RIVAL");
    EXPECT_EQ(Find("TxtPlayerName")->Get<Platform::WorldText>()->GetText(), "ME");
    // The middle part is the character name set in the constructor.
    EXPECT_EQ(Find("ImgEnemyCharacterAvatar")->Get<Platform::SpriteRenderer>()->Sprite(),
              "Image_Blaze_Angry_Medium");
    EXPECT_EQ(Find("ImgPlayerCharacterAvatar")->Get<Platform::SpriteRenderer>()->Sprite(),
              "Image_Character_Medium");

    // The two amounts are added up: 2 + 1 for the player and 3 + 0 for the opponent both show as
    // 3.
    Score()->IncreaseScore(2, 1, UserType::Player);
    Score()->IncreaseScore(3, 0, UserType::Enemy);
    EXPECT_EQ(Find("TxtPlayerScore")->Get<ScoreboardView::BorderedText>()->Text(), "3");
    EXPECT_EQ(Find("TxtEnemyScore")->Get<ScoreboardView::BorderedText>()->Text(), "3");
    // The border is a text object of its own and has to change together with the face.
    EXPECT_EQ(Find("TxtPlayerScore/Border")->Get<Platform::WorldText>()->GetText(), "3");

    const Platform::Vec3 target = view->GetPlayerCleanShotAmountTarget();
    const Platform::Vec3 score = Find("TxtPlayerScore")->GetTransform().Position();
    // Only x and y are compared; the depth of the target is left open.
    EXPECT_FLOAT_EQ(target.x, score.x);
    EXPECT_FLOAT_EQ(target.y, score.y);
    EXPECT_LT(score.x, 0.0f) << "the player's hoop is on the left";
    EXPECT_LT(score.y, 0.0f) << "below the root";
}

TEST_F(ScoreboardTest, TheEndOfTheExtraTimeBannerWobblesTheDigitsAndLeavesThemRed) {
    StartMatch(60, true);
    ASSERT_NE(animations, nullptr);
    // No missing-hub line may be logged, since the hub was placed before the controller.
    EXPECT_EQ(Core::MissingLine::Count(log, "ScoreboardController", "GameAnimationController"), 0);
    ToPlaying();
    Platform::SceneObject* numbers = Find("NumberContainer");
    const float y0 = numbers->GetTransform().Position().y;
    // Raised by hand in place of playing the banner through; only the controller's answer to its
    // end is under test.
    animations->ExtraTimeAnimCompletedEvent.Raise(animations, Core::KEventArgs::Empty());
    float highest = y0;
    float lowest = y0;
    // 16 frames of 0.05 s make 0.8 s, enough for the whole wobble. The height is sampled once per
    // frame, so the peaks of 0.1 up and down must fall on sampled frames to meet the tight
    // tolerance; another step length could miss them.
    for (int frame = 0; frame < 16; ++frame) {
        engine.Tick(0.05f);
        highest = std::max(highest, numbers->GetTransform().Position().y);
        lowest = std::min(lowest, numbers->GetTransform().Position().y);
    }
    EXPECT_NEAR(highest, y0 + 0.1f, 1e-4);
    EXPECT_NEAR(lowest, y0 - 0.1f, 1e-4);
    EXPECT_NEAR(numbers->GetTransform().Position().y, y0, 1e-4) << "back where it started";
    // Read after the wobble has ended, so the colour has to stay. One digit object is looked at,
    // whether or not it is the one showing.
    const Platform::Color red =
        Find("NumberContainer/TimerDisplayRight/Number_0")->Get<Platform::WorldText>()->GetColor();
    // Channels run from 0 to 1, so 254 of 255 is about 0.996. The tolerance is smaller than one
    // step of 1/255, about 0.0039, so a neighbouring shade fails.
    EXPECT_NEAR(red.r, 254.0f / 255.0f, 1e-3);
    EXPECT_NEAR(red.g, 83.0f / 255.0f, 1e-3);
    EXPECT_NEAR(red.b, 61.0f / 255.0f, 1e-3);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Game
