/*
 * Builds the scene tree of the card tuning editor and hands its widgets to the behaviours that run
 * it. BuildCardConfigMenuView lays out the background, header, button grid and the two general
 * buttons, and calls BuildInfoUI for the panel with its twelve hidden property rows. The row
 * templates share two control lines, one for a duration and one for a value, and connect the
 * widgets on them to the row's behaviour. Both builders collect references while they create
 * widgets and call SetSceneReferences last, so a behaviour gets a filled set.
 */
#include <array>
#include <string>

#include "cards/presentation/config/CardConfigMenuInfoPropertyUI.h"
#include "cards/presentation/config/CardConfigMenuInfoUI.h"
#include "cards/presentation/config/CardConfigMenuSelectionUI.h"
#include "cards/presentation/config/CardConfigMenuView.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// The card tuning editor on a 1920 x 1080 canvas, between the lobby's two bars: the twelve card
// buttons in two rows at the left with Reset All and Exit under them, and the card's panel at the
// right (its id and count, the card's row of sliders, Save, Reset, Add and Remove).
namespace Tessaly::Swishvale::Cards {
namespace {

using Platform::SceneObject;
using Platform::Vec2;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;
using BorderedText = Components::UI::BorderedTextUIComponent;

// Six cells with five gaps take 6 * 140 + 5 * 12 = 900, the exact width of SelectionUIContainer,
// and two rows take 2 * 190 + 12 = 392 of its 400 height. A bigger cell, gap or column count needs
// a bigger container.
constexpr Vec2 CELL{140.0f, 190.0f};
constexpr Vec2 SPACING{12.0f, 12.0f};
constexpr int COLUMNS = 6;
constexpr Vec2 PANEL_SIZE{860.0f, 680.0f};
constexpr Vec2 SLIDER_SIZE{400.0f, 44.0f};
// Heights of the two lines of a row. The upper one holds the duration, or the value in a row that
// has no duration.
constexpr float DURATION_Y = 70.0f;
constexpr float VALUE_Y = -50.0f;

// Where one control line goes: the row object its widgets become children of, and the height they
// share. The helpers dereference `row` without a test, so it must be set.
struct Control {
    SceneObject* row = nullptr;
    float y = 0.0f;
};

// The caption at the left of a control line and the value text at its right.
BorderedText* Line(const Control& at, const std::string& name, const std::string& caption) {
    // The caption's text is fixed, so its pointer is dropped; the value text is created without a
    // text and returned for the row's behaviour. Measured from their centres, the caption covers
    // -400 to -180, the slider -180 to 220 and the value 240 to 380, so a wider slider would run
    // into its neighbours.
    Screen::Bordered(*at.row, {.name = "Lbl" + name,
                               .position = {-290.0f, at.y},
                               .size = {220.0f, 50.0f},
                               .text = caption,
                               .fontSize = 26.0f,
                               .color = Palette::MIST});
    return Screen::Bordered(
        *at.row,
        {.name = "Txt" + name, .position = {310.0f, at.y}, .size = {140.0f, 50.0f}, .fontSize = 34.0f});
}

Platform::Slider* LineSlider(const Control& at, const std::string& name, float min, float max) {
    return Screen::Slider(*at.row, {.name = "Slider" + name,
                                    .position = {20.0f, at.y},
                                    .size = SLIDER_SIZE,
                                    .minValue = min,
                                    .maxValue = max});
}

// Creates a row that fills the container and is already inactive when its behaviour is attached.
// The callers add the controls and references afterwards, and none of them activates the row.
template <typename TRow>
TRow* Row(SceneObject& rows, const char* name) {
    SceneObject& row = Screen::Fill(rows, name);
    row.SetActive(false);
    return row.AddBehaviour<TRow>();
}

template <typename TRow>
void WithDuration(TRow* row) {
    const Control at{&row->Object(), DURATION_Y};
    // The slider is made in its own statement because C++ does not fix the order in which
    // arguments are evaluated; this way it is created before the caption and the value text.
    Platform::Slider* slider = LineSlider(at, "Duration", TRow::DURATION_MIN, TRow::DURATION_MAX);
    row->SetDurationReferences(slider, Line(at, "Duration", "DURATION"));
}

// A row with a slider over one value; `caption` names the value.
template <typename TRow>
ICardConfigMenuInfoPropertyUI* ValueRow(SceneObject& rows, const char* name, bool duration, const char* value,
                                        const char* caption, float min, float max) {
    TRow* row = Row<TRow>(rows, name);
    // This is a run-time test, so WithDuration is compiled for each row type used here. Even a
    // type passed with `duration` false must have DURATION_MIN, DURATION_MAX and
    // SetDurationReferences.
    if (duration) WithDuration(row);
    // SlowMo has a duration, so its value line sits at -50; CleanShot has none, so its value moves
    // up to 70 and leaves no gap above it.
    const Control at{&row->Object(), duration ? VALUE_Y : DURATION_Y};
    Platform::Slider* slider = LineSlider(at, value, min, max);
    // The row gets the same limits as the slider, so both work with one range; changing a range
    // means changing just the arguments of ValueRow.
    row->SetValueReferences(slider, Line(at, value, caption), min, max);
    return row;
}

template <typename TRow>
ICardConfigMenuInfoPropertyUI* BallScoreRow(SceneObject& rows, const char* name) {
    TRow* row = Row<TRow>(rows, name);
    WithDuration(row);
    const Control at{&row->Object(), VALUE_Y};
    // The caption is built here and not through Line, which would also add a value text; the
    // dropdown stands in the slider's place and no text is created beside it.
    Screen::Bordered(*at.row, {.name = "LblBallScoreValue",
                               .position = {-290.0f, at.y},
                               .size = {220.0f, 50.0f},
                               .text = "BALL SCORE",
                               .fontSize = 26.0f,
                               .color = Palette::MIST});
    row->SetBallScoreReferences(Screen::Dropdown(
        *at.row, {.name = "DropdownBallScoreValue", .position = {20.0f, at.y}, .size = {400.0f, 60.0f}}));
    return row;
}

template <typename TRow>
ICardConfigMenuInfoPropertyUI* DurationRow(SceneObject& rows, const char* name) {
    TRow* row = Row<TRow>(rows, name);
    WithDuration(row);
    return row;
}

// The callers put the buttons 200 apart with a width of 190, which leaves gaps of 10. From -395 to
// 395 they fit the panel's half width of 430.
UI::Controls::KButton* PanelButton(SceneObject& parent, const char* name, const char* text, float x,
                                   Platform::Color color) {
    return Screen::Button(parent, {.name = name,
                                   .position = {x, -260.0f},
                                   .size = {190.0f, 76.0f},
                                   .color = color,
                                   .text = text,
                                   .textColor = Palette::NIGHT});
}

CardConfigMenuInfoUI* BuildInfoUI(SceneObject& parent) {
    // Centred at 480 and 860 wide, the panel covers 50 to 910, clear of the button grid, which
    // ends at -20.
    SceneObject& panel = Screen::Box(parent, {.name = "CardConfigMenuInfoUI",
                                              .position = {480.0f, 0.0f},
                                              .size = PANEL_SIZE,
                                              .color = Palette::PANEL})
                             ->Object();
    CardConfigMenuInfoUI::SceneReferences r;
    r.TxtCardId = Screen::Bordered(panel, {.name = "TxtCardId",
                                           .position = {0.0f, 280.0f},
                                           .size = {800.0f, 80.0f},
                                           .fontSize = 60.0f,
                                           .color = Palette::ORANGE});
    Screen::Bordered(panel, {.name = "LblCardAmount",
                             .position = {-60.0f, 200.0f},
                             .size = {200.0f, 50.0f},
                             .text = "OWNED",
                             .fontSize = 30.0f,
                             .color = Palette::MIST});
    r.TxtCardAmount = Screen::Bordered(
        panel,
        {.name = "TxtCardAmount", .position = {80.0f, 200.0f}, .size = {120.0f, 50.0f}, .fontSize = 40.0f});
    // The rows all fill this one container, so two active at once would lie over each other.
    SceneObject& rows =
        Screen::Rect(panel,
                     {.name = "PropertyUIContainer", .position = {0.0f, 0.0f}, .size = {800.0f, 260.0f}})
            ->Object();
    // A braced list is evaluated left to right, so the rows become children in the order written.
    // Control names repeat between rows (SlowMo and Pistons both have a SliderExtraSpawnDuration),
    // so a name is unique only inside its row. DrDiet's rim scale ends at 1, where XLarge's
    // begins: one row can only shrink the rim and the other only enlarge it.
    r.PropertyUIs = {
        ValueRow<CardConfigMenuInfoCleanShotPropertyUI>(rows, "CleanShotPropertyUI", false, "IncreaseValue",
                                                        "INCREASE", 0.0f, 10.0f),
        ValueRow<CardConfigMenuInfoSlowMoPropertyUI>(rows, "SlowMoPropertyUI", true, "ExtraSpawnDuration",
                                                     "EXTRA SPAWN", 0.0f, 5.0f),
        ValueRow<CardConfigMenuInfoMultiplier2xPropertyUI>(rows, "Multiplier2xPropertyUI", true,
                                                           "ExtraMultiplierValue", "MULTIPLIER", 0.0f, 10.0f),
        ValueRow<CardConfigMenuInfoPistonsPropertyUI>(rows, "PistonsPropertyUI", true, "ExtraSpawnDuration",
                                                      "EXTRA SPAWN", -1.0f, 0.0f),
        ValueRow<CardConfigMenuInfoGravityPropertyUI>(rows, "GravityPropertyUI", true,
                                                      "ExtraGravityScaleYValue", "GRAVITY Y", 0.0f, 10.0f),
        BallScoreRow<CardConfigMenuInfoLocked3PtsPropertyUI>(rows, "Locked3PtsPropertyUI"),
        ValueRow<CardConfigMenuInfoClutchPlus10PropertyUI>(rows, "ClutchPlus10PropertyUI", false, "Value",
                                                           "VALUE", 0.0f, 30.0f),
        BallScoreRow<CardConfigMenuInfoFreeZonePropertyUI>(rows, "FreeZonePropertyUI"),
        ValueRow<CardConfigMenuInfoDrDietPropertyUI>(rows, "DrDietPropertyUI", true, "RimScale", "RIM SCALE",
                                                     0.0f, 1.0f),
        ValueRow<CardConfigMenuInfoXLargePropertyUI>(rows, "XLargePropertyUI", true, "RimScale", "RIM SCALE",
                                                     1.0f, 2.0f),
        DurationRow<CardConfigMenuInfoBlindTestPropertyUI>(rows, "BlindTestPropertyUI"),
        DurationRow<CardConfigMenuInfoMagnetPropertyUI>(rows, "MagnetPropertyUI"),
    };
    r.BtnSave = PanelButton(panel, "BtnSave", "SAVE", -300.0f, Palette::ORANGE);
    r.BtnReset = PanelButton(panel, "BtnReset", "RESET", -100.0f, Palette::MIST);
    r.BtnAdd = PanelButton(panel, "BtnAdd", "ADD", 100.0f, Palette::GREEN);
    r.BtnRemove = PanelButton(panel, "BtnRemove", "REMOVE", 300.0f, Palette::MIST);
    // Attached after the children exist, so the references set next point to finished widgets.
    auto* info = panel.AddBehaviour<CardConfigMenuInfoUI>();
    info->SetSceneReferences(r);
    return info;
}

void BuildCardConfigMenuView(SceneObject& root) {
    Platform::RectTransform::Of(root).Stretch();
    Screen::Cover(root, {.name = "Background", .color = Palette::NIGHT});
    CardConfigMenuView::SceneReferences r;
    Screen::Bordered(root, {.name = "TxtHeader",
                            .position = {-470.0f, 300.0f},
                            .size = {900.0f, 70.0f},
                            .text = "CARD TUNING",
                            .fontSize = 54.0f,
                            .color = Palette::ORANGE});
    SceneObject& buttons =
        Screen::Rect(root,
                     {.name = "SelectionUIContainer", .position = {-470.0f, 50.0f}, .size = {900.0f, 400.0f}})
            ->Object();
    auto* layout = buttons.AddBehaviour<Platform::GridLayoutGroup>();
    layout->SetCellSize(CELL);
    layout->SetSpacing(SPACING);
    layout->SetConstraint(Platform::GridLayoutGroup::Constraint::FixedColumnCount, COLUMNS);
    layout->SetChildAlignment(Platform::Alignment::MiddleCenter);
    r.SelectionUIContainer = &buttons;
    // The grid stays empty here; the view receives the container and the name of the button
    // template in place of finished buttons. Registration comes with each build of the view,
    // before the name is handed over.
    CardConfigMenuSelectionUI::RegisterTemplate();
    r.CardConfigSelectionUIPrefab = CardConfigMenuSelectionUI::TEMPLATE_NAME;
    r.BtnResetAll = Screen::Button(root, {.name = "BtnResetAll",
                                          .position = {-630.0f, -250.0f},
                                          .size = {280.0f, 90.0f},
                                          .color = Palette::MIST,
                                          .text = "RESET ALL",
                                          .textColor = Palette::NIGHT});
    // No colour is given, so this button keeps the builder's default, unlike Reset All. The two
    // stand at -630 and -310, centred under the grid's middle at -470.
    r.BtnExit = Screen::Button(root, {.name = "BtnExit",
                                      .position = {-310.0f, -250.0f},
                                      .size = {280.0f, 90.0f},
                                      .text = "EXIT",
                                      .textColor = Palette::NIGHT});
    // The panel must be built before the view's references are set below, since its behaviour is
    // one of them.
    r.CardConfigMenuInfoUI = BuildInfoUI(root);
    root.AddBehaviour<CardConfigMenuView>()->SetSceneReferences(r);
}

}  // namespace

// The builder has internal linkage, so other code reaches it only through this function pointer;
// its signature has to stay as the template expects it.
const Tessaly::Mvc::KViewTemplate CardConfigMenuView::TEMPLATE{"CardConfigMenuView",
                                                               &BuildCardConfigMenuView};

}  // namespace Tessaly::Swishvale::Cards
