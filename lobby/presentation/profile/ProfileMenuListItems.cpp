/*
 * Draws the avatar and ball tiles of the profile lists, handles their taps and builds their object
 * trees. One class template holds the shared show, hide, draw and tap steps, while the ItemId
 * overloads and each item's Picture and Choose supply what differs. A tap passes the item's id to
 * the player profile manager and does not redraw the tile; the look follows the data's State at
 * the next Draw. The templates must be registered before a tile is made by name.
 */
#include "lobby/presentation/profile/ProfileMenuListItems.h"

#include <string>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "lobby/application/PlayerProfileManager.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/controls/Visibility.h"

namespace Tessaly::Swishvale::Lobby {
namespace {

using Sprites = Infrastructure::Services::SpriteResourceProvider;

// The two data types name their id field differently, and these overloads let the shared template
// read either. A new kind of item needs its own overload here.
const std::string& ItemId(const ProfileMenuViewAvatarListItemUIData& data) {
    return data.AvatarId;
}
const std::string& ItemId(const ProfileMenuViewBallListItemUIData& data) {
    return data.BallId;
}

}  // namespace

template <typename TData>
void ProfileMenuListItemUI<TData>::OnShow() {
    // Drawing comes before the button check, so a tile without a button still shows its picture.
    Draw();
    if (_references.BtnSelect == nullptr) return;
    // The listener holds a weak handle, so a tap that arrives after the tile is gone finds null
    // and does nothing.
    const Platform::Weak<ProfileMenuListItemUI> self(this);
    // A tile can be shown again without a hide in between; removing first keeps a single listener,
    // so one tap chooses once.
    _references.BtnSelect->RemoveOnClickListener();
    _references.BtnSelect->AddOnClickListener([self] {
        if (ProfileMenuListItemUI* item = self.Get()) item->OnBtnSelectClicked();
    });
}

template <typename TData>
void ProfileMenuListItemUI<TData>::OnHide() {
    if (_references.BtnSelect != nullptr) _references.BtnSelect->RemoveOnClickListener();
}

template <typename TData>
void ProfileMenuListItemUI<TData>::Draw() {
    const std::shared_ptr<TData>& data = this->Data();
    // Both looks go off before the data check, so a tile whose data is null turns blank and
    // doesn't keep the previous item's look.
    UI::Controls::SetShown(_references.TransformStateNormal, false);
    UI::Controls::SetShown(_references.TransformStateSelected, false);
    if (data == nullptr) return;
    // Only a State of 1 counts as selected; 0, 2 or another value gives the normal look.
    const bool selected = static_cast<int>(data->State) == 1;
    UI::Controls::SetShown(selected ? _references.TransformStateSelected : _references.TransformStateNormal,
                           true);
    const auto picture = Picture(ItemId(*data));
    // Both images get the picture although one is hidden, so neither look is left with an earlier
    // item's picture.
    Sprites::SetPicture(_references.ImgNormal, picture);
    Sprites::SetPicture(_references.ImgSelected, picture);
}

template <typename TData>
void ProfileMenuListItemUI<TData>::OnBtnSelectClicked() {
    App::Feedback::PlayButtonFeedback(Owner(), "OnBtnSelectClicked", false);
    // The id is read at the tap, not when the listener was added, so a tile given new data chooses
    // the item it holds now. With null data the tap gives feedback only.
    if (const std::shared_ptr<TData>& data = this->Data()) Choose(ItemId(*data));
}

// The member definitions live in this source file, so other files can link only against the types
// instantiated here; another data type needs its own line.
template class ProfileMenuListItemUI<ProfileMenuViewAvatarListItemUIData>;
template class ProfileMenuListItemUI<ProfileMenuViewBallListItemUIData>;

std::shared_ptr<const Platform::Sprite> ProfileMenuViewAvatarListItemUI::Picture(
    const std::string& id) const {
    return Sprites::GetAvatarSprite(id);
}

void ProfileMenuViewAvatarListItemUI::Choose(const std::string& id) const {
    // Without the profile manager the choice is dropped and the avatar stays as it was.
    if (auto* profile = App::Need<App::AppManagerSlot::PlayerProfile>(TEMPLATE_NAME, "OnBtnSelectClicked"))
        profile->SetAvatar(id);
}

std::shared_ptr<const Platform::Sprite> ProfileMenuViewBallListItemUI::Picture(const std::string& id) const {
    return Sprites::GetBallSmallSprite(id);
}

void ProfileMenuViewBallListItemUI::Choose(const std::string& id) const {
    if (auto* profile = App::Need<App::AppManagerSlot::PlayerProfile>(TEMPLATE_NAME, "OnBtnSelectClicked"))
        profile->SetBall(id);
}

// --- templates: a 180 x 180 tile; the selected look adds an orange ring ---

namespace {

using Platform::SceneObject;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

constexpr Platform::Vec2 TILE{180.0f, 180.0f};
// The picture is 30 units smaller than the tile in each direction, so when centred it leaves a
// border of (180 - 150) / 2 = 15 units on each side.
constexpr Platform::Vec2 PICTURE{150.0f, 150.0f};

// TItem decides only which behaviour is attached at the end; avatars and balls share the same
// tree.
template <typename TItem>
void BuildListItem(SceneObject& root) {
    ProfileMenuListItemReferences r;
    r.TransformStateNormal = &Screen::Rect(root, {.name = "TransformStateNormal", .size = TILE})->Object();
    Screen::Box(*r.TransformStateNormal, {.name = "ImgBg", .size = TILE, .color = Palette::PANEL});
    r.ImgNormal =
        Screen::Box(*r.TransformStateNormal, {.name = "ImgNormal", .size = PICTURE, .color = Palette::MIST});
    r.TransformStateSelected =
        &Screen::Rect(root, {.name = "TransformStateSelected", .size = TILE})->Object();
    // The ring is a full orange square, not an outline: the picture added after it covers the
    // middle and leaves the border visible.
    Screen::Box(*r.TransformStateSelected, {.name = "ImgRing", .size = TILE, .color = Palette::ORANGE});
    r.ImgSelected = Screen::Box(*r.TransformStateSelected,
                                {.name = "ImgSelected", .size = PICTURE, .color = Palette::MIST});
    // The button sits on the root and not inside either look, so it keeps working whichever one is
    // shown. Its zero alpha lets the tile show through.
    r.BtnSelect = Screen::Button(
        root, {.name = "BtnSelect", .size = TILE, .color = Platform::Color::FromBytes(0, 0, 0, 0)});
    // Neither look is visible until Draw has data and turns one on.
    r.TransformStateNormal->SetActive(false);
    r.TransformStateSelected->SetActive(false);
    root.AddBehaviour<TItem>()->SetSceneReferences(r);
}

}  // namespace

void RegisterProfileMenuListItemTemplates() {
    Platform::ObjectTemplates::Register(ProfileMenuViewAvatarListItemUI::TEMPLATE_NAME,
                                        &BuildListItem<ProfileMenuViewAvatarListItemUI>);
    Platform::ObjectTemplates::Register(ProfileMenuViewBallListItemUI::TEMPLATE_NAME,
                                        &BuildListItem<ProfileMenuViewBallListItemUI>);
}

}  // namespace Tessaly::Swishvale::Lobby
