/*
 * Builds the object tree of the premium character popup in code and gathers pointers to its
 * widgets in one SceneReferences. The frame comes first, as the other parts hang under its panel;
 * then the head, the four period columns, the foot and the bars follow. The popup behaviour is
 * added to the root at the end and receives the finished references. Texts that depend on the
 * character stay unset here, since the popup fills them when it is shown. TEMPLATE ties this build
 * function to the popup's name.
 */
#include <string>

#include "characters/presentation/CharacterFullBodyView.h"
#include "characters/presentation/CharacterInfoPopupWidgets.h"
#include "characters/presentation/CharacterPowerUpCardSynergyInfoView.h"
#include "characters/presentation/PremiumCharacterInfoPopup.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Slider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/popups/PopupFrame.h"

// The premium character info popup (1820 x 1000): the head at the left (name plate, period and
// stars, picture, level, Use); at the right the four period cards over their four synergies;
// along the foot the card progress (current level, the slider with "{cards}/{needed}", next
// level) with Upgrade (its price under it) or Get Cards, or the locked or maxed line instead.
// The coin and gem bars sit in the top right corner beside the close button.
namespace Tessaly::Swishvale::Characters {
namespace {

using Platform::SceneObject;
using Platform::Vec2;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;
namespace Widgets = CharacterInfoPopupWidgets;

// Positions on the panel count from its middle, so x runs from -910 to 910 and y from -500 to 500.
// The close button at 860, 90 wide, ends at 905, just inside.
constexpr Vec2 PANEL{1820.0f, 1000.0f};
// The columns stand 290 apart and their middle is (-180 + 690) / 2 = 255, the x used for the
// containers at the foot. This array and the names below need PERIOD_COUNT entries, because the
// loop indexes them without a check.
constexpr float COLUMN_X[] = {-180.0f, 110.0f, 400.0f, 690.0f};
// Used for object names such as "FullBody_Rookie". The order has to match the popup's period
// order, or a name would stand on another period's view.
constexpr const char* PERIOD_NAMES[] = {"Rookie", "AllStar", "Prime", "HallOfFame"};
constexpr float BODY_SCALE = 0.85f;
constexpr float SYNERGY_SCALE = 0.8f;

// Creates a named child, places and scales it, and lets the view's own template fill it. TView
// must be the view type that this template adds to the object, since it is fetched from there
// after Build.
template <typename TView>
TView* PlacePart(SceneObject& parent, const Tessaly::Mvc::KViewTemplate& view, const std::string& name,
                 Vec2 position, float scale) {
    SceneObject* object = parent.CreateChild(name);
    Platform::RectTransform::Of(*object).SetAnchoredPosition(position);
    object->GetTransform().SetLocalScale({scale, scale, 1.0f});
    view.Build(*object);
    // Parts start inactive, so a period that the popup finds no data for does not flash up before
    // it is hidden.
    object->SetActive(false);
    return object->Get<TView>();
}

void BuildPremiumCharacterInfoPopup(SceneObject& root) {
    const Tessaly::UI::PopupFrame::Frame frame = Tessaly::UI::PopupFrame::Build(root, PANEL);
    SceneObject& panel = *frame.Panel;
    PremiumCharacterInfoPopup::SceneReferences r;

    // The head's parts go to the info view, not to the popup, which keeps just the view pointer
    // and hands it to a controller. Like the period parts, the head starts inactive.
    SceneObject* head = panel.CreateChild("PremiumCharacterInfoView");
    Platform::RectTransform::Of(*head).SetAnchoredPosition({-620.0f, 20.0f});
    const CharacterInfoViewBase::SceneReferences headParts = Widgets::InfoHead(*head, true);
    auto* info = head->AddBehaviour<PremiumCharacterInfoView>();
    info->SetSceneReferences(headParts);
    head->SetActive(false);
    r.InfoView = info;

    for (int k = 0; k < PremiumCharacterInfoPopup::PERIOD_COUNT; ++k) {
        // Both lists grow by one in each pass, so the same index means the same period in both;
        // the popup's OnShow relies on that.
        r.CharacterFullBodyViewList.push_back(PlacePart<CharacterFullBodyView>(
            panel, CharacterFullBodyView::TEMPLATE, std::string("FullBody_") + PERIOD_NAMES[k],
            {COLUMN_X[k], 190.0f}, BODY_SCALE));
        r.CharacterPowerUpCardSynergyInfoViewList.push_back(PlacePart<CharacterPowerUpCardSynergyInfoView>(
            panel, CharacterPowerUpCardSynergyInfoView::TEMPLATE, std::string("Synergy_") + PERIOD_NAMES[k],
            {COLUMN_X[k], -170.0f}, SYNERGY_SCALE));
    }

    // Holds the progress and both buttons, so one switch hides them together for a locked or maxed
    // character. Positions inside count from this container's middle.
    SceneObject& unlocked =
        Screen::Rect(
            panel, {.name = "GoUnlockedContainer", .position = {255.0f, -400.0f}, .size = {1180.0f, 140.0f}})
            ->Object();
    Platform::Image* current = Screen::Disc(unlocked, {.name = "ImgCurrentLevel",
                                                       .position = {-520.0f, 0.0f},
                                                       .radius = 50.0f,
                                                       .color = Palette::NIGHT_LIGHT});
    r.TxtCurrentLevel = Screen::Bordered(
        current->Object(), {.name = "TxtCurrentLevel", .size = {90.0f, 60.0f}, .fontSize = 48.0f});
    // The slider spans -190 ± 280, from -470 to 90, and so touches both level discs: the left one
    // ends at -520 + 50 = -470, the right one begins at 140 - 50 = 90. Changing one size means
    // moving its neighbours.
    r.SliderProgress = Screen::ProgressSlider(unlocked, {.name = "SliderProgress",
                                                         .position = {-190.0f, 0.0f},
                                                         .size = {560.0f, 56.0f},
                                                         .fillColor = Palette::GREEN});
    r.TxtProgress = Screen::Bordered(r.SliderProgress->Object(),
                                     {.name = "TxtProgress", .size = {300.0f, 50.0f}, .fontSize = 40.0f});
    Platform::Image* next = Screen::Disc(
        unlocked,
        {.name = "ImgNextLevel", .position = {140.0f, 0.0f}, .radius = 50.0f, .color = Palette::NIGHT_LIGHT});
    r.TxtNextLevel =
        Screen::Bordered(next->Object(), {.name = "TxtNextLevel", .size = {90.0f, 60.0f}, .fontSize = 48.0f});

    // Shares place and size with Get Cards below; this works because the popup's InitButtons shows
    // at most one of them.
    r.BtnUpgrade = Widgets::ToggledButton(unlocked, {.name = "BtnUpgrade",
                                                     .position = {430.0f, 10.0f},
                                                     .size = {300.0f, 100.0f},
                                                     .color = Palette::GREEN,
                                                     .text = "UPGRADE"});
    // A child of the button, so the price vanishes with it. At y = -75 and 50 high, its top edge
    // is at -50, right at the lower edge of the 100 high button.
    SceneObject& upgradable =
        Screen::Rect(r.BtnUpgrade->Object(),
                     {.name = "GoUpgradableContainer", .position = {0.0f, -75.0f}, .size = {260.0f, 50.0f}})
            ->Object();
    Screen::Disc(
        upgradable,
        {.name = "ImgCoin", .position = {-70.0f, 0.0f}, .radius = 20.0f, .color = Palette::COURT_GOLD});
    r.TxtUpgradePrice = Screen::Bordered(
        upgradable,
        {.name = "TxtUpgradePrice", .position = {25.0f, 0.0f}, .size = {160.0f, 46.0f}, .fontSize = 38.0f});
    r.GoUpgradableContainer = &upgradable;
    r.BtnGetCards = Widgets::ToggledButton(unlocked, {.name = "BtnGetCards",
                                                      .position = {430.0f, 10.0f},
                                                      .size = {300.0f, 100.0f},
                                                      .color = Palette::ORANGE,
                                                      .text = "GET CARDS"});
    r.GoUnlockedContainer = &unlocked;

    // The locked and maxed lines take the same spot as the unlocked container. Which of them is
    // seen is not settled here but in the popup's RefreshContainers.
    SceneObject& lockedInfo = Screen::Rect(panel, {.name = "GoLockedInfoContainer",
                                                   .position = {255.0f, -400.0f},
                                                   .size = {1180.0f, 100.0f}})
                                  ->Object();
    r.TxtLockedInfo = Screen::Bordered(
        lockedInfo,
        {.name = "TxtLockedInfo", .size = {1100.0f, 80.0f}, .fontSize = 48.0f, .color = Palette::MIST});
    r.GoLockedInfoContainer = &lockedInfo;
    SceneObject& maxedInfo =
        Screen::Rect(
            panel, {.name = "GoMaxedInfoContainer", .position = {255.0f, -400.0f}, .size = {1180.0f, 100.0f}})
            ->Object();
    r.TxtMaxedInfo = Screen::Bordered(
        maxedInfo,
        {.name = "TxtMaxedInfo", .size = {1100.0f, 80.0f}, .fontSize = 48.0f, .color = Palette::COURT_GOLD});
    r.GoMaxedInfoContainer = &maxedInfo;

    r.CoinBarView = Widgets::CoinBar(panel, {170.0f, 440.0f});
    r.GemBarView = Widgets::GemBar(panel, {540.0f, 440.0f});
    r.BtnHide = Screen::Button(panel, {.name = "BtnHide",
                                       .position = {860.0f, 450.0f},
                                       .size = {90.0f, 90.0f},
                                       .color = Palette::ALERT,
                                       .text = "X"});
    r.GoWaitingResponse = &Widgets::Waiting(panel, "GoWaitingResponse");

    auto* popup = root.AddBehaviour<PremiumCharacterInfoPopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    // SetSceneReferences copies the struct, so this has to follow the last assignment to r: a
    // pointer stored in r later would not reach the popup.
    popup->SetSceneReferences(r);
}

}  // namespace

// The name is a compile-time constant and the builder a plain function, so this object does not
// depend on the order in which other files' globals are set up.
const Tessaly::Mvc::KViewTemplate PremiumCharacterInfoPopup::TEMPLATE{PremiumCharacterInfoPopup::POPUP_NAME,
                                                                      &BuildPremiumCharacterInfoPopup};

}  // namespace Tessaly::Swishvale::Characters
