// The pre-match card selection: the grid's order and states, the selection rules by level,
// Auto, the countdown and the one deck build per showing.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CardSelectionTestSupport.h"
#include "cards/presentation/CardSelectionMenuDeckItemSlot.h"
#include "cards/presentation/CardSelectionMenuDeckItemSlotContainerUI.h"
#include "characters/presentation/CharacterAvatar.h"
#include "common/CharacterData.h"
#include "framework/core/KMissing.h"
#include "lobby/application/LobbyPoolContainer.h"
#include "lobby/application/pools/CardSelectionInventoryItemSlotBehaviour.h"
#include "platform/random/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Cards::Testing {
namespace {

using State = CardSelectionMenuInventoryItemSlotState;
using DeckState = CardSelectionMenuDeckItemSlotState;

// The base constructor places the screen first; this one then writes a stock of cards before a
// test calls Show. gtest makes a new fixture for each test, so a test that changes the level or
// the stacks leaves the next one with the values below.
class CardSelectionMenuTest : public CardSelectionFixture {
protected:
    CardSelectionMenuTest() {
        // A fixed seed makes later draws from Platform::Random repeat from run to run. Draws made
        // in the base constructor come before it.
        Platform::Random::SetSeed(11);
        // Config order CleanShot, SlowMo, Gravity, Magnet, Pistons; DrDiet and XLarge locked.
        SetConfigs({{CardId::CleanShot, 1},
                    {CardId::SlowMo, 1},
                    {CardId::DrDiet, 6},
                    {CardId::Gravity, 1},
                    {CardId::Magnet, 1},
                    {CardId::XLarge, 4},
                    {CardId::Pistons, 2}});
        // Level 3 sits between the unlock levels above: Pistons at 2 is open, while XLarge at 4
        // and DrDiet at 6 stay locked.
        SetLevel(3);
        // Magnet and CleanShot tie at four copies, and they stand here in the opposite order to
        // the config, so the grid's order shows which list settles a tie.
        Own({{CardId::Magnet, 4}, {CardId::SlowMo, 1}, {CardId::CleanShot, 4}});
    }

