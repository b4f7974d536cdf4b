/*
 * Builds the scene trees of the normal-mode and Blacktop opponent search screens in code and binds
 * their objects to the behaviours that fill and animate them. BuildLayout makes the common
 * skeleton and returns it as a Layout of plain pointers into the scene. BuildNormalModeView and
 * BuildBlacktopView then add what is peculiar to their screen, hang the panel, reward and
 * animation behaviours on it, and add the view last, because the view needs pointers to all of the
 * others. The two TEMPLATE definitions at the end tie each builder to the name of its view.
 */
#include <string>
#include <vector>

#include "matchmaking/presentation/OpponentSearchBlacktopAnimationController.h"
#include "matchmaking/presentation/OpponentSearchBlacktopView.h"
#include "matchmaking/presentation/OpponentSearchNormalModeAnimationController.h"
#include "matchmaking/presentation/OpponentSearchNormalModePlayerInfoUI.h"
#include "matchmaking/presentation/OpponentSearchNormalModeRewardsUI.h"
#include "matchmaking/presentation/OpponentSearchNormalModeView.h"
#include "matchmaking/presentation/OpponentSearchRewardsUI.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// The layout of both search screens on a 1920 x 1080 canvas (origin at the centre): the
// player's block on the left, the opponent's on the right, their name plates above them, the
// VS label (and on Blacktop the hoop) and the reward counter in the column between.
//
// Every animated element rests at anchored position (0, 0) inside a holder placed where the
// element belongs. The side blocks end within 170 units of the centre line, so the start
// offset of the animations (half the screen width) puts them beyond the edges; the plates sit
// at 4 scene units up, and their start offset lifts them above the top edge.
namespace Tessaly::Swishvale::Matchmaking {
namespace {

using Platform::Color;
using Platform::SceneObject;
using Platform::TextAlign;
using Platform::Vec2;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;
using BorderedText = Components::UI::BorderedTextUIComponent;

// Distance of each block's centre from the centre line; BuildLayout passes it negated for the
// player. With a block 700 wide, the right one covers 520 - 350 = 170 to 520 + 350 = 870, which
// leaves 90 units to the edge at 960.
constexpr float SIDE_X = 520.0f;
constexpr Vec2 BLOCK_SIZE{700.0f, 560.0f};
constexpr float PLATE_Y = 400.0f;
constexpr Vec2 PLATE_SIZE{600.0f, 96.0f};
// A long name shrinks to stay on its plate.
constexpr float NAME_MIN_FONT_SIZE = 28.0f;
// The pool panel takes the colour of its screen's counter: COIN on the normal screen, CROWN on
// Blacktop.
constexpr Color COIN = Color::FromBytes(255, 204, 51);
constexpr Color CROWN = Color::FromBytes(255, 214, 64);
constexpr Color RING = Color::FromBytes(110, 200, 255);
// Coins made for each side, so the normal screen holds ten and Blacktop none.
constexpr int COIN_COUNT = 5;

// A holder at `position` and the element resting at its centre.
SceneObject& Element(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size) {
    // The holder carries the position and the element stays at the holder's centre, so an
    // animation can move the element by an offset and bring it back to zero without knowing where
    // on the screen it belongs. Callers get the inner element, so a later change of its place has
    // to be made on its parent.
    SceneObject& holder =
        Screen::Rect(parent, {.name = name + "Holder", .position = position, .size = size})->Object();
    return Screen::Rect(holder, {.name = name, .size = size})->Object();
}

// An Element with a flat colour behind its content. The position given ends up on the holder, so
// the returned object's own anchored position is zero, not this value.
SceneObject& Panel(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size, Color color) {
    SceneObject& element = Element(parent, name, position, size);
    element.AddBehaviour<Platform::Image>()->SetColor(color);
    element.Get<Platform::Image>()->SetRaycastTarget(false);
    return element;
}

// Pointers into one side's finished tree, collected while it is built so that later steps need not
// search the scene by name. EntryFee, TxtEntryFee and Coins stay null or empty when the side is
// built without a fee.
struct Side {
    SceneObject* Container = nullptr;
    SceneObject* NameContainer = nullptr;
    SceneObject* CharacterContainer = nullptr;
    std::vector<SceneObject*> Stats;
    SceneObject* WinStreak = nullptr;
    SceneObject* EntryFee = nullptr;
    OpponentSearchPlayerInfoUI::SceneReferences Panel;
    BorderedText* TxtEntryFee = nullptr;
    std::vector<Platform::Image*> Coins;
};

// One player's block and name plate; the panel behaviour goes on the block.
Side BuildSide(SceneObject& root, const char* prefix, float x, bool withFee) {
    const std::string p(prefix);
    Side side;
    // The plate hangs on the root, not on the block, so plate and block can be animated apart.
    SceneObject& plate = Panel(root, p + "NameContainer", {x, PLATE_Y}, PLATE_SIZE, Palette::ORANGE);
    side.NameContainer = &plate;
    side.Panel.TxtName =
        Screen::Bordered(plate, {.name = "TxtName", .size = {560.0f, 80.0f}, .fontSize = 56.0f});
    side.Panel.TxtName->SetAutoSize(NAME_MIN_FONT_SIZE);

    SceneObject& block = Panel(root, p + "Container", {x, -20.0f}, BLOCK_SIZE, Palette::PANEL);
    side.Container = &block;

    // The character card on the block's outer half.
    const float cardX = x < 0.0f ? -170.0f : 170.0f;
    // The stats take the half opposite the card, which mirrors the two sides about the centre. On
    // the left the card is at -520 - 170 = -690 and the stats at -350; on the right they are at
    // 690 and 350. Within the right block the card starts at 170 - 160 = 10 and the stats end at
    // -170 + 150 = -20, so 30 units stay free between them.
    const float statX = -cardX;
    // Placed directly in the block, without an Element holder, so its own anchored position is its
    // place in the block; BuildSearching relies on that.
    SceneObject& character =
        Screen::Rect(block,
                     {.name = "CharacterContainer", .position = {cardX, 30.0f}, .size = {320.0f, 440.0f}})
            ->Object();
    side.CharacterContainer = &character;
    side.Panel.ImgCharacterFrame = Screen::Box(character, {.name = "ImgCharacterFrame",
                                                           .position = {0.0f, 20.0f},
                                                           .size = {320.0f, 400.0f},
                                                           .color = Palette::CREAM});
    side.Panel.ImgCharacterBg = Screen::Box(character, {.name = "ImgCharacterBg",
                                                        .position = {0.0f, 20.0f},
                                                        .size = {296.0f, 376.0f},
                                                        .color = Palette::NIGHT_LIGHT});
    side.Panel.ImgCharacter = Screen::Box(character, {.name = "ImgCharacter",
                                                      .position = {0.0f, 30.0f},
                                                      .size = {240.0f, 300.0f},
                                                      .color = Palette::MIST});
    side.Panel.TxtCharacterName = Screen::TextIn(character, {.name = "TxtCharacterName",
                                                             .position = {0.0f, -205.0f},
                                                             .size = {320.0f, 44.0f},
                                                             .fontSize = 34.0f});

    // Level, the three rates and the win streak on the inner half.
    SceneObject& level =
        Screen::Rect(block, {.name = "Level", .position = {statX, 200.0f}, .size = {300.0f, 70.0f}})
            ->Object();
    Screen::TextIn(level, {.name = "LblLevel",
                           .position = {-70.0f, 0.0f},
                           .size = {150.0f, 60.0f},
                           .text = "LEVEL",
                           .fontSize = 34.0f,
                           .color = Palette::HINT});
    side.Panel.TxtLevel = Screen::Bordered(level, {.name = "TxtLevel",
                                                   .position = {80.0f, 0.0f},
                                                   .size = {140.0f, 64.0f},
                                                   .text = "0",
                                                   .fontSize = 50.0f});
    const char* captions[] = {"1 PT", "2 PTS", "3 PTS"};
    // Addresses of the three label fields, in the order of the captions, so that the loop can
    // store each label it makes in its own field. Both arrays have to match the loop's three
    // passes in length and order.
    Platform::Text** points[] = {&side.Panel.TxtPoints1, &side.Panel.TxtPoints2, &side.Panel.TxtPoints3};
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Stat" + std::to_string(i + 1);
        // Rows go down in steps of 85 from 105, so their centres are 105, 20 and -65; with a
        // height of 70 that leaves 15 between rows.
        SceneObject& stat = Panel(block, name, {statX, 105.0f - 85.0f * static_cast<float>(i)},
                                  {300.0f, 70.0f}, Palette::NIGHT_LIGHT);
        side.Stats.push_back(&stat);
        Screen::TextIn(stat, {.name = "LblPoints",
                              .position = {-70.0f, 0.0f},
                              .size = {150.0f, 60.0f},
                              .text = captions[i],
                              .fontSize = 34.0f,
                              .color = Palette::HINT});
        *points[i] = Screen::TextIn(stat, {.name = "TxtPoints",
                                           .position = {80.0f, 0.0f},
                                           .size = {140.0f, 60.0f},
                                           .text = "0%",
                                           .fontSize = 44.0f});
    }
    SceneObject& streak = Panel(block, "WinStreak", {statX, -150.0f}, {300.0f, 70.0f}, Palette::ORANGE_DARK);
    side.WinStreak = &streak;
    Screen::TextIn(streak, {.name = "LblWinStreak",
                            .position = {-60.0f, 0.0f},
                            .size = {170.0f, 60.0f},
                            .text = "STREAK",
                            .fontSize = 34.0f});
    side.Panel.TxtWinStreak = Screen::Bordered(streak, {.name = "TxtWinStreak",
                                                        .position = {90.0f, 0.0f},
                                                        .size = {120.0f, 60.0f},
                                                        .text = "0",
                                                        .fontSize = 46.0f});

