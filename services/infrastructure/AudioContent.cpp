/*
 * Builds the content that the audio service works with: a mixer with its groups and exposed
 * volumes, and three clip groups made from the fixed tables below. Create() sets up the mixer
 * first, then MakeGroup() turns each table row into a registered clip. A clip group is tied to its
 * mixer group only by the volume parameter name, so both places must use the same constant.
 */
#include "services/infrastructure/AudioContent.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioClips.h"

namespace Tessaly::Swishvale::Infrastructure::Services {
namespace {

using Tessaly::Services::Audio::KAudioClipData;
using Tessaly::Services::Audio::KAudioClipGroupData;

// One table row. The name serves twice, as the clip's key at registration and as the name in the
// clip data, so the two cannot drift apart.
struct ClipEntry {
    const char* name;
    float length;
    bool loop;
};

const std::vector<ClipEntry> MUSIC_CLIPS = {
    {"Lobby_MusicAudioData", 96.0f, true},
};

// The court numbers in these names have gaps (no 2 or 4), so a name put together from a court
// number is not sure to be found here.
const std::vector<ClipEntry> COURT_MUSIC_CLIPS = {
    {"GameAmbienceCourt1_MusicAudioData", 120.0f, true}, {"GameAmbienceCourt3_MusicAudioData", 120.0f, true},
    {"GameAmbienceCourt5_MusicAudioData", 120.0f, true}, {"GameAmbienceCourt6_MusicAudioData", 120.0f, true},
    {"GameAmbienceCourt7_MusicAudioData", 120.0f, true},
};

// Every row plays once except GameComboFlameLoop, the only effect here with the loop flag set.
const std::vector<ClipEntry> SFX_CLIPS = {
    {"CommonButton_SfxAudioData", 0.15f, false},
    {"GameBallShot_SfxAudioData", 0.4f, false},
    {"GameBankShot_SfxAudioData", 0.6f, false},
    {"GameBirdBlink_SfxAudioData", 0.8f, false},
    {"GameCleanShot_SfxAudioData", 0.8f, false},
    {"GameComboBasket_SfxAudioData", 1.0f, false},
    {"GameComboFail_SfxAudioData", 0.8f, false},
    {"GameComboFlameLoop_SfxAudioData", 2.0f, true},
    {"GameComboLetter1_SfxAudioData", 0.5f, false},
    {"GameComboLetter2_SfxAudioData", 0.5f, false},
    {"GameComboLetter3_SfxAudioData", 0.5f, false},
    {"GameComboLetter4_SfxAudioData", 0.5f, false},
    {"GameComboLetter5_SfxAudioData", 0.5f, false},
    {"GameCountDown_SfxAudioData", 1.0f, false},
    {"GameCountDownFinish_SfxAudioData", 1.2f, false},
    {"GameEndExperience_SfxAudioData", 1.5f, false},
    {"GameEndHorn_SfxAudioData", 2.0f, false},
    {"GameEndReward_SfxAudioData", 1.5f, false},
    {"GameHoopCollision_SfxAudioData", 0.3f, false},
    {"GameNormalShot_SfxAudioData", 0.6f, false},
    {"GameScoreboardTenSeconds_SfxAudioData", 1.0f, false},
    {"GameYouLose_SfxAudioData", 2.5f, false},
    {"GameYouWin_SfxAudioData", 2.5f, false},
    {"LobbyBoxRewardAnimBoxCaseOpening_SfxAudioData", 1.2f, false},
    {"LobbyBoxRewardAnimBoxDrop_SfxAudioData", 0.8f, false},
    {"LobbyBoxRewardAnimCardArrive_SfxAudioData", 0.6f, false},
    {"LobbyBoxRewardAnimWholeCards_SfxAudioData", 1.5f, false},
    {"LobbyMatchMakingCoinMove_SfxAudioData", 1.0f, false},
    {"LobbyMatchMakingOpponentFound_SfxAudioData", 1.2f, false},
    {"LobbyMatchMakingOpponentSearch_SfxAudioData", 3.0f, false},
    {"LobbyMatchMakingShow_SfxAudioData", 0.8f, false},
};

KAudioClipGroupData MakeGroup(std::string name, std::string parameter, const std::vector<ClipEntry>& clips) {
    KAudioClipGroupData group;
    // Copied here and moved on the next line; the other way round, Name would be taken from a
    // moved-from string.
    group.Name = name;
    group.SettingsName = std::move(name);
    group.ParameterName = std::move(parameter);
    group.Volume = 0.0f;
    for (const ClipEntry& entry : clips) {
        KAudioClipData data;
        data.Name = entry.name;
        // Registration happens on every call, so running Create() twice registers each clip twice.
        data.AudioClip = Platform::AudioClips::Register(entry.name, entry.length);
        data.Loop = entry.loop;
        group.AudioClipDataList.push_back(std::move(data));
    }
    return group;
}

}  // namespace

Tessaly::Services::Audio::KAudioService::Content AudioContent::Create() {
    auto mixer = std::make_shared<Platform::AudioMixer>("Mixer");
    // The parent group comes before its three children, and each group exists before its volume is
    // exposed.
    mixer->AddGroup("Master");
    mixer->AddGroup("Master/Music");
    mixer->AddGroup("Master/MusicCourt");
    mixer->AddGroup("Master/Sfx");
    mixer->ExposeVolume(MASTER_VOLUME_PARAMETER, "Master");
    mixer->ExposeVolume(MUSIC_VOLUME_PARAMETER, "Master/Music");
    mixer->ExposeVolume(MUSIC_COURT_VOLUME_PARAMETER, "Master/MusicCourt");
    mixer->ExposeVolume(SFX_VOLUME_PARAMETER, "Master/Sfx");

    Tessaly::Services::Audio::KAudioService::Content content;
    // The local pointer is empty after this move, so any further mixer set-up belongs above this
    // line.
    content.AudioMixer = std::move(mixer);
    content.MasterVolumeParameterName = MASTER_VOLUME_PARAMETER;
    // Zero is not silence on a decibel scale; the level for "off" is the separate value on the
    // next line.
    content.InitialMasterVolume = 0.0f;
    content.OffVolume = Platform::AudioMixer::SILENT_DECIBELS;
    // The first argument also becomes the group's SettingsName, so renaming a group changes the
    // name its settings go by.
    content.AudioClipGroupDataList = {
        MakeGroup("Music", MUSIC_VOLUME_PARAMETER, MUSIC_CLIPS),
        MakeGroup("MusicCourt", MUSIC_COURT_VOLUME_PARAMETER, COURT_MUSIC_CLIPS),
        MakeGroup("Sfx", SFX_VOLUME_PARAMETER, SFX_CLIPS),
    };
    return content;
}

}  // namespace Tessaly::Swishvale::Infrastructure::Services
