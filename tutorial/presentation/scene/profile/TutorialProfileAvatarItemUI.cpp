/*
 * Draws one selectable avatar tile and builds the template it is made from. BuildAvatarItem
 * creates both looks and the button and hands their pointers to the behaviour; on show or refresh,
 * InitContent picks the look that fits the item's data. A tap only stores the avatar in the
 * player's profile and does not change the tile itself, so the selected look appears when new data
 * arrives and the item is redrawn.
 */
#include "tutorial/presentation/scene/profile/TutorialProfileAvatarItemUI.h"

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "lobby/application/PlayerProfileManager.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/controls/Visibility.h"

namespace Tessaly::Swishvale::Tutorial {
namespace {

using Sprites = Infrastructure::Services::SpriteResourceProvider;

constexpr const char* OWNER = "TutorialProfileAvatarItemUI";

}  // namespace

void TutorialProfileAvatarItemUI::OnShow() {
    InitContent();
    // Showing an item again must not leave two listeners on the button, or one tap would store the
    // avatar twice.
    RemoveEvents();
    if (_references.BtnSelect != nullptr)
        _subscriptions.Add(_references.BtnSelect->Clicked, this, [this] { OnBtnSelectClick(); });
}

void TutorialProfileAvatarItemUI::InitContent() {
    // Both looks are hidden before the data is read, so an item without data shows neither, and a
    // redraw cannot leave both visible.
    UI::Controls::SetShown(_references.TransformStateNormal, false);
    UI::Controls::SetShown(_references.TransformStateSelected, false);
    const std::shared_ptr<TutorialProfileAvatarItemUIData>& data = Data();
    if (data == nullptr) return;
    const bool selected = data->State == TutorialProfileAvatarItemUIState::Selected;
    UI::Controls::SetShown(selected ? _references.TransformStateSelected : _references.TransformStateNormal,
                           true);
    const Sprites::Sprite picture = Sprites::GetAvatarSprite(data->AvatarId);
    // Both looks receive the picture, whichever is shown, so the hidden one does not keep an
    // earlier avatar's.
    Sprites::SetPicture(_references.ImgAvatarNormal, picture);
    Sprites::SetPicture(_references.ImgAvatarSelected, picture);
}

// The click sounds even when the item has no data; only the storing is skipped.
void TutorialProfileAvatarItemUI::OnBtnSelectClick() {
    App::Feedback::PlayClip(OWNER, "CommonButton_SfxAudioData");
    const std::shared_ptr<TutorialProfileAvatarItemUIData>& data = Data();
    if (data == nullptr) return;
    // Stored at once; the change event comes back to the screen, which redraws the items.
    if (auto* profile = App::Need<App::AppManagerSlot::PlayerProfile>(OWNER, "OnBtnSelectClick"))
        profile->SetAvatar(data->AvatarId);
}

// --- the template: a 200 x 200 tile; the selected look rings the picture in orange ---

namespace {

using Platform::SceneObject;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

constexpr Platform::Vec2 TILE{200.0f, 200.0f};
// Centred in the 200-wide tile, a 164-wide picture leaves (200 - 164) / 2 = 18 on each side, which
// is the visible width of the ring.
constexpr Platform::Vec2 PICTURE{164.0f, 164.0f};

// Runs for the template's root object. The references are gathered in a local struct and copied
// into the behaviour at the end, once every part exists.
void BuildAvatarItem(SceneObject& root) {
    TutorialProfileAvatarItemUI::SceneReferences r;
    Platform::RectTransform::Of(root).SetSizeDelta(TILE);
    r.TransformStateNormal = &Screen::Rect(root, {.name = "TransformStateNormal", .size = TILE})->Object();
    Screen::Box(*r.TransformStateNormal, {.name = "ImgBg", .size = TILE, .color = Palette::NIGHT_LIGHT});
    r.ImgAvatarNormal = Screen::Box(*r.TransformStateNormal,
                                    {.name = "ImgAvatarNormal", .size = PICTURE, .color = Palette::MIST});
    r.TransformStateSelected =
        &Screen::Rect(root, {.name = "TransformStateSelected", .size = TILE})->Object();
    Screen::Box(*r.TransformStateSelected, {.name = "ImgRing", .size = TILE, .color = Palette::ORANGE});
    r.ImgAvatarSelected = Screen::Box(*r.TransformStateSelected,
                                      {.name = "ImgAvatarSelected", .size = PICTURE, .color = Palette::MIST});
    // A clear image over the tile takes the taps.
    Platform::Image* hit = Screen::Box(
        root, {.name = "BtnSelect", .size = TILE, .color = Platform::Color::FromBytes(0, 0, 0, 0)});
    // The image is fully transparent, so it has to be made a raycast target explicitly to receive
    // taps for the button.
    hit->SetRaycastTarget(true);
    r.BtnSelect = hit->Object().AddBehaviour<Platform::Button>();
    // Neither look shows until InitContent has data to choose by.
    r.TransformStateNormal->SetActive(false);
    r.TransformStateSelected->SetActive(false);
    root.AddBehaviour<TutorialProfileAvatarItemUI>()->SetSceneReferences(r);
}

}  // namespace

// Stores only the builder function under the name; register it before the first item is
// instantiated.
void TutorialProfileAvatarItemUI::RegisterTemplate() {
    Platform::ObjectTemplates::Register(TEMPLATE_NAME, &BuildAvatarItem);
}

}  // namespace Tessaly::Swishvale::Tutorial
