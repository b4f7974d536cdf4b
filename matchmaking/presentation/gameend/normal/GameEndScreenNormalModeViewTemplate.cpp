/*
 * Builds the widget tree of the normal-mode result screen in code and gives each component the
 * pointers it works with. TEMPLATE runs BuildLayout on an empty root and then attaches the view,
 * while a derived view can reuse BuildLayout alone. The builders fill plain reference structs as
 * they create widgets: the players' and results panels take theirs at once, while the two
 * animation structs travel through BuildResults and reach the animation controller at the end. The
 * show animation, the panels and the view thus work on the same objects, so a renamed or moved
 * widget can affect more than one of them.
 */
#include <memory>
#include <string>

#include "characters/presentation/CharacterAvatar.h"
#include "matchmaking/presentation/gameend/boxarea/GameEndScreenBoxAreaView.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenNormalModeAnimationController.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenNormalModeGameResultsUI.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenNormalModePlayersContainerUI.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenNormalModeView.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenResultsSupport.h"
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
#include "ui/mvc/MvcFactory.h"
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
// Half the canvas is 960 wide. A side panel centred at 690 and 440 wide covers 470 to 910, which
// leaves 50 to the screen edge and 90 to the results panel, whose edge is at 380. Widening either
// panel eats into that gap.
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
    // The player and the arrival controller sit on the block itself, not on the scaled child, so
    // they follow the block's active state. The state is registered before it is named as the
    // default, and the controller gets the player only once it is set up.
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
    // The disc covers x -104 to -36 and the text box starts at -33, so a left-aligned number
    // begins right beside the icon and grows to the right. The flying icons and the ring target
    // are placed at the same -70 and must follow if this icon moves.
    Screen::Disc(row, {.name = iconName, .position = {-70.0f, 0.0f}, .radius = 34.0f, .color = iconColor});
    Screen::TextIn(row, {.name = "Glyph",
                         .position = {-70.0f, 0.0f},
                         .size = {68.0f, 60.0f},
                         .text = icon,
                         .fontSize = 34.0f,
                         .color = Palette::NIGHT});
    // Returns just the text, since callers change the amount and never the icon. The "0" stands
    // until the owning panel writes the real value.
    return Screen::Bordered(row, {.name = textName,
                                  .position = {52.0f, 0.0f},
                                  .size = {170.0f, 70.0f},
                                  .text = "0",
                                  .fontSize = fontSize,
                                  .align = TextAlign::Left});
}

// One player's panel: the name plate, the avatar's place and (player only) the board counts.
SceneObject& BuildSide(SceneObject& root, const char* name, float x, BorderedText*& txtName,
                       SceneObject*& avatar) {
    // The panel is returned so that BuildPlayers can add the player's count rows to it. The name
    // text and the avatar object come back through the reference parameters, which lets one
    // function serve both sides.
    SceneObject& panel =
        Screen::Box(root, {.name = name, .position = {x, 20.0f}, .size = SIDE_SIZE, .color = Palette::PANEL})
            ->Object();
    // BuildPlayers fetches this group again with Get to fill CanvasGroupPlayer and
    // CanvasGroupOpponent, so it has to be added here for both sides. One group per panel lets a
    // fade cover the plate, the avatar and the counts together.
    panel.AddBehaviour<Platform::CanvasGroup>();
    SceneObject& plate =
        Screen::Box(panel, {.name = "NameContainer", .position = {0.0f, 240.0f}, .size = {400.0f, 90.0f}})
            ->Object();
    txtName = Screen::Bordered(plate, {.name = "TxtName", .size = {380.0f, 76.0f}, .fontSize = 50.0f});
    // Font size 50 is the starting size for the name, and this sets 24 as the lower limit when a
    // long name has to shrink.
    txtName->SetAutoSize(NAME_MIN_FONT_SIZE);
    // The avatar's own screen, sized for the panel.
    Characters::CharacterAvatarView* view =
        Mvc::MvcFactory::Instance().PlaceView<Characters::CharacterAvatarView>(panel);
    // The references hold the avatar's scene object rather than its view, so the object is what
    // goes out to the caller.
    avatar = &view->Object();
    Platform::RectTransform& rect = Platform::RectTransform::Of(*avatar);
    // Replaces the avatar template's own placement. At 330 high and 10 above the centre it covers
    // y -155 to 175, which stays clear of the name plate, whose lower edge is at 195, and of the
    // count row, whose upper edge is at -185.
    rect.SetAnchoredPosition({0.0f, 10.0f});
    rect.SetSizeDelta({300.0f, 330.0f});
    return panel;
}