    // The deck row's places, as (card, state) with empty places as CleanShot.
    std::vector<std::pair<CardId, DeckState>> DeckRow() const {
        std::vector<std::pair<CardId, DeckState>> row;
        // Read each pair as a whole: (CleanShot, Full) is a chosen card, while (CleanShot, Empty)
        // is a place with nothing in it.
        for (const CardSelectionMenuDeckItemSlot* slot : view->DeckContainer()->SelectedCardSlotList())
            row.emplace_back(slot->Data()->CardId, slot->Data()->State);
        return row;
    }
};

TEST_F(CardSelectionMenuTest, TheGridPutsOwnedCardsByCopiesFirstThenUnownedThenLockedByLevel) {
    Show();
    // Magnet and CleanShot have four copies and SlowMo one; Gravity and Pistons are open at level
    // 3 but not owned. XLarge (4) comes before DrDiet (6) although the config lists DrDiet first,
    // so the locked cards follow their level, not the config.
    EXPECT_EQ(GridOrder(), (Ids{CardId::Magnet, CardId::CleanShot, CardId::SlowMo, CardId::Gravity,
                                CardId::Pistons, CardId::XLarge, CardId::DrDiet}));
    struct Case {
        CardId id;
        int count;
        State state;
    };
    // One copy is enough for Normal. Gravity is open at level 3 and lacks only copies, so it is
    // Disabled, while XLarge also has none but is Locked, because its level decides first.
    for (const Case& c :
         {Case{CardId::Magnet, 4, State::Normal}, Case{CardId::SlowMo, 1, State::Normal},
          Case{CardId::Gravity, 0, State::Disabled}, Case{CardId::XLarge, 0, State::Locked}}) {
        const CardSelectionMenuInventoryItemSlot* cell = Cell(c.id);
        // A fatal check, because the lines after it read through the pointer.
        ASSERT_NE(cell, nullptr) << "cells are named by card";
        EXPECT_EQ(cell->Data()->CardCount, c.count) << static_cast<int>(c.id);
        EXPECT_EQ(cell->Data()->State, c.state) << static_cast<int>(c.id);
    }
    EXPECT_EQ(Cell(CardId::Gravity)->References().TxtCount->Text(), "0");
    EXPECT_TRUE(Cell(CardId::XLarge)->References().LockContainer->ActiveSelf());
    EXPECT_EQ(Cell(CardId::XLarge)->References().TxtUnlockLevel->Text(), "4");

    // Disabled and locked cells ignore clicks.
    Click(CardId::Gravity);
    // Click calls the cell's handler directly, so an empty selection shows that the click itself
    // is refused, not just that the button cannot be pressed.
    Click(CardId::XLarge);
    EXPECT_TRUE(controller->PlayerSelectedCardIdList().empty());
}

// In the lobby the cells come from its pool and go back to it when the selection hides, so a
// second showing reuses them and the pool does not grow.
TEST_F(CardSelectionMenuTest, InTheLobbyTheGridTakesItsCellsFromThePoolAndGivesThemBack) {
    // Registered before the pool is placed, because the settings refer to the template by its Name
    // and the pool is expected to hold its three objects right after Place.
    CardSelectionMenuInventoryItemSlot::TEMPLATE.Register();
    Lobby::LobbyPoolContainer::PoolSettings settings;
    settings.CardSelectionInventoryItemSlot = {CardSelectionMenuInventoryItemSlot::TEMPLATE.Name, 3, true};
    Lobby::LobbyPoolContainer* pools =
        Lobby::LobbyPoolContainer::Place(*Platform::Engine::Current().Scenes().ActiveScene(), settings);
    ASSERT_NE(pools->CardSelectionInventoryItemSlot(), nullptr);
    ASSERT_EQ(pools->CardSelectionInventoryItemSlot()->PooledObjects().size(), 3u);

    // Seven cards are configured and the pool starts with three, so this showing has to make it
    // grow by four.
    Show();
    ASSERT_EQ(GridOrder().size(), 7u);
    // A copy of the list, kept so that the same seven objects can be checked again after Hide.
    const std::vector<Platform::SceneObject*> pooled =
        pools->CardSelectionInventoryItemSlot()->PooledObjects();
    ASSERT_EQ(pooled.size(), 7u) << "the pool grew to one cell per card";
    for (const CardSelectionMenuInventoryItemSlot* slot : Inventory().InventoryCardSlotList()) {
        // Compares addresses: each cell must be one of the pool's own objects, moved under the
        // grid's container for the showing.
        EXPECT_NE(std::find(pooled.begin(), pooled.end(), &slot->Object()), pooled.end());
        EXPECT_EQ(slot->Object().Parent(), Inventory().CardContainer());
    }

    controller->Hide();
    for (const Platform::SceneObject* object : pooled) EXPECT_FALSE(object->ActiveSelf()) << "given back";
    Show();
    EXPECT_EQ(GridOrder().size(), 7u);
    // Had the first seven stayed taken, this showing would have needed seven more and the pool
    // would hold fourteen.
    EXPECT_EQ(pools->CardSelectionInventoryItemSlot()->PooledObjects().size(), 7u) << "reused, not grown";
    EXPECT_NE(Cell(CardId::Magnet), nullptr);
}

TEST_F(CardSelectionMenuTest, TheLevelLimitsTheSelectionAndAPickPastItDoesNothing) {
    struct Case {
        int level;
        std::size_t limit;
    };
    // The three clicked cards all have copies and unlock at level 1, so only the level can stop a
    // pick. At level 2, for example, three clicks leave two cards in the selection and two haptics
    // in the history.
    for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{3, 3}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        SetLevel(c.level);
        // SoftImpacts counts from the last clear, so without this the picks of the previous level
        // would be added to this one's.
        Platform::Haptics::ClearHistory();
        Show();
        for (CardId id : {CardId::Magnet, CardId::CleanShot, CardId::SlowMo}) Click(id);
        EXPECT_EQ(controller->PlayerSelectedCardIdList().size(), c.limit);
        EXPECT_EQ(SoftImpacts(), static_cast<int>(c.limit)) << "one haptic per pick, none past the limit";
        // Closes this showing so that the next level starts again from an empty selection.
        controller->Hide();
    }
}

