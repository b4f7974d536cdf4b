#include "backend/login/PlayFabLoginDataStore.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "platform/core/Log.h"
#include "platform/random/Random.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Backend {
namespace {

using Platform::AtomicFile;
using Platform::Log;

Platform::SettingsStore& Settings() {
    return Platform::SettingsStore::Shared();
}

std::string LoginIdPath() {
    return Platform::DataFolder::Join(PlayFabLoginDataStore::PLAYER_LOGIN_GUID_FILE);
}

// The id a file's text holds: the text without the line end an editor may add; none when
// what is left is empty or holds a control character (a damaged file, zeros or binary).
std::optional<std::string> IdOfText(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    const bool control =
        std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::iscntrl(c); });
    if (text.empty() || control) return std::nullopt;
    return text;
}

// The file's id; a file that holds none is kept aside and removed, so it is reported once.
std::optional<std::string> ReadIdFile() {
    const std::string path = LoginIdPath();
    const std::optional<std::string> text = AtomicFile::ReadText(path);
    if (!text) return std::nullopt;
    if (std::optional<std::string> id = IdOfText(*text)) return id;
    if (AtomicFile::WriteText(path + ".corrupt", *text) && AtomicFile::Remove(path)) {
        Log::Error(
            "[PlayFabLoginDataStore] - PlayerLoginGuid: {0} holds no login id; kept aside as {0}.corrupt",
            PlayFabLoginDataStore::PLAYER_LOGIN_GUID_FILE);
    } else {
        Log::Error(
            "[PlayFabLoginDataStore] - PlayerLoginGuid: {0} holds no login id and could not be kept aside",
            PlayFabLoginDataStore::PLAYER_LOGIN_GUID_FILE);
    }
    return std::nullopt;
}

std::string NewLoginGuid() {
    // From the shared stream on purpose: a reinstall (a fresh data folder) run with the same
    // seed makes this same id again and so logs into the same backend account.
    const std::string guid = Platform::Random::Shared().NewGuid();
    // The date only records the day the id was made; nothing reads it back.
    const std::string date = Platform::DateTime::UtcNow().Date().ToString("MM/dd/yyyy HH:mm:ss");
    return guid + "-" + date;
}

}  // namespace

std::string PlayFabLoginDataStore::PlayFabId() {
    return Settings().GetString(PLAYFAB_ID_KEY, "");
}

void PlayFabLoginDataStore::SetPlayFabId(const std::string& playFabId) {
    Settings().SetString(PLAYFAB_ID_KEY, playFabId);
}

std::string PlayFabLoginDataStore::PlayerLoginGuid() {
    if (std::optional<std::string> id = ReadIdFile()) return *id;
    const std::string kept = Settings().GetString(PLAYER_LOGIN_GUID_KEY, "");
    if (kept.empty()) return "";
    if (AtomicFile::WriteText(LoginIdPath(), kept)) {
        Settings().DeleteKey(PLAYER_LOGIN_GUID_KEY);
        Log::Info("[PlayFabLoginDataStore] - PlayerLoginGuid: the login id moved from the settings into {0}",
                  PLAYER_LOGIN_GUID_FILE);
    }
    return kept;
}

void PlayFabLoginDataStore::SetPlayerLoginGuid(const std::string& customId) {
    const std::string path = LoginIdPath();
    if (customId.empty() ? AtomicFile::Remove(path) : AtomicFile::WriteText(path, customId)) {
        if (Settings().HasKey(PLAYER_LOGIN_GUID_KEY)) Settings().DeleteKey(PLAYER_LOGIN_GUID_KEY);
        return;
    }
    // The old file must not outlive the new id, which the settings then hold until a start
    // can move it.
    Log::Error(
        "[PlayFabLoginDataStore] - SetPlayerLoginGuid: {0} cannot be written; the id is kept in the settings",
        PLAYER_LOGIN_GUID_FILE);
    AtomicFile::Remove(path);
    Settings().SetString(PLAYER_LOGIN_GUID_KEY, customId);
}

void PlayFabLoginDataStore::InitPlayerLoginGuid() {
    if (!PlayerLoginGuid().empty()) return;
    SetPlayerLoginGuid(NewLoginGuid());
}

void PlayFabLoginDataStore::RenewPlayerLoginGuid() {
    SetPlayerLoginGuid(NewLoginGuid());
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
