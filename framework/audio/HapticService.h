#pragma once

#include <string>

#include "framework/audio/HapticPreset.h"
#include "framework/core/KService.h"

namespace Tessaly::Services::Haptic {

// The game's vibration feedback, governed by the player's "Vibrate" switch in the settings
// store (1 on, 0 off, an absent key on). A plain service: it holds no state of its own;
// the haptics library's global switch is set once, when the service begins, from the
// setting stored at that moment.
class HapticService : public Core::Services::KService {
public:
    // The settings key: the name of HapticType::Vibrate.
    static std::string SettingsKey();

    // Reads the store on every call; writing stores 1 or 0 and leaves the library's
    // switch alone (it follows at the next start).
    bool HapticSetting() const;
    void SetHapticSetting(bool value);

    // With the switch stored on: a medium impact, then the requested preset (None plays the
    // library's empty preset). With it off: nothing at all.
    void PlayHaptic(HapticPreset preset);

    // One preset each, whatever the setting says; the game does not call them.
    void PlaySelectionHaptic();
    void PlaySuccessHaptic();
    void PlayWarningHaptic();
    void PlayFailureHaptic();

    // The library's global switch.
    void SetHapticOn();
    void SetHapticOff();

protected:
    void OnBuild() override {}
    // Sets the library's switch from the stored setting, then initialises the library.
    void OnBegin() override;
    void OnReBegin() override {}
    void OnEnd() override {}

private:
    void Init();
};

}  // namespace Tessaly::Services::Haptic
