/*
 * Builds the scene parts shared by the character info popups: currency bars, toggled buttons,
 * waiting covers and the column that heads the info view. Each builder creates its objects under
 * the given parent and returns a pointer or reference into the scene tree. InfoHead combines the
 * button and cover builders with the picture's own template and returns the collected references
 * without attaching an info view, which is left to the caller. Bars, covers and the picture come
 * back hidden, so something must show them later.
 */
#include "characters/presentation/CharacterInfoPopupWidgets.h"

#include <memory>
#include <string>

#include "characters/presentation/CharacterPicture.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/views/CoinBarView.h"
#include "ui/views/GemBarView.h"

namespace Tessaly::Swishvale::Characters::CharacterInfoPopupWidgets {
namespace {

using Platform::Color;
using Platform::SceneObject;
using Platform::Vec2;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;

constexpr Vec2 BAR{300.0f, 70.0f};
constexpr Color GEM = Color::FromBytes(64, 214, 255);
constexpr float LEVEL_UP_LENGTH = 0.5f;
// Applied to the holder and not to the picture, so the picture's own scale stays free for its
// clips.
constexpr float PICTURE_SCALE = 0.55f;

// The two bars differ in class, name and icon colour. TBar must be a behaviour with
// SetSceneReferences taking the text and then the button.
template <typename TBar>
TBar* Bar(SceneObject& parent, const char* name, Vec2 position, Color icon) {
    SceneObject& object = Screen::Rect(parent, {.name = name, .position = position, .size = BAR})->Object();
    Screen::Box(object, {.name = "ImgBg", .size = BAR, .color = Palette::NIGHT});
    // The icon is centred at -140 and reaches from -178 to -102, so it overhangs the pill's left
    // end at -150 by 28.
    Screen::Disc(
        object,
        {.name = "ImgIcon", .position = {-BAR.x / 2.0f + 10.0f, 0.0f}, .radius = 38.0f, .color = icon});
    auto* text = Screen::Bordered(
        object,
        {.name = "TxtCurrency", .position = {0.0f, 0.0f}, .size = {180.0f, 60.0f}, .fontSize = 40.0f});
    // Centred at 140 and 62 wide, the button ends at 171, which is 21 past the pill's right end.
    auto* button = Screen::Button(object, {.name = "BtnStore",
                                           .position = {BAR.x / 2.0f - 10.0f, 0.0f},
                                           .size = {62.0f, 62.0f},
                                           .color = Palette::GREEN,
                                           .text = "+"});
    auto* bar = object.AddBehaviour<TBar>();
    bar->SetSceneReferences(text, button);
    // The bar is returned hidden, and its user must activate the object.
    object.SetActive(false);
    return bar;
}

}  // namespace

UI::Views::CoinBarView* CoinBar(SceneObject& parent, Vec2 position) {
    return Bar<UI::Views::CoinBarView>(parent, "CoinBarView", position, Palette::COURT_GOLD);
}

UI::Views::GemBarView* GemBar(SceneObject& parent, Vec2 position) {
    return Bar<UI::Views::GemBarView>(parent, "GemBarView", position, GEM);
}

UI::Controls::KButton* ToggledButton(SceneObject& parent, const Screen::ButtonDef& def) {
    UI::Controls::KButton* button = Screen::Button(parent, def);
    // The shadow is a separate child of the same parent, found by name: for "BtnUse" it is
    // "BtnUseShadow". Hiding the button would not hide it, so it is switched off for good here. If
    // no child has that name, nothing happens.
    if (SceneObject* shadow = parent.FindChild(def.name + "Shadow")) shadow->SetActive(false);
    return button;
}

// The dimming goes in before the text, so the text lies over it. The name is the caller's, which
// lets several covers be told apart in one tree.
SceneObject& Waiting(SceneObject& parent, const char* name) {
    SceneObject& cover = Screen::Fill(parent, name);
    Screen::Cover(cover, {.name = "ImgDim"});
    Screen::Bordered(
        cover, {.name = "TxtWaiting", .size = {400.0f, 60.0f}, .text = "PLEASE WAIT...", .fontSize = 40.0f});
    cover.SetActive(false);
    return cover;
}

// Fills the references from top to bottom of the column. Without premium, the period, star and
// hint references keep their default values, so code that uses them must allow for their absence.
CharacterInfoViewBase::SceneReferences InfoHead(SceneObject& root, bool premium) {
    Platform::RectTransform::Of(root).SetSizeDelta({440.0f, 820.0f});
    CharacterInfoViewBase::SceneReferences r;
    r.ImgNameBg = Screen::Box(
        root,
        {.name = "ImgNameBg", .position = {0.0f, 360.0f}, .size = {420.0f, 84.0f}, .color = Palette::MIST});
    r.TxtName = Screen::Bordered(r.ImgNameBg->Object(),
                                 {.name = "TxtName", .size = {400.0f, 76.0f}, .fontSize = 56.0f});

    if (premium) {
        SceneObject& period = Screen::Rect(root, {.name = "GoActivePeriodInfoContainer",
                                                  .position = {0.0f, 270.0f},
                                                  .size = {420.0f, 100.0f}})
                                  ->Object();
        r.TxtPeriod = Screen::Bordered(period, {.name = "TxtPeriod",
                                                .position = {0.0f, 22.0f},
                                                .size = {420.0f, 50.0f},
                                                .fontSize = 40.0f,
                                                .color = Palette::COURT_GOLD});
        // Subtracting 1.5 centres four stars 52 apart, at -78, -26, 26 and 78. Each is a 34-unit
        // square turned by 45 degrees, about 48 from tip to tip, so neighbours keep a gap of about
        // 4. They are stored left to right, and PremiumCharacterInfoView lights them from the
        // front of the list.
        for (int star = 0; star < 4; ++star) {
            Platform::Image* image = Screen::Box(period, {.name = "ImgStar" + std::to_string(star),
                                                          .position = {(star - 1.5f) * 52.0f, -28.0f},
                                                          .size = {34.0f, 34.0f},
                                                          .color = Palette::COURT_GOLD,
                                                          .rotation = 45.0f});
            r.GoStarList.push_back(&image->Object());
        }
        r.GoActivePeriodInfoContainer = &period;
    }

    // The picture's parts are laid out for its own size and its clips scale its root: a holder
    // scales it down.
    SceneObject& holder =
        Screen::Rect(root, {.name = "CharacterViewHolder", .position = {0.0f, 50.0f}})->Object();
    holder.GetTransform().SetLocalScale({PICTURE_SCALE, PICTURE_SCALE, 1.0f});
    SceneObject* picture = holder.CreateChild("CharacterView");
    CharacterView::TEMPLATE.Build(*picture);
    picture->SetActive(false);
    // Fetched after Build, since the bare child made above gets its CharacterView from the
    // template.
    r.CharacterView = picture->Get<CharacterView>();

    // The "LEVEL" caption spans -135 to 15 and the number 20 to 140, so both fit the 300-wide
    // plate side by side.
    SceneObject& level =
        Screen::Rect(root, {.name = "GoLevelContainer", .position = {0.0f, -190.0f}, .size = {300.0f, 70.0f}})
            ->Object();
    Screen::Box(level, {.name = "ImgLevelBg", .size = {300.0f, 70.0f}, .color = Palette::NIGHT});
    Screen::Bordered(level, {.name = "LblLevel",
                             .position = {-60.0f, 0.0f},
                             .size = {150.0f, 56.0f},
                             .text = "LEVEL",
                             .fontSize = 36.0f,
                             .color = Palette::MIST});
    r.TxtLevel = Screen::Bordered(
        level, {.name = "TxtLevel", .position = {80.0f, 0.0f}, .size = {120.0f, 60.0f}, .fontSize = 48.0f});
    r.GoLevelContainer = &level;

    if (premium) {
        // Shares its place with GoLevelContainer. PremiumCharacterInfoView shows the level for an
        // owned character and this hint for one not owned, so the two are not seen together.
        SceneObject& hint = Screen::Rect(root, {.name = "GoStartUsingInfoContainer",
                                                .position = {0.0f, -190.0f},
                                                .size = {420.0f, 100.0f}})
                                ->Object();
        r.TxtStartUsingInfo = Screen::Bordered(
            hint, {.name = "TxtStartUsingInfo", .size = {420.0f, 100.0f}, .fontSize = 34.0f});
        r.GoStartUsingInfoContainer = &hint;
    }

    // Made without a shadow because RefreshUseButton shows and hides this button.
    r.BtnUse = ToggledButton(root, {.name = "BtnUse",
                                    .position = {0.0f, -310.0f},
                                    .size = {280.0f, 100.0f},
                                    .color = Palette::GREEN,
                                    .text = "USE"});
    // The cover is a child of the button, so it disappears along with it when RefreshUseButton
    // hides the button.
    r.GoWaitingResponse = &Waiting(r.BtnUse->Object(), "GoWaitingResponse");

    auto* animator = root.AddBehaviour<Platform::AnimationPlayer>();
    // A state of zero length without curves, which moves nothing.
    animator->AddState("Idle", std::make_shared<Platform::AnimationClip>("Idle", 0.0f));
    auto clip =
        std::make_shared<Platform::AnimationClip>(CharacterInfoViewBase::LEVEL_UP_STATE, LEVEL_UP_LENGTH);
    // The curve finds its target by name, so this string must match the level container created
    // above. The scale goes from 1 to 1.25 at time 0.2, which is 0.5 * 0.4, and back to 1 at 0.5.
    // Ending at 1 leaves the plate at its normal size after the clip.
    clip->AddFloatCurve(
        "GoLevelContainer",
        Platform::AnimationCurve({{0.0f, 1.0f}, {LEVEL_UP_LENGTH * 0.4f, 1.25f}, {LEVEL_UP_LENGTH, 1.0f}}),
        Platform::AnimationClip::UniformScale());
    animator->AddState(CharacterInfoViewBase::LEVEL_UP_STATE, clip);
    r.AnimatorLevelUp = animator;
    return r;
}

}  // namespace Tessaly::Swishvale::Characters::CharacterInfoPopupWidgets
