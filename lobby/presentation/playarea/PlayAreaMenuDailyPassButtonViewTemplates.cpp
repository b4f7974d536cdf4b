/*
 * Builds the scene objects of the two daily-pass buttons and defines the templates that name their
 * builders. BuildButton lays out the shared parts and returns pointers to them; each builder then
 * adds its own view class to the root and hands the pointers over. The texts hold placeholders
 * until the button's content is filled from the pass.
 */
#include <string>

#include "lobby/presentation/playarea/PlayAreaMenuCasinoRoyaleButtonView.h"
#include "lobby/presentation/playarea/PlayAreaMenuDailyPassButtonContent.h"
#include "lobby/presentation/playarea/PlayAreaMenuWorldTourButtonView.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Slider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// The two daily-pass buttons of the play area, 440 x 190 each: the pass's name along the
// top, the slider across the middle, the cumulative progress at its left end and the tier's
// cumulative target at its right end. World Tour is blue, Casino Royale red.
namespace Tessaly::Swishvale::Lobby {
namespace {

using Platform::Color;
using Platform::SceneObject;
using Platform::Vec2;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

// Used for the root and for the button in it, so the two cover the same area. The offsets in
// BuildButton are chosen for this size: measured from the centre, the button reaches 95 up and
// down, and the lower texts end at -87.
constexpr Vec2 BUTTON_SIZE{440.0f, 190.0f};
constexpr Color WORLD_TOUR = Color::FromBytes(38, 96, 196);
constexpr Color CASINO_ROYALE = Color::FromBytes(170, 34, 56);

// The returned pointers refer to parts that belong to the scene under root, and the struct only
// carries them to the view. The names given to the parts are plain strings, while the view reaches
// the parts through these pointers.
PlayAreaMenuDailyPassButtonContent::SceneReferences BuildButton(SceneObject& root, const char* buttonName,
                                                                const char* title, Color color) {
    Platform::RectTransform::Of(root).SetSizeDelta(BUTTON_SIZE);
    PlayAreaMenuDailyPassButtonContent::SceneReferences r;
    r.Button = Screen::Button(root, {.name = buttonName, .size = BUTTON_SIZE, .color = color});
    // The slider and the texts are built under the button's own object rather than under root,
    // which makes them part of the button.
    SceneObject& face = r.Button->Object();
    Screen::Bordered(face, {.name = "TxtName",
                            .position = {0.0f, 52.0f},
                            .size = {400.0f, 60.0f},
                            .text = title,
                            .fontSize = 46.0f});
    // 34 high around -12, the bar spans -29 to 5. That leaves 17 to the title above, which starts
    // at 22, and 8 to the texts below, which end at -37.
    r.ProgressSlider = Screen::ProgressSlider(face, {.name = "ProgressSlider",
                                                     .position = {0.0f, -12.0f},
                                                     .size = {360.0f, 34.0f},
                                                     .fillColor = Palette::GREEN});
    // 160 wide around -110, this text spans -190 to -30, and its twin spans 30 to 190, so long
    // numbers have a gap of 60 between them. Aligning one left and the other right keeps the outer
    // edges fixed as digits are added.
    r.TxtProgress = Screen::Bordered(face, {.name = "TxtProgress",
                                            .position = {-110.0f, -62.0f},
                                            .size = {160.0f, 50.0f},
                                            .text = "0",
                                            .fontSize = 40.0f,
                                            .align = Platform::TextAlign::Left});
    r.TxtTier = Screen::Bordered(face, {.name = "TxtTier",
                                        .position = {110.0f, -62.0f},
                                        .size = {160.0f, 50.0f},
                                        .text = "0",
                                        .fontSize = 40.0f,
                                        .color = Palette::ORANGE,
                                        .align = Platform::TextAlign::Right});
    return r;
}

void BuildCasinoRoyaleButtonView(SceneObject& root) {
    // The parts come first because the view gets its references straight after it is added; until
    // then its pointers have nothing to refer to.
    auto r = BuildButton(root, "BtnCasinoRoyale", "CASINO ROYALE", CASINO_ROYALE);
    root.AddBehaviour<PlayAreaMenuCasinoRoyaleButtonView>()->SetSceneReferences(r);
}

void BuildWorldTourButtonView(SceneObject& root) {
    auto r = BuildButton(root, "BtnWorldTour", "WORLD TOUR", WORLD_TOUR);
    root.AddBehaviour<PlayAreaMenuWorldTourButtonView>()->SetSceneReferences(r);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate PlayAreaMenuCasinoRoyaleButtonView::TEMPLATE{
    "PlayAreaMenuCasinoRoyaleButtonView", &BuildCasinoRoyaleButtonView};
const Tessaly::Mvc::KViewTemplate PlayAreaMenuWorldTourButtonView::TEMPLATE{"PlayAreaMenuWorldTourButtonView",
                                                                            &BuildWorldTourButtonView};

}  // namespace Tessaly::Swishvale::Lobby
