/*
 * Builds the object trees of the missions popup and of a single mission row in code and registers
 * a builder for each under its template name. BuildMission lays out a mission at a given size and
 * returns the references to its parts; the row template and the big mission in the popup both use
 * it, so a change there alters both. Each builder creates its objects first, collects their
 * references and then hands them to the view or popup behaviour it adds.
 */
#include <string>

#include "passes/presentation/BigMissionView.h"
#include "passes/presentation/MissionViewParts.h"
#include "passes/presentation/NormalMissionView.h"
#include "passes/presentation/TasksPopup.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutElement.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/VerticalLayoutGroup.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/popups/PopupFrame.h"

// The missions popup: a 1500 x 960 panel with the title and the countdown at its top, the big
// mission under them and the mission rows stacked below it. A row is a frame around a dark
// plate; its info area (description, progress bar and text, reward on its right end) spans
// the row but the claim button's strip at the right, which the state display opens and closes.
namespace Tessaly::Swishvale::Passes {
namespace {

using Platform::SceneObject;
using Platform::Vec2;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;

constexpr Vec2 PANEL{1500.0f, 960.0f};
// The rows' container is 620 high. Five rows take 5 * 108 + 4 * 12 = 588 and fit; a sixth would
// bring it to 708.
constexpr Vec2 ROW{1360.0f, 108.0f};
constexpr Vec2 BIG_ROW{1360.0f, 170.0f};
constexpr float ROW_SPACING = 12.0f;
// The step by which the nested boxes of a mission shrink. For a 1360 x 108 row the background is
// 1348 x 96 and the plate 1324 x 72, which leaves a frame 6 wide and then a band of 12 on each
// side.
constexpr float FRAME_WIDTH = 6.0f;
constexpr Platform::Color GEM = Platform::Color::FromBytes(64, 214, 255);
constexpr Platform::Color COIN = Platform::Color::FromBytes(255, 201, 40);

// A rect hanging from `anchor` of its parent, pivoted on the same point.
Platform::RectTransform* Anchored(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                                  Vec2 size) {
    Platform::RectTransform* rect =
        Screen::Rect(parent, {.name = name, .position = position, .size = size, .anchor = anchor});
    rect->SetPivot(anchor);
    return rect;
}

// The reward's icon and amount, at the info area's right end.
SceneObject* Amount(SceneObject& rewards, const char* name, Platform::Color color, Platform::Text*& text) {
    SceneObject& group = Screen::Rect(rewards, {.name = name, .size = {200.0f, 70.0f}})->Object();
    Screen::Box(group, {.name = "ImgIcon",
                        .position = {-70.0f, 0.0f},
                        .size = {40.0f, 40.0f},
                        .color = color,
                        .rotation = 45.0f});
    text = Screen::TextIn(group, {.name = "TxtAmount",
                                  .position = {25.0f, 0.0f},
                                  .size = {140.0f, 60.0f},
                                  .fontSize = 44.0f,
                                  .color = color});
    return &group;
}

// One mission's layout in `root` of `size`, its scene references filled.
MissionViewParts::SceneReferences BuildMission(SceneObject& root, Vec2 size) {
    MissionViewParts::SceneReferences r;
    r.ImgFrame = Screen::Box(root, {.name = "ImgFrame", .size = size, .color = MissionViewParts::FRAME});
    r.ImgFrameBackground = Screen::Box(root, {.name = "ImgFrameBg",
                                              .size = {size.x - 2 * FRAME_WIDTH, size.y - 2 * FRAME_WIDTH},
                                              .color = MissionViewParts::FRAME_BACKGROUND});
    Screen::Box(root, {.name = "ImgPlate",
                       .size = {size.x - 6 * FRAME_WIDTH, size.y - 6 * FRAME_WIDTH},
                       .color = Palette::PANEL});

    Platform::RectTransform* info = Platform::RectTransform::Create(root, "InfoContainer");
    // With a zero size delta the area is exactly the space between its anchors, so moving the
    // right anchor is enough to narrow or widen it. The parts inside hang from its left or right
    // end and follow that edge.
    info->SetAnchors({0.0f, 0.0f}, MissionViewParts::INFO_ANCHOR_CLAIMED);
    info->SetSizeDelta({0.0f, 0.0f});
    r.InfoContainer = info;
    // Description and progress share the row's height: the text covers -3 to 47 around the middle
    // and the progress line -44 to -8, both within the 54 that a 108 high row has on either side.
    SceneObject& text =
        Anchored(info->Object(), "TaskText", {0.0f, 0.5f}, {40.0f, 22.0f}, {640.0f, 50.0f})->Object();
    r.TxtTask = Screen::TextIn(
        text,
        {.name = "TxtTask", .size = {640.0f, 50.0f}, .fontSize = 34.0f, .align = Platform::TextAlign::Left});
    SceneObject& progress =
        Anchored(info->Object(), "Progress", {0.0f, 0.5f}, {40.0f, -26.0f}, {640.0f, 36.0f})->Object();
    // In the 640 wide line the slider runs from -320 to 120 and the text from 140 to 300, so the
    // bar starts flush left and 20 separate the two.
    r.Slider = Screen::ProgressSlider(progress, {.name = "Slider",
                                                 .position = {-100.0f, 0.0f},
                                                 .size = {440.0f, 26.0f},
                                                 .fillColor = Palette::ORANGE});
    r.TxtProgress = Screen::TextIn(
        progress,
        {.name = "TxtProgress", .position = {220.0f, 0.0f}, .size = {160.0f, 36.0f}, .fontSize = 30.0f});

    SceneObject& rewards =
        Anchored(info->Object(), "Rewards", {1.0f, 0.5f}, {-30.0f, 0.0f}, {320.0f, size.y})->Object();
    // Coins and gems are placed on the same spot, from -160 to 40 in the reward area, so showing
    // both would draw one over the other. The box has a place of its own, from 55 to 145.
    r.CoinContainer = Amount(rewards, "CoinContainer", COIN, r.TxtCoinAmount);
    Platform::RectTransform::Of(*r.CoinContainer).SetAnchoredPosition({-60.0f, 0.0f});
    r.GemContainer = Amount(rewards, "GemContainer", GEM, r.TxtGemAmount);
    Platform::RectTransform::Of(*r.GemContainer).SetAnchoredPosition({-60.0f, 0.0f});
    SceneObject& box =
        Screen::Rect(rewards, {.name = "BoxContainer", .position = {100.0f, 0.0f}, .size = {90.0f, 90.0f}})
            ->Object();
    r.ImgBox = Screen::Box(box, {.name = "ImgBox", .size = {80.0f, 80.0f}, .color = Palette::ORANGE_DARK});
    r.BoxContainer = &box;

    // The claim strip right of the narrowed info area.
    const float strip = size.x * (1.0f - MissionViewParts::INFO_ANCHOR_CLAIMABLE.x);
    SceneObject& button =
        Anchored(root, "ButtonContainer", {1.0f, 0.5f}, {-20.0f, 0.0f}, {strip - 30.0f, size.y - 40.0f})
            ->Object();
    r.BtnClaim = Screen::Button(button, {.name = MissionViewParts::BTN_CLAIM,
                                         .size = {strip - 30.0f, size.y - 40.0f},
                                         .color = Palette::GREEN,
                                         .text = "CLAIM"});
    r.ButtonContainer = &button;

    SceneObject& claimed = Screen::Rect(root, {.name = "ClaimedContainer", .size = size})->Object();
    Screen::Box(claimed, {.name = "ImgShade", .size = size, .color = Palette::SHADOW});
    Screen::TextIn(claimed, {.name = "TxtClaimed",
                             .size = {400.0f, 70.0f},
                             .text = "CLAIMED",
                             .fontSize = 56.0f,
                             .color = Palette::GREEN});
    r.ClaimedContainer = &claimed;
    // A fresh mission starts with no button, no claimed shade and no reward visible, and the state
    // display turns on what applies. HideRewards comes last because it works on the references
    // filled above.
    button.SetActive(false);
    claimed.SetActive(false);
    MissionViewParts::HideRewards(r);
    return r;
}

void BuildNormalMissionView(SceneObject& root) {
    // The popup's layout group does not control the size of its children, so the rect's own size
    // has to be set here as well as the preferred size.
    Platform::RectTransform::Of(root).SetSizeDelta(ROW);
    auto* element = root.AddBehaviour<Platform::LayoutElement>();
    element->SetPreferredSize(ROW);
    root.AddBehaviour<NormalMissionView>()->SetSceneReferences(BuildMission(root, ROW));
}

// Positions are measured from the panel's centre, which puts its edges at 750 to the sides and 480
// up and down.
void BuildTasksPopup(SceneObject& root) {
    const Tessaly::UI::PopupFrame::Frame frame = Tessaly::UI::PopupFrame::Build(root, PANEL);
    SceneObject& panel = *frame.Panel;
    TasksPopup::SceneReferences r;
    Screen::Bordered(panel, {.name = "TxtTitle",
                             .position = {-360.0f, 410.0f},
                             .size = {700.0f, 90.0f},
                             .text = "MISSIONS",
                             .fontSize = 70.0f,
                             .color = Palette::ORANGE});
    // The caption is right-aligned and ends at 310, the countdown is left-aligned and starts at
    // 320, so the two read as one line whatever the countdown's length.
    Screen::TextIn(panel, {.name = "TxtTimeCaption",
                           .position = {180.0f, 410.0f},
                           .size = {260.0f, 60.0f},
                           .text = "NEW IN",
                           .fontSize = 36.0f,
                           .color = Palette::MIST,
                           .align = Platform::TextAlign::Right});
    r.TxtTimeLeft = Screen::TextIn(panel, {.name = "TxtTimeLeft",
                                           .position = {460.0f, 410.0f},
                                           .size = {280.0f, 60.0f},
                                           .fontSize = 40.0f,
                                           .align = Platform::TextAlign::Left});
    // The centre at 700, 430 with a size of 90 keeps the button 5 inside the panel's top right
    // corner.
    r.BtnHide = Screen::Button(panel, {.name = TasksPopup::BTN_HIDE,
                                       .position = {700.0f, 430.0f},
                                       .size = {90.0f, 90.0f},
                                       .color = Palette::ALERT,
                                       .text = "X"});

    SceneObject& big =
        Screen::Rect(panel, {.name = "BigMissionView", .position = {0.0f, 250.0f}, .size = BIG_ROW})
            ->Object();
    MissionViewParts::SceneReferences bigParts = BuildMission(big, BIG_ROW);
    // The big mission's wording is the layout's own.
    bigParts.TxtTask->SetText("COMPLETE THE DAY'S MISSIONS");
    // Cleared only after the wording is set: the view then holds no reference through which a
    // task's description could replace it.
    bigParts.TxtTask = nullptr;
    auto* bigView = big.AddBehaviour<BigMissionView>();
    bigView->SetSceneReferences(bigParts);
    // Stays inactive until the popup's Build shows the big mission's controller.
    big.SetActive(false);
    r.BigMissionView = bigView;

    // The area's top lies at -175 + 310 = 135, which is 30 below the big mission's lower edge at
    // 250 - 85 = 165.
    Platform::RectTransform* content = Screen::Rect(
        panel, {.name = "ContentContainer", .position = {0.0f, -175.0f}, .size = {ROW.x, 620.0f}});
    auto* layout = content->Object().AddBehaviour<Platform::VerticalLayoutGroup>();
    layout->SetSpacing(ROW_SPACING);
    // Rows keep their own size and are neither stretched nor spread out, so a short list stacks
    // from the top and leaves the rest empty.
    layout->SetControlChildSize(false, false);
    layout->SetForceExpand(false, false);
    layout->SetChildAlignment(Platform::Alignment::UpperCenter);
    r.ContentContainer = &content->Object();
    // Build instantiates rows by this name, so it is taken from the template that Build registers
    // and not written out a second time.
    r.MissionTemplate = NormalMissionView::TEMPLATE.Name;

    auto* popup = root.AddBehaviour<TasksPopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    popup->SetSceneReferences(r);
}

}  // namespace

// The builders are local to this source file and are reached through these two definitions. The
// popup's name comes from its data type, so both use the same one.
const Tessaly::Mvc::KViewTemplate NormalMissionView::TEMPLATE{"NormalMissionView", &BuildNormalMissionView};
const Tessaly::Mvc::KViewTemplate TasksPopup::TEMPLATE{Data::TasksPopupData::POPUP, &BuildTasksPopup};

}  // namespace Tessaly::Swishvale::Passes