// Fills three structs in one pass: `r` for the results panel's own behaviour, and `animation` and
// `mode` for the controller that BuildLayout adds later. A widget both switched by the panel and
// moved by the animation usually has an outer object in `r` and an inner one in the other structs.
GameEndScreenNormalModeGameResultsUI* BuildResults(
    SceneObject& root, GameEndScreenAnimationController::SceneReferences& animation,
    GameEndScreenNormalModeAnimationController::ModeReferences& mode) {
    GameEndScreenNormalModeGameResultsUI::SceneReferences r;
    Platform::Image* frame = Screen::Box(root, {.name = "GameEndScreenGameResultsUI",
                                                .position = {0.0f, 20.0f},
                                                .size = {760.0f, 640.0f},
                                                .color = WIN});
    r.ImgFrame = frame;
    SceneObject& panel = frame->Object();
    // The inner face is 24 smaller than the frame in both directions, so a rim 12 wide is all that
    // shows of the frame's colour. ImgFrame therefore acts as the coloured outline of the panel.
    Screen::Box(panel, {.name = "ImgInner", .size = {736.0f, 616.0f}, .color = Palette::PANEL});

    // The banners across the top of the panel, then the scores (the player's on the left, as on
    // the panels beside).
    const auto top = GameEndScreenResultsSupport::BuildBannersAndScores(panel);
    r.ImgYouWin = top.ImgYouWin;
    r.ImgYouLose = top.ImgYouLose;
    // The scores row goes to the animation struct as one object, while its three texts go to the
    // results panel, which writes the numbers.
    animation.ScoreContainer = top.Scores;
    r.TxtPlayerScore = top.TxtPlayerScore;
    r.TxtSeperator = top.TxtSeperator;
    r.TxtOpponentScore = top.TxtOpponentScore;

    // Covers y 120 down to -300 inside the panel: 15 below the scores row, which ends at 135, and
    // 8 above the lower edge of the inner face at -308. There is almost no room to make it taller.
    SceneObject& rewards =
        Screen::Rect(panel,
                     {.name = "GoRewardContainer", .position = {0.0f, -90.0f}, .size = {700.0f, 420.0f}})
            ->Object();
    r.GoRewardContainer = &rewards;
    // The first block is the rewards panel of the show animation: its background and title
    // pop in over it, its content fades in as one group, and each reward row's content pops
    // in on its own (the rows themselves are the panel's choice of coins or rings).
    SceneObject& first = Screen::Rect(rewards, {.name = "GoCoinAndRingAndXpRewardContainer",
                                                .position = {0.0f, 140.0f},
                                                .size = {680.0f, 120.0f}})
                             ->Object();
    r.GoCoinAndRingAndXpRewardContainer = &first;
    animation.RewardsBackground =
        &Screen::Box(
             first, {.name = "ImgRewardsBackground", .size = {680.0f, 120.0f}, .color = Palette::NIGHT_LIGHT})
             ->Object();
    // Centred at 62 in a block whose upper edge is at 60, so the title plate straddles that edge
    // like a tab. It is a child of the block and not of the content group, so fading the content
    // leaves it alone.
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
    animation.CanvasGroupRewardsContainer = content.AddBehaviour<Platform::CanvasGroup>();

    // The coin row and the ring row share the place left of centre, from x -300 to 0, and the
    // experience row takes 0 to 300. The coin row starts active and the ring row inactive, so they
    // do not overlap before the panel has chosen.
    SceneObject& coin =
        Screen::Rect(content,
                     {.name = "GoCoinRewardContainer", .position = {-150.0f, 0.0f}, .size = {300.0f, 100.0f}})
            ->Object();
    r.GoCoinRewardContainer = &coin;
    // An extra layer inside the row: the panel switches the outer object on or off, and the
    // animation works on this inner one. Kept apart, neither can undo what the other has set.
    SceneObject& coinBlock = Screen::Fill(coin, "RewardsCoinContainer");
    mode.RewardsCoinContainer = &coinBlock;
    r.TxtRewardCoin = Amount(coinBlock, "ImgCoin", "$", COIN, "TxtRewardCoin", 64.0f);
    SceneObject& ring =
        Screen::Rect(content,
                     {.name = "GoRingRewardContainer", .position = {-150.0f, 0.0f}, .size = {300.0f, 100.0f}})
            ->Object();
    r.GoRingRewardContainer = &ring;
    SceneObject& ringBlock = Screen::Fill(ring, "RewardsRingContainer");
    mode.RewardsRingContainer = &ringBlock;
    r.TxtRewardRing = Amount(ringBlock, "ImgRing", "O", RING, "TxtRewardRing", 64.0f);
    ring.SetActive(false);
    // The icons that fly to the counters rest hidden on the row's own icon.
    for (int i = 0; i < FLYING_ICONS; ++i) {
        // Both lists get FLYING_ICONS entries whichever reward is shown, with names ending in 0 to
        // 3. The icons are children of the row's inner block, so those of the hidden row cannot
        // appear, and any scale on the block applies to them too.
        const std::string coinName = "ImgAnimatedCoin" + std::to_string(i);
        SceneObject& flyingCoin =
            Screen::Disc(coinBlock,
                         {.name = coinName, .position = {-70.0f, 0.0f}, .radius = 26.0f, .color = COIN})
                ->Object();
        flyingCoin.SetActive(false);
        mode.RewardAnimatedCoinList.push_back(&flyingCoin);
        const std::string ringName = "ImgAnimatedRing" + std::to_string(i);
        SceneObject& flyingRing =
            Screen::Disc(ringBlock,
                         {.name = ringName, .position = {-70.0f, 0.0f}, .radius = 26.0f, .color = RING})
                ->Object();
        flyingRing.SetActive(false);
        mode.RewardAnimatedRingList.push_back(&flyingRing);
    }

    // The row's outer object is put in none of the structs, so unlike the coin and ring rows it
    // gives the results panel no handle to switch it by. The animation gets the inner block.
    SceneObject& xp =
        Screen::Rect(content,
                     {.name = "GoXpRewardContainer", .position = {150.0f, 0.0f}, .size = {300.0f, 100.0f}})
            ->Object();
    SceneObject& xpBlock = Screen::Fill(xp, "RewardsXpContainer");
    animation.RewardsXpContainer = &xpBlock;
    // The disc and the star glyph hang under one object so that the animation can move both as a
    // unit. Amount places its icon and glyph directly in the row, which is why this row is built
    // by hand with the same offsets.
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

    // Sits in the narrow gap between the blocks: the rewards block ends at y 80, the line covers
    // 67 to 61, and the box block begins at 55.
    r.GoSeperator = &Screen::Box(rewards, {.name = "GoSeperator",
                                           .position = {0.0f, 64.0f},
                                           .size = {600.0f, 6.0f},
                                           .color = Palette::MIST})
                         ->Object();

    const auto block = GameEndScreenResultsSupport::BuildBoxBlock(rewards);
    r.GoBoxRewardContainer = block.GoBoxRewardContainer;
    // The arrival animation is added here because BuildBoxBlock creates only widgets. It must come
    // after that call, as the block and its GoBoxContainer child have to exist.
    r.AnimViewControllerBoxContainer = BoxArrival(*block.GoBoxRewardContainer);
    r.GoBoxContainer = block.GoBoxContainer;
    r.BoxTitleBorder = block.BoxTitleBorder;
    r.TxtBoxName = block.TxtBoxName;
    r.BtnBox = block.BtnBox;
    r.ImgBoxMask = block.ImgBoxMask;
    r.ImgBox = block.ImgBox;
    r.TxtRarity = block.TxtRarity;
    r.GoWaitingResponse = block.GoWaitingResponse;

    // The references are set after AddBehaviour returns, so code that runs while the behaviour is
    // being added still sees empty ones. The same holds for the other behaviours attached here.
    auto* results = panel.AddBehaviour<GameEndScreenNormalModeGameResultsUI>();
    results->SetSceneReferences(r);
    return results;
}