    // The normal screen alone asks for this part. The fee row ends at -232 - 35 = -267, still
    // inside the block's lower edge at -280.
    if (withFee) {
        SceneObject& fee = Panel(block, "EntryFee", {statX, -232.0f}, {300.0f, 70.0f}, Palette::ORANGE);
        side.EntryFee = &fee;
        Screen::Disc(fee, {.name = "ImgCoin", .position = {-100.0f, 0.0f}, .radius = 24.0f, .color = COIN});
        side.TxtEntryFee = Screen::Bordered(fee, {.name = "TxtEntryFee",
                                                  .position = {30.0f, 0.0f},
                                                  .size = {200.0f, 64.0f},
                                                  .text = "0",
                                                  .fontSize = 50.0f,
                                                  .color = Palette::NIGHT});
        // The coins that fly to the counter: a child of the block, so they draw over it.
        SceneObject& coins = Screen::Rect(block, {.name = "AnimationCoins",
                                                  .position = {statX - 100.0f, -232.0f},
                                                  .size = {60.0f, 60.0f}})
                                 ->Object();
        // The coins' parent sits at the same point as the badge's own coin, 100 units left of the
        // fee row's centre, so the flight starts from the badge. The coins are made at one spot
        // and inactive, hence unseen until something activates them.
        for (int i = 0; i < COIN_COUNT; ++i) {
            Platform::Image* coin = Screen::Disc(
                coins, {.name = "Coin_" + std::to_string(i + 1), .radius = 22.0f, .color = COIN});
            coin->Object().SetActive(false);
            side.Coins.push_back(coin);
        }
    }
    return side;
}

// The VS label, the reward element and the total-reward pool of the centre column.
struct Centre {
    SceneObject* Vs = nullptr;
    SceneObject* Rewards = nullptr;
    SceneObject* Pool = nullptr;
};

// The column is at most 300 units wide, 150 to each side, which leaves 20 units to each block. Its
// parts are built through Element or Panel, so the pointers returned lead to the movable inner
// objects, not to the holders.
Centre BuildCentre(SceneObject& root, Color rewardColor) {
    Centre centre;
    SceneObject& vs = Element(root, "VsContainer", {0.0f, 150.0f}, {200.0f, 200.0f});
    Screen::Disc(vs, {.name = "ImgVs", .radius = 95.0f});
    Screen::Bordered(vs, {.name = "TxtVs", .size = {200.0f, 120.0f}, .text = "VS", .fontSize = 96.0f});
    centre.Vs = &vs;
    // Left empty here; the two screens put their own counter into it and add their rewards
    // behaviour to it.
    centre.Rewards =
        &Panel(root, "RewardsContainer", {0.0f, -110.0f}, {300.0f, 150.0f}, Palette::NIGHT_LIGHT);
    centre.Pool = &Panel(root, "TotalRewardPoolContainer", {0.0f, -230.0f}, {300.0f, 60.0f}, rewardColor);
    Screen::TextIn(*centre.Pool, {.name = "LblTotalRewardPool",
                                  .size = {300.0f, 56.0f},
                                  .text = "REWARD POOL",
                                  .fontSize = 34.0f,
                                  .color = Palette::NIGHT});
    return centre;
}

// The searching indicator and ball over the opponent's character card.
void BuildSearching(const Side& opponent, SceneObject*& ball, SceneObject*& searching) {
    // Both results come back through the reference parameters. They are siblings of the card, not
    // its children, so moving or hiding the card does not carry them along.
    SceneObject& block = *opponent.Container;
    // Works because the card lies directly in the same block: its anchored position is then in the
    // coordinates used for the two new children. For the opponent this is (170, 30), so the ball
    // goes to (170, 90) and the text to (170, -60).
    const Vec2 at = Platform::RectTransform::Of(*opponent.CharacterContainer).AnchoredPosition();
    ball = &Screen::Ball(block, {.name = "SearchBall", .position = at + Vec2{0.0f, 60.0f}, .radius = 80.0f});
    searching =
        &Screen::Rect(block,
                      {.name = "Searching", .position = at + Vec2{0.0f, -90.0f}, .size = {320.0f, 70.0f}})
             ->Object();
    Screen::TextIn(*searching, {.name = "TxtSearching", .size = {320.0f, 64.0f}, .text = "SEARCHING..."});
}

// What both screens are made of: the two sides, the centre column and the searching indicator.
struct Layout {
    Side Player;
    Side Opponent;
    Centre Middle;
    SceneObject* Ball = nullptr;
    SceneObject* Searching = nullptr;

