// The normal-mode result screen: results panel blocks, tutorial box, buttons and where they lead.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "GameEndScreenTestSupport.h"
#include "app/AppSceneName.h"
#include "characters/presentation/CharacterAvatar.h"
#include "common/CharacterData.h"
#include "framework/utilities/KRarityColor.h"
#include "game/MatchTestSupport.h"
#include "lobby/application/CourtHelper.h"
#include "matchmaking/application/managers/GameEndMenuManager.h"
#include "platform/device/Device.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace Tessaly::Swishvale::Matchmaking::Testing {
namespace {

using Results = GameEndScreenNormalModeGameResultsUI;

// A bordered text keeps its fill colour on a child named "Face". The chain has no null checks, so
// pass only texts that have that child.
Platform::Color FaceColor(Components::UI::BorderedTextUIComponent* text) {
    return text->Object().FindChild("Face")->Get<Platform::Text>()->GetColor();
}
// Adds colour comparison and a last-chance counter to the shared fixture, which supplies the
// screen, its controller and the managers behind it.
class GameEndScreenNormalModeTest : public GameEndScreenFixture {
protected:
    // Expects "#" and six hex digits. For "#0DBF00" the pairs at 1, 3 and 5 are 0D, BF and 00,
    // giving 13, 191 and 0.
    static Platform::Color FromHex(const std::string& hex) {
        const auto byte = [&](int at) {
            return static_cast<std::uint8_t>(std::stoi(hex.substr(at, 2), nullptr, 16));
        };
        return Platform::Color::FromBytes(byte(1), byte(3), byte(5));
    }
    // Channels run from 0 to 1, so 0.01 allows about two and a half byte steps: a difference of 2
    // passes and 3 fails. Alpha is not compared.
    static bool Same(Platform::Color a, Platform::Color b) {
        return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f;
    }
    int lastChanceRequests = 0;
    // Call it once per test and after the view exists; a second call would add another listener
    // and count each request twice.
    void CountLastChanceRequests() {
        view->OnLastChangeUIShowRequested.Add(
            [this](Core::KEventSender, const Core::KEventArgs&) { ++lastChanceRequests; });
    }
};

TEST_F(GameEndScreenNormalModeTest, AWinAndATieShowTheirBannerColoursAndRewards) {
    struct Case {
        const char* name;
        int player, opponent;
        bool won;
        const char* hex;
        const char* coin;
        const char* xp;
        bool boxBlock;
    };
    const Case cases[] = {
        {"won", 21, 14, true, "#0DBF00", "120", "+40", true},
        {"tie", 14, 14, false, "#E83E0B", "0", "+15", false},
        {"lost", 9, 14, false, "#E83E0B", "0", "+15", false},
    };
    // The rounds reuse one screen, with the win first, so the tie and the loss also prove that
    // green colours, coins and the box block do not linger from the round before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Won(c.player, c.opponent);
        Show();
        // The reply named a box that found a slot: only a win shows its block.
        Reply(true, true, "RareBox", "inst-1");
        const auto& r = Results();
        EXPECT_EQ(Shown(r.ImgYouWin), c.won);
        EXPECT_EQ(Shown(r.ImgYouLose), !c.won);
        EXPECT_EQ(r.TxtPlayerScore->Text(), std::to_string(c.player));
        EXPECT_EQ(r.TxtOpponentScore->Text(), std::to_string(c.opponent));
        for (auto* text : {r.TxtPlayerScore, r.TxtOpponentScore, r.TxtSeperator})
            EXPECT_TRUE(Same(FaceColor(text), FromHex(c.hex))) << text->Object().Name();
        EXPECT_TRUE(Same(r.ImgFrame->GetColor(), FromHex(c.hex)));
        EXPECT_EQ(r.TxtRewardCoin->Text(), c.coin);
        // The ring amount is filled in even though its container stays hidden on a Crown court.
        EXPECT_EQ(r.TxtRewardRing->Text(), "0");
        EXPECT_EQ(r.TxtRewardXp->Text(), c.xp);
        EXPECT_TRUE(Shown(r.GoCoinRewardContainer)) << "a Crown court pays coins";
        EXPECT_FALSE(Shown(r.GoRingRewardContainer));
        EXPECT_EQ(Shown(r.GoBoxRewardContainer), c.boxBlock);
        EXPECT_EQ(Shown(r.GoSeperator), c.won);

        // The loser's panel is dimmed; a tie is the opponent's.
        const auto& players = view->GameEndScreenPlayersContainerUI()->References();
        // Exactly one of the two panels is dimmed to half. At 14 to 14 the player gets 0.5 and the
        // opponent 1.0.
        EXPECT_FLOAT_EQ(players.CanvasGroupPlayer->Alpha(), c.won ? 1.0f : 0.5f);
        EXPECT_FLOAT_EQ(players.CanvasGroupOpponent->Alpha(), c.won ? 0.5f : 1.0f);
        EXPECT_EQ(players.TxtPlayerName->Text(), "Rafa");
        EXPECT_EQ(players.TxtOpponentName->Text(), "Mika");
        EXPECT_EQ(players.TxtPlayerCrown->Text(), "0") << "no statistic reported yet";
        EXPECT_TRUE(Shown(players.GoPlayerCrownContainer));
        EXPECT_FALSE(Shown(players.GoPlayerRingContainer));
        // Hiding ends the round, so the next Show starts a new screen session and forgets the
        // reply and the box state.
        controller->Hide();
    }
}

