/*
 * Draws the parts of a mission layout into whatever scene objects the references name, skipping
 * those that are null. It keeps no state of its own: the caller owns the two tween handles and
 * passes them in, so each display can stop the animations of the one before. For rewards,
 * HideRewards clears the containers first and the Show calls then switch on the ones that apply.
 */
#include "passes/presentation/MissionViewParts.h"

#include <fmt/format.h>

#include "platform/scene/SceneObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/Visibility.h"

namespace Tessaly::Swishvale::Passes {
namespace {

using Infrastructure::Services::SpriteResourceProvider;

void SetText(Platform::Text* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

}  // namespace

void MissionViewParts::HideRewards(const SceneReferences& r) {
    UI::Controls::SetShown(r.BoxContainer, false);
    UI::Controls::SetShown(r.CoinContainer, false);
    UI::Controls::SetShown(r.GemContainer, false);
}

void MissionViewParts::ShowBox(const SceneReferences& r, const std::string& boxId) {
    // Both the sprite lookup and the fallback name use the id without its default suffix, so they
    // refer to the same picture.
    const std::string id = SpriteResourceProvider::RemoveDefaultSuffix(boxId);
    if (r.ImgBox != nullptr) {
        // The placeholder keeps the picture's name while the box art is not loaded.
        if (SpriteResourceProvider::Sprite sprite = SpriteResourceProvider::GetBoxSpriteSmall(id))
            SpriteResourceProvider::SetPicture(r.ImgBox, sprite);
        else
            r.ImgBox->SetSprite(SpriteResourceProvider::BoxSpriteName(id, "_Small"));
    }
    UI::Controls::SetShown(r.BoxContainer, true);
}

void MissionViewParts::ShowGems(const SceneReferences& r, int amount) {
    SetText(r.TxtGemAmount, std::to_string(amount));
    UI::Controls::SetShown(r.GemContainer, true);
}

void MissionViewParts::ShowCoins(const SceneReferences& r, int amount) {
    SetText(r.TxtCoinAmount, std::to_string(amount));
    UI::Controls::SetShown(r.CoinContainer, true);
}

void MissionViewParts::ShowProgress(const SceneReferences& r, int current, int required) {
    if (r.Slider != nullptr) {
        r.Slider->SetRange(0.0f, static_cast<float>(required));
        // Sets the value without notifying, so drawing the progress does not count as a change
        // made on the slider. The range goes first, so the value is set against the new maximum.
        r.Slider->SetValueWithoutNotify(static_cast<float>(current));
    }
    SetText(r.TxtProgress, fmt::format("{0}/{1}", current, required));
}

void MissionViewParts::KillTweens(Platform::TweenPtr (&tweens)[2]) {
    for (Platform::TweenPtr& tween : tweens) {
        if (tween) tween->Kill();
        // Dropping the handle after the kill makes a second call harmless and leaves empty slots
        // for states that start no tween.
        tween.reset();
    }
}

void MissionViewParts::ShowState(const SceneReferences& r, Data::TaskState state,
                                 Platform::TweenPtr (&tweens)[2]) {
    // Must come first: a widening still running from the last state would go on moving the anchor
    // against the new one.
    KillTweens(tweens);
    UI::Controls::SetShown(r.ClaimedContainer, false);
    UI::Controls::SetShown(r.ButtonContainer, false);
    // Every state starts from the plain frame with button and mark hidden, so InProgress has
    // nothing to add below.
    if (r.ImgFrame != nullptr) r.ImgFrame->SetColor(FRAME);
    if (r.ImgFrameBackground != nullptr) r.ImgFrameBackground->SetColor(FRAME_BACKGROUND);
    Platform::RectTransform* info = r.InfoContainer;
    // Eases from the anchor's current value, not from a fixed start, so a change of state midway
    // continues from where the info area stands. Without an info area it returns null, which the
    // callers must allow for.
    const auto widenInfo = [info](Platform::Vec2 anchor) -> Platform::TweenPtr {
        if (info == nullptr) return nullptr;
        Platform::TweenPtr tween = Platform::Tweens::To(
            Platform::WeakAny(info), [info] { return info->AnchorMax(); },
            [info](Platform::Vec2 v) { info->SetAnchorMax(v); }, anchor, INFO_SECONDS);
        tween->SetEase(Platform::Ease::OutExpo);
        return tween;
    };
    switch (state) {
        case Data::TaskState::Claimable:
            UI::Controls::SetShown(r.ButtonContainer, true);
            if (r.ImgFrame != nullptr) r.ImgFrame->SetColor(FRAME_CLAIMABLE);
            if (r.ImgFrameBackground != nullptr) r.ImgFrameBackground->SetColor(FRAME_BACKGROUND_CLAIMABLE);
            tweens[0] = widenInfo(INFO_ANCHOR_CLAIMABLE);
            if (Platform::SceneObject* button = r.ButtonContainer) {
                // Scale is zeroed before the tween so that the button grows from nothing to 1 in
                // 0.8 seconds, while the anchor moves to 0.83 over 1 second.
                button->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
                tweens[1] = Platform::Tweens::Scale(button, 1.0f, BUTTON_SECONDS);
            }
            break;
        case Data::TaskState::Claimed: {
            tweens[0] = widenInfo(INFO_ANCHOR_CLAIMED);
            Platform::SceneObject* button = r.ButtonContainer;
            Platform::SceneObject* claimed = r.ClaimedContainer;
            const Platform::Weak<Platform::SceneObject> buttonRef(button);
            const Platform::Weak<Platform::SceneObject> claimedRef(claimed);
            // The swap to the claimed mark runs when the widening starts, which can be later than
            // this call, so it holds weak references and checks them. With no info area there is
            // no tween to wait for, and it runs at once.
            const auto onStart = [buttonRef, claimedRef] {
                if (Platform::SceneObject* b = buttonRef.Get()) b->SetActive(false);
                if (Platform::SceneObject* c = claimedRef.Get()) c->SetActive(true);
            };
            if (tweens[0])
                tweens[0]->OnStart(onStart);
            else
                onStart();
            break;
        }
        case Data::TaskState::InProgress:
            break;
    }
}

}  // namespace Tessaly::Swishvale::Passes
