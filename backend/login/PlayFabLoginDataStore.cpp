#include "backend/login/PlayFabLoginDataStore.h"

#include <algorithm>
#include <cctype>

#include "platform/random/Random.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Backend {
namespace {

Platform::SettingsStore& Settings() {
    return Platform::SettingsStore::Shared();
}

}  // namespace

std::string PlayFabLoginDataStore::PlayFabId() {
    return Settings().GetString(PLAYFAB_ID_KEY, "");
}

void PlayFabLoginDataStore::SetPlayFabId(const std::string& playFabId) {
    Settings().SetString(PLAYFAB_ID_KEY, playFabId);
}

std::string PlayFabLoginDataStore::PlayerLoginGuid() {
    return Settings().GetString(PLAYER_LOGIN_GUID_KEY, "");
}

void PlayFabLoginDataStore::SetPlayerLoginGuid(const std::string& customId) {
    Settings().SetString(PLAYER_LOGIN_GUID_KEY, customId);
}

void PlayFabLoginDataStore::InitPlayerLoginGuid() {
    if (!PlayerLoginGuid().empty()) return;
    // From the shared stream on purpose: a reinstall (a fresh data folder) run with the same
    // seed makes this same id again and so logs into the same backend account.
    const std::string guid = Platform::Random::Shared().NewGuid();
    // The date only records the day the id was made; nothing reads it back.
    const std::string date = Platform::DateTime::UtcNow().Date().ToString("MM/dd/yyyy HH:mm:ss");
    SetPlayerLoginGuid(guid + "-" + date);
}

std::string PlayFabLoginDataStore::LinkedKey(PlayFabLoginPlatformId platformId) {
    std::string name(Platform::EnumName(platformId));
    if (name.empty()) name = std::to_string(static_cast<int>(platformId));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return "PLAYFAB_LOGIN_PLATFORM_" + name + "_IS_LINKED";
}

void PlayFabLoginDataStore::SetLoginPlatformIsLinked(PlayFabLoginPlatformId platformId, bool isLinked) {
    Settings().SetInt(LinkedKey(platformId), isLinked ? 1 : 0);
}

bool PlayFabLoginDataStore::GetLoginPlatformIsLinked(PlayFabLoginPlatformId platformId) {
    return Settings().GetInt(LinkedKey(platformId), 0) == 1;
}

void PlayFabLoginDataStore::Reset() {
    AuthenticationContext.reset();
    LoggedIn = false;
    AppleLoginAccessToken.clear();
}

}  // namespace Tessaly::Swishvale::Backend
