/*
 * Builds the popup's scene tree in code and connects it to the FreeTvRewardPopup behaviour. The
 * builder makes the frame and the title, then the same group twice, for gems and for gold, in the
 * same place on the panel and switched off. The pointers gathered on the way go into
 * SceneReferences, through which the popup later fills in the amounts and switches one group on.
 * TEMPLATE pairs this builder with the popup's name.
 */
#include "freetv/presentation/FreeTvRewardPopup.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/popups/PopupFrame.h"

// The Free TV reward popup on a 1000 x 720 panel: the title, then for the kind shown (gems or
// gold) what was earned beside its currency sign, and under it the "get more" plate with the
// next step's amount and the green watch button; the hide button in the top corner.
namespace Tessaly::Swishvale::FreeTV {
namespace {

using Platform::Color;
using Platform::SceneObject;
using Platform::Vec2;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;

// Size of the panel and of both groups; the title and the hide button derive their places from it,
// so a new height moves them along, while the fixed offsets inside the groups stay.
constexpr Vec2 PANEL_SIZE{1000.0f, 720.0f};
constexpr Color GEM = Color::FromBytes(64, 214, 255);
constexpr Color COIN = Color::FromBytes(255, 201, 40);

// Carries the pointers of one built group back to the builder, which copies them into
// SceneReferences; it owns none of them.
struct Group {
    SceneObject* Container = nullptr;
    FreeTvRewardPopup::BorderedText* Earned = nullptr;
    FreeTvRewardPopup::BorderedText* GetMore = nullptr;
    FreeTvRewardPopup::KButton* Watch = nullptr;
};

// The kind is worked into the object names: "Gem" gives GemContainer, TxtEarnedGemAmount,
// TxtGetMoreGemAmount and BtnGemWatchAd. The sign colour tints both icons of the group.
Group BuildGroup(SceneObject& panel, const char* kind, Color sign) {
    Group g;
    g.Container =
        &Screen::Rect(panel, {.name = std::string(kind) + "Container", .size = PANEL_SIZE})->Object();
    SceneObject& group = *g.Container;
    Screen::Bordered(group, {.name = "TxtYouEarned",
                             .position = {0.0f, 170.0f},
                             .size = {800.0f, 60.0f},
                             .text = "YOU EARNED",
                             .fontSize = 44.0f,
                             .color = Palette::MIST});
    // Turned by 45 degrees, the square reads as a diamond; it then reaches about 64 to each side
    // of its centre instead of 45.
    Screen::Box(group, {.name = "ImgIcon",
                        .position = {-120.0f, 80.0f},
                        .size = {90.0f, 90.0f},
                        .color = sign,
                        .rotation = 45.0f});
    // Made without text, as InitContent writes the number. Left alignment keeps its start beside
    // the icon whatever the number of digits.
    g.Earned = Screen::Bordered(group, {.name = std::string("TxtEarned") + kind + "Amount",
                                        .position = {60.0f, 80.0f},
                                        .size = {300.0f, 110.0f},
                                        .fontSize = 100.0f,
                                        .align = Platform::TextAlign::Left});
    // What follows is a child of this plate, so its positions count from the plate: the watch
    // button at y -10 lies at -160 in the group.
    SceneObject& more = Screen::Box(group, {.name = "GetMoreContainer",
                                            .position = {0.0f, -150.0f},
                                            .size = {820.0f, 230.0f},
                                            .color = Palette::NIGHT_LIGHT})
                            ->Object();
    Screen::Bordered(more, {.name = "TxtGetMore",
                            .position = {-190.0f, 50.0f},
                            .size = {400.0f, 56.0f},
                            .text = "GET MORE",
                            .fontSize = 42.0f,
                            .color = Palette::ORANGE});
    Screen::Box(more, {.name = "ImgIcon",
                       .position = {-280.0f, -35.0f},
                       .size = {60.0f, 60.0f},
                       .color = sign,
                       .rotation = 45.0f});
    g.GetMore = Screen::Bordered(more, {.name = std::string("TxtGetMore") + kind + "Amount",
                                        .position = {-150.0f, -35.0f},
                                        .size = {200.0f, 80.0f},
                                        .fontSize = 64.0f});
    g.Watch = Screen::Button(more, {.name = std::string("Btn") + kind + "WatchAd",
                                    .position = {200.0f, -10.0f},
                                    .size = {340.0f, 130.0f},
                                    .color = Palette::GREEN,
                                    .text = "WATCH"});
    // Off from the start, so the two overlapping groups do not show before InitContent has chosen
    // one.
    group.SetActive(false);
    return g;
}

void BuildFreeTvRewardPopup(SceneObject& root) {
    const Tessaly::UI::PopupFrame::Frame frame = Tessaly::UI::PopupFrame::Build(root, PANEL_SIZE);
    SceneObject& panel = *frame.Panel;
    Screen::Bordered(panel, {.name = "TxtTitle",
                             .position = {0.0f, PANEL_SIZE.y / 2.0f - 80.0f},
                             .size = {760.0f, 90.0f},
                             .text = "FREE TV",
                             .fontSize = 76.0f,
                             .color = Palette::ORANGE});
    FreeTvRewardPopup::SceneReferences r;
    const Group gem = BuildGroup(panel, "Gem", GEM);
    const Group gold = BuildGroup(panel, "Gold", COIN);
    r.GoGemContainer = gem.Container;
    r.TxtEarnedGemAmount = gem.Earned;
    r.TxtGetMoreGemAmount = gem.GetMore;
    r.BtnGemWatchAd = gem.Watch;
    r.GoGoldContainer = gold.Container;
    r.TxtEarnedGoldAmount = gold.Earned;
    r.TxtGetMoreGoldAmount = gold.GetMore;
    r.BtnGoldWatchAd = gold.Watch;
    // Comes to (430, 290) on this panel, which keeps the 90 wide button 25 clear of the top and
    // right edges.
    r.BtnHide = Screen::Button(panel, {.name = "BtnHide",
                                       .position = {PANEL_SIZE.x / 2.0f - 70.0f, PANEL_SIZE.y / 2.0f - 70.0f},
                                       .size = {90.0f, 90.0f},
                                       .color = Palette::ALERT,
                                       .text = "X"});
    auto* popup = root.AddBehaviour<FreeTvRewardPopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    // Must be in place before the first show, as InitContent reads the groups and texts from these
    // references.
    popup->SetSceneReferences(r);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate FreeTvRewardPopup::TEMPLATE{FreeTvRewardPopup::POPUP_NAME,
                                                              &BuildFreeTvRewardPopup};

}  // namespace Tessaly::Swishvale::FreeTV
