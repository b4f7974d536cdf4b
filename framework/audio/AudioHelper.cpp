/*
 * Turns a court id into a clip key by searching a small constant table in order, with court 1's
 * key as the fallback.
 */
#include "framework/audio/AudioHelper.h"

#include <array>
#include <utility>

namespace Tessaly::Services::Audio {
namespace {

constexpr const char* COURT_1_MUSIC = "GameAmbienceCourt1_MusicAudioData";

constexpr std::array<std::pair<std::string_view, const char*>, 5> COURT_MUSIC{{
    {"1", COURT_1_MUSIC},
    {"3", "GameAmbienceCourt3_MusicAudioData"},
    {"5", "GameAmbienceCourt5_MusicAudioData"},
    {"6", "GameAmbienceCourt6_MusicAudioData"},
    {"7", "GameAmbienceCourt7_MusicAudioData"},
}};

}  // namespace

std::string AudioHelper::GetCourtMusic(std::string_view courtId) {
    // Ids are compared as exact text, so "01" matches no row and gets the fallback.
    for (const auto& [court, key] : COURT_MUSIC)
        if (court == courtId) return key;
    return COURT_1_MUSIC;
}

}  // namespace Tessaly::Services::Audio
