/*
 * Turns the authored content into playable sources and keeps the player's switches in step with
 * the mixer. Init reads the switches into _audioSettingsMap, makes the sources that
 * _audioSourceMap finds by key, and leaves the volumes to InitMixer a frame later.
 * SetAudioSettings writes both the store and the map, and InitMixer works from the map alone, so a
 * new value is heard only after both have run. SetContent must come before Init, which builds from
 * _content once.
 */
#include "framework/audio/KAudioService.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/routines/Routine.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/SettingsStore.h"

namespace Tessaly::Services::Audio {

void KAudioService::Init() {
    if (_initialized) {
        Platform::Log::Warning("[KAudioService] - Init: already initialized, the maps are kept");
        return;
    }
    _initialized = true;

    _audioSettingsMap.clear();
    _audioSettingsMap.emplace_back(AudioSettingsMaster, GetAudioSettings(AudioSettingsMaster));
    for (const KAudioClipGroupData& group : _content.AudioClipGroupDataList) {
        // Groups may share a switch: two groups with the settings name "Sfx" give one map entry,
        // read from the store once.
        if (!HasSetting(group.SettingsName))
            _audioSettingsMap.emplace_back(group.SettingsName, GetAudioSettings(group.SettingsName));
    }

    Platform::AudioMixer* mixer = _content.AudioMixer.get();
    if (mixer == nullptr) Platform::Log::Warning("[KAudioService] - Init: no mixer, sources play unrouted");
    for (const KAudioClipGroupData& group : _content.AudioClipGroupDataList) {
        // A null output is passed on to the source below, so a group the mixer does not know still
        // gets its sources and its keys.
        Platform::AudioMixerGroup* output = mixer ? mixer->FindGroup(group.Name) : nullptr;
        if (mixer && output == nullptr)
            Platform::Log::Warning("[KAudioService] - Init: no mixer group matches (Group: {0})", group.Name);
        for (const KAudioClipData& clipData : group.AudioClipDataList) {
            // The search covers the groups handled so far, not just this one, so a clip name has
            // to be unique in the whole content.
            if (GetAudioSource(clipData.Name) != nullptr) {
                // Two clip assets of one name: the first keeps the key, as a map refuses a
                // second entry.
                Platform::Log::Error("[KAudioService] - Init: clip data is already added (Name: {0})",
                                     clipData.Name);
                continue;
            }
            auto* source = Object().AddBehaviour<Platform::AudioSource>();
            source->SetOutput(output);
            // This address points into _content, so the group and clip lists must stay in place
            // for as long as a source may read the clip.
            source->SetClip(&clipData.AudioClip);
            source->SetLoop(clipData.Loop);
            source->SetPlayOnEnable(clipData.PlayOnAwake);
            _audioSourceMap.push_back(
                SourceEntry{clipData.Name, Platform::Weak<Platform::AudioSource>(source)});
        }
    }

    // InitMixer reads the map when the routine resumes, so a switch changed after Init but before
    // then is already included.
    StartRoutine(InitMixerRoutine());
}

Platform::Routine KAudioService::InitMixerRoutine() {
    co_await Platform::NextFrame();
    InitMixer();
}

void KAudioService::InitMixer() {
    Platform::AudioMixer* mixer = _content.AudioMixer.get();
    if (mixer == nullptr) return;
    if (!mixer->SetParameter(_content.MasterVolumeParameterName, _content.InitialMasterVolume))
        Platform::Log::Warning("[KAudioService] - InitMixer: no such parameter (Name: {0})",
                               _content.MasterVolumeParameterName);
    for (const auto& [name, on] : _audioSettingsMap) {
        const KAudioClipGroupData* group = FirstGroupOfSetting(name);
        if (group == nullptr) continue;  // the master entry, unless a group shares its name
        // With a group volume of -6, a switch that is on sends -6 and one that is off sends
        // OffVolume. Where groups share a switch, only the first one's parameter is written here.
        if (!mixer->SetParameter(group->ParameterName, on ? group->Volume : _content.OffVolume))
            Platform::Log::Warning("[KAudioService] - InitMixer: no such parameter (Name: {0})",
                                   group->ParameterName);
    }
}

bool KAudioService::GetAudioSettings(const std::string& settingsName) const {
    return Platform::SettingsStore::Shared().GetInt(settingsName, 1) == 1;
}

void KAudioService::SetAudioSettings(const std::string& settingsName, bool value) {
    Platform::SettingsStore::Shared().SetInt(settingsName, value ? 1 : 0);
    for (auto& [name, on] : _audioSettingsMap) {
        if (name == settingsName) {
            on = value;
            return;
        }
    }
    // A name that no group uses is kept as well; InitMixer finds no group for it and passes over
    // it.
    _audioSettingsMap.emplace_back(settingsName, value);
}

void KAudioService::PlayAudioClip(const std::string& key, bool waitForEndOfFrame) {
    Platform::AudioSource* source = SourceOrLog(key, "PlayAudioClip");
    if (source == nullptr) return;
    if (!waitForEndOfFrame) {
        source->Play();
        return;
    }
    // The key is resolved now, so a missing one is logged during the call and not at the end of
    // the frame. Stopping the clip in the meantime does not cancel the routine, which still starts
    // it.
    StartRoutine(PlayAtEndOfFrameRoutine(Platform::Weak<Platform::AudioSource>(source)));
}

// The weak handle is taken by value because the routine outlives the call that starts it: a
// reference to the caller's temporary would dangle after the first suspension. The source may also
// be destroyed during the wait, hence the check before Play.
Platform::Routine KAudioService::PlayAtEndOfFrameRoutine(Platform::Weak<Platform::AudioSource> source) {
    co_await Platform::EndOfFrame();
    if (Platform::AudioSource* live = source.Get()) live->Play();
}

void KAudioService::StopAudioClip(const std::string& key) {
    if (Platform::AudioSource* source = SourceOrLog(key, "StopAudioClip")) source->Stop();
}

void KAudioService::StopAllAudioClips() {
    for (const SourceEntry& entry : _audioSourceMap)
        if (Platform::AudioSource* source = entry.source.Get()) source->Stop();
}

// Null has two causes: no entry has the key, or the entry's source has been destroyed, since
// entries hold weak handles and are not removed. SourceOrLog logs the same warning for both.
Platform::AudioSource* KAudioService::GetAudioSource(std::string_view key) const {
    for (const SourceEntry& entry : _audioSourceMap)
        if (entry.key == key) return entry.source.Get();
    return nullptr;
}

bool KAudioService::HasSetting(std::string_view name) const {
    return std::any_of(_audioSettingsMap.begin(), _audioSettingsMap.end(),
                       [&](const auto& entry) { return entry.first == name; });
}

const KAudioClipGroupData* KAudioService::FirstGroupOfSetting(std::string_view settingsName) const {
    for (const KAudioClipGroupData& group : _content.AudioClipGroupDataList)
        if (group.SettingsName == settingsName) return &group;
    return nullptr;
}

Platform::AudioSource* KAudioService::SourceOrLog(const std::string& key, const char* operation) const {
    Platform::AudioSource* source = GetAudioSource(key);
    if (source == nullptr)
        Platform::Log::Warning("[KAudioService] - {0}: no clip data (Key: {1})", operation, key);
    return source;
}

}  // namespace Tessaly::Services::Audio