TEST_F(GameEndScreenNormalModeTest, TheWinnersAvatarIsHappyTheLosersCryingAndAPremiumBelowRookieShowsRookie) {
    auto player = std::make_shared<Data::DefaultCharacterData>();
    player->Id = "rookie_ray";
    player->Type = Data::CharacterType::Default;
    auto opponent = std::make_shared<Data::PremiumCharacterData>();
    opponent->Id = "blaze";
    opponent->Type = Data::CharacterType::Premium;
    // A premium character without an active period gets the Rookie background, while its own
    // picture is still used.
    opponent->ActivePeriod = Common::CharacterPeriod::None;
    // The characters must be in place before Show, which is when the avatars are made.
    playerCharacter = player;
    opponentCharacter = opponent;
    auto picture = [](const Characters::CharacterAvatarController* avatar) {
        return avatar != nullptr && avatar->View() != nullptr ? avatar->View()->ImgCharacter()->Sprite()
                                                              : "<none>";
    };
    Won(21, 14);
    Show();
    // The reference stays valid across Hide, Show and DeInit, so the later checks see whatever
    // avatars the controller holds at that moment.
    const GameEndScreenCharacterAvatars& avatars = controller->CharacterAvatars();
    EXPECT_EQ(picture(avatars.PlayerCharacterAvatarController()), "Image_Ray_Happy_Medium");
    EXPECT_EQ(picture(avatars.OpponentCharacterAvatarController()), "Image_Blaze_Crying_Medium");
    EXPECT_EQ(avatars.OpponentCharacterAvatarController()->View()->ImgBackground()->Sprite(),
              "Image_Character_Avatar_Rookie_Bg");
    controller->Hide();
    Won(14, 14);  // a tie is the opponent's
    Show();
    EXPECT_EQ(picture(avatars.PlayerCharacterAvatarController()), "Image_Ray_Crying_Medium");
    EXPECT_EQ(picture(avatars.OpponentCharacterAvatarController()), "Image_Blaze_Happy_Medium");
    controller->DeInit();
    // After DeInit the holder still exists, but it must have let go of its avatar controller.
    EXPECT_EQ(avatars.PlayerCharacterAvatarController(), nullptr);
}

