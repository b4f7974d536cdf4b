// The review manager's rules over the real player and config files: the Home screen's rule
// (exactly 10 counted wins, Lobby, Home, not submitted), the match end's rule (the
// PlayNormalMode part, a card or a playable court opening at the new level, not submitted),
// the win counter that stops at 10 and starts again on show, and the submit that ends all
// asking, each saved at once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReviewManagerTestSupport.h"
#include "framework/core/KMissing.h"

namespace Tessaly::Swishvale::Testing {
namespace {

// One row of the Home rule: the first four values are the state to set, and allowed is the
// expected answer.
struct HomeCase {
    const char* name;
    int wins;
    App::AppState state;
    Lobby::LobbyMenu menu;
    bool submitted;
    bool allowed;
};

// The first row meets all the conditions and each later row breaks exactly one, so a failing row
// points at the condition that was lost. The review button is checked on the same rows because it
// follows the submit flag alone: with nine wins, or in a match, it is still offered.
TEST_F(ReviewManagerTest, TheHomeRuleNeedsExactlyTenWinsTheLobbyOnHomeAndNoSubmit) {
    using App::AppState;
    using Lobby::LobbyMenu;
    const std::vector<HomeCase> cases{
        {"ten wins on Home", 10, AppState::Lobby, LobbyMenu::Home, false, true},
        {"nine wins", 9, AppState::Lobby, LobbyMenu::Home, false, false},
        {"eleven wins from an edited file", 11, AppState::Lobby, LobbyMenu::Home, false, false},
        {"the lobby opened on matchmaking", 10, AppState::Lobby, LobbyMenu::Matchmaking, false, false},
        {"in a match", 10, AppState::Game, LobbyMenu::Home, false, false},
        {"submitted once", 10, AppState::Lobby, LobbyMenu::Home, true, false},
    };
    for (const HomeCase& c : cases) {
        // Written straight into the loaded data, not through the manager's counter, which stops at
        // 10 and so could not produce the row with eleven wins.
        Review().WinCountAfterLastUnlockableCourt = c.wins;
        Review().IsRatePopupSubmitBtnClicked = c.submitted;
        app->SetActiveAppState(c.state);
        Lobby::LobbySceneDataStore::InitialLobbyMenu = c.menu;
        EXPECT_EQ(review->AllowShowReviewPopupHomeScreen(), c.allowed) << c.name;
        EXPECT_EQ(review->AllowShowReviewButton(), !c.submitted) << c.name;
    }
}

// Here card and court are expected answers of the two unlock checks, not inputs. The inputs are
// level, playNormalModeComplete and submitted.
struct GameEndCase {
    const char* name;
    int level;
    bool playNormalModeComplete;
    bool submitted;
    bool card;
    bool court;
};

TEST_F(ReviewManagerTest, TheMatchEndRuleWantsACardOrAPlayableCourtOpeningAtTheNewLevel) {
    // An unlock counts only at the exact level. At 4 the card with UnlockLevel 4 counts, but court
    // 2, which opened at 3, no longer does. At 5 a court has its RequiredLevel, yet it is marked
    // as coming soon and so gives false.
    const std::vector<GameEndCase> cases{
        {"a card opens at 4", 4, true, false, true, false},
        {"the playable court 2 opens at 3", 3, true, false, false, true},
        {"the coming-soon court opens at 5", 5, true, false, false, false},
        {"nothing opens at 2", 2, true, false, false, false},
        {"before the PlayNormalMode part", 4, false, false, true, false},
        {"submitted once", 3, true, true, false, true},
    };
    for (const GameEndCase& c : cases) {
        SetLevel(c.level);
        SetPlayNormalModeComplete(c.playNormalModeComplete);
        Review().IsRatePopupSubmitBtnClicked = c.submitted;
        // The unlock checks ignore the tutorial and the submit: the last two rows still expect
        // true from one of them, and only the combined rule below turns the popup down.
        EXPECT_EQ(review->AllowNewCardUnlocked(), c.card) << c.name;
        EXPECT_EQ(review->AllowNewCourtUnlocked(), c.court) << c.name;
        // For example, level 3 after a submit has court true, but !submitted makes the whole
        // expression false.
        const bool allowed = c.playNormalModeComplete && !c.submitted && (c.card || c.court);
        EXPECT_EQ(review->AllowShowReviewPopupGameEndScreen(), allowed) << c.name;
    }
    EXPECT_EQ(review->MinLevelToShowGameEndRatePopup(), 7) << "from the title data's RateConfig";
}

TEST_F(ReviewManagerTest, TheWinCounterStopsAtTenAndStartsAgainWhenThePopupShows) {
    for (int i = 0; i < 9; ++i) review->IncreaseWinCountAfterLastUnlockableCourt();
    // The default of -1 tells a value that was not saved apart from a saved 0.
    EXPECT_EQ(SavedReview().value("WinCountAfterLastUnlockableCourt", -1), 9) << "each win is saved";
    EXPECT_FALSE(review->AllowShowReviewPopupHomeScreen());
    // Nine wins plus three would make 12 without the limit. The Home rule compares with exactly
    // 10, so a counter that ran on would close the popup's chance for good.
    for (int i = 0; i < 3; ++i) review->IncreaseWinCountAfterLastUnlockableCourt();
    EXPECT_EQ(Review().WinCountAfterLastUnlockableCourt, 10);
    EXPECT_EQ(SavedReview().value("WinCountAfterLastUnlockableCourt", -1), 10);
    EXPECT_TRUE(review->AllowShowReviewPopupHomeScreen()) << "wins past 10 keep it at exactly 10";

    review->ResetWinCountAfterLastUnlockableCourt();
    EXPECT_EQ(SavedReview().value("WinCountAfterLastUnlockableCourt", -1), 0);
    EXPECT_FALSE(review->AllowShowReviewPopupHomeScreen());
}

TEST_F(ReviewManagerTest, ASubmitIsSavedAndEndsEveryWayOfAsking) {
    Review().WinCountAfterLastUnlockableCourt = 10;
    SetLevel(4);
    SetPlayNormalModeComplete(true);
    // Both rules must allow the popup first, or the refusals after the submit would prove nothing.
    // Level 4 satisfies the match end through its card.
    ASSERT_TRUE(review->AllowShowReviewPopupHomeScreen());
    ASSERT_TRUE(review->AllowShowReviewPopupGameEndScreen());

    review->RatePopupSubmitBtnSuccess();
    EXPECT_TRUE(SavedReview().value("IsRatePopupSubmitBtnClicked", false));
    // The default is true, so a missing field fails here as well; the submit has to write the
    // whole record.
    EXPECT_FALSE(SavedReview().value("IsReviewPopupShow", true)) << "nothing sets it";
    EXPECT_FALSE(review->AllowShowReviewPopupHomeScreen());
    EXPECT_FALSE(review->AllowShowReviewPopupGameEndScreen());
    EXPECT_FALSE(review->AllowShowReviewButton());
}

// Before the player files load: nothing offered, nothing stored, one skip line each.
TEST_F(ProgressionTest, WithoutItsFileTheReviewManagerOffersAndStoresNothing) {
    // This test uses the base fixture, so the loading done in ReviewManagerTest's SetUp does not
    // run and the manager finds no review data.
    auto* review = Add<App::AppManagerSlot::Review>();
    review->IncreaseWinCountAfterLastUnlockableCourt();
    review->RatePopupSubmitBtnSuccess();
    EXPECT_FALSE(review->AllowShowReviewPopupHomeScreen());
    EXPECT_FALSE(review->AllowShowReviewButton());
    // One line for each of the four calls above: the win, the submit and the two questions.
    EXPECT_EQ(Core::MissingLine::Count(log, "ReviewDataRepository"), 4);
    EXPECT_FALSE(folders.Stored("Data/Common/Review"));
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