// Builds both sides with BuildSide, the player at negative x, and adds the crown and ring counts
// to the player's panel alone. The behaviour goes on the stretched parent object that holds both
// panels.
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

    SceneObject& crown = Screen::Box(player, {.name = "GoPlayerCrownContainer",
                                              .position = {0.0f, -230.0f},
                                              .size = {300.0f, 90.0f},
                                              .color = Palette::NIGHT_LIGHT})
                             ->Object();
    r.GoPlayerCrownContainer = &crown;
    r.TxtPlayerCrown = Amount(crown, "ImgCrown", "\u265B", CROWN, "TxtPlayerCrown", 54.0f);
    // The ring count lies exactly over the crown count, and it is switched off below so that the
    // crowns show by default. Code that turns one on has to turn the other off.
    SceneObject& ring = Screen::Box(player, {.name = "GoPlayerRingContainer",
                                             .position = {0.0f, -230.0f},
                                             .size = {300.0f, 90.0f},
                                             .color = Palette::NIGHT_LIGHT})
                            ->Object();
    r.GoPlayerRingContainer = &ring;
    r.TxtPlayerRing = Amount(ring, "ImgRing", "O", RING, "TxtPlayerRing", 54.0f);
    // An empty rectangle over the ring icon, 68 wide like the disc of radius 34. It gives the
    // flying rings a landing point without tying the animation to the picture itself.
    r.RtPlayerRingAnimationTarget = Screen::Rect(
        ring, {.name = "RtPlayerRingAnimationTarget", .position = {-70.0f, 0.0f}, .size = {68.0f, 68.0f}});
    ring.SetActive(false);

    auto* ui = players.AddBehaviour<GameEndScreenNormalModePlayersContainerUI>();
    ui->SetSceneReferences(r);
    return ui;
}

