#pragma once

#include <optional>
#include <string>

#include "common/PlayFabTitle.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Backend {

// The backend's part of the per-build app configuration, read from the shipped
// "AppConfig" text asset (data/AppConfig.json):
//
//     { "TitleId": "Dev", "PlayFabTitleId": { "Production": "...", "Test": "...", "Dev": "..." } }
//
// `TitleId` chooses the environment (by name or number); the ids are the backend's.
struct PlayFabAppConfig {
    static constexpr const char* ASSET_PATH = "AppConfig";

    PlayFabTitle TitleId = PlayFabTitle::Production;
    Backend::PlayFabTitleId PlayFabTitleId;

    // The shipped configuration. A missing or unreadable file is logged and gives the
    // defaults (production, no ids), so the game still starts and the backend names the fault.
    static PlayFabAppConfig Load();
    // The configuration in a text; nothing (and the reason in `error`) when it is not one.
    static std::optional<PlayFabAppConfig> Parse(const std::string& text, std::string* error = nullptr);

    TESSALY_JSON_FIELDS(TitleId, PlayFabTitleId)
};

}  // namespace Tessaly::Swishvale::Backend
