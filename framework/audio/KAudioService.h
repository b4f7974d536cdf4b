#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/audio/KAudioClipGroupData.h"
#include "framework/core/KServiceBehaviour.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Platform {
class Routine;
}

namespace Tessaly::Services::Audio {

// Plays every sound of the game by its key. It owns the mixer, one audio source per
// authored clip (on its own scene object) and the player's on/off switches for groups of
// sounds, which it keeps in the settings store (1 on, 0 off, an absent key on) and applies
// as mixer group volumes. The life-cycle hooks are the derived service's; its build hook
// runs Init.
//
// Nothing is heard on this machine: what plays, on which source, through which group and
// how loud is in the audio system's history (Platform::AudioSystem).
class KAudioService : public Core::Services::KServiceBehaviour {
public:
    // The master switch's key in the settings store.
    static inline const std::string AudioSettingsMaster = "Audio.SettingsMaster";

    // What is set on the service's scene object in the editor.
    struct Content {
        std::shared_ptr<Platform::AudioMixer> AudioMixer;
        std::string MasterVolumeParameterName;
        float InitialMasterVolume = 0.0f;
        // The group volume, in decibels, while its switch is off.
        float OffVolume = Platform::AudioMixer::SILENT_DECIBELS;
        // In authored order: the first group of a settings name is the one its switch sets.
        std::vector<KAudioClipGroupData> AudioClipGroupDataList;
    };

    // The scene builder's stand-in for the values set on the scene object; before Init.
    void SetContent(Content content) { _content = std::move(content); }

    // Builds the settings map and the sources once, then applies the mixer one frame
    // later. A second call is logged and changes nothing: the maps are never rebuilt.
    void Init();
    // Sets the master volume and each switch's group volume. The settings menus call it
    // after a toggle; a toggle alone does not change what is heard.
    void InitMixer();

    // Reads the store (not the map): true when the stored int is 1 or the key is absent.
    bool GetAudioSettings(const std::string& settingsName) const;
    // Stores 1 or 0 and sets the map entry (adding it when absent). The mixer keeps its
    // volumes until InitMixer.
    void SetAudioSettings(const std::string& settingsName, bool value);

    // Starts the clip's source from its beginning: now, or at the end of this frame (the
    // scene start-up plays its music that way, after it has stopped everything). A key
    // without clip data is logged and plays nothing.
    void PlayAudioClip(const std::string& key, bool waitForEndOfFrame = false);
    // A key without clip data is logged and stops nothing.
    void StopAudioClip(const std::string& key);
    void StopAllAudioClips();

    // --- what tests and tools read ---
    // The source of a clip key, or nullptr.
    Platform::AudioSource* GetAudioSource(std::string_view key) const;
    Platform::AudioMixer* Mixer() const { return _content.AudioMixer.get(); }
    // Setting name and flag, in the order they were added.
    const std::vector<std::pair<std::string, bool>>& AudioSettingsMap() const { return _audioSettingsMap; }
    bool IsInitialized() const { return _initialized; }

private:
    struct SourceEntry {
        std::string key;
        Platform::Weak<Platform::AudioSource> source;
    };

    Platform::Routine InitMixerRoutine();
    Platform::Routine PlayAtEndOfFrameRoutine(Platform::Weak<Platform::AudioSource> source);
    bool HasSetting(std::string_view name) const;
    const KAudioClipGroupData* FirstGroupOfSetting(std::string_view settingsName) const;
    Platform::AudioSource* SourceOrLog(const std::string& key, const char* operation) const;

    Content _content;
    std::vector<std::pair<std::string, bool>> _audioSettingsMap;
    std::vector<SourceEntry> _audioSourceMap;  // in authored order
    bool _initialized = false;
};

}  // namespace Tessaly::Services::Audio