// A cost row (coin and fee) on one look of the play-again button.
BorderedText* CostLook(SceneObject& button, const char* name, Color background, bool active) {
    // The name given here is also the key by which BuildLayout finds the look for SetContainers,
    // so "Normal" and "Disable" must match there. Both looks lie on the same spot, and one of them
    // starts active.
    SceneObject& look =
        Screen::Box(button,
                    {.name = name, .position = {0.0f, -32.0f}, .size = {220.0f, 56.0f}, .color = background})
            ->Object();
    Screen::Disc(look, {.name = "ImgCoin", .position = {-60.0f, 0.0f}, .radius = 22.0f, .color = COIN});
    BorderedText* cost = Screen::Bordered(look, {.name = "TxtCost",
                                                 .position = {25.0f, 0.0f},
                                                 .size = {130.0f, 52.0f},
                                                 .text = "0",
                                                 .fontSize = 42.0f});
    look.SetActive(active);
    return cost;
}

// The button's label moved to its upper half, above the cost row.
void LiftLabel(UI::Controls::KButton* button) {
    // A button without a child called "Label" is left as it is.
    if (SceneObject* label = button->Object().FindChild("Label"))
        Platform::RectTransform::Of(*label).Stretch(0.0f, 0.0f, 0.0f, 60.0f);
}

}  // namespace