TEST_F(CardSelectionMenuTest, SelectingFillsTheRowFromTheLeftAndUnselectingShiftsTheRest) {
    SetLevel(3);
    Own({{CardId::Magnet, 4}, {CardId::SlowMo, 1}, {CardId::CleanShot, 4}});
    Show();
    // The click order differs from the grid's order on purpose: SlowMo lands in the first place,
    // where taking it out forces the other two to move.
    for (CardId id : {CardId::SlowMo, CardId::Magnet, CardId::CleanShot}) Click(id);
    // The cell shows the copies left after the pick, 1 - 1 = 0. It must still be Selected and not
    // Disabled, or the card could not be clicked out again.
    EXPECT_EQ(Cell(CardId::SlowMo)->Data()->CardCount, 0) << "the one copy is taken";
    EXPECT_EQ(Cell(CardId::SlowMo)->References().TxtCount->Text(), "0");
    EXPECT_TRUE(Cell(CardId::SlowMo)->References().SelectedMarker->ActiveSelf());
    EXPECT_EQ(Cell(CardId::SlowMo)->Data()->State, State::Selected);

    // The first place's unselect button.
    view->DeckContainer()->SelectedCardSlotList().front()->OnBtnUnselectClicked();
    // With SlowMo gone from the first place, Magnet moves from second to first and CleanShot from
    // third to second. The last pair is the freed place, not a second CleanShot.
    EXPECT_EQ(DeckRow(), (std::vector<std::pair<CardId, DeckState>>{{CardId::Magnet, DeckState::Full},
                                                                    {CardId::CleanShot, DeckState::Full},
                                                                    {CardId::CleanShot, DeckState::Empty}}));
    // Unselecting gives the copy back, 0 + 1 = 1, so the cell can be picked again.
    EXPECT_EQ(Cell(CardId::SlowMo)->Data()->CardCount, 1);
    EXPECT_EQ(Cell(CardId::SlowMo)->Data()->State, State::Normal);

    // A selected cell clicked again comes out too.
    Click(CardId::Magnet);
    EXPECT_EQ(controller->PlayerSelectedCardIdList(), (Ids{CardId::CleanShot}));
}

TEST_F(CardSelectionMenuTest, AutoFillsWithCardsThatHaveACopyAndLeavesAFullSelection) {
    // Level 5 also opens XLarge, so the zero-count stacks of Gravity and XLarge are ruled out by
    // their missing copies, not by a lock.
    SetLevel(5);
    Own({{CardId::Magnet, 1}, {CardId::Gravity, 0}, {CardId::SlowMo, 2}, {CardId::XLarge, 0}});
    Show();
    Click(CardId::Magnet);
    view->OnBtnAutoClicked();
    // Magnet's pick is kept in first place and Auto adds SlowMo after it. SlowMo's two copies give
    // it one place, not two.
    EXPECT_EQ(controller->PlayerSelectedCardIdList(), (Ids{CardId::Magnet, CardId::SlowMo}))
        << "the empty Gravity stack is never chosen";
    EXPECT_EQ(DeckRow()[1], std::make_pair(CardId::SlowMo, DeckState::Full));

    // The new stacks are written while the first showing is still open; the Hide and Show below
    // make the grid read them.
    Own({{CardId::Magnet, 1}, {CardId::SlowMo, 2}, {CardId::CleanShot, 1}});
    controller->Hide();
    Show();
    for (CardId id : {CardId::Magnet, CardId::SlowMo, CardId::CleanShot}) Click(id);
    view->OnBtnAutoClicked();
    // The list is compared in order, so Auto may neither add to the three picks nor rearrange
    // them.
    EXPECT_EQ(controller->PlayerSelectedCardIdList(),
              (Ids{CardId::Magnet, CardId::SlowMo, CardId::CleanShot}));
}

