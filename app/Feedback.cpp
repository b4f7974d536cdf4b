#include "app/Feedback.h"

#include "app/ServiceContainer.h"
#include "framework/audio/HapticService.h"
#include "framework/core/KMissing.h"
#include "services/infrastructure/AudioService.h"

namespace Tessaly::Swishvale::App::Feedback {

Tessaly::Services::Audio::KAudioService* Audio(const char* owner, const char* step) {
    App::ServiceContainer* services = App::ServiceContainer::Instance();
    auto* audio = services ? services->Get<App::ServiceSlot::Audio>() : nullptr;
    if (audio == nullptr) Core::Missing(owner, step, "AudioService");
    return audio;
}

void PlayClip(const char* owner, const char* clip) {
    if (auto* audio = Audio(owner, "PlayAudioClip")) audio->PlayAudioClip(clip);
}

void PlayHaptic(const char* owner, const char* step, Tessaly::Services::Haptic::HapticPreset preset) {
    App::ServiceContainer* services = App::ServiceContainer::Instance();
    if (auto* haptic = services != nullptr ? services->Get<App::ServiceSlot::Haptic>() : nullptr)
        haptic->PlayHaptic(preset);
    else
        Core::Missing(owner, step, "HapticService");
}

void PlayButtonFeedback(const char* owner, const char* step, bool haptic) {
    PlayClip(owner, "CommonButton_SfxAudioData");
    if (haptic) PlayHaptic(owner, step);
}

void StopClip(const char* owner, const char* clip) {
    if (auto* audio = Audio(owner, "StopAudioClip")) audio->StopAudioClip(clip);
}

}  // namespace Tessaly::Swishvale::App::Feedback
