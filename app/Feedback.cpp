/*
 * Looks the audio or haptic service up through Need on every call, so no service pointer is kept
 * here, and a null result skips only that effect.
 */
#include "app/Feedback.h"

#include "app/Need.h"
#include "app/ServiceSlot.h"
#include "framework/audio/HapticService.h"
#include "services/infrastructure/AudioService.h"

namespace Tessaly::Swishvale::App::Feedback {

Tessaly::Services::Audio::KAudioService* Audio(const char* owner, const char* step) {
    return App::Need<App::ServiceSlot::Audio>(owner, step);
}

void PlayClip(const char* owner, const char* clip) {
    if (auto* audio = Audio(owner, "PlayAudioClip")) audio->PlayAudioClip(clip);
}

void PlayHaptic(const char* owner, const char* step, Tessaly::Services::Haptic::HapticPreset preset) {
    if (auto* haptic = App::Need<App::ServiceSlot::Haptic>(owner, step)) haptic->PlayHaptic(preset);
}

// The two effects are independent: the haptic still plays without the audio service. `step`
// reaches only the haptic's skip line; the click's names "PlayAudioClip".
void PlayButtonFeedback(const char* owner, const char* step, bool haptic) {
    PlayClip(owner, "CommonButton_SfxAudioData");
    if (haptic) PlayHaptic(owner, step);
}

void StopClip(const char* owner, const char* clip) {
    if (auto* audio = Audio(owner, "StopAudioClip")) audio->StopAudioClip(clip);
}

}  // namespace Tessaly::Swishvale::App::Feedback
