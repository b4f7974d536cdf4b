/*
 * Turns the shipped text asset into a configuration: Parse judges a text and hands back the reason
 * for a refusal, while Load fetches the asset, logs that reason and falls back to defaults.
 */
#include "backend/PlayFabAppConfig.h"

#include "platform/core/Log.h"
#include "platform/storage/TextAssets.h"

namespace Tessaly::Swishvale::Backend {

std::optional<PlayFabAppConfig> PlayFabAppConfig::Parse(const std::string& text, std::string* error) {
    std::string parseError;
    std::optional<Platform::Json> json = Platform::ParseJson(text, &parseError);
    // A text like [1, 2] parses but is no object, so json is set and the fixed message is used; a
    // broken text leaves json empty and the parser's message is passed on.
    if (!json || !json->is_object()) {
        if (error) *error = json ? "not a JSON object" : parseError;
        return std::nullopt;
    }
    PlayFabAppConfig config;
    // A returned value here means failure; config is then dropped, so callers never get a
    // half-read one.
    if (auto readError = Platform::JsonCodec::FromJson(*json, config)) {
        if (error) *error = readError->Text();
        return std::nullopt;
    }
    return config;
}

PlayFabAppConfig PlayFabAppConfig::Load() {
    std::optional<std::string> text = Platform::TextAssets::Load(ASSET_PATH);
    if (!text) {
        Platform::Log::Error("[PlayFabAppConfig] - Load: no app configuration \"{0}\" is shipped",
                             ASSET_PATH);
        return {};
    }
    std::string error;
    std::optional<PlayFabAppConfig> config = Parse(*text, &error);
    if (!config) {
        Platform::Log::Error("[PlayFabAppConfig] - Load: the app configuration is unreadable: {0}", error);
        return {};
    }
    return *config;
}

}  // namespace Tessaly::Swishvale::Backend