    // Maps the layout to the one set of references that both animation controllers take. The
    // player's side is given as a block and a plate, while the opponent's card, rates and win
    // streak are also passed one by one, so they can be handled apart from their block. The fee
    // badges and the hoop are not in this set; each screen hands those over with a call of its
    // own.
    OpponentSearchAnimationController::SceneReferences Animated() const {
        OpponentSearchAnimationController::SceneReferences references;
        references.PlayerContainer = Player.Container;
        references.PlayerNameContainer = Player.NameContainer;
        references.OpponentContainer = Opponent.Container;
        references.OpponentSearchBallContainer = Ball;
        references.OpponentNameContainer = Opponent.NameContainer;
        references.OpponentCharacterContainer = Opponent.CharacterContainer;
        references.OpponentStatContainers = Opponent.Stats;
        references.OpponentWinStreakContainer = Opponent.WinStreak;
        references.OpponentSearchingContainer = Searching;
        references.RewardsContainer = Middle.Rewards;
        references.TotalRewardPoolContainer = Middle.Pool;
        references.VsContainer = Middle.Vs;
        return references;
    }
};

// The root full-screen, its own canvas when it is placed alone, the dark court behind, then the
// shared layout; the fee badges only on the normal screen.
Layout BuildLayout(SceneObject& root, bool withFee, Color rewardColor) {
    Platform::RectTransform::Of(root).Stretch();
    Screen::Canvas(root, "Lobby", 40);
    Screen::Cover(root, {.name = "ImgBg", .color = Palette::NIGHT});
    Layout layout;
    layout.Player = BuildSide(root, "Player", -SIDE_X, withFee);
    layout.Opponent = BuildSide(root, "Opponent", SIDE_X, withFee);
    layout.Middle = BuildCentre(root, rewardColor);
    BuildSearching(layout.Opponent, layout.Ball, layout.Searching);
    return layout;
}

// Puts the panel behaviour on the side's block and gives it the references collected by BuildSide.
// A const side is enough, because it holds pointers and the scene objects behind them are not
// const.
template <typename TPanel>
TPanel* AddPanel(const Side& side) {
    auto* panel = side.Container->AddBehaviour<TPanel>();
    panel->SetSceneReferences(side.Panel);
    return panel;
}

void BuildNormalModeView(SceneObject& root) {
    const Layout layout = BuildLayout(root, true, COIN);
    const Side& player = layout.Player;
    const Side& opponent = layout.Opponent;
    const Centre& centre = layout.Middle;

    // The counter: the coin group, and the ring group that replaces it on ring courts.
    SceneObject& coinGroup = Screen::Fill(*centre.Rewards, "CoinRewardsContainer");
    Screen::Disc(coinGroup, {.name = "ImgCoin", .position = {-95.0f, 0.0f}, .radius = 36.0f, .color = COIN});
    OpponentSearchNormalModeRewardsUI::SceneReferences counter;
    // OpponentSearchNormalModeView aims the flying coins at the coin label it gets from the
    // rewards behaviour, so this label has to be where the coins should land.
    counter.TxtCoinRewards = Screen::Bordered(coinGroup, {.name = "TxtCoinRewards",
                                                          .position = {35.0f, 0.0f},
                                                          .size = {200.0f, 90.0f},
                                                          .text = "0",
                                                          .fontSize = 72.0f});
    counter.GoCoinRewardsContainer = &coinGroup;
    SceneObject& ringGroup = Screen::Fill(*centre.Rewards, "RingRewardsContainer");
    Screen::Disc(ringGroup, {.name = "ImgRing", .radius = 56.0f, .color = RING});
    Screen::TextIn(ringGroup, {.name = "LblRing",
                               .position = {0.0f, -55.0f},
                               .size = {300.0f, 40.0f},
                               .text = "RINGS",
                               .fontSize = 30.0f});
    // Both groups fill the same panel, so one of them has to be off; the coin group is the one
    // shown at the start.
    ringGroup.SetActive(false);
    counter.GoRingRewardsContainer = &ringGroup;
    auto* rewards = centre.Rewards->AddBehaviour<OpponentSearchNormalModeRewardsUI>();
    rewards->SetSceneReferences(counter);

    auto* playerPanel = AddPanel<OpponentSearchNormalModePlayerInfoUI>(player);
    playerPanel->SetNormalModeReferences(player.TxtEntryFee, player.Coins);
    auto* opponentPanel = AddPanel<OpponentSearchNormalModePlayerInfoUI>(opponent);
    opponentPanel->SetNormalModeReferences(opponent.TxtEntryFee, opponent.Coins);

    auto* animations = root.AddBehaviour<OpponentSearchNormalModeAnimationController>();
    animations->SetSceneReferences(layout.Animated());
    animations->SetEntryFeeReferences(player.EntryFee, opponent.EntryFee);

    // The list is positional and its first two entries have the same type: swapped, it would still
    // compile, and the opponent's data would appear on the left.
    root.AddBehaviour<OpponentSearchNormalModeView>()->SetSceneReferences(
        {playerPanel, opponentPanel, rewards, animations});
}

// Goes through the same sequence as the normal screen, but without fees, with a single crown
// counter placed straight in the rewards panel, and with the hoop added to the column.
void BuildBlacktopView(SceneObject& root) {
    const Layout layout = BuildLayout(root, false, CROWN);
    const Centre& centre = layout.Middle;

    // The holder spans 240 to 360. The rim, centred at 300 - 40 = 260 and 14 high, reaches down to
    // 253, just above the VS disc, whose top is at 150 + 95 = 245.
    SceneObject& hoop = Element(root, "HoopContainer", {0.0f, 300.0f}, {220.0f, 120.0f});
    Screen::Box(
        hoop,
        {.name = "ImgBoard", .position = {0.0f, 15.0f}, .size = {220.0f, 90.0f}, .color = Palette::CREAM});
    Screen::Box(hoop, {.name = "ImgRim", .position = {0.0f, -40.0f}, .size = {120.0f, 14.0f}});

    Screen::Disc(*centre.Rewards,
                 {.name = "ImgCrown", .position = {-95.0f, 0.0f}, .radius = 36.0f, .color = CROWN});
    BorderedText* crowns = Screen::Bordered(*centre.Rewards, {.name = "TxtRewards",
                                                              .position = {35.0f, 0.0f},
                                                              .size = {200.0f, 90.0f},
                                                              .text = "0",
                                                              .fontSize = 72.0f});
    auto* rewards = centre.Rewards->AddBehaviour<OpponentSearchRewardsUI>();
    rewards->SetSceneReferences(crowns);

    auto* playerPanel = AddPanel<OpponentSearchPlayerInfoUI>(layout.Player);
    auto* opponentPanel = AddPanel<OpponentSearchPlayerInfoUI>(layout.Opponent);

    auto* animations = root.AddBehaviour<OpponentSearchBlacktopAnimationController>();
    animations->SetSceneReferences(layout.Animated());
    animations->SetHoopReference(&hoop);

    root.AddBehaviour<OpponentSearchBlacktopView>()->SetSceneReferences(
        {playerPanel, opponentPanel, rewards, animations});
}

}  // namespace

// Pairs the view's name with the function that fills a root object for it; the function's address
// is passed here, not the result of a call.
const Tessaly::Mvc::KViewTemplate OpponentSearchNormalModeView::TEMPLATE{"OpponentSearchNormalModeView",
                                                                         &BuildNormalModeView};
const Tessaly::Mvc::KViewTemplate OpponentSearchBlacktopView::TEMPLATE{"OpponentSearchBlacktopView",
                                                                       &BuildBlacktopView};

}  // namespace Tessaly::Swishvale::Matchmaking
