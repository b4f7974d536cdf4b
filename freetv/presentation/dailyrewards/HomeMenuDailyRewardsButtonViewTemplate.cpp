/*
 * Builds the button's scene objects in code and publishes the builder through TEMPLATE. The
 * builder sizes and places the root, makes the button with its two labels under it, and last
 * attaches the view and hands it the button.
 */
#include "freetv/presentation/dailyrewards/HomeMenuDailyRewardsButtonView.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// The daily rewards button, 200 x 150, at the main screen's left beside the box slots: a green
// calendar plate with "DAILY" over "REWARDS".
namespace Tessaly::Swishvale::FreeTV {
namespace {

using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

// Used for both the root and the button, so the pressable area and the laid-out area stay equal
// when this changes.
constexpr Platform::Vec2 SIZE{200.0f, 150.0f};
constexpr Platform::Vec2 PLACE{-800.0f, 20.0f};

void BuildHomeMenuDailyRewardsButtonView(Platform::SceneObject& root) {
    Platform::RectTransform& rect = Platform::RectTransform::Of(root);
    rect.SetSizeDelta(SIZE);
    rect.SetAnchoredPosition(PLACE);
    UI::Controls::KButton* button = Screen::Button(
        root,
        {.name = HomeMenuDailyRewardsButtonView::BTN_DAILY_REWARDS, .size = SIZE, .color = Palette::GREEN});
    // Each label is 50 high and sits 28 off the middle. Measured from their centres, this one
    // spans 3 to 53 and the next -53 to -3, which leaves a gap of 6 and stays within the plate's
    // 75 each way.
    Screen::Bordered(button->Object(), {.name = "TxtDaily",
                                        .position = {0.0f, 28.0f},
                                        .size = {180.0f, 50.0f},
                                        .text = "DAILY",
                                        .fontSize = 40.0f});
    Screen::Bordered(button->Object(), {.name = "TxtRewards",
                                        .position = {0.0f, -28.0f},
                                        .size = {180.0f, 50.0f},
                                        .text = "REWARDS",
                                        .fontSize = 36.0f});
    // Comes last because the view needs the finished button.
    root.AddBehaviour<HomeMenuDailyRewardsButtonView>()->SetSceneReferences(button);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate HomeMenuDailyRewardsButtonView::TEMPLATE{
    "HomeMenuDailyRewardsButtonView", &BuildHomeMenuDailyRewardsButtonView};

}  // namespace Tessaly::Swishvale::FreeTV
