#include "characters/presentation/CharacterPicture.h"
#include "characters/presentation/HomeMenuCharacterButton.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// The home screen's character button in the upper left corner, under the top bars and left of
// the title's ball: the equipped character standing on its shadow, "CHARACTERS" under it, the
// green upgradable badge at the top right and the red "NEW" tag at the top left.
namespace Tessaly::Swishvale::Lobby::Presentation {
namespace {

using Platform::SceneObject;
using Platform::Vec2;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

constexpr Vec2 SIZE{200.0f, 290.0f};
constexpr Vec2 PLACE{-830.0f, 255.0f};
constexpr float PICTURE_SCALE = 0.34f;
constexpr Platform::Color NEW_TAG = Platform::Color::FromBytes(222, 52, 52);

void BuildHomeMenuCharacterButton(SceneObject& root) {
    Platform::RectTransform& rect = Platform::RectTransform::Of(root);
    rect.SetSizeDelta(SIZE);
    rect.SetAnchoredPosition(PLACE);
    HomeMenuCharacterButtonView::SceneReferences r;
    r.BtnCharacterMenuButton = Screen::Button(
        root,
        {.name = HomeMenuCharacterButtonView::BTN_CHARACTER, .size = SIZE, .color = Palette::NIGHT_LIGHT});
    SceneObject& face = r.BtnCharacterMenuButton->Object();

    // The picture's parts are laid out for its own size: a holder scales it down.
    SceneObject& holder =
        Screen::Rect(face, {.name = "CharacterViewHolder", .position = {0.0f, 22.0f}})->Object();
    holder.GetTransform().SetLocalScale({PICTURE_SCALE, PICTURE_SCALE, 1.0f});
    SceneObject* picture = holder.CreateChild("CharacterView");
    Characters::CharacterView::TEMPLATE.Build(*picture);
    picture->SetActive(false);
    r.CharacterView = picture->Get<Characters::CharacterView>();

    Screen::Bordered(face, {.name = "TxtCharacters",
                            .position = {0.0f, -118.0f},
                            .size = {190.0f, 40.0f},
                            .text = "CHARACTERS",
                            .fontSize = 28.0f});

    SceneObject& badge =
        Screen::Rect(face,
                     {.name = "GoUpgradableContainer", .position = {78.0f, 122.0f}, .size = {44.0f, 44.0f}})
            ->Object();
    Screen::Disc(badge, {.name = "ImgBadge", .radius = 22.0f, .color = Palette::GREEN});
    Screen::Bordered(badge, {.name = "TxtBadge", .size = {40.0f, 40.0f}, .text = "!", .fontSize = 32.0f});
    badge.SetActive(false);
    r.GoUpgradableContainer = &badge;

    SceneObject& tag =
        Screen::Rect(
            face, {.name = "GoNewIndicatorContainer", .position = {-58.0f, 122.0f}, .size = {76.0f, 36.0f}})
            ->Object();
    Screen::Box(tag, {.name = "ImgNew", .size = {76.0f, 36.0f}, .color = NEW_TAG});
    Screen::Bordered(tag, {.name = "TxtNew", .size = {72.0f, 32.0f}, .text = "NEW", .fontSize = 24.0f});
    tag.SetActive(false);
    r.GoNewIndicatorContainer = &tag;

    root.AddBehaviour<HomeMenuCharacterButtonView>()->SetSceneReferences(r);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate HomeMenuCharacterButtonView::TEMPLATE{"HomeMenuCharacterButtonView",
                                                                        &BuildHomeMenuCharacterButton};

}  // namespace Tessaly::Swishvale::Lobby::Presentation
