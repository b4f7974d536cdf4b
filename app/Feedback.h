#pragma once

#include "framework/audio/HapticPreset.h"

namespace Tessaly::Services::Audio {
class KAudioService;
}

// The sound and haptic feedback every screen plays, through the service container at the
// moment of use; each call writes the caller's skip line while its service is absent.
namespace Tessaly::Swishvale::App::Feedback {

// The audio service, or nullptr after `owner`'s skip line for `step`.
Tessaly::Services::Audio::KAudioService* Audio(const char* owner, const char* step);
// Plays a sound effect by clip name through the audio service (skip line without it).
void PlayClip(const char* owner, const char* clip);
// The haptic service's preset; `owner`'s skip line for `step` without the service.
void PlayHaptic(
    const char* owner, const char* step,
    Tessaly::Services::Haptic::HapticPreset preset = Tessaly::Services::Haptic::HapticPreset::SoftImpact);
// A lobby or match-end button's press: the click clip "CommonButton_SfxAudioData", then the
// soft haptic when `haptic` (skip lines as PlayClip and PlayHaptic give them).
void PlayButtonFeedback(const char* owner, const char* step, bool haptic = true);
// Stops a clip by name through the audio service (skip line without it).
void StopClip(const char* owner, const char* clip);

}  // namespace Tessaly::Swishvale::App::Feedback
