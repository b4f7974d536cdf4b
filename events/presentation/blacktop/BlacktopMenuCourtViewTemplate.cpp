/*
 * Builds the object tree of a court card and connects it to its view classes.
 * BuildBlacktopCourtView sizes the root, lays down the pictures and the recolourable art, then
 * calls one builder per state. Each of those makes a hidden area, adds the state view's behaviour
 * to it and stores the pointer in a shared SceneReferences record. That record is handed to the
 * card's view last, once it is full. TEMPLATE pairs the builder with the name the card is known
 * by.
 */
#include <cmath>
#include <string>

#include "events/presentation/blacktop/BlacktopMenuCourtStateViews.h"
#include "events/presentation/blacktop/BlacktopMenuCourtView.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextGradient.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// A Blacktop court card, 440 x 720, pivoted on its left edge so the list's snap lines its left
// side up: the court's picture in its frame at the top, the name on its plate, and below them
// the one state view the card shows. The frame's trims and the name are the white art the
// locked look darkens; the pictures and the state views keep their colours.
namespace Tessaly::Swishvale::Events {
namespace {

using Platform::SceneObject;
using Platform::Vec2;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;
using View = BlacktopMenuCourtView;

constexpr Vec2 CARD{440.0f, 720.0f};
// The area fits between the name plate and the foot trim. Centred at -160 with a height of 380 it
// spans -350 to 30; the plate's lower edge is at 50 and the trim's upper edge at -350, so a taller
// area would run into the trim.
constexpr Vec2 STATE_AREA{400.0f, 380.0f};
constexpr Vec2 STATE_PLACE{0.0f, -160.0f};
constexpr Platform::Color ASPHALT = Platform::Color::FromBytes(34, 38, 54);
constexpr Platform::Color GEM = Platform::Color::FromBytes(79, 214, 248);
constexpr Platform::Color DISABLED = Platform::Color::FromBytes(92, 98, 118);
// The name's shading while locked: pale lilac at the top to the lock's violet at the foot.
constexpr Platform::Color LOCKED_TOP = Platform::Color::FromBytes(150, 140, 200);
// The same colour as the view's LOCKED_COLOR: 40, 23, 121 is #281779. Change both together, or the
// name's foot no longer matches the darkened trims.
constexpr Platform::Color LOCKED_FOOT = Platform::Color::FromBytes(40, 23, 121);
// Both the angle and the opacity of the dots are divided by this count, so another number still
// gives a full, even ring.
constexpr int SPINNER_DOTS = 8;

// Shortens the many text calls below. Fixed captions ignore the returned pointer; texts that a
// state view fills in later keep it in their references.
Platform::Text* Text(SceneObject& parent, const char* name, Vec2 position, Vec2 size, float fontSize,
                     Platform::Color color = Palette::CREAM, const char* text = "") {
    return Screen::TextIn(parent, {.name = name,
                                   .position = position,
                                   .size = size,
                                   .text = text,
                                   .fontSize = fontSize,
                                   .color = color});
}

// A state view's area under the picture, hidden until the card shows it.
SceneObject& StateArea(SceneObject& root, const char* name) {
    // All six areas share one place and size and therefore overlap, which works because the card
    // shows at most one at a time.
    SceneObject& area =
        Screen::Rect(root, {.name = name, .position = STATE_PLACE, .size = STATE_AREA})->Object();
    area.SetActive(false);
    return area;
}

// A button with its normal look and, over it, its disabled look.
UI::Controls::KButton* LookedButton(SceneObject& parent, const char* name, Vec2 position, Vec2 size,
                                    Platform::Color color, const char* label) {
    UI::Controls::KButton* button = Screen::Button(parent, {.name = name,
                                                            .position = position,
                                                            .size = size,
                                                            .color = color,
                                                            .text = label,
                                                            .textColor = Palette::NIGHT});
    // An empty container for the normal look, since the visible face and label belong to the
    // button itself. It gives SetContainers an object to pair with the disabled look.
    SceneObject& normal = Screen::Fill(button->Object(), "Normal");
    // As large as the button, so that when active it covers the normal face and its label
    // completely; that is why the label is written a second time on it.
    Platform::Image* disable =
        Screen::Box(button->Object(), {.name = "Disable", .size = size, .color = DISABLED});
    Text(disable->Object(), "Label", {0.0f, 0.0f}, size, 44.0f, Palette::MIST, label);
    // Starts inactive so that a new button shows its normal look.
    disable->Object().SetActive(false);
    button->SetContainers(&normal, &disable->Object());
    button->SetHasDisable(true);
    return button;
}

// The crowns and gems a court pays, as icon and figure.
struct RewardTexts {
    Platform::Text* XpWin = nullptr;
    Platform::Text* XpLose = nullptr;
    Platform::Text* Crown = nullptr;
    Platform::Text* Gem = nullptr;
};
// Lays the block out around y and returns only the four figures, as the captions and icons never
// change. With y at 70 the captions sit at 110, the XP figures at 74 and the crown and gem row at
// 14. The Available and Locked areas share it, so a change here moves both.
RewardTexts Rewards(SceneObject& area, float y) {
    RewardTexts texts;
    Text(area, "LblXpWin", {-100.0f, y + 40.0f}, {180.0f, 34.0f}, 26.0f, Palette::HINT, "XP WIN");
    texts.XpWin = Text(area, "TxtRewardXpWin", {-100.0f, y + 4.0f}, {180.0f, 44.0f}, 38.0f);
    Text(area, "LblXpLose", {100.0f, y + 40.0f}, {180.0f, 34.0f}, 26.0f, Palette::HINT, "XP LOSE");
    texts.XpLose = Text(area, "TxtRewardXpLose", {100.0f, y + 4.0f}, {180.0f, 44.0f}, 38.0f);
    Screen::Disc(area, {.name = "ImgCrown",
                        .position = {-150.0f, y - 56.0f},
                        .radius = 20.0f,
                        .color = Palette::COURT_GOLD});
    texts.Crown =
        Text(area, "TxtRewardCrown", {-80.0f, y - 56.0f}, {100.0f, 44.0f}, 38.0f, Palette::COURT_GOLD);
    Screen::Disc(area, {.name = "ImgGem", .position = {40.0f, y - 56.0f}, .radius = 20.0f, .color = GEM});
    texts.Gem = Text(area, "TxtRewardGem", {115.0f, y - 56.0f}, {110.0f, 44.0f}, 38.0f, GEM);
    return texts;
}

// Count and caption are aligned towards each other: the count's right edge is at -50 + 85 = 35 and
// the caption's left edge at 110 - 65 = 45. The gap stays 10 whatever the number of digits,
// because the number grows to the left, towards the green dot.
Components::UI::BorderedTextUIComponent* OnlineCount(SceneObject& area) {
    Screen::Disc(
        area, {.name = "ImgOnline", .position = {-165.0f, 160.0f}, .radius = 10.0f, .color = Palette::GREEN});
    Screen::TextIn(area, {.name = "LblOnline",
                          .position = {110.0f, 160.0f},
                          .size = {130.0f, 34.0f},
                          .text = "ONLINE",
                          .fontSize = 26.0f,
                          .color = Palette::HINT,
                          .align = Platform::TextAlign::Left});
    return Screen::Bordered(area, {.name = "TxtOnlinePeopleCount",
                                   .position = {-50.0f, 160.0f},
                                   .size = {170.0f, 40.0f},
                                   .text = "0",
                                   .fontSize = 34.0f,
                                   .color = Palette::GREEN,
                                   .align = Platform::TextAlign::Right});
}

void Available(SceneObject& root, View::SceneReferences& r) {
    SceneObject& area = StateArea(root, "AvailableUI");
    BlacktopMenuCourt_AvailableUI::SceneReferences s;
    s.TxtOnlinePeopleCount = OnlineCount(area);
    // At 70 the block's top caption ends at 127, just under the online row, whose lower edge is at
    // 140.
    const RewardTexts rewards = Rewards(area, 70.0f);
    s.TxtRewardXpWin = rewards.XpWin;
    s.TxtRewardXpLose = rewards.XpLose;
    s.TxtRewardCrown = rewards.Crown;
    s.TxtRewardGem = rewards.Gem;
    // The only button here built with a disabled look; the others use a plain Screen::Button.
    s.BtnEnter = LookedButton(area, "BtnEnter", {0.0f, -130.0f}, {300.0f, 96.0f}, Palette::ORANGE, "ENTER");
    r.AvailableUI = area.AddBehaviour<BlacktopMenuCourt_AvailableUI>();
    r.AvailableUI->SetSceneReferences(s);
}

void Active(SceneObject& root, View::SceneReferences& r) {
    SceneObject& area = StateArea(root, "ActiveUI");
    BlacktopMenuCourt_ActiveUI::SceneReferences s;
    s.TxtOnlinePeopleCount = OnlineCount(area);
    // Spans -185 to -35 across, which leaves the rank texts, starting at -30 or further right,
    // clear of it. The Completed area repeats this arrangement, so the two are best kept in step.
    s.ImgCharacter = Screen::Box(area, {.name = "ImgCharacter",
                                        .position = {-110.0f, 40.0f},
                                        .size = {150.0f, 150.0f},
                                        .color = Palette::NIGHT_LIGHT});
    Text(area, "LblRank", {80.0f, 90.0f}, {200.0f, 34.0f}, 26.0f, Palette::HINT, "YOUR RANK");
    s.TxtRank = Text(area, "TxtRank", {80.0f, 40.0f}, {200.0f, 70.0f}, 64.0f, Palette::COURT_GOLD);
    // Created without a caption of its own; the view receives the pointer and an end time through
    // its data.
    s.TxtTimeLeft = Text(area, "TxtTimeLeft", {80.0f, -15.0f}, {220.0f, 40.0f}, 32.0f, Palette::MIST);
    s.BtnReady = Screen::Button(area, {.name = "BtnReady",
                                       .position = {0.0f, -130.0f},
                                       .size = {300.0f, 96.0f},
                                       .color = Palette::GREEN,
                                       .text = "READY"});
    r.ActiveUI = area.AddBehaviour<BlacktopMenuCourt_ActiveUI>();
    r.ActiveUI->SetSceneReferences(s);
}

void Waiting(SceneObject& root, View::SceneReferences& r) {
    SceneObject& area = StateArea(root, "WaitingUI");
    Text(area, "LblWaiting", {0.0f, 60.0f}, {380.0f, 100.0f}, 34.0f, Palette::MIST,
         "ANOTHER COURT\nIS RUNNING");
    SceneObject& dots =
        Screen::Rect(area, {.name = "ImgWaiting", .position = {0.0f, -80.0f}, .size = {90.0f, 90.0f}})
            ->Object();
    // Places the dots on a circle of radius 32 around the centre of their parent. Dot 0 lies at
    // (32, 0) and dot 2, a quarter turn on, at about (0, 32). With a dot radius of 7 the ring
    // reaches 39, inside the parent's half width of 45.
    for (int dot = 0; dot < SPINNER_DOTS; ++dot) {
        const float angle = 6.2831853f * static_cast<float>(dot) / SPINNER_DOTS;
        Screen::Disc(dots, {.name = "ImgDot" + std::to_string(dot),
                            .position = {32.0f * std::cos(angle), 32.0f * std::sin(angle)},
                            .radius = 7.0f,
                            .color = Palette::CREAM.WithAlpha(0.3f + 0.7f * dot / SPINNER_DOTS)});
    }
    // Nothing in this area changes with the data, so this view is given no references.
    r.WaitingUI = area.AddBehaviour<BlacktopMenuCourt_WaitingUI>();
}

void Completed(SceneObject& root, View::SceneReferences& r) {
    SceneObject& area = StateArea(root, "CompletedUI");
    BlacktopMenuCourt_CompletedUI::SceneReferences s;
    // Takes the height the Active area uses for its online count, which a finished court does not
    // show.
    Text(area, "LblCompleted", {0.0f, 160.0f}, {380.0f, 40.0f}, 32.0f, Palette::GREEN, "COMPLETED");
    s.ImgCharacter = Screen::Box(area, {.name = "ImgCharacter",
                                        .position = {-110.0f, 40.0f},
                                        .size = {150.0f, 150.0f},
                                        .color = Palette::NIGHT_LIGHT});
    Text(area, "LblRank", {80.0f, 90.0f}, {200.0f, 34.0f}, 26.0f, Palette::HINT, "FINAL RANK");
    s.TxtRank = Text(area, "TxtRank", {80.0f, 40.0f}, {200.0f, 70.0f}, 64.0f, Palette::COURT_GOLD);
    s.TxtTimeLeft = Text(area, "TxtTimeLeft", {80.0f, -15.0f}, {220.0f, 40.0f}, 32.0f, Palette::MIST);
    s.BtnView = Screen::Button(area, {.name = "BtnView",
                                      .position = {0.0f, -130.0f},
                                      .size = {300.0f, 96.0f},
                                      .color = Palette::MIST,
                                      .text = "VIEW",
                                      .textColor = Palette::NIGHT});
    r.CompletedUI = area.AddBehaviour<BlacktopMenuCourt_CompletedUI>();
    r.CompletedUI->SetSceneReferences(s);
}

void Processing(SceneObject& root, View::SceneReferences& r) {
    SceneObject& area = StateArea(root, "ProcessingUI");
    Text(area, "LblProcessing", {0.0f, 60.0f}, {380.0f, 100.0f}, 34.0f, Palette::MIST,
         "RESULTS ARE\nBEING COUNTED");
    Text(area, "LblTimeLeft", {0.0f, -40.0f}, {380.0f, 34.0f}, 26.0f, Palette::HINT, "NEXT TOURNAMENT IN");
    Platform::Text* time = Text(area, "TxtTimeLeft", {0.0f, -90.0f}, {380.0f, 50.0f}, 42.0f, Palette::ORANGE);
    r.ProcessingUI = area.AddBehaviour<BlacktopMenuCourt_ProcessingUI>();
    // This view needs a single text, so it takes the pointer directly instead of a record.
    r.ProcessingUI->SetSceneReferences(time);
}

void Locked(SceneObject& root, View::SceneReferences& r) {
    SceneObject& area = StateArea(root, "LockedUI");
    BlacktopMenuCourt_LockedUI::SceneReferences s;
    // Set 40 higher than in the Available area: there is no online row above it, and the button
    // below is taller, with its upper edge at -50.
    const RewardTexts rewards = Rewards(area, 110.0f);
    s.TxtRewardXpWin = rewards.XpWin;
    s.TxtRewardXpLose = rewards.XpLose;
    s.TxtRewardCrown = rewards.Crown;
    s.TxtRewardGem = rewards.Gem;
    // Has no label in its description; its wording is TxtUnlockInfo, which the view gets as a
    // reference.
    s.BtnLocked = Screen::Button(area, {.name = "BtnLocked",
                                        .position = {0.0f, -110.0f},
                                        .size = {340.0f, 120.0f},
                                        .color = Palette::NIGHT_LIGHT});
    SceneObject& button = s.BtnLocked->Object();
    // The shackle spans 3 to 33 in height and the padlock body -32 to 12, so they overlap by 9 and
    // read as one icon. Both are children of the button and move with it.
    Screen::Box(
        button,
        {.name = "ImgShackle", .position = {-140.0f, 18.0f}, .size = {36.0f, 30.0f}, .color = Palette::MIST});
    Screen::Box(button, {.name = "ImgPadlock",
                         .position = {-140.0f, -10.0f},
                         .size = {56.0f, 44.0f},
                         .color = Palette::MIST});
    // Starts at 30 - 125 = -95, to the right of the padlock's edge at -112, so a long text does
    // not run under the icon.
    s.TxtUnlockInfo = Text(button, "TxtUnlockInfo", {30.0f, 0.0f}, {250.0f, 100.0f}, 32.0f, Palette::MIST);
    r.LockedUI = area.AddBehaviour<BlacktopMenuCourt_LockedUI>();
    r.LockedUI->SetSceneReferences(s);
}

void BuildBlacktopCourtView(SceneObject& root) {
    Platform::RectTransform& card = Platform::RectTransform::Of(root);
    card.SetSizeDelta(CARD);
    card.SetPivot({0.0f, 0.5f});
    // Collects pointers from every builder below. It is a local, and the view keeps its own copy.
    View::SceneReferences r;

    Screen::Box(root, {.name = "ImgBackground", .size = CARD, .color = ASPHALT});
    // Made before the court picture and 16 larger in each direction, so it leaves a border of 8
    // around it.
    r.ImgCourtMask = Screen::Box(root, {.name = "ImgCourtMask",
                                        .position = {0.0f, 230.0f},
                                        .size = {416.0f, 216.0f},
                                        .color = Palette::NIGHT});
    // A court without an environment keeps this plain box, because OnShow then sets no picture.
    r.ImgCourt = Screen::Box(root, {.name = "ImgCourt",
                                    .position = {0.0f, 230.0f},
                                    .size = {400.0f, 200.0f},
                                    .color = Palette::COURT_FLOOR});

    // The view recolours whatever images lie under this object. The background, the pictures and
    // the state areas are attached to the root instead, which is what keeps the locked tint off
    // them; a new trim that should darken belongs in here.
    SceneObject& content = Screen::Fill(root, "ContentContainer");
    r.ContentContainer = &content;
    Screen::Box(
        content,
        {.name = "ImgTrimTop", .position = {0.0f, 354.0f}, .size = {440.0f, 8.0f}, .color = Palette::CREAM});
    Screen::Box(content, {.name = "ImgTrimFoot",
                          .position = {0.0f, -354.0f},
                          .size = {440.0f, 8.0f},
                          .color = Palette::CREAM});
    Screen::Box(
        content,
        {.name = "ImgNamePlate", .position = {0.0f, 52.0f}, .size = {400.0f, 4.0f}, .color = Palette::CREAM});
    r.TxtCourtName = Text(content, "TxtCourtName", {0.0f, 85.0f}, {420.0f, 56.0f}, 44.0f);
    // The gradient sits on the text's own object, inside the container, where
    // RefreshCourtContainerColors finds it and turns it on only while the court is locked.
    r.TxtCourtName->Object().AddBehaviour<Platform::TextGradient>()->SetColors(LOCKED_TOP, LOCKED_FOOT);

    Available(root, r);
    Active(root, r);
    Waiting(root, r);
    Completed(root, r);
    Processing(root, r);
    Locked(root, r);
    // Must stay after the six builders: SetSceneReferences copies the record, so a pointer stored
    // in r later would not reach the view.
    root.AddBehaviour<View>()->SetSceneReferences(r);
}

}  // namespace

// The builder is local to this source file, so code elsewhere reaches it only through this object.
// The name differs from that of the class, and a lookup by name has to use the string given here.
const Tessaly::Mvc::KViewTemplate BlacktopMenuCourtView::TEMPLATE{"BlacktopCourtView",
                                                                  &BuildBlacktopCourtView};

}  // namespace Tessaly::Swishvale::Events
