/*
 * Draws a character's large picture and drives its two animation layers.
 * CharacterController::Create fills a model from the character's config and the caller's look,
 * then joins it to an existing view; from there the view reads the model each time it is shown or
 * refreshed. Showing sets the images and starts the animations, while a refresh touches only the
 * images.
 */
#include "characters/presentation/CharacterPicture.h"

#include <utility>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "characters/presentation/CharacterPictureSprites.h"
#include "lobby/application/PlayerProfileManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Image.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Characters {

using Infrastructure::Services::SpriteResourceProvider;

void CharacterView::SetSceneReferences(std::vector<Platform::Image*> imgCharacterList,
                                       Platform::SceneObject* goShadow, Platform::AnimationPlayer* animator,
                                       Platform::AnimationPlayer* homeAnimator) {
    // Cleared first, so a second call replaces the images instead of adding to them. The
    // references are weak: the view does not keep these objects alive, and the animation and
    // shadow methods check for null before use.
    _imgCharacterList.clear();
    for (Platform::Image* image : imgCharacterList) _imgCharacterList.emplace_back(image);
    _goShadow = Platform::Weak<Platform::SceneObject>(goShadow);
    _animator = Platform::Weak<Platform::AnimationPlayer>(animator);
    _homeAnimator = Platform::Weak<Platform::AnimationPlayer>(homeAnimator);
}

void CharacterView::OnShow() {
    RefreshImages();
    StartAnimations();
}

// Leaves the animations alone, so a change of emotion does not restart a bounce that is running.
void CharacterView::OnRefresh() {
    RefreshImages();
}

void CharacterView::RefreshImages() {
    if (!_model) return;
    const std::string& name = _model->CharacterConfigData.Name;
    const SpriteResourceProvider::Sprite sprite =
        SpriteResourceProvider::GetCharacterLarge(name, _model->EmotionType);
    // Must be derived from the same name and emotion as the sprite above, since both go to Show as
    // a pair.
    const std::string spriteName = CharacterPictureSprites::LargeName(name, _model->EmotionType);
    for (const auto& image : _imgCharacterList)
        CharacterPictureSprites::Show(image.Get(), sprite, spriteName);
}

void CharacterView::StartAnimations() {
    if (!_model) return;
    // A layer whose flag is off is sent to Idle rather than skipped, so a bounce from an earlier
    // show does not carry on. With only the menu flag set, the root plays CharacterMenuBounce and
    // the body plays Idle.
    if (Platform::AnimationPlayer* animator = _animator.Get())
        animator->Play(_model->AllowPlayCharacterMenuBounceAnimation ? CHARACTER_MENU_BOUNCE_STATE
                                                                     : IDLE_STATE);
    if (Platform::AnimationPlayer* home = _homeAnimator.Get())
        home->Play(_model->AllowPlayHomeMenuBounceAnimation ? HOME_MENU_BOUNCE_STATE : IDLE_STATE);
}

void CharacterView::SetShadowActive(bool isActive) {
    if (Platform::SceneObject* shadow = _goShadow.Get()) shadow->SetActive(isActive);
}

// Runs on the same player as the menu bounce and the equip show, so it takes their place; the home
// layer is not affected.
void CharacterView::PlayLevelUpAnimation() {
    if (Platform::AnimationPlayer* animator = _animator.Get()) animator->Play(LEVEL_UP_STATE_ID);
}

void CharacterView::PlayEquippedAnimation() {
    if (Platform::AnimationPlayer* animator = _animator.Get()) animator->Play(EQUIPPED_STATE_ID);
}

void CharacterController::Refresh() {
    if (CharacterView* view = View()) view->Refresh();
}

void CharacterController::SetCharacterEmotionType(Data::CharacterEmotionType emotionType) {
    // The emotion is stored even when there is no view, so a view shown later with this model
    // draws it.
    if (_model) _model->EmotionType = emotionType;
    Refresh();
}

std::unique_ptr<CharacterController> CharacterController::Create(const Data::CharacterConfigData& config,
                                                                 CharacterView* view,
                                                                 const CharacterPictureLook& look,
                                                                 const char* owner, const char* step) {
    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    auto model = factory.CreateModel<CharacterModel>();
    // The model takes its own copy of the config, so the caller's object need not outlive this
    // call. All fields are set before the controller is created, so the view never meets a
    // half-filled model.
    model->CharacterConfigData = config;
    model->EmotionType = look.EmotionType;
    model->AllowPlayCharacterMenuBounceAnimation = look.CharacterMenuBounce;
    model->AllowPlayHomeMenuBounceAnimation = look.HomeMenuBounce;
    if (auto* profile = App::Need<App::AppManagerSlot::PlayerProfile>(owner, step))
        model->BallId = profile->PlayerProfileData().BallId;
    return factory.CreateController<CharacterController>(model, view);
}

}  // namespace Tessaly::Swishvale::Characters