TEST_F(GameEndScreenNormalModeTest, AfterTheTutorialAWonBoxWaitsHiddenForAReplyThatNamesIt) {
    Show();
    const auto& r = Results();
    EXPECT_FALSE(Shown(r.GoBoxRewardContainer)) << "no reply yet";
    EXPECT_TRUE(Shown(r.GoSeperator)) << "the separator stands where the box will come";
    EXPECT_TRUE(Shown(r.GoCoinAndRingAndXpRewardContainer));

    Reply(true, true, "RareBox", "inst-1");
    EXPECT_TRUE(Shown(r.GoBoxRewardContainer));
    EXPECT_TRUE(Shown(r.GoBoxContainer));
    EXPECT_FALSE(Shown(r.GoWaitingResponse));
    // The expected hex comes from the same helper the rarity colours belong to, so this checks
    // that name, rarity and border agree and does not fix the colour itself.
    const std::string hex = Utilities::KRarityColor::GetBoxRarityHex(Common::BoxRarity::Rare, false);
    EXPECT_EQ(r.TxtBoxName->GetText(), "<color=" + hex + ">RARE BOX</color>")
        << "the shipped name says Box once";
    EXPECT_EQ(r.TxtRarity->GetText(), "<color=" + hex + ">RARE</color>");
    EXPECT_TRUE(Shown(r.TxtRarity));
    EXPECT_TRUE(Same(r.BoxTitleBorder->GetColor(), FromHex(hex)));
    EXPECT_FALSE(r.ImgBox->Sprite().empty()) << "the box's placeholder picture";
    EXPECT_EQ(r.BtnBox->Object().Name(), "BtnBox") << "no tutorial names after the tutorial";
}

TEST_F(GameEndScreenNormalModeTest, AFailedReplyHidesTheBoxForGoodAndAClaimedDroppedBoxNeverComesBack) {
    Show();
    Reply(false, false, "", "");
    const auto& r = Results();
    EXPECT_FALSE(Shown(r.GoBoxRewardContainer));
    EXPECT_FALSE(Shown(r.GoSeperator));
    // The argument tells whether the opened box is the one dropped by this match; false means a
    // box from another slot.
    controller->BoxRewardClaimed(false);
    EXPECT_FALSE(Shown(r.GoBoxRewardContainer)) << "a slot's box opened later does not bring it back";
    controller->Hide();

    // A new Show clears the earlier failure, so a good reply can bring the block up again.
    Show();
    Reply(true, true, "RareBox", "inst-1");
    // Without this ASSERT the hidden checks further down could pass simply because the block never
    // appeared.
    ASSERT_TRUE(Shown(r.GoBoxRewardContainer));
    controller->BoxRewardClaimed(false);
    EXPECT_TRUE(Shown(r.GoBoxRewardContainer)) << "another box was opened";
    controller->BoxRewardClaimed(true);
    EXPECT_FALSE(Shown(r.GoBoxRewardContainer));
    // The list asks for the box on purpose. The coin block showing afterwards proves that the list
    // was applied and only the claimed box was left out.
    view->GameEndScreenGameResultsUI()->RefreshState(
        {GameEndScreenResult::CoinAndRingAndXp, GameEndScreenResult::Box});
    EXPECT_FALSE(Shown(r.GoBoxRewardContainer)) << "no list brings the opened box back";
    EXPECT_TRUE(Shown(r.GoCoinAndRingAndXpRewardContainer));
}

TEST_F(GameEndScreenNormalModeTest, ABoxWithoutASlotAsksForTheLastChanceWhenPressed) {
    Show();
    CountLastChanceRequests();
    // The reply has arrived and names a box, but the slot flag is false and there is no instance
    // id, since nothing was stored.
    Reply(true, false, "RareBox", "");
    ASSERT_TRUE(Shown(Results().GoBoxRewardContainer)) << "a box without a slot still shows";
    Press(Results().BtnBox);
    EXPECT_EQ(lastChanceRequests, 1);
}