TEST_F(CardSelectionMenuTest, TheCountdownReadsTwentyDownToZeroThenBuildsTheDecksOnce) {
    Own({{CardId::Magnet, 2}, {CardId::SlowMo, 1}});
    Show();
    EXPECT_EQ(TimerText(), "20\"");
    Click(CardId::Magnet);
    // Each text is stored once, when it changes, so the many frames within a second leave one
    // entry. The list then has 21 entries, from 20 to 0, and a skipped or returning second would
    // break the comparison.
    std::vector<std::string> shown{TimerText()};
    // The time limit ends the loop if the decks are never built, so a failure shows in the checks
    // below instead of hanging the run.
    while (!controller->AreDecksBuilt() && engine.Time() < 30.0) {
        engine.Tick(FRAME);
        if (TimerText() != shown.back()) shown.push_back(TimerText());
    }
    std::vector<std::string> expected;
    for (int s = 20; s >= 0; --s) expected.push_back(std::to_string(s) + "\"");
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(view->References().ClickBlocker->ActiveSelf());
    // The time-out builds from whatever is selected, without Done. One Magnet copy goes into the
    // deck, which leaves 2 - 1 = 1 owned, and the unselected SlowMo keeps its copy.
    EXPECT_EQ(PlayerDeck(), (Stacks{{CardId::Magnet, 1}}));
    EXPECT_EQ(Owned(), (Stacks{{CardId::Magnet, 1}, {CardId::SlowMo, 1}}));
    EXPECT_TRUE(App::TransitionView::Instance()->IsTransitionActive());
    // The load is waited for, since it need not start on the frame that built the decks.
    RunUntil([&] { return GameLoads() > 0; }, 2.0);
    EXPECT_EQ(GameLoads(), 1);

    // A Done pressed now arrives after the build and is ignored.
    view->OnBtnDoneClicked();
    // Seven seconds is also what the Done test allows for the opponent's wait, so a second build
    // would have time to show as a spent Magnet or a second load.
    engine.RunFor(7.0, FRAME);
    EXPECT_EQ(Owned(), (Stacks{{CardId::Magnet, 1}, {CardId::SlowMo, 1}}));
    EXPECT_EQ(GameLoads(), 1);
}

TEST_F(CardSelectionMenuTest, DoneWaitsForTheOpponentThenBuildsOnceAndTheCountdownStops) {
    Own({{CardId::Magnet, 2}});
    Show();
    Click(CardId::Magnet);
    // Taken before the press, so that the wait below is measured from Done and not from the
    // opening of the screen.
    const double pressed = engine.Time();
    view->OnBtnDoneClicked();
    EXPECT_TRUE(view->References().BtnWaitingForOpponent->Object().ActiveSelf());
    EXPECT_FALSE(view->References().CardSelectInfo->ActiveSelf());
    EXPECT_FALSE(controller->AreDecksBuilt()) << "the opponent is still choosing";
    RunUntil([&] { return controller->AreDecksBuilt(); }, 7.0);
    ASSERT_TRUE(controller->AreDecksBuilt());
    // The extra 0.05 s leaves room for the wait ending between two frames.
    EXPECT_LE(engine.Time() - pressed, CardSelectionMenuView::MAX_OPPONENT_WAIT + 0.05);
    EXPECT_EQ(PlayerDeck(), (Stacks{{CardId::Magnet, 1}}));
    EXPECT_FALSE(controller->Timer()->IsWorking()) << "stopped without its time-out";
    // Longer than the whole 20 s countdown: a time-out still pending would fire in this span and
    // take the second Magnet.
    engine.RunFor(25.0, FRAME);
    EXPECT_EQ(Owned(), (Stacks{{CardId::Magnet, 1}}));
}

