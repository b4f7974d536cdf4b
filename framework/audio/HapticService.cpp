/*
 * Plays vibration presets behind two separate switches: the stored setting and the haptics
 * library's own enabled flag. Init copies the first to the second, and PlayHaptic reads the stored
 * one again on each call. A change made through SetHapticSetting therefore affects the next
 * PlayHaptic, while the library's flag keeps its value until SetHapticOn, SetHapticOff or Init
 * runs. The fixed-preset methods do not read the stored setting.
 */
#include "framework/audio/HapticService.h"

#include "framework/audio/HapticType.h"
#include "platform/core/Log.h"
#include "platform/haptics/Haptics.h"
#include "platform/storage/SettingsStore.h"

namespace Tessaly::Services::Haptic {
namespace {

void PlayPreset(Platform::Haptics::Preset preset) {
    Platform::Haptics::Play(preset);
}

}  // namespace

std::string HapticService::SettingsKey() {
    return std::string(Platform::EnumName(HapticType::Vibrate));
}

bool HapticService::HapticSetting() const {
    // An absent key yields the default 1 and so reads as on; a stored value other than 1, such as
    // 2, reads as off.
    return Platform::SettingsStore::Shared().GetInt(SettingsKey(), 1) == 1;
}

void HapticService::SetHapticSetting(bool value) {
    Platform::SettingsStore::Shared().SetInt(SettingsKey(), value ? 1 : 0);
}

void HapticService::OnBegin() {
    Init();
}

void HapticService::Init() {
    if (HapticSetting())
        SetHapticOn();
    else
        SetHapticOff();
    Platform::Haptics::Initialize();
}

void HapticService::PlayHaptic(HapticPreset preset) {
    if (!HapticSetting()) return;
    PlayPreset(Platform::Haptics::Preset::MediumImpact);
    // The library's presets carry the same names as the game's.
    auto converted = Platform::Haptics::PresetFromName(Platform::EnumName(preset));
    // The lookup goes by text: SoftImpact is found as "SoftImpact", whatever its number in either
    // enum. Renaming an enumerator on one side only leads here, after the medium impact has
    // already been requested.
    if (!converted) {
        Platform::Log::Warning("HapticService: PlayHaptic: no such preset (Preset: {0})",
                               static_cast<int>(preset));
        return;
    }
    PlayPreset(*converted);
}

void HapticService::PlaySelectionHaptic() {
    Platform::Log::Info("HapticService: Play: Selection");
    PlayPreset(Platform::Haptics::Preset::MediumImpact);
}

void HapticService::PlaySuccessHaptic() {
    Platform::Log::Info("HapticService: Play: Success");
    PlayPreset(Platform::Haptics::Preset::Success);
}

void HapticService::PlayWarningHaptic() {
    Platform::Log::Info("HapticService: Play: Warning");
    PlayPreset(Platform::Haptics::Preset::Warning);
}

void HapticService::PlayFailureHaptic() {
    Platform::Log::Info("HapticService: Play: Failure");
    PlayPreset(Platform::Haptics::Preset::Failure);
}

void HapticService::SetHapticOn() {
    Platform::Log::Info("HapticService: SetHapticOn");
    Platform::Haptics::SetEnabled(true);
}

void HapticService::SetHapticOff() {
    Platform::Log::Info("HapticService: SetHapticOff");
    Platform::Haptics::SetEnabled(false);
}

}  // namespace Tessaly::Services::Haptic