TEST_F(GameEndScreenNormalModeTest, DuringTheTutorialTheTutorialBoxShowsAtOnceAndNoButtonDoes) {
    SetBoxTutorialComplete(false);
    // Both outcomes run because the tutorial box does not depend on winning: 10 to 6 wins and 4 to
    // 6 loses, yet each shows the box.
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        // The log is emptied first because the step list below is compared as a whole; events left
        // from the round before would break it.
        Platform::Analytics::ClearLoggedEvents();
        Won(won ? 10 : 4, 6);
        Show();
        const auto& r = Results();
        EXPECT_TRUE(Shown(r.GoBoxRewardContainer));
        EXPECT_TRUE(Shown(r.GoBoxContainer));
        EXPECT_FALSE(Shown(r.GoWaitingResponse));
        EXPECT_FALSE(Shown(r.TxtRarity)) << "a tutorial box shows no rarity";
        EXPECT_NE(r.TxtBoxName->GetText().find("STARTER BOX"), std::string::npos) << r.TxtBoxName->GetText();
        // Before "::" the compiler looks up only types and namespaces, so this is the alias above.
        // Results() with parentheses calls the fixture's function, which shares the name.
        EXPECT_EQ(r.BtnBox->Object().Name(), Results::TUTORIAL_BOX_UNLOCK_NAME);
        const auto& refs = view->References();
        EXPECT_FALSE(Shown(refs.BtnPlayAgain));
        EXPECT_FALSE(Shown(refs.BtnPlayNextCourt));
        EXPECT_FALSE(Shown(refs.BtnHome));
        EXPECT_FALSE(Shown(refs.BoxAreaView));
        EXPECT_EQ(TutorialSteps(), std::vector<std::string>{"13 Matchend"});

        // With step 2 in progress, the press moves the button from its unlock name to its open
        // name. The step must be set before pressing.
        SetBoxStep(2, Data::TutorialStepState::InProgress);
        Platform::Analytics::ClearLoggedEvents();
        Press(r.BtnBox);
        EXPECT_EQ(r.BtnBox->Object().Name(), Results::TUTORIAL_BOX_OPEN_NAME);
        EXPECT_EQ(TutorialSteps(), std::vector<std::string>{"14 Box_Slot_to_Unlock"});
        controller->Hide();
        // The name and the step are put back by hand, so the lost round starts from the same point
        // and really tests the renaming.
        r.BtnBox->Object().SetName("BtnBox");
        SetBoxStep(2, Data::TutorialStepState::Wait);
    }
}

