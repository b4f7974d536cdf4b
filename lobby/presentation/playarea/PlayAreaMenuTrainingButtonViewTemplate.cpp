/*
 * Builds the training button's small object tree: it sizes the root, puts one labelled button in
 * it, and attaches the view with that button wired in.
 */
#include "lobby/presentation/playarea/PlayAreaMenuTrainingButtonView.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// The training button, 420 x 130, placed by the play area's main page.
namespace Tessaly::Swishvale::Lobby {
namespace {

using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

void BuildPlayAreaMenuTrainingButtonView(Platform::SceneObject& root) {
    // The root and the button inside it share one size; change both together, or the tap area no
    // longer matches the root's rectangle.
    Platform::RectTransform::Of(root).SetSizeDelta({420.0f, 130.0f});
    UI::Controls::KButton* button = Screen::Button(
        root,
        {.name = "BtnTraining", .size = {420.0f, 130.0f}, .color = Palette::NIGHT_LIGHT, .text = "TRAINING"});
    // The view needs its button before OnAddEvents runs, because a null button is skipped there
    // and taps would go nowhere.
    root.AddBehaviour<PlayAreaMenuTrainingButtonView>()->SetSceneReferences(button);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate PlayAreaMenuTrainingButtonView::TEMPLATE{
    "PlayAreaMenuTrainingButtonView", &BuildPlayAreaMenuTrainingButtonView};

}  // namespace Tessaly::Swishvale::Lobby
