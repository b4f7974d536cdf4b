#include <memory>
#include <string>

#include "ui/mvc/MvcFactory.h"
#include "matchmaking/presentation/gameend/boxarea/GameEndScreenBoxAreaView.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenNormalModeAnimationController.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenNormalModeGameResultsUI.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenNormalModePlayersContainerUI.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenNormalModeView.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/views/AnimViewController.h"

// The normal result screen on a 1920 x 1080 canvas (origin at the centre): the banner on
// top, the player's panel on the left and the opponent's on the right, the results panel in
// the middle (scores, the reward rows, the box block), the box slots under it, home in the
// bottom-left corner and play again (or next court) in the bottom-right. The waiting overlay
// covers everything while a play request runs.
namespace Tessaly::Swishvale::Matchmaking {
namespace {

using Platform::Color;
using Platform::SceneObject;
using Platform::TextAlign;
using Platform::Vec2;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;
using BorderedText = Components::UI::BorderedTextUIComponent;

constexpr Color WIN = Color::FromBytes(13, 191, 0);
constexpr Color LOSE = Color::FromBytes(232, 62, 11);
constexpr Color COIN = Color::FromBytes(255, 204, 51);
constexpr Color CROWN = Color::FromBytes(255, 214, 64);
constexpr Color RING = Color::FromBytes(110, 200, 255);
constexpr Color XP = Color::FromBytes(150, 110, 255);
constexpr float SIDE_X = 690.0f;
constexpr Vec2 SIDE_SIZE{440.0f, 600.0f};
// A long name shrinks to stay on its plate ("Player_" and ten digits fit at about 38).
constexpr float NAME_MIN_FONT_SIZE = 24.0f;
// Coin or ring icons flying to their counter after a win.
constexpr int FLYING_ICONS = 4;

// The box block's arrival: each time the block shows, its box pops in; the clip's end tells the
// screen the box has arrived (the tutorial's box part starts then).
constexpr const char* BOX_ARRIVE_STATE = "BoxArriveAnimation";
constexpr float BOX_ARRIVE_LENGTH = 0.45f;

UI::Views::AnimViewController* BoxArrival(SceneObject& boxBlock) {
    auto clip = std::make_shared<Platform::AnimationClip>(BOX_ARRIVE_STATE, BOX_ARRIVE_LENGTH);
    clip->AddFloatCurve(
            "GoBoxContainer",
            Platform::AnimationCurve(
                {{0.0f, 0.4f, 0.0f, 0.0f}, {0.3f, 1.1f, 0.0f, 0.0f}, {BOX_ARRIVE_LENGTH, 1.0f, 0.0f, 0.0f}}),
            Platform::AnimationClip::UniformScale())
        .AddEvent(0.0f, UI::Views::AnimViewController::START_EVENT)
        .AddEvent(BOX_ARRIVE_LENGTH, UI::Views::AnimViewController::END_EVENT);
    auto* animator = boxBlock.AddBehaviour<Platform::AnimationPlayer>();
    animator->AddState(BOX_ARRIVE_STATE, clip);
    animator->SetDefaultState(BOX_ARRIVE_STATE);
    auto* arrival = boxBlock.AddBehaviour<UI::Views::AnimViewController>();
    arrival->SetAnimator(animator);
    return arrival;
}

// An icon and its amount side by side: a reward row or a count beside a player's name.
BorderedText* Amount(SceneObject& row, const char* iconName, const char* icon, Color iconColor,
                     const char* textName, float fontSize) {
    Screen::Disc(row, iconName, {-70.0f, 0.0f}, 34.0f, iconColor);
    Screen::TextIn(row, "Glyph", {-70.0f, 0.0f}, {68.0f, 60.0f}, icon, 34.0f, Palette::NIGHT);
    return Screen::Bordered(row, textName, {52.0f, 0.0f}, {170.0f, 70.0f}, "0", fontSize, Palette::CREAM,
                            TextAlign::Left);
}

// One player's panel: the name plate, the avatar's place and (player only) the board counts.
SceneObject& BuildSide(SceneObject& root, const char* name, float x, BorderedText*& txtName,
                       SceneObject*& avatar) {
    SceneObject& panel = Screen::Box(root, name, {x, 20.0f}, SIDE_SIZE, Palette::PANEL)->Object();
    panel.AddBehaviour<Platform::CanvasGroup>();
    SceneObject& plate =
        Screen::Box(panel, "NameContainer", {0.0f, 240.0f}, {400.0f, 90.0f}, Palette::ORANGE)->Object();
    txtName = Screen::Bordered(plate, "TxtName", {0.0f, 0.0f}, {380.0f, 76.0f}, "", 50.0f, Palette::CREAM);
    txtName->SetAutoSize(NAME_MIN_FONT_SIZE);
    avatar = &Screen::Box(panel, "CharacterAvatarView", {0.0f, 10.0f}, {300.0f, 330.0f}, Palette::NIGHT_LIGHT)
                  ->Object();
    Screen::Disc(*avatar, "ImgHead", {0.0f, 60.0f}, 80.0f, Palette::MIST);
    Screen::Box(*avatar, "ImgBody", {0.0f, -95.0f}, {200.0f, 120.0f}, Palette::MIST);
    return panel;
}

GameEndScreenNormalModeGameResultsUI* BuildResults(
    SceneObject& root, GameEndScreenAnimationController::SceneReferences& animation,
    GameEndScreenNormalModeAnimationController::ModeReferences& mode) {
    GameEndScreenNormalModeGameResultsUI::SceneReferences r;
    Platform::Image* frame =
        Screen::Box(root, "GameEndScreenGameResultsUI", {0.0f, 20.0f}, {760.0f, 640.0f}, WIN);
    r.ImgFrame = frame;
    SceneObject& panel = frame->Object();
    Screen::Box(panel, "ImgInner", {0.0f, 0.0f}, {736.0f, 616.0f}, Palette::PANEL);

    // The banner above the panel, across the top of the screen.
    SceneObject& banners = Screen::Rect(panel, "Banners", {0.0f, 410.0f}, {900.0f, 150.0f})->Object();
    SceneObject& youWin = Screen::Box(banners, "ImgYouWin", {0.0f, 0.0f}, {760.0f, 130.0f}, WIN)->Object();
    Screen::Bordered(youWin, "TxtYouWin", {0.0f, 0.0f}, {740.0f, 120.0f}, "YOU WIN!", 100.0f, Palette::CREAM);
    SceneObject& youLose = Screen::Box(banners, "ImgYouLose", {0.0f, 0.0f}, {760.0f, 130.0f}, LOSE)->Object();
    Screen::Bordered(youLose, "TxtYouLose", {0.0f, 0.0f}, {740.0f, 120.0f}, "YOU LOSE", 100.0f,
                     Palette::CREAM);
    youLose.SetActive(false);
    r.ImgYouWin = &youWin;
    r.ImgYouLose = &youLose;

    // Scores: the player's on the left, as on the panels beside.
    SceneObject& scores = Screen::Rect(panel, "Scores", {0.0f, 215.0f}, {700.0f, 160.0f})->Object();
    animation.ScoreContainer = &scores;
    Screen::TextIn(scores, "LblPlayer", {-190.0f, 62.0f}, {240.0f, 40.0f}, "YOU", 32.0f, Palette::HINT);
    Screen::TextIn(scores, "LblOpponent", {190.0f, 62.0f}, {240.0f, 40.0f}, "RIVAL", 32.0f, Palette::HINT);
    r.TxtPlayerScore =
        Screen::Bordered(scores, "TxtPlayerScore", {-190.0f, -15.0f}, {260.0f, 130.0f}, "0", 120.0f, WIN);
    r.TxtSeperator =
        Screen::Bordered(scores, "TxtSeperator", {0.0f, -15.0f}, {80.0f, 130.0f}, "-", 120.0f, WIN);
    r.TxtOpponentScore =
        Screen::Bordered(scores, "TxtOpponentScore", {190.0f, -15.0f}, {260.0f, 130.0f}, "0", 120.0f, WIN);

    SceneObject& rewards =
        Screen::Rect(panel, "GoRewardContainer", {0.0f, -90.0f}, {700.0f, 420.0f})->Object();
    r.GoRewardContainer = &rewards;
    // The first block is the rewards panel of the show animation: its background and title
    // pop in over it, its content fades in as one group, and each reward row's content pops
    // in on its own (the rows themselves are the panel's choice of coins or rings).
    SceneObject& first =
        Screen::Rect(rewards, "GoCoinAndRingAndXpRewardContainer", {0.0f, 140.0f}, {680.0f, 120.0f})
            ->Object();
    r.GoCoinAndRingAndXpRewardContainer = &first;
    animation.RewardsBackground =
        &Screen::Box(first, "ImgRewardsBackground", {0.0f, 0.0f}, {680.0f, 120.0f}, Palette::NIGHT_LIGHT)
             ->Object();
    SceneObject& title =
        Screen::Box(first, "RewardsTitleContainer", {0.0f, 62.0f}, {230.0f, 40.0f}, Palette::ORANGE)
            ->Object();
    Screen::TextIn(title, "TxtRewardsTitle", {0.0f, 0.0f}, {220.0f, 36.0f}, "REWARDS", 28.0f, Palette::NIGHT);
    animation.RewardsTitleContainer = &title;
    SceneObject& content = Screen::Fill(first, "RewardsContent");
    animation.CanvasGroupRewardsContainer = content.AddBehaviour<Platform::CanvasGroup>();

    SceneObject& coin =
        Screen::Rect(content, "GoCoinRewardContainer", {-150.0f, 0.0f}, {300.0f, 100.0f})->Object();
    r.GoCoinRewardContainer = &coin;
    SceneObject& coinBlock = Screen::Fill(coin, "RewardsCoinContainer");
    mode.RewardsCoinContainer = &coinBlock;
    r.TxtRewardCoin = Amount(coinBlock, "ImgCoin", "$", COIN, "TxtRewardCoin", 64.0f);
    SceneObject& ring =
        Screen::Rect(content, "GoRingRewardContainer", {-150.0f, 0.0f}, {300.0f, 100.0f})->Object();
    r.GoRingRewardContainer = &ring;
    SceneObject& ringBlock = Screen::Fill(ring, "RewardsRingContainer");
    mode.RewardsRingContainer = &ringBlock;
    r.TxtRewardRing = Amount(ringBlock, "ImgRing", "O", RING, "TxtRewardRing", 64.0f);
    ring.SetActive(false);
    // The icons that fly to the counters rest hidden on the row's own icon.
    for (int i = 0; i < FLYING_ICONS; ++i) {
        const std::string coinName = "ImgAnimatedCoin" + std::to_string(i);
        SceneObject& flyingCoin =
            Screen::Disc(coinBlock, coinName.c_str(), {-70.0f, 0.0f}, 26.0f, COIN)->Object();
        flyingCoin.SetActive(false);
        mode.RewardAnimatedCoinList.push_back(&flyingCoin);
        const std::string ringName = "ImgAnimatedRing" + std::to_string(i);
        SceneObject& flyingRing =
            Screen::Disc(ringBlock, ringName.c_str(), {-70.0f, 0.0f}, 26.0f, RING)->Object();
        flyingRing.SetActive(false);
        mode.RewardAnimatedRingList.push_back(&flyingRing);
    }

    SceneObject& xp =
        Screen::Rect(content, "GoXpRewardContainer", {150.0f, 0.0f}, {300.0f, 100.0f})->Object();
    SceneObject& xpBlock = Screen::Fill(xp, "RewardsXpContainer");
    animation.RewardsXpContainer = &xpBlock;
    SceneObject& star = Screen::Rect(xpBlock, "RtRewardsXpStar", {-70.0f, 0.0f}, {68.0f, 68.0f})->Object();
    animation.RtRewardsXpStar = &star;
    Screen::Disc(star, "ImgXp", {0.0f, 0.0f}, 34.0f, XP);
    Screen::TextIn(star, "Glyph", {0.0f, 0.0f}, {68.0f, 60.0f}, "\u2605", 44.0f, Palette::CREAM);
    r.TxtRewardXp = Screen::Bordered(xpBlock, "TxtRewardXp", {52.0f, 0.0f}, {170.0f, 70.0f}, "0", 64.0f,
                                     Palette::CREAM, TextAlign::Left);

    r.GoSeperator =
        &Screen::Box(rewards, "GoSeperator", {0.0f, 64.0f}, {600.0f, 6.0f}, Palette::MIST)->Object();

    SceneObject& boxBlock =
        Screen::Rect(rewards, "GoBoxRewardContainer", {0.0f, -80.0f}, {680.0f, 270.0f})->Object();
    r.GoBoxRewardContainer = &boxBlock;
    SceneObject& box = Screen::Fill(boxBlock, "GoBoxContainer");
    r.AnimViewControllerBoxContainer = BoxArrival(boxBlock);
    r.GoBoxContainer = &box;
    r.BoxTitleBorder = Screen::Box(box, "BoxTitleBorder", {0.0f, 100.0f}, {520.0f, 66.0f}, Palette::MIST);
    Screen::Box(r.BoxTitleBorder->Object(), "ImgTitleInner", {0.0f, 0.0f}, {508.0f, 54.0f}, Palette::NIGHT);
    r.TxtBoxName = Screen::TextIn(r.BoxTitleBorder->Object(), "TxtBoxName", {0.0f, 0.0f}, {500.0f, 56.0f}, "",
                                  40.0f, Palette::CREAM);
    r.TxtBoxName->SetRichText(true);
    r.BtnBox = Screen::Button(box, "BtnBox", {-130.0f, -35.0f}, {200.0f, 180.0f}, Palette::NIGHT_LIGHT, "",
                              Palette::CREAM);
    r.ImgBoxMask =
        Screen::Box(r.BtnBox->Object(), "ImgBoxMask", {0.0f, 0.0f}, {180.0f, 160.0f}, Palette::MIST);
    r.ImgBox = Screen::Box(r.BtnBox->Object(), "ImgBox", {0.0f, 0.0f}, {164.0f, 140.0f}, Palette::ORANGE);
    r.TxtRarity =
        Screen::TextIn(box, "TxtRarity", {140.0f, -10.0f}, {300.0f, 60.0f}, "", 46.0f, Palette::CREAM);
    r.TxtRarity->SetRichText(true);
    Screen::TextIn(box, "LblTapToOpen", {140.0f, -70.0f}, {300.0f, 40.0f}, "TAP THE BOX", 28.0f,
                   Palette::HINT);
    SceneObject& waiting = Screen::Fill(boxBlock, "GoWaitingResponse");
    r.GoWaitingResponse = &waiting;
    Screen::Ball(waiting, "ImgSpinner", {0.0f, 10.0f}, 44.0f);
    Screen::TextIn(waiting, "TxtWaiting", {0.0f, -70.0f}, {400.0f, 50.0f}, "WAITING...", 38.0f,
                   Palette::MIST);
    waiting.SetActive(false);

    auto* results = panel.AddBehaviour<GameEndScreenNormalModeGameResultsUI>();
    results->SetSceneReferences(r);
    return results;
}

GameEndScreenNormalModePlayersContainerUI* BuildPlayers(SceneObject& root) {
    SceneObject& players = Screen::Fill(root, "GameEndScreenPlayersContainerUI");
    GameEndScreenNormalModePlayersContainerUI::SceneReferences r;
    SceneObject* playerAvatar = nullptr;
    SceneObject* opponentAvatar = nullptr;
    SceneObject& player = BuildSide(players, "PlayerContainer", -SIDE_X, r.TxtPlayerName, playerAvatar);
    SceneObject& opponent =
        BuildSide(players, "OpponentContainer", SIDE_X, r.TxtOpponentName, opponentAvatar);
    r.CanvasGroupPlayer = player.Get<Platform::CanvasGroup>();
    r.CanvasGroupOpponent = opponent.Get<Platform::CanvasGroup>();
    r.PlayerCharacterAvatarView = playerAvatar;
    r.OpponentCharacterAvatarView = opponentAvatar;

    SceneObject& crown =
        Screen::Box(player, "GoPlayerCrownContainer", {0.0f, -230.0f}, {300.0f, 90.0f}, Palette::NIGHT_LIGHT)
            ->Object();
    r.GoPlayerCrownContainer = &crown;
    r.TxtPlayerCrown = Amount(crown, "ImgCrown", "\u265B", CROWN, "TxtPlayerCrown", 54.0f);
    SceneObject& ring =
        Screen::Box(player, "GoPlayerRingContainer", {0.0f, -230.0f}, {300.0f, 90.0f}, Palette::NIGHT_LIGHT)
            ->Object();
    r.GoPlayerRingContainer = &ring;
    r.TxtPlayerRing = Amount(ring, "ImgRing", "O", RING, "TxtPlayerRing", 54.0f);
    r.RtPlayerRingAnimationTarget =
        Screen::Rect(ring, "RtPlayerRingAnimationTarget", {-70.0f, 0.0f}, {68.0f, 68.0f});
    ring.SetActive(false);

    auto* ui = players.AddBehaviour<GameEndScreenNormalModePlayersContainerUI>();
    ui->SetSceneReferences(r);
    return ui;
}

// A cost row (coin and fee) on one look of the play-again button.
BorderedText* CostLook(SceneObject& button, const char* name, Color background, bool active) {
    SceneObject& look = Screen::Box(button, name, {0.0f, -32.0f}, {220.0f, 56.0f}, background)->Object();
    Screen::Disc(look, "ImgCoin", {-60.0f, 0.0f}, 22.0f, COIN);
    BorderedText* cost =
        Screen::Bordered(look, "TxtCost", {25.0f, 0.0f}, {130.0f, 52.0f}, "0", 42.0f, Palette::CREAM);
    look.SetActive(active);
    return cost;
}

// The button's label moved to its upper half, above the cost row.
void LiftLabel(UI::Controls::KButton* button) {
    if (SceneObject* label = button->Object().FindChild("Label"))
        Platform::RectTransform::Of(*label).Stretch(0.0f, 0.0f, 0.0f, 60.0f);
}

}  // namespace

GameEndScreenNormalModeView::SceneReferences GameEndScreenNormalModeView::BuildLayout(SceneObject& root) {
    Platform::RectTransform::Of(root).Stretch();
    SceneReferences references;
    Screen::Cover(root, "ImgBg", Palette::NIGHT, false);

    references.GameEndScreenPlayersContainerUI = BuildPlayers(root);
    GameEndScreenAnimationController::SceneReferences animation;
    GameEndScreenNormalModeAnimationController::ModeReferences mode;
    references.GameEndScreenGameResultsUI = BuildResults(root, animation, mode);
    // The box slots under the results panel, between the two bottom buttons.
    references.BoxAreaView = Mvc::MvcFactory::Instance().PlaceView<GameEndScreenBoxAreaView>(root);
    if (references.BoxAreaView != nullptr) {
        Platform::RectTransform::Of(references.BoxAreaView->Object()).SetAnchoredPosition({0.0f, -420.0f});
        // Drawn only once the screen shows the area.
        references.BoxAreaView->Object().SetActive(false);
    }

    references.BtnHome = Screen::Button(root, "BtnHome", {-705.0f, -445.0f}, {320.0f, 130.0f},
                                        Palette::NIGHT_LIGHT, "HOME", Palette::CREAM);
    references.BtnPlayAgain = Screen::Button(root, "BtnPlayAgain", {695.0f, -445.0f}, {460.0f, 150.0f},
                                             Palette::ORANGE, "PLAY AGAIN", Palette::NIGHT);
    LiftLabel(references.BtnPlayAgain);
    references.TxtPlayAgainCost =
        CostLook(references.BtnPlayAgain->Object(), "Normal", Palette::ORANGE_DARK, true);
    references.TxtDisabledCost = CostLook(references.BtnPlayAgain->Object(), "Disable", Palette::HINT, false);
    references.BtnPlayAgain->SetContainers(references.BtnPlayAgain->Object().FindChild("Normal"),
                                           references.BtnPlayAgain->Object().FindChild("Disable"));
    references.BtnPlayAgain->SetHasDisable(true);
    references.BtnPlayNextCourt =
        Screen::Button(root, "BtnPlayNextCourt", {695.0f, -445.0f}, {460.0f, 150.0f}, Palette::GREEN,
                       "NEXT COURT", Palette::CREAM);
    references.BtnPlayNextCourt->Object().SetActive(false);
    if (SceneObject* shadow = root.FindChild("BtnPlayNextCourtShadow")) shadow->SetActive(false);

    Platform::Image* overlay = Screen::Cover(root, "PlayWaitingResponse", Palette::DIM, true);
    Screen::TextIn(overlay->Object(), "TxtWaiting", {0.0f, 0.0f}, {800.0f, 90.0f}, "PLEASE WAIT...", 64.0f,
                   Palette::CREAM);
    overlay->Object().SetActive(false);
    references.PlayWaitingResponse = &overlay->Object();

    auto* animations = root.AddBehaviour<GameEndScreenNormalModeAnimationController>();
    animations->SetSceneReferences(animation);
    animations->SetModeReferences(mode);
    references.GameEndScreenAnimationController = animations;
    return references;
}

const Tessaly::Mvc::KViewTemplate GameEndScreenNormalModeView::TEMPLATE{
    "GameEndScreenNormalModeView", [](SceneObject& root) {
        const SceneReferences references = BuildLayout(root);
        root.AddBehaviour<GameEndScreenNormalModeView>()->SetSceneReferences(references);
    }};

}  // namespace Tessaly::Swishvale::Matchmaking