TEST_F(GameEndScreenNormalModeTest, ButtonsFollowTheFeeAndTheNewestCourt) {
    Data::CourtConfigInfoData newest;
    newest.Id = "N";
    newest.CourtEntryRequirementsConfig.RequiredLevel = 3;
    // Play Again and Next Court share a place, so at most one is shown. A win gives 40 experience:
    // at level 3 with 20, the level was reached in this match, as 20 is less than 40. With exactly
    // 40 the player already stood at level 3 with 0, so it is not new. Level 4 with 10 is newly
    // reached, but the court asks for level 3.
    struct Case {
        const char* name;
        bool allowRestart;
        int level, xp;
        bool hasNewest;
        bool playAgain, nextCourt, disabledLook;
    };
    // Won on "T": 40 experience; the newest court needs level 3.
    const Case cases[] = {
        {"the newest court's level reached in this match", true, 3, 20, true, false, true, false},
        {"that level held from before", true, 3, 40, true, true, false, false},
        {"another level", true, 4, 10, true, true, false, false},
        {"no court manager answer", true, 3, 20, false, true, false, false},
        {"the fee cannot be paid", false, 3, 20, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The view has to exist before its fields can be set. It is placed in the first round and
        // reused, which is why each round overwrites all three inputs.
        if (view == nullptr) Place();
        view->allowRestart = c.allowRestart;
        view->lastUnlockedCourt = c.hasNewest ? std::optional(newest) : std::nullopt;
        level = {c.level, c.xp};
        Show();
        const auto& refs = view->References();
        EXPECT_TRUE(Shown(refs.BtnHome));
        EXPECT_EQ(Shown(refs.BtnPlayAgain), c.playAgain);
        EXPECT_EQ(Shown(refs.BtnPlayNextCourt), c.nextCourt);
        // A hidden button's shadow would darken the one standing in its place.
        EXPECT_EQ(Shown(view->Object().FindChild("BtnPlayAgainShadow")), c.playAgain);
        EXPECT_EQ(Shown(view->Object().FindChild("BtnPlayNextCourtShadow")), c.nextCourt);
        // The cost has two texts, one for the normal look and one for the disabled look. Both hold
        // the fee, and the visibility checks make sure they are not shown together.
        EXPECT_EQ(Shown(refs.TxtDisabledCost), c.playAgain && c.disabledLook);
        EXPECT_EQ(Shown(refs.TxtPlayAgainCost), c.playAgain && !c.disabledLook);
        EXPECT_EQ(refs.TxtPlayAgainCost->Text(), "50");
        EXPECT_EQ(refs.TxtDisabledCost->Text(), "50");
        controller->Hide();
    }
}

TEST_F(GameEndScreenNormalModeTest, PlayAgainRequestsTheSameCourtOnlyWhenTheFeeCanBePaid) {
    Show();
    const auto& refs = view->References();
    Press(refs.BtnPlayAgain);
    // The size is asserted before indexing, as requests[0] on an empty list would be undefined
    // behaviour.
    ASSERT_EQ(matchmaking->requests.size(), 1u);
    EXPECT_EQ(matchmaking->requests[0].courtId, "T");
    EXPECT_FALSE(matchmaking->requests[0].isAdvert);
    EXPECT_TRUE(matchmaking->requests[0].isPlayAgain);
    EXPECT_TRUE(Shown(refs.PlayWaitingResponse)) << "until the module answers";
    auto& module = matchmaking->NormalModeMatchmakingModule();
    // The test's manager merely records the request, so the module's answer is raised by hand;
    // that event is what takes the waiting overlay down.
    Extensions::KExtensions::Raise(module.OnMatchmakingRequestFailedEvent, &module);
    EXPECT_FALSE(Shown(refs.PlayWaitingResponse));

    // The fee cannot be paid: nothing is requested, the match-end screen opens its store.
    Game::GameManagerContainer* match = Game::Testing::LaunchMatch();
    view->allowRestart = false;
    // The screen is already open, so it needs a refresh to take up the changed permission.
    view->Refresh();
    Press(refs.BtnPlayAgain);
    // The count is still the one from the first press; a second entry would mean a match was
    // requested without the fee.
    EXPECT_EQ(matchmaking->requests.size(), 1u);
    EXPECT_FALSE(Shown(refs.PlayWaitingResponse));
    EXPECT_EQ(match->GameEndMenu()->CurrentMenu(), Application::Managers::GameEndMenu::Store);
    EXPECT_FALSE(match->GameEndMenu()->IsGameEndMenuChangedFromPopup());

    // Offline: the toast, no request.
    view->allowRestart = true;
    // Reachability is global to the process, so it is restored right after the press; otherwise
    // later tests would run offline. Restart is allowed again above, which leaves the network as
    // the one thing stopping the request.
    Platform::Device::SetInternetReachability(Platform::NetworkReachability::NotReachable);
    Press(refs.BtnPlayAgain);
    Platform::Device::SetInternetReachability(Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(matchmaking->requests.size(), 1u);
    EXPECT_FALSE(Shown(refs.PlayWaitingResponse));
}

TEST_F(GameEndScreenNormalModeTest, NextCourtRequestsTheNewestCourtOrReplaysWhenItCannotBeEntered) {
    Place();
    Data::CourtConfigInfoData newest;
    newest.Id = "N";
    newest.CourtEntryRequirementsConfig.RequiredLevel = 3;
    newest.CourtEntryRequirementsConfig.CurrencyRequirementsConfig = {"GO", 80};
    view->lastUnlockedCourt = newest;
    // 100 coins cover the newest court's fee of 80, so the press goes to "N" and not back to "T".
    currency->UpdateCoin(100);
    Show();
    Press(view->References().BtnPlayNextCourt);
    ASSERT_EQ(matchmaking->requests.size(), 1u);
    EXPECT_EQ(matchmaking->requests[0].courtId, "N");
    EXPECT_EQ(Application::Helpers::CourtHelper::NormalModeTargetCourtId(), "N");

    // The target is moved back to "T" first; otherwise it would still be "N" from the first press
    // and the last check would prove nothing.
    Application::Helpers::CourtHelper::SetNormalModeTargetCourtId("T");
    currency->UpdateCoin(60);  // 50 pays "T", not 80
    Press(view->References().BtnPlayNextCourt);
    ASSERT_EQ(matchmaking->requests.size(), 2u);
    EXPECT_EQ(matchmaking->requests[1].courtId, "T");
    EXPECT_EQ(Application::Helpers::CourtHelper::NormalModeTargetCourtId(), "N")
        << "the court menu aims at the newest court also when the current one is replayed";
}

TEST_F(GameEndScreenNormalModeTest, TheLastUnlockedCourtIsACopyOfTheCourtManagersAnswer) {
    Place();
    // The qualified name calls this class's own version without virtual dispatch, bypassing the
    // test view's answer from its lastUnlockedCourt field.
    const auto last = [&] { return view->GameEndScreenNormalModeView::GetLastUnlockedCourtConfigInfoData(); };
    const std::optional<Data::CourtConfigInfoData> court = last();
    ASSERT_TRUE(court.has_value());
    EXPECT_EQ(court->Id, "T");
    // Changing the manager's list after the call shows whether the returned court shares data with
    // it; the copy must keep "T".
    Courts().CourtConfigInfoDataList.front().Id = "Changed";
    EXPECT_EQ(court->Id, "T");

    // With the slot empty the answer is an empty optional, and one call writes exactly one line
    // about the missing manager.
    managers->Set<Slot::Court>(nullptr);
    EXPECT_FALSE(last().has_value());
    EXPECT_EQ(Core::MissingLine::Count(log, "GameEndScreenNormalModeView", "CourtManager"), 1);
}

TEST_F(GameEndScreenNormalModeTest, HomeAndAPlayAgainSuccessResetTheSlotFullAdCountThenChangeScene) {
    Show();
    // The count starts above zero so that the reset can be seen. It must be zero straight after
    // the press, before the scene starts to change.
    boxes->SetWatchedAdCountForSlotFullBox(3);
    Press(view->References().BtnHome);
    EXPECT_EQ(boxes->WatchedAdCountForSlotFullBox(), 0);
    // The scene changes once the app's transition covers the screen.
    RunUntil([&] { return !resources->loads.empty(); }, 2.0);
    ASSERT_EQ(resources->loads.size(), 1u) << "the return to the home menu";
    EXPECT_EQ(resources->loads[0].key, "Lobby");
    // The home load is completed before the second half, so it does not overlap with the
    // play-again success.
    resources->FinishLoads();
    engine.Tick(FRAME);

    boxes->SetWatchedAdCountForSlotFullBox(2);
    // No button is pressed here, so the overlay is raised by hand to give the success event
    // something to take down.
    view->SetWaitingResponse(true);
    auto& module = matchmaking->NormalModeMatchmakingModule();
    Extensions::KExtensions::Raise(module.OnPlayAgainRequestSucceededEvent, &module);
    EXPECT_EQ(boxes->WatchedAdCountForSlotFullBox(), 0);
    EXPECT_FALSE(Shown(view->References().PlayWaitingResponse));
}

TEST_F(GameEndScreenNormalModeTest,
       TheShowAnimationEndsAfterTwoSecondsAndARingFlightWithoutATargetCallsBackOnce) {
    Show();
    int finished = 0;
    view->OnAnimationsFinishedEvent.Add([&](Core::KEventSender, const Core::KEventArgs&) { ++finished; });
    view->PlayScreenShowAnimations();
    // 1.98 s stops just short of the end and the next 0.03 s brings the total to 2.01 s, so the
    // event must fall in that narrow window. The extra half second catches a second firing.
    engine.RunFor(1.98, FRAME);
    EXPECT_EQ(finished, 0) << "the show runs 2.0 s";
    engine.RunFor(0.03, FRAME);
    EXPECT_EQ(finished, 1);
    engine.RunFor(0.5, FRAME);
    EXPECT_EQ(finished, 1);

    // Nowhere to fly to: the flight is over at once.
    int rings = 0;
    // The count is read before any tick, so the callback must run inside the call itself. A caller
    // waiting for the flight would otherwise hang when there is no target.
    view->PlayRingAnimations(nullptr, [&] { ++rings; });
    EXPECT_EQ(rings, 1);
    engine.RunFor(0.5, FRAME);
    EXPECT_EQ(rings, 1);
}

TEST_F(GameEndScreenNormalModeTest, APlayRequestThatCannotBeSentLeavesNoWaitingOverlay) {
    Show();
    managers->Set<Slot::Matchmaking>(nullptr);
    // The fixture's own pointer is cleared along with the slot, so nothing in the test reaches a
    // manager that is no longer registered.
    matchmaking = nullptr;
    Press(view->References().BtnPlayAgain);
    EXPECT_FALSE(Shown(view->References().PlayWaitingResponse)) << "nothing would ever answer";
    // At least one line is enough, because a single press may look for the manager more than once.
    EXPECT_GE(Core::MissingLine::Count(log, "GameEndScreenNormalModeController", "MatchmakingManager"), 1);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Matchmaking::Testing