TEST_F(CardSelectionMenuTest, HidingDropsTheCountdownAndASecondShowingHasOneCellPerCard) {
    Show();
    engine.RunFor(3.0, FRAME);
    controller->Hide();
    // Together with the 3 s before Hide this makes 23 s, past the moment when the first countdown
    // would have run out.
    engine.RunFor(20.0, FRAME);
    EXPECT_FALSE(controller->AreDecksBuilt());
    EXPECT_EQ(GameLoads(), 0);

    Show();
    // A countdown carried over from the first showing would have moved on from 20 by now.
    engine.Tick(FRAME);
    EXPECT_EQ(TimerText(), "20\"") << "a fresh countdown";
    EXPECT_TRUE(controller->PlayerSelectedCardIdList().empty());
    // Counts the container's children and not the slot list, so cells left behind by the first
    // showing would be seen as 14 instead of 7.
    EXPECT_EQ(Inventory().CardContainer()->ChildCount(), 7u) << "the first showing's cells are gone";
    Click(CardId::Magnet);
    // A click handled twice would select Magnet and at once unselect it, leaving the list empty.
    EXPECT_EQ(controller->PlayerSelectedCardIdList(), (Ids{CardId::Magnet})) << "each cell reports once";
}

TEST_F(CardSelectionMenuTest, OnlyTheFirstSelectionAfterTheFirstMatchShowsTheHighlightForFiveSeconds) {
    // Quarter-second frames add up to exactly 5 s: the timer's one-shot stops on that frame
    // only when its float and double counters agree (0.01 s frames fall just short of 5).
    constexpr float QUARTER = 0.25f;
    SetTotalMatchCount(1);
    Show();
    Platform::CanvasGroup* overlay = view->References().HighlightOverlay;
    EXPECT_TRUE(overlay->Object().ActiveSelf());
    EXPECT_FALSE(view->References().CardSelectInfo->ActiveSelf());
    // Nineteen frames of 0.25 s, one short of the five seconds, so the overlay must still be fully
    // opaque.
    engine.RunFor(4.75, QUARTER);
    EXPECT_FLOAT_EQ(overlay->Alpha(), 1.0f);
    // The twentieth frame reaches 5 s and starts the fade; the object stays active while its alpha
    // is tweened.
    engine.RunFor(0.25, QUARTER);
    EXPECT_TRUE(Platform::Tweens::IsTweening(overlay)) << "fading from 5 s";
    EXPECT_TRUE(overlay->Object().ActiveSelf());
    // Three more frames cover the fade, after which the overlay gives way to the selection info.
    engine.RunFor(0.75, QUARTER);
    EXPECT_FALSE(overlay->Object().ActiveSelf());
    EXPECT_TRUE(view->References().CardSelectInfo->ActiveSelf());
    controller->Hide();

    // With a second match counted the overlay is skipped and the info shows at once.
    SetTotalMatchCount(2);
    Show();
    EXPECT_FALSE(view->References().HighlightOverlay->Object().ActiveSelf());
    EXPECT_TRUE(view->References().CardSelectInfo->ActiveSelf());
}

TEST_F(CardSelectionMenuTest, APremiumOpponentBelowAllStarShowsTheRookieAvatar) {
    auto character = std::make_shared<Data::PremiumCharacterData>();
    character->Id = "P1";
    character->Type = Data::CharacterType::Premium;
    character->ActivePeriod = Common::CharacterPeriod::None;
    // The fixture's Show sets a model without character data, so this test fills and shows its
    // own.
    auto model = std::make_shared<CardSelectionMenuModel>();
    model->OpponentCharacterData = character;
    controller->SetModel(model);
    controller->Show();
    ASSERT_TRUE(controller->AvatarLook().has_value());
    // The character's own period is None, so Rookie has to come from the controller; the
    // background sprite below confirms that the choice reaches the avatar's view.
    EXPECT_EQ(controller->AvatarLook()->Period, Common::CharacterPeriod::Rookie);
    ASSERT_NE(controller->CharacterAvatarController(), nullptr);
    Characters::CharacterAvatarView* avatar = controller->CharacterAvatarController()->View();
    ASSERT_NE(avatar, nullptr);
    EXPECT_TRUE(avatar->Object().ActiveInHierarchy());
    EXPECT_EQ(avatar->ImgBackground()->Sprite(), "Image_Character_Avatar_Rookie_Bg");
    // The avatar controller exists here, so the log must hold no line that reports it missing.
    EXPECT_EQ(Core::MissingLine::Count(log, "CardSelectionMenuController", "CharacterAvatarController"), 0);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Cards::Testing
