/*
 * Shows one ball with its picture, an in-use tag and a selection ring, and builds the object
 * template for such items. On show the item takes its starting state from the profile; after that
 * the list sets the state, and the item only reports presses through its click event. The tag
 * follows the profile's ball change event instead. The template has to be registered before the
 * list asks for copies of it.
 */
#include "characters/presentation/CharacterCustomizeItemBallUI.h"

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "characters/application/data/BallDataRepository.h"
#include "framework/core/KExtensions.h"
#include "lobby/application/PlayerProfileManager.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/controls/Visibility.h"

namespace Tessaly::Swishvale::Characters {
namespace {

using Infrastructure::Services::SpriteResourceProvider;
using State = CharacterCustomizeItemBallUIState;

constexpr const char* OWNER = "CharacterCustomizeItemBallUI";

}  // namespace

// Also false without a profile manager or without a ball record, so the tag stays off in both
// cases.
bool CharacterCustomizeItemBallUI::IsInUse() const {
    const Data::BallUserData* ball = Ball();
    auto* profile = App::Need<App::AppManagerSlot::PlayerProfile>(OWNER, "IsInUse");
    return ball != nullptr && profile != nullptr && ball->Id == profile->PlayerProfileData().BallId;
}

void CharacterCustomizeItemBallUI::OnShow() {
    const Data::BallUserData* ball = Ball();
    if (ball != nullptr)
        SpriteResourceProvider::SetPicture(_references.ImgBall,
                                           SpriteResourceProvider::GetBallMediumSprite(ball->Id));
    // Each show starts over from the profile, so a selection made before the last hide is not
    // kept.
    _state = IsInUse() ? State::Selected : State::Normal;
    RefreshMarkers();
    // Clearing before adding keeps a repeated show from following the ball change twice.
    _subscriptions.Clear();
    if (UI::Controls::KButton* button = _references.BtnBall) {
        button->RemoveOnClickListener();
        button->AddOnClickListener([self = Platform::Weak<CharacterCustomizeItemBallUI>(this)] {
            if (CharacterCustomizeItemBallUI* item = self.Get()) item->OnBtnBallClicked();
        });
    }
    if (auto* profile = App::Need<App::AppManagerSlot::PlayerProfile>(OWNER, "OnShow"))
        _subscriptions.Add(profile->OnBallChangedEvent, this, &CharacterCustomizeItemBallUI::OnBallChanged);
}

void CharacterCustomizeItemBallUI::OnHide() {
    _subscriptions.Clear();
    if (UI::Controls::KButton* button = _references.BtnBall) button->RemoveOnClickListener();
}

void CharacterCustomizeItemBallUI::RefreshState(CharacterCustomizeItemBallUIState state) {
    _state = state;
    RefreshMarkers();
}

void CharacterCustomizeItemBallUI::RefreshMarkers() {
    // With ball A in use and B clicked, A has the tag without the ring and B the ring without the
    // tag: one is read from the profile, the other from _state.
    UI::Controls::SetShown(_references.GoEquippedContainer, IsInUse());
    UI::Controls::SetShown(_references.GoSelectedContainer, _state == State::Selected);
}

void CharacterCustomizeItemBallUI::OnBallChanged(
    Core::KEventSender, const Application::Managers::PlayerProfileManagerBallChangedEventArgs&) {
    // _state is left alone, so equipping a ball moves the tag but not the selection.
    RefreshMarkers();
}

void CharacterCustomizeItemBallUI::OnBtnBallClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnBallClicked");
    // The item does not select itself, because the list has to reset the previously selected item
    // first and this one does not know it.
    Extensions::KExtensions::Raise(OnBtnBallClickedEvent, this,
                                   CharacterCustomizeItemBallClickedEventArgs(this));
}

// --- the template: a 220 x 220 tile; the selected ring behind the ball, the in-use tag below ---

namespace {

using Platform::SceneObject;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

constexpr Platform::Vec2 TILE{220.0f, 220.0f};

void BuildCharacterCustomizeItemBall(SceneObject& root) {
    Platform::RectTransform::Of(root).SetSizeDelta(TILE);
    CharacterCustomizeItemBallUI::SceneReferences r;
    SceneObject& selected = Screen::Rect(root, {.name = "GoSelectedContainer", .size = TILE})->Object();
    // The ring's box fills the whole tile and is made before ImgBg, which measures 220 - 16 = 204
    // each way, so 8 units of orange show on each side while the container is active.
    Screen::Box(selected, {.name = "ImgRing", .size = TILE, .color = Palette::ORANGE});
    r.GoSelectedContainer = &selected;
    Screen::Box(root,
                {.name = "ImgBg", .size = {TILE.x - 16.0f, TILE.y - 16.0f}, .color = Palette::NIGHT_LIGHT});
    r.ImgBall = Screen::Disc(root, {.name = "ImgBall", .position = {0.0f, 12.0f}, .radius = 72.0f});
    SceneObject& equipped =
        Screen::Rect(root,
                     {.name = "GoEquippedContainer", .position = {0.0f, -80.0f}, .size = {170.0f, 46.0f}})
            ->Object();
    Screen::Box(equipped, {.name = "ImgTag", .size = {170.0f, 46.0f}, .color = Palette::GREEN});
    Screen::Bordered(equipped,
                     {.name = "TxtInUse", .size = {160.0f, 42.0f}, .text = "IN USE", .fontSize = 30.0f});
    r.GoEquippedContainer = &equipped;
    // Made after the picture and markers and as large as the tile, so a press anywhere on the item
    // reaches it. The alpha of 0 keeps what lies below visible.
    r.BtnBall = Screen::Button(
        root, {.name = "BtnBall", .size = TILE, .color = Platform::Color::FromBytes(0, 0, 0, 0)});
    // A see-through button over the tile casts no shadow.
    if (SceneObject* shadow = root.FindChild("BtnBallShadow")) shadow->SetActive(false);
    // Both markers start hidden, so a copy shows neither until its OnShow has asked the profile.
    selected.SetActive(false);
    equipped.SetActive(false);
    // The references are complete before they are handed over, because SetSceneReferences copies
    // the struct: a pointer set in r afterwards would not reach the behaviour.
    root.AddBehaviour<CharacterCustomizeItemBallUI>()->SetSceneReferences(r);
}

}  // namespace

void CharacterCustomizeItemBallUI::RegisterTemplate() {
    Platform::ObjectTemplates::Register(TEMPLATE_NAME, &BuildCharacterCustomizeItemBall);
}

}  // namespace Tessaly::Swishvale::Characters
