/*
 * Turns events fired by the box's animation clips into sounds. BindHooks ties an event name on the
 * animation player to one of the Play methods, which hands its own clip name and step name to
 * PlayClip, and PlayClip looks up the audio service at that moment and skips the sound when there
 * is none.
 */
#include "boxes/presentation/BoxRewardPopupAnimationSFX.h"

#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "framework/core/KMissing.h"
#include "platform/animation/AnimationPlayer.h"
#include "services/infrastructure/AudioService.h"

namespace Tessaly::Swishvale::Lobby {
namespace {
constexpr const char* OWNER = "BoxRewardPopupAnimationSFX";
}

void BoxRewardPopupAnimationSFX::PlayClip(const char* owner, const char* step, const char* clip) {
    if (auto* audio = App::Need<App::ServiceSlot::Audio>(owner, step)) audio->PlayAudioClip(clip, false);
}

void BoxRewardPopupAnimationSFX::PlayBoxCaseOpeningSFX() {
    PlayClip(OWNER, "PlayBoxCaseOpeningSFX", BOX_CASE_OPENING_CLIP);
}

void BoxRewardPopupAnimationSFX::PlayBoxDropingSFX() {
    PlayClip(OWNER, "PlayBoxDropingSFX", BOX_DROP_CLIP);
}

void BoxRewardPopupAnimationSFX::PlayCardArrivingSFX() {
    PlayClip(OWNER, "PlayCardArrivingSFX", CARD_ARRIVE_CLIP);
}

void BoxRewardPopupAnimationSFX::PlayWholeCardShowSFX() {
    PlayClip(OWNER, "PlayWholeCardShowSFX", WHOLE_CARDS_CLIP);
}

void BoxRewardPopupAnimationSFX::BindHooks(Platform::AnimationPlayer& animator) {
    // The strings must match the event names in the clips letter for letter, "Droping" included,
    // since the template adds its events under these spellings. Each callback holds a bare `this`,
    // so this object has to be alive whenever the animator fires it.
    animator.AddHook(this, "PlayBoxCaseOpeningSFX", [this] { PlayBoxCaseOpeningSFX(); });
    animator.AddHook(this, "PlayBoxDropingSFX", [this] { PlayBoxDropingSFX(); });
    animator.AddHook(this, "PlayCardArrivingSFX", [this] { PlayCardArrivingSFX(); });
    // "PlayWholeCardShowSFX" is answered by the popup's own hook; binding both would play
    // the sound twice.
}

}  // namespace Tessaly::Swishvale::Lobby