// The results panel has to be built before the animation controller gets its structs, and the
// play-again button before its cost looks. The caller receives the references and attaches
// whichever view it wants.
GameEndScreenNormalModeView::SceneReferences GameEndScreenNormalModeView::BuildLayout(SceneObject& root) {
    Platform::RectTransform::Of(root).Stretch();
    SceneReferences references;
    Screen::Cover(root, {.name = "ImgBg", .color = Palette::NIGHT, .blocking = false});

    references.GameEndScreenPlayersContainerUI = BuildPlayers(root);
    GameEndScreenAnimationController::SceneReferences animation;
    GameEndScreenNormalModeAnimationController::ModeReferences mode;
    references.GameEndScreenGameResultsUI = BuildResults(root, animation, mode);
    // The box slots under the results panel, between the two bottom buttons.
    references.BoxAreaView = Mvc::MvcFactory::Instance().PlaceView<GameEndScreenBoxAreaView>(root);
    // PlaceView may give no box area. The screen is then built without it and the reference stays
    // null, so users of BoxAreaView() must check it.
    if (references.BoxAreaView != nullptr) {
        Platform::RectTransform::Of(references.BoxAreaView->Object()).SetAnchoredPosition({0.0f, -420.0f});
        // Drawn only once the screen shows the area.
        references.BoxAreaView->Object().SetActive(false);
    }

    // Home ends at x -545 and the right-hand button begins at 465, which leaves 1010 between them
    // for the box slots. Moving or widening a button narrows that strip.
    references.BtnHome = Screen::Button(root, {.name = "BtnHome",
                                               .position = {-705.0f, -445.0f},
                                               .size = {320.0f, 130.0f},
                                               .color = Palette::NIGHT_LIGHT,
                                               .text = "HOME"});
    references.BtnPlayAgain = Screen::Button(root, {.name = "BtnPlayAgain",
                                                    .position = {695.0f, -445.0f},
                                                    .size = {460.0f, 150.0f},
                                                    .text = "PLAY AGAIN",
                                                    .textColor = Palette::NIGHT});
    LiftLabel(references.BtnPlayAgain);
    references.TxtPlayAgainCost =
        CostLook(references.BtnPlayAgain->Object(), "Normal", Palette::ORANGE_DARK, true);
    // Each look has its own fee text, and both start at "0". The fee has to be written to both, or
    // the button would show a stale amount when it changes its look.
    references.TxtDisabledCost = CostLook(references.BtnPlayAgain->Object(), "Disable", Palette::HINT, false);
    // The looks are found by name among the button's children, so both CostLook calls must come
    // first.
    references.BtnPlayAgain->SetContainers(references.BtnPlayAgain->Object().FindChild("Normal"),
                                           references.BtnPlayAgain->Object().FindChild("Disable"));
    references.BtnPlayAgain->SetHasDisable(true);
    // Has the same place and size as play again, so only one of the two may be shown at a time. It
    // starts hidden, which makes play again the default.
    references.BtnPlayNextCourt = Screen::Button(root, {.name = "BtnPlayNextCourt",
                                                        .position = {695.0f, -445.0f},
                                                        .size = {460.0f, 150.0f},
                                                        .color = Palette::GREEN,
                                                        .text = "NEXT COURT"});
    references.BtnPlayNextCourt->Object().SetActive(false);
    // The shadow is looked up under the root and not under the button, so hiding the button does
    // not hide it. Code that shows or hides next court has to treat the shadow the same way.
    if (SceneObject* shadow = root.FindChild("BtnPlayNextCourtShadow")) shadow->SetActive(false);

    Platform::Image* overlay = Screen::Cover(root, {.name = "PlayWaitingResponse"});
    Screen::TextIn(
        overlay->Object(),
        {.name = "TxtWaiting", .size = {800.0f, 90.0f}, .text = "PLEASE WAIT...", .fontSize = 64.0f});
    // The text is a child of the overlay, so this one object switches the whole waiting state. It
    // starts off and is handed out as PlayWaitingResponse.
    overlay->Object().SetActive(false);
    references.PlayWaitingResponse = &overlay->Object();

    // Added once BuildResults has filled both structs. Widgets added to the structs after these
    // calls may not reach the controller.
    auto* animations = root.AddBehaviour<GameEndScreenNormalModeAnimationController>();
    animations->SetSceneReferences(animation);
    animations->SetModeReferences(mode);
    references.GameEndScreenAnimationController = animations;
    return references;
}

// The lambda runs when the template is built, not when this constant is initialised. The widgets
// are made before the view is attached, so the complete tree exists by the time the view is added
// and given its references.
const Tessaly::Mvc::KViewTemplate GameEndScreenNormalModeView::TEMPLATE{
    "GameEndScreenNormalModeView", [](SceneObject& root) {
        const SceneReferences references = BuildLayout(root);
        root.AddBehaviour<GameEndScreenNormalModeView>()->SetSceneReferences(references);
    }};

}  // namespace Tessaly::Swishvale::Matchmaking
