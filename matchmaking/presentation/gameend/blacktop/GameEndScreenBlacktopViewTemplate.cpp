/*
 * Builds the Blacktop result screen in code and records pointers to the pieces that the screen's
 * behaviours drive later. BuildLayout creates the objects under the given root, and helper
 * functions return the players' and the results' parts with their own references already set. One
 * animation reference struct is filled on the way by BuildResults and handed to the animation
 * controller at the end, so the results must be built before that controller gets it. The template
 * then attaches the view itself and passes it the collected references.
 */
#include <string>

#include "characters/presentation/CharacterAvatar.h"
#include "matchmaking/presentation/gameend/blacktop/GameEndScreenBlacktopPlayersContainerUI.h"
#include "matchmaking/presentation/gameend/blacktop/GameEndScreenBlacktopView.h"
#include "matchmaking/presentation/gameend/boxarea/GameEndScreenBoxAreaView.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenBlacktopAnimationController.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenBlacktopGameResultsUI.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenResultsSupport.h"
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
#include "ui/mvc/MvcFactory.h"
#include "ui/views/AnimViewController.h"

namespace Tessaly::Swishvale::Matchmaking {
namespace {

// The Blacktop result screen on a 1920 x 1080 canvas (origin at the centre): the banner on
// top, the player's panel (with the court's crowns) on the left and the opponent's on the
// right, the results panel in the middle (scores, the experience row, the box block), the box
// slots under it, home in the bottom-left corner and next match in the bottom-right. The
// waiting overlay covers everything while a next match is asked for.

using Platform::Color;
using Platform::SceneObject;
using Platform::TextAlign;
using Platform::Vec2;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;
using BorderedText = Components::UI::BorderedTextUIComponent;

// The frame is built in this colour and its image is handed on as ImgFrame.
constexpr Color WIN = Color::FromBytes(13, 191, 0);
constexpr Color LOSE = Color::FromBytes(232, 62, 11);
constexpr Color CROWN = Color::FromBytes(255, 214, 64);
constexpr Color XP = Color::FromBytes(150, 110, 255);
// The tournament's asphalt: the panels' colour on this screen.
constexpr Color BLACKTOP = Color::FromBytes(38, 40, 52);
// Both side panels use this distance, negated for the player. With SIDE_SIZE.x at 440 the
// opponent's panel spans x 470 to 910, which leaves 90 units to the results frame (its right edge
// is at 380) and 50 to the canvas edge at 960. Widening a panel or the frame eats into that gap.
constexpr float SIDE_X = 690.0f;
constexpr Vec2 SIDE_SIZE{440.0f, 600.0f};
constexpr float NAME_MIN_FONT_SIZE = 24.0f;

// Adds an icon and a number to an existing row and returns only the number, as the icon is not
// changed afterwards. Positions are relative to the row's centre: the disc spans x -104 to -36 and
// the text box -33 to 137, so a larger disc or text box would make them overlap. The "0" stands
// until a real amount is set.
BorderedText* Amount(SceneObject& row, const char* iconName, const char* icon, Color iconColor,
                     const char* textName) {
    Screen::Disc(row, {.name = iconName, .position = {-70.0f, 0.0f}, .radius = 34.0f, .color = iconColor});
    Screen::TextIn(row, {.name = "Glyph",
                         .position = {-70.0f, 0.0f},
                         .size = {68.0f, 60.0f},
                         .text = icon,
                         .fontSize = 34.0f,
                         .color = Palette::NIGHT});
    return Screen::Bordered(row, {.name = textName,
                                  .position = {52.0f, 0.0f},
                                  .size = {170.0f, 70.0f},
                                  .text = "0",
                                  .fontSize = 60.0f,
                                  .align = TextAlign::Left});
}

// Shared by both players, so whatever is added here appears on both sides. The name text and the
// avatar object come back through the reference parameters, and the returned panel lets the caller
// add what only one side has. Vertically the panel reaches from -300 to 300 around its centre: the
// name plate takes 195 to 285 and the avatar -155 to 175, which leaves the bottom free for the
// crown row.
SceneObject& BuildSide(SceneObject& root, const char* name, float x, BorderedText*& txtName,
                       SceneObject*& avatar) {
    SceneObject& panel =
        Screen::Box(root, {.name = name, .position = {x, 20.0f}, .size = SIDE_SIZE, .color = BLACKTOP})
            ->Object();
    // BuildPlayers fetches this group again with Get, so it has to be added here, one for each
    // panel, for the two sides to be faded separately.
    panel.AddBehaviour<Platform::CanvasGroup>();
    SceneObject& plate =
        Screen::Box(panel, {.name = "NameContainer", .position = {0.0f, 240.0f}, .size = {400.0f, 90.0f}})
            ->Object();
    txtName = Screen::Bordered(plate, {.name = "TxtName", .size = {380.0f, 76.0f}, .fontSize = 50.0f});
    // The name starts at size 50 and may shrink to the minimum, so that a long one still fits the
    // 380-unit box.
    txtName->SetAutoSize(NAME_MIN_FONT_SIZE);
    // The avatar's own screen, sized for the panel.
    Characters::CharacterAvatarView* view =
        Mvc::MvcFactory::Instance().PlaceView<Characters::CharacterAvatarView>(panel);
    avatar = &view->Object();
    // The position and size are set after the view is placed, so they replace whatever its own
    // template laid out for the avatar's root.
    Platform::RectTransform& rect = Platform::RectTransform::Of(*avatar);
    rect.SetAnchoredPosition({0.0f, 10.0f});
    rect.SetSizeDelta({300.0f, 330.0f});
    return panel;
}

// Each BuildSide call writes its name text and avatar straight into r, so r is complete only after
// both sides and the crown row exist. The behaviour is added last and then receives the whole set
// at once.
GameEndScreenBlacktopPlayersContainerUI* BuildPlayers(SceneObject& root) {
    SceneObject& players = Screen::Fill(root, "GameEndScreenPlayersContainerUI");
    GameEndScreenBlacktopPlayersContainerUI::SceneReferences r;
    SceneObject& player =
        BuildSide(players, "PlayerContainer", -SIDE_X, r.TxtPlayerName, r.PlayerCharacterAvatarView);
    SceneObject& opponent =
        BuildSide(players, "OpponentContainer", SIDE_X, r.TxtOpponentName, r.OpponentCharacterAvatarView);
    r.CanvasGroupPlayer = player.Get<Platform::CanvasGroup>();
    r.CanvasGroupOpponent = opponent.Get<Platform::CanvasGroup>();
    // Only the player's panel gets this row. Its centre at -230 and height of 90 put it between
    // -275 and -185, 30 units below the avatar and 25 above the panel's lower edge.
    SceneObject& crown = Screen::Box(player, {.name = "GoPlayerCrownContainer",
                                              .position = {0.0f, -230.0f},
                                              .size = {300.0f, 90.0f},
                                              .color = Palette::NIGHT_LIGHT})
                             ->Object();
    r.TxtPlayerCrown = Amount(crown, "ImgCrown", "\u265B", CROWN, "TxtPlayerCrown");
    auto* ui = players.AddBehaviour<GameEndScreenBlacktopPlayersContainerUI>();
    ui->SetSceneReferences(r);
    return ui;
}

// Fills two sets of references in one pass: r for the results behaviour and the caller's animation
// struct for the objects that are animated. An object built here that must move or fade has to be
// entered in the second set too, or the animation controller will not know it.
GameEndScreenBlacktopGameResultsUI* BuildResults(
    SceneObject& root, GameEndScreenAnimationController::SceneReferences& animation) {
    GameEndScreenBlacktopGameResultsUI::SceneReferences r;
    Platform::Image* frame = Screen::Box(root, {.name = "GameEndScreenGameResultsUI",
                                                .position = {0.0f, 20.0f},
                                                .size = {760.0f, 640.0f},
                                                .color = WIN});
    r.ImgFrame = frame;
    SceneObject& panel = frame->Object();
    // The inner box is 24 units smaller than the frame in both directions, so 12 units of the
    // frame's colour stay visible on each side as a border.
    Screen::Box(panel, {.name = "ImgInner", .size = {736.0f, 616.0f}, .color = BLACKTOP});

    // The shared support code builds the banners and scores; the container of the scores goes to
    // the animation set, the single images and texts to the results behaviour.
    const auto top = GameEndScreenResultsSupport::BuildBannersAndScores(panel);
    r.ImgYouWin = top.ImgYouWin;
    r.ImgYouLose = top.ImgYouLose;
    animation.ScoreContainer = top.Scores;
    r.TxtPlayerScore = top.TxtPlayerScore;
    r.TxtSeperator = top.TxtSeperator;
    r.TxtOpponentScore = top.TxtOpponentScore;

    SceneObject& rewards =
        Screen::Rect(panel,
                     {.name = "GoRewardContainer", .position = {0.0f, -90.0f}, .size = {700.0f, 420.0f}})
            ->Object();
    r.GoRewardContainer = &rewards;
    // The experience alone in the first block.
    SceneObject& first =
        Screen::Rect(rewards,
                     {.name = "GoXpRewardContainer", .position = {0.0f, 140.0f}, .size = {680.0f, 120.0f}})
            ->Object();
    r.GoXpRewardContainer = &first;
    // The background, the title and the content are separate children of the row, so each can be
    // animated without the others.
    animation.RewardsBackground =
        &Screen::Box(
             first, {.name = "ImgRewardsBackground", .size = {680.0f, 120.0f}, .color = Palette::NIGHT_LIGHT})
             ->Object();
    // Centred at 62 in a row whose upper edge is at 60, so the title plate straddles that edge,
    // from 42 to 82.
    SceneObject& title =
        Screen::Box(first,
                    {.name = "RewardsTitleContainer", .position = {0.0f, 62.0f}, .size = {230.0f, 40.0f}})
            ->Object();
    Screen::TextIn(title, {.name = "TxtRewardsTitle",
                           .size = {220.0f, 36.0f},
                           .text = "REWARDS",
                           .fontSize = 28.0f,
                           .color = Palette::NIGHT});
    animation.RewardsTitleContainer = &title;
    SceneObject& content = Screen::Fill(first, "RewardsContent");
    // The group sits on the content alone: its alpha fades the star and the amount but leaves the
    // row's background and title as they are.
    animation.CanvasGroupRewardsContainer = content.AddBehaviour<Platform::CanvasGroup>();
    SceneObject& xpBlock = Screen::Fill(content, "RewardsXpContainer");
    animation.RewardsXpContainer = &xpBlock;
    // The disc and its glyph are children of this empty rectangle, so moving or scaling it takes
    // both along, while the amount beside it stays put.
    SceneObject& star =
        Screen::Rect(xpBlock, {.name = "RtRewardsXpStar", .position = {-70.0f, 0.0f}, .size = {68.0f, 68.0f}})
            ->Object();
    animation.RtRewardsXpStar = &star;
    Screen::Disc(star, {.name = "ImgXp", .radius = 34.0f, .color = XP});
    Screen::TextIn(star, {.name = "Glyph", .size = {68.0f, 60.0f}, .text = "\u2605", .fontSize = 44.0f});
    r.TxtRewardXp = Screen::Bordered(xpBlock, {.name = "TxtRewardXp",
                                               .position = {52.0f, 0.0f},
                                               .size = {170.0f, 70.0f},
                                               .text = "0",
                                               .fontSize = 64.0f,
                                               .align = TextAlign::Left});

    // The experience row ends at y 80 (140 minus half of 120) and this line spans 61 to 67, so it
    // lies 13 units below the row.
    r.GoSeperator = &Screen::Box(rewards, {.name = "GoSeperator",
                                           .position = {0.0f, 64.0f},
                                           .size = {600.0f, 6.0f},
                                           .color = Palette::MIST})
                         ->Object();

    const auto block = GameEndScreenResultsSupport::BuildBoxBlock(rewards);
    r.GoBoxRewardContainer = block.GoBoxRewardContainer;
    // The shared block comes without this behaviour, so it is added to the block's container here.
    r.AnimViewControllerBoxContainer =
        block.GoBoxRewardContainer->AddBehaviour<UI::Views::AnimViewController>();
    r.GoBoxContainer = block.GoBoxContainer;
    r.BoxTitleBorder = block.BoxTitleBorder;
    r.TxtBoxName = block.TxtBoxName;
    r.BtnBox = block.BtnBox;
    r.ImgBoxMask = block.ImgBoxMask;
    r.ImgBox = block.ImgBox;
    r.TxtRarity = block.TxtRarity;
    r.GoWaitingResponse = block.GoWaitingResponse;

    // The behaviour goes on the frame's object, so disabling that object takes the whole results
    // panel with it.
    auto* results = panel.AddBehaviour<GameEndScreenBlacktopGameResultsUI>();
    results->SetSceneReferences(r);
    return results;
}

}  // namespace

// Returns the references without attaching the view, so the caller has to pass them to it.
GameEndScreenBlacktopView::SceneReferences GameEndScreenBlacktopView::BuildLayout(SceneObject& root) {
    Platform::RectTransform::Of(root).Stretch();
    SceneReferences references;
    // Added first so that it lies behind everything else, and not blocking, as it is only a
    // backdrop.
    Screen::Cover(root, {.name = "ImgBg", .color = Palette::NIGHT, .blocking = false});
    references.GameEndScreenPlayersContainerUI = BuildPlayers(root);
    // Empty until BuildResults fills it; the controller added at the end takes it over.
    GameEndScreenAnimationController::SceneReferences animation;
    references.GameEndScreenGameResultsUI = BuildResults(root, animation);
    references.BoxAreaView = Mvc::MvcFactory::Instance().PlaceView<GameEndScreenBoxAreaView>(root);
    // Without a placed view the reference stays null and the rest of the screen is still built. A
    // placed one starts inactive, and nothing in this builder turns it on.
    if (references.BoxAreaView != nullptr) {
        Platform::RectTransform::Of(references.BoxAreaView->Object()).SetAnchoredPosition({0.0f, -420.0f});
        references.BoxAreaView->Object().SetActive(false);
    }
    // Both buttons keep clear of the side panels, whose lower edge is at -280: this one reaches up
    // to -380 and the next-match button to -370.
    references.BtnHome = Screen::Button(root, {.name = "BtnHome",
                                               .position = {-705.0f, -445.0f},
                                               .size = {320.0f, 130.0f},
                                               .color = Palette::NIGHT_LIGHT,
                                               .text = "HOME"});
    references.BtnNextMatch = Screen::Button(root, {.name = "BtnNextMatch",
                                                    .position = {695.0f, -445.0f},
                                                    .size = {460.0f, 150.0f},
                                                    .text = "NEXT MATCH",
                                                    .textColor = Palette::NIGHT});
    // The disabled look: the same button greyed.
    SceneObject& normal = Screen::Fill(references.BtnNextMatch->Object(), "Normal");
    // Has the button's full size and so hides the normal face, label included, which is why the
    // label is repeated on it.
    SceneObject& disable = Screen::Box(references.BtnNextMatch->Object(),
                                       {.name = "Disable", .size = {460.0f, 150.0f}, .color = Palette::HINT})
                               ->Object();
    Screen::TextIn(disable, {.name = "TxtDisabled",
                             .size = {440.0f, 80.0f},
                             .text = "NEXT MATCH",
                             .fontSize = 52.0f,
                             .color = Palette::NIGHT});
    // The button starts in its normal look; the view's SetNextMatchButton chooses between the two
    // looks later.
    disable.SetActive(false);
    references.BtnNextMatch->SetContainers(&normal, &disable);
    references.BtnNextMatch->SetHasDisable(true);

    // Created after the panels and buttons so that it lies over them, and hidden until a next
    // match is being requested.
    Platform::Image* overlay = Screen::Cover(root, {.name = "PlayWaitingResponse"});
    Screen::TextIn(
        overlay->Object(),
        {.name = "TxtWaiting", .size = {800.0f, 90.0f}, .text = "PLEASE WAIT...", .fontSize = 64.0f});
    overlay->Object().SetActive(false);
    references.PlayWaitingResponse = &overlay->Object();

    auto* animations = root.AddBehaviour<GameEndScreenBlacktopAnimationController>();
    animations->SetSceneReferences(animation);
    references.GameEndScreenAnimationController = animations;
    return references;
}

// Only the builder function is stored here; it runs when a screen is made from the template. The
// layout comes first, because the view needs its references as soon as it is attached.
const Tessaly::Mvc::KViewTemplate GameEndScreenBlacktopView::TEMPLATE{
    "GameEndScreenBlacktopView", [](SceneObject& root) {
        const SceneReferences references = BuildLayout(root);
        root.AddBehaviour<GameEndScreenBlacktopView>()->SetSceneReferences(references);
    }};

}  // namespace Tessaly::Swishvale::Matchmaking
