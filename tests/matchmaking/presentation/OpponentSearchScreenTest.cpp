/*
 * Runs the normal and the Blacktop search screen, without the menu around them, and checks their
 * timing, layout, panels and animated counters. Show places a view, makes its controller, records
 * when the hand-over event comes and starts the search; a test then runs the engine until the
 * hand-over and reads sounds, positions and texts. Times are engine times, and sound starts carry
 * over from one screen to the next within a test, so loops over several screens must tell the runs
 * apart. The wait comes from the shared random generator, which is why the order of seeding and
 * showing matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "SearchScreenTestSupport.h"
#include "common/CharacterData.h"
#include "framework/core/KMissing.h"
#include "framework/utilities/KHtmlColor.h"
#include "matchmaking/presentation/OpponentSearchBlacktopAnimationController.h"
#include "matchmaking/presentation/OpponentSearchBlacktopController.h"
#include "matchmaking/presentation/OpponentSearchNormalModeAnimationController.h"
#include "matchmaking/presentation/OpponentSearchNormalModeController.h"
#include "matchmaking/presentation/OpponentSearchNormalModePlayerInfoUI.h"
#include "matchmaking/presentation/OpponentSearchNormalModeRewardsUI.h"
#include "matchmaking/presentation/OpponentSearchRewardsUI.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/controls/BorderedTextUIComponent.h"

namespace Tessaly::Swishvale::Matchmaking::Testing {
namespace {

using Anim = OpponentSearchAnimationController;

// One search screen of either kind, placed alone, with its controller; `handOver` is the frame
// time of OnMenuAnimationsFinishedEvent.
template <typename TView, typename TController, typename TModel>
struct Screen {
    using View = TView;
    using Controller = TController;
    using Model = TModel;
    // The scene owns the view, so this pointer is dead once the view's object has been destroyed.
    TView* view = nullptr;
    std::unique_ptr<TController> controller;
    std::shared_ptr<TModel> model;
    double shownAt = 0.0;
    // Empty until the event comes, which is also how the tests tell that the search is still
    // running.
    std::optional<double> handOver;
};

class OpponentSearchScreenTest : public SearchScreenFixture {
protected:
    using Normal = Screen<OpponentSearchNormalModeView, OpponentSearchNormalModeController,
                          OpponentSearchNormalModeModel>;
    using Blacktop =
        Screen<OpponentSearchBlacktopView, OpponentSearchBlacktopController, OpponentSearchBlacktopModel>;

    // Serves both kinds of screen, with the view, controller and model types taken from TScreen.
    // The caller must keep the returned Screen for as long as its view can raise the hand-over
    // event, because the handler writes into it.
    template <typename TScreen>
    // With a seed, the shared generator is seeded right before the show.
    std::unique_ptr<TScreen> Show(std::shared_ptr<typename TScreen::Model> model,
                                  std::optional<std::uint64_t> seed = std::nullopt) {
        using TView = typename TScreen::View;
        using TController = typename TScreen::Controller;
        // The Screen lives on the heap so that its address stays the same when the unique_ptr is
        // returned or moved.
        auto screen = std::make_unique<TScreen>();
        const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
        screen->view = factory.PlaceView<TView>(*engine.Scenes().ActiveScene());
        EXPECT_NE(screen->view, nullptr);
        engine.Tick(FRAME);  // the canvas lays the screen out
        screen->model = model;
        screen->controller = factory.CreateController<TController>(model, screen->view);
        // The handler captures this plain pointer because the local unique_ptr is gone once the
        // method returns.
        TScreen* raw = screen.get();
        screen->view->OnMenuAnimationsFinishedEvent.Add(
            [this, raw](Core::KEventSender, const Core::KEventArgs&) { raw->handOver = engine.Time(); });
        screen->shownAt = engine.Time();
        // Seeding comes last before the show, since a number drawn in between would shift the
        // sequence and the wait would no longer be the first draw.
        if (seed) Platform::Random::SetSeed(*seed);
        screen->controller->Show();
        return screen;
    }

    // The first court is the fallback, so an unknown id gives that court and not an empty one. The
    // court is copied into the model, so later changes to the list do not reach it.
    std::shared_ptr<OpponentSearchNormalModeModel> NormalModel(const std::string& courtId = "T") {
        auto model = std::make_shared<OpponentSearchNormalModeModel>();
        model->CourtConfigInfoData = Courts().CourtConfigInfoDataList.front();
        for (const auto& court : Courts().CourtConfigInfoDataList)
            if (court.Id == courtId) model->CourtConfigInfoData = court;
        Fill(*model);
        return model;
    }
    std::shared_ptr<OpponentSearchBlacktopModel> BlacktopModel(int crowns) {
        auto model = std::make_shared<OpponentSearchBlacktopModel>();
        model->CrownAmount = crowns;
        Fill(*model);
        return model;
    }
    // Fills the part that both models share. The opponent's rates are picked for rounding: 66.6
    // goes up, 12.4 goes down and 0 stays. The player's two- and three-point rates keep their
    // defaults.
    static void Fill(OpponentSearchPlayersModel& model) {
        model.PlayerName = "Rafa";
        model.PlayerLevel = 4;
        model.PlayerWinStreak = 2;
        model.PlayerShotCount1PointRatio = 50.0f;
        model.OpponentName = "Mika";
        model.OpponentLevel = 5;
        model.OpponentWinStreak = 7;
        model.OpponentShotCount1PointRatio = 66.6f;
        model.OpponentShotCount2PointRatio = 0.0f;
        model.OpponentShotCount3PointRatio = 12.4f;
    }

    template <typename TScreen>
    void RunToHandOver(TScreen& screen) {
        // The longest case is a Blacktop search with a 5 second wait and 4 seconds of steps, 9 in
        // all, so 10 seconds are enough for either kind.
        RunUntil([&] { return screen.handOver.has_value(); }, 10.0);
        // A failed assertion leaves this method but not the test that called it, so callers that
        // read the hand-over time need their own fallback.
        ASSERT_TRUE(screen.handOver) << "the hand-over never came";
    }
};

// --- timing ---

TEST_F(OpponentSearchScreenTest,
       OverSeedsTheOpponentIsFoundWithinTwoToFiveSecondsAndTheStepsFollowAtTheirOffsets) {
    // A set keeps the distinct waits of the ten runs, so its size shows whether the seed has any
    // effect.
    std::set<double> founds;
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        for (bool blacktop : {false, true}) {
            SCOPED_TRACE(blacktop ? "Blacktop" : "normal");
            // The first draw after the seed is the search's wait.
            const float drawn = Platform::Random(seed).Range(2.0f, 5.0f);
            // The coin sound of an earlier normal run is still on record when a Blacktop run
            // starts. Keeping its start time here lets the Blacktop branch check that no newer one
            // was added.
            const std::optional<double> coinBefore = Started(Anim::SFX_COIN_MOVE);
            // Runs the shown screen to its hand-over and takes it away: when it was shown, when it
            // handed over.
            auto run = [&](auto screen) {
                // The sound's start is compared with this run's show time, so a start left over
                // from the run before cannot satisfy it.
                EXPECT_TRUE(Started(Anim::SFX_OPPONENT_SEARCH) == screen->shownAt)
                    << "the search sound starts at once";
                RunToHandOver(*screen);
                // The view is taken away so that the next run has the scene to itself. The
                // controller goes when the lambda's `screen` does, just after this.
                Platform::SceneObject::Destroy(&screen->view->Object());
                // The fallback of 0 avoids reading an empty optional when the hand-over never
                // came; the offset checks below then fail as well.
                return std::pair{screen->shownAt, screen->handOver.value_or(0.0)};
            };
            // Just one of the two branches is evaluated, so each pass shows a single screen. Both
            // give a pair of doubles, which lets two different screen types share one expression.
            const auto [shownAt, handOver] = blacktop ? run(Show<Blacktop>(BlacktopModel(0), seed))
                                                      : run(Show<Normal>(NormalModel(), seed));

            ASSERT_TRUE(Started(Anim::SFX_OPPONENT_FOUND));
            const double found = *Started(Anim::SFX_OPPONENT_FOUND);
            const double wait = found - shownAt;
            // The found moment falls on a frame, so it can come up to a frame after the drawn
            // time; the other half frame is slack.
            EXPECT_NEAR(wait, drawn, 1.5 * FRAME);
            EXPECT_GE(wait, Anim::MIN_SEARCH_SECONDS - 1.5 * FRAME);
            EXPECT_LE(wait, Anim::MAX_SEARCH_SECONDS + 1.5 * FRAME);
            founds.insert(wait);

            // The search sound (three seconds long) is stopped at the found moment when it still plays.
            EXPECT_TRUE(wait > 3.0f || Stopped(Anim::SFX_OPPONENT_SEARCH) == found)
                << "the search sound ends at the found moment";
            if (blacktop) {
                EXPECT_TRUE(Started(Anim::SFX_COIN_MOVE) == coinBefore) << "no coins on Blacktop";
                EXPECT_NEAR(handOver - found, 4.0, 3.5 * FRAME);
            } else {
                // On a normal court the coins leave 0.8 seconds after the found moment and the
                // hand-over comes at 3.5, half a second sooner than on Blacktop.
                ASSERT_TRUE(Started(Anim::SFX_COIN_MOVE));
                EXPECT_NEAR(*Started(Anim::SFX_COIN_MOVE) - found, 0.8, 2.5 * FRAME);
                EXPECT_NEAR(handOver - found, 3.5, 3.5 * FRAME);
            }
        }
    }
    EXPECT_GE(founds.size(), 4u) << "the wait varies with the seed";
    // One wait clearly off a whole second is enough. A wait of 3.4 lies 0.4 from the nearest whole
    // number, while waits drawn in whole seconds would all stay within the frame tolerance.
    EXPECT_TRUE(std::any_of(founds.begin(), founds.end(), [](double f) {
        return std::abs(f - std::round(f)) > 1.5 * FRAME;
    })) << "a real number, not whole seconds";
    // One line for each screen shown, and five seeds show each kind once.
    EXPECT_EQ(Core::MissingLine::Count(log, "OpponentSearchNormalModeController", "LobbyManager"), 5);
    EXPECT_EQ(Core::MissingLine::Count(log, "OpponentSearchBlacktopController", "LobbyManager"), 5);
}

// --- layout and start state ---

TEST_F(OpponentSearchScreenTest, AtInitTheBlocksAndPlatesAreOffScreenAndTheyAreBackOnItAfterTheShow) {
    auto screen = Show<Normal>(NormalModel());
    const auto& refs = screen->view->References().AnimationController->References();
    // Gives a rectangle in screen units with y growing downwards, so a y above 1080 lies below the
    // bottom edge.
    auto bounds = [](Platform::SceneObject* o) { return Platform::RectTransform::Of(*o).ScreenBounds(); };
    // The right edge is left of the screen, so no part of the block can be seen. For the
    // opponent's block, the left edge is checked against the right side.
    EXPECT_LT(bounds(refs.PlayerContainer).x + bounds(refs.PlayerContainer).w, 0.0f);
    EXPECT_GT(bounds(refs.OpponentContainer).x, 1920.0f);
    EXPECT_GT(bounds(refs.PlayerNameContainer).y, 1080.0f);
    EXPECT_GT(bounds(refs.OpponentNameContainer).y, 1080.0f);
    EXPECT_FALSE(refs.OpponentCharacterContainer->ActiveSelf()) << "the opponent is hidden while searching";

    // One second is less than the shortest wait of 2, so the slide-in is over while the search
    // still runs. That is why the opponent's name plate is not in the list below.
    engine.RunFor(1.0, FRAME);
    for (Platform::SceneObject* block :
         {refs.PlayerContainer, refs.OpponentContainer, refs.PlayerNameContainer}) {
        const Platform::DrawRect rect = bounds(block);
        EXPECT_GE(rect.x, 0.0f) << block->Name();
        EXPECT_LE(rect.x + rect.w, 1920.0f) << block->Name();
        EXPECT_LE(rect.y + rect.h, 1080.0f) << block->Name();
    }
    EXPECT_GT(bounds(refs.OpponentNameContainer).y, 1080.0f)
        << "the opponent's plate waits for the found moment";
}

// --- panels ---

TEST_F(OpponentSearchScreenTest, RatesShowToTheNearestWholePercent) {
    struct Case {
        float rate;
        const char* shown;
    };
    // The half goes up: 99.5 shows as 100%, while 12.4 goes down to 12%.
    for (const Case& c : {Case{66.6f, "67%"}, Case{0.0f, "0%"}, Case{12.4f, "12%"}, Case{99.5f, "100%"}})
        EXPECT_EQ(OpponentSearchPlayerInfoUI::FormatPoints(c.rate), c.shown) << c.rate;

    // The same rounding is checked once more on the panel itself, with the rates that Fill puts
    // into the model.
    auto screen = Show<Normal>(NormalModel());
    const auto& panel = screen->view->References().OpponentInfoUI->References();
    EXPECT_EQ(panel.TxtPoints1->GetText(), "67%");
    EXPECT_EQ(panel.TxtPoints2->GetText(), "0%");
    EXPECT_EQ(panel.TxtPoints3->GetText(), "12%");
    EXPECT_EQ(panel.TxtName->Text(), "Mika");
    EXPECT_EQ(panel.TxtLevel->Text(), "5");
    EXPECT_EQ(panel.TxtWinStreak->Text(), "7");
    // The fee comes from court "T" and not from either player, so both panels must show 50.
    EXPECT_EQ(screen->view->References().PlayerInfoUI->TxtEntryFee()->Text(), "50");
    EXPECT_EQ(screen->view->References().OpponentInfoUI->TxtEntryFee()->Text(), "50") << "one fee for both";
}

// Four characters are put on the same panel one after another, so a picture, name or tint left
// over from the case before shows up as a mismatch.
TEST_F(OpponentSearchScreenTest, TheCharacterCardShowsThePeriodRaisedToRookieForPremiumAndTheRarityTint) {
    Data::PremiumCharacterConfigData premium;
    // The card's picture and name are both made from the config's Name: "Blaze" gives
    // Image_Blaze_Angry_Large and the caption BLAZE.
    premium.Id = "prem_blaze";
    premium.Name = "Blaze";
    premium.Type = Data::CharacterType::Premium;
    premium.Rarity = Common::CharacterRarity::Epic;
    Characters().PremiumCharacterConfigDataList.push_back(premium);
    // No rarity is set on this one; its case expects the grey #D8D8D8.
    Data::DefaultCharacterConfigData plain;
    plain.Id = "def_rocco";
    plain.Name = "Rocco";
    Characters().DefaultCharacterConfigDataList.push_back(plain);

    struct Case {
        const char* id;
        Data::CharacterType type;
        Common::CharacterPeriod period;
        const char* card;
        const char* tint;
        const char* picture;
        const char* name;
    };
    using P = Common::CharacterPeriod;
    // None and Default are both raised to Rookie for a premium character, while HallOfFame keeps
    // its own card. The default character gets the Default card even with Rookie as its period.
    const Case cases[] = {
        {"prem_blaze", Data::CharacterType::Premium, P::None, "Image_Character_Card_Rookie", "#D92A87",
         "Image_Blaze_Angry_Large", "BLAZE"},
        {"prem_blaze", Data::CharacterType::Premium, P::Default, "Image_Character_Card_Rookie", "#D92A87",
         "Image_Blaze_Angry_Large", "BLAZE"},
        {"prem_blaze", Data::CharacterType::Premium, P::HallOfFame, "Image_Character_Card_HallOfFame",
         "#D92A87", "Image_Blaze_Angry_Large", "BLAZE"},
        {"def_rocco", Data::CharacterType::Default, P::Rookie, "Image_Character_Card_Default", "#D8D8D8",
         "Image_Rocco_Angry_Large", "ROCCO"},
    };
    auto screen = Show<Normal>(NormalModel());
    OpponentSearchPlayerInfoUI* panel = screen->view->References().OpponentInfoUI;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + std::string(Platform::EnumName(c.period)));
        // Lives for one pass of the loop, so what the panel shows has to be checked within the
        // same pass.
        Data::CharacterData character;
        character.Id = c.id;
        character.Type = c.type;
        character.ActivePeriod = c.period;
        panel->SetCharacter(&character);
        const auto& refs = panel->References();
        EXPECT_EQ(refs.ImgCharacterBg->Sprite(), c.card);
        EXPECT_EQ(refs.ImgCharacter->Sprite(), c.picture);
        EXPECT_EQ(refs.TxtCharacterName->GetText(), c.name);
        // For #D92A87 the parts are about 0.85, 0.16 and 0.53. Red and green are checked on the
        // frame and blue on the name, so both widgets must have been tinted; the tolerance of 0.01
        // is between two and three steps of 1/255.
        const Platform::Color tint = *Utilities::KHtmlColor::Parse(c.tint);
        EXPECT_NEAR(refs.ImgCharacterFrame->GetColor().r, tint.r, 0.01f);
        EXPECT_NEAR(refs.ImgCharacterFrame->GetColor().g, tint.g, 0.01f);
        EXPECT_NEAR(refs.TxtCharacterName->GetColor().b, tint.b, 0.01f);
    }
}

// --- the stakes ---

TEST_F(OpponentSearchScreenTest, ARingCourtSwapsToTheRingGroupWithItsBounceAndACrownCourtKeepsTheCoins) {
    // A copy of the first court, so the fee and the 120 coins stay the same and the id and boards
    // are all that differ.
    Data::CourtConfigInfoData ring = *Courts().CourtConfigInfoDataList.begin();
    ring.Id = "R";
    // The ring stands first although the crown is listed too. Court "T" has the crown first, so
    // the pair shows that the first board decides which group is shown.
    ring.RewardConfig.LeaderboardStatisticsConfigList = {{"Ring", 2}, {"Crown", 1}};
    Courts().CourtConfigInfoDataList.push_back(ring);

    for (const char* court : {"R", "T"}) {
        SCOPED_TRACE(court);
        const bool isRing = std::string(court) == "R";
        auto screen = Show<Normal>(NormalModel(court));
        const auto& counter = screen->view->References().RewardsUI->References();
        // Both courts start with the coin group; the swap to the rings comes later in the
        // animation.
        EXPECT_TRUE(counter.GoCoinRewardsContainer->ActiveSelf());
        EXPECT_FALSE(counter.GoRingRewardsContainer->ActiveSelf());
        float largest = 0.0f;
        RunUntil(
            [&] {
                // The condition also serves as a sampler: it notes the largest scale seen while
                // the screen runs, since the peak of the bounce is over by the hand-over.
                largest = std::max(largest, counter.GoRingRewardsContainer->GetTransform().LocalScale().x);
                return screen->handOver.has_value();
            },
            10.0);
        // The coin text counts up to 120 on the ring court as well, although its group ends up
        // hidden there.
        EXPECT_EQ(counter.TxtCoinRewards->Text(), "120");
        EXPECT_EQ(counter.GoCoinRewardsContainer->ActiveSelf(), !isRing);
        EXPECT_EQ(counter.GoRingRewardsContainer->ActiveSelf(), isRing);
        if (isRing) {
            EXPECT_NEAR(largest, 1.1f, 0.02f) << "the ring group bounces to 1.1";
            // The bounce must settle at the normal size, so the peak and the final scale are
            // checked separately.
            EXPECT_FLOAT_EQ(counter.GoRingRewardsContainer->GetTransform().LocalScale().x, 1.0f);
        }
        // The first screen's controller is shut down before the second court's screen is placed in
        // the same scene.
        screen->controller->DeInit();
    }
}

TEST_F(OpponentSearchScreenTest, ACourtWithoutGoldKeepsTheCounterAtZeroWhileTheCoinsStillFly) {
    Data::CourtConfigInfoData free = *Courts().CourtConfigInfoDataList.begin();
    free.Id = "F";
    // With no currency reward there is nothing to count up, but the court still has its entry fee.
    free.RewardConfig.CurrencyRewardConfigList.clear();
    Courts().CourtConfigInfoDataList.push_back(free);

    auto screen = Show<Normal>(NormalModel("F"));
    const auto* counter = screen->view->References().RewardsUI->TxtCoinRewards();
    const auto& coins = screen->view->References().PlayerInfoUI->AnimationCoinList();
    ASSERT_FALSE(coins.empty());
    // Collects each text seen during the run. A final set holding just "0" proves that the counter
    // never moved, which a check at the end alone could not.
    std::set<std::string> shown;
    int flying = 0;
    RunUntil(
        [&] {
            shown.insert(counter->Text());
            // Keeps the largest number of coins visible at one moment. To reach the full count,
            // all the coins must be in the air together at some point, not one after another.
            flying = std::max(
                flying, static_cast<int>(std::count_if(coins.begin(), coins.end(), [](Platform::Image* c) {
                    return c->Object().ActiveSelf();
                })));
            return screen->handOver.has_value();
        },
        10.0);
    EXPECT_EQ(shown, std::set<std::string>{"0"});
    EXPECT_EQ(flying, static_cast<int>(coins.size())) << "every coin flew";
    // Read after the hand-over, when the flights are over and the coins rest where they landed.
    const Platform::Vec3 target = counter->Object().GetTransform().Position();
    for (Platform::Image* coin : coins) {
        EXPECT_FALSE(coin->Object().ActiveSelf()) << "hidden again after its flight";
        // At the counter, give or take the random lift of up to one unit (and the counter's
        // bounce, which moves its text a little once the coins have left).
        EXPECT_NEAR(coin->Object().GetTransform().Position().x, target.x, 0.5f);
        // The lift accounts for one unit and the remaining half is the same slack as on the x
        // axis.
        EXPECT_LE(std::abs(coin->Object().GetTransform().Position().y - target.y), 1.5f);
    }
}

TEST_F(OpponentSearchScreenTest, WithoutTheCounterTextTheFeesStillCountDownButNoCoinFlies) {
    auto screen = Show<Normal>(NormalModel());
    OpponentSearchNormalModeRewardsUI* counter = screen->view->References().RewardsUI;
    // The references are copied, changed and set back as a whole. This happens right after the
    // show, well before the found moment, so the coin step already finds no counter text.
    OpponentSearchNormalModeRewardsUI::SceneReferences refs = counter->References();
    refs.TxtCoinRewards = nullptr;
    counter->SetSceneReferences(refs);
    const auto& coins = screen->view->References().PlayerInfoUI->AnimationCoinList();
    ASSERT_FALSE(coins.empty());
    bool flew = false;
    RunUntil(
        [&] {
            // Once true, `flew` stays true, so a coin that is visible for a single frame is enough
            // to be noticed.
            flew = flew || std::any_of(coins.begin(), coins.end(),
                                       [](Platform::Image* c) { return c->Object().ActiveSelf(); });
            return screen->handOver.has_value();
        },
        10.0);
    EXPECT_TRUE(screen->handOver) << "the hand-over still comes";
    // Both panels start at 50, so "0" on each shows that the count-down ran without depending on
    // the coins.
    for (OpponentSearchNormalModePlayerInfoUI* panel :
         {screen->view->References().PlayerInfoUI, screen->view->References().OpponentInfoUI})
        EXPECT_EQ(panel->TxtEntryFee()->Text(), "0") << "the fee was counted down";
    EXPECT_FALSE(flew) << "no counter to fly to";
}

TEST_F(OpponentSearchScreenTest, TheBlacktopCounterCountsTheCrownsAndAZeroAmountStaysAtZero) {
    // With 0 the counter has nowhere to go, and with 15 it must have counted by the hand-over.
    for (int crowns : {0, 15}) {
        SCOPED_TRACE(crowns);
        auto screen = Show<Blacktop>(BlacktopModel(crowns));
        const auto* text = screen->view->References().RewardsUI->TxtRewards();
        // Right after the show the counter reads 0 for either amount, so the crowns are not given
        // away before the opponent is found.
        EXPECT_EQ(text->Text(), "0");
        RunToHandOver(*screen);
        EXPECT_EQ(text->Text(), std::to_string(crowns));
        // Ends this screen's controller before the next amount is shown, since the old view is
        // left in the scene.
        screen->controller->DeInit();
    }
}

}  // namespace
}  // namespace Tessaly::Swishvale::Matchmaking::Testing
