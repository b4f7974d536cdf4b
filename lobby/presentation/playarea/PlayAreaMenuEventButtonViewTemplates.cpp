/*
 * Builds the scene objects of the King's Cup and GOAT buttons. One function template makes the
 * layout for both, and the two view templates call it with their own view class, object name,
 * title and colour.
 */
#include "lobby/presentation/playarea/PlayAreaMenuEventButtonView.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// The two timed events' buttons of the play area, 440 x 150 each: the event's name along the
// top and the player's placement large under it. King's Cup is violet, GOAT teal.
namespace Tessaly::Swishvale::Lobby {
namespace {

using Platform::Color;
using Platform::SceneObject;
using Platform::Vec2;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

// Half of the height is 75. From the centre, the title spans 17 to 67 and the placement -60 to 16,
// so a larger font or box needs this height or the offsets changed with it.
constexpr Vec2 BUTTON_SIZE{440.0f, 150.0f};
constexpr Color KINGS_CUP = Color::FromBytes(120, 38, 150);
constexpr Color GOAT = Color::FromBytes(24, 110, 120);

// TView is the concrete view class to add to the root. It has to be a type parameter because the
// behaviour is created from its type; SetSceneReferences comes from the views' shared base.
template <typename TView>
void BuildButton(SceneObject& root, const char* buttonName, const char* title, Color color) {
    Platform::RectTransform::Of(root).SetSizeDelta(BUTTON_SIZE);
    UI::Controls::KButton* button =
        Screen::Button(root, {.name = buttonName, .size = BUTTON_SIZE, .color = color});
    SceneObject& face = button->Object();
    Screen::Bordered(face, {.name = "TxtName",
                            .position = {0.0f, 42.0f},
                            .size = {400.0f, 50.0f},
                            .text = title,
                            .fontSize = 40.0f});
    // Starts empty, so no placement shows until InitContent finds a window in the model.
    auto* ranking = Screen::Bordered(face, {.name = "TxtRanking",
                                            .position = {0.0f, -22.0f},
                                            .size = {400.0f, 76.0f},
                                            .text = "",
                                            .fontSize = 64.0f,
                                            .color = Palette::COURT_GOLD});
    root.AddBehaviour<TView>()->SetSceneReferences(button, ranking);
}

}  // namespace

// The lambda captures nothing, so the template relies on no state beyond the constants above and
// can build any number of buttons.
const Tessaly::Mvc::KViewTemplate PlayAreaMenuKingsCupButtonView::TEMPLATE{
    "PlayAreaMenuKingsCupButtonView", [](SceneObject& root) {
        BuildButton<PlayAreaMenuKingsCupButtonView>(root, "BtnKingsCup", "KING'S CUP", KINGS_CUP);
    }};
const Tessaly::Mvc::KViewTemplate PlayAreaMenuGOATButtonView::TEMPLATE{
    "PlayAreaMenuGOATButtonView",
    [](SceneObject& root) { BuildButton<PlayAreaMenuGOATButtonView>(root, "BtnGOAT", "GOAT", GOAT); }};

}  // namespace Tessaly::Swishvale::Lobby
